#pragma once

// Device composition: which modules are fitted and at which addresses, with
// their navigation-tree nodes and every cascade between the module boxes.
// Which boxes, buttons and groups are enabled is returned as data.

#include "model/configuration.h"
#include "model/navigation_tree.h"

#include <QString>

enum class ModuleKind {
    Keypad,                // ГН-2, addresses 1..16
    LoopExpanderEx,        // ГН-3(ЕХ), 1..10
    IndicationUnit,        // ГН-6, 1..4
    RelayUnit,             // ГН-5, 1..4
    AddressableLoopModule, // ГН-13, a single box (address ignored)
    AddressableDetector,   // 1..64, through ГН-13
    OutputUnit,            // ГН-11, 1..8
    PowerUnit,             // ГН-7, 1..4
    ArmingDevice,          // ГН-8, 1..16
    RadioExpander,         // ГН-4.2, 1..5
    CentralReader,         // reader on ГН-1, a single box (address ignored)
    Dialler,               // ГН-9, 1..2
    RadioDetector,         // 1..80, through ГН-4.2
};
constexpr int ModuleKindCount = 13;

// Highest address of a kind (1 for the two single boxes).
int moduleAddressCount(ModuleKind kind);
// Tree group node text ("ГН-2", "Считыватель ГН-1"...) and the pages of the
// group node and of its "Адрес N" children.
QString moduleGroupText(ModuleKind kind);
Page moduleGroupPage(ModuleKind kind);
Page moduleAddressPage(ModuleKind kind);
// "Адрес N".
QString addressNodeText(int address);

bool isModulePresent(const Configuration &config, ModuleKind kind, int address);
// Whether the module's box can be clicked in the current composition.
bool isModuleBoxEnabled(const Configuration &config, ModuleKind kind, int address);

// Checks or unchecks one module box with its tree nodes and every cascade.
// Returns false when the box is disabled and nothing changed; setting the
// state a box already has is a successful no-op.
bool setModulePresent(Configuration &config, NavigationTree &tree, ModuleKind kind, int address, bool present);

// "Выделить" / "Снять" of the detector lists: every enabled box whose address
// lies in from..to takes the state; returns how many boxes changed.
int setModuleRange(Configuration &config, NavigationTree &tree, ModuleKind kind, int from, int to, bool present);

// Buttons and groups of the composition pages that depend on the composition.
struct CompositionEnabling {
    bool addressableDetectorsButton = false; // "Извещатели": ГН-13 present
    bool radioDetectorsButton = false;       // "Радиоканальные извещатели": some ГН-4.2
    bool radioRoutersButton = false;         // "Радиоканальные роутеры": some ГН-4.2
    bool readerSettings = false;             // "Тип считывателя:": reader enabled
    bool diallerSettings = false;            // "Настройки режима работы ГН-9": a ГН-9 present
    // "Номер  частотной литеры" and "Номер сети" of ГН-4.2 at address a, at [a-1].
    std::array<bool, RadioExpanderCount> radioExpanderFields{};
};
CompositionEnabling compositionEnabling(const Configuration &config);

// The "Номер сети" rule after every change: an empty text, "0" or a value of
// 256 or more becomes "1"; other texts stay.
QString normalizedNetworkNumber(const QString &text);

// Settings of a present ГН-4.2 (its fields are disabled while it is absent,
// and these refuse then): "Номер  частотной литеры" 1..4 and "Номер сети",
// which takes the text typed and returns the text the field shows after the
// rule above (an empty text, "0" or 256 and more give "1"); an absent
// expander or a text that is not digits returns an empty string.
bool setRadioExpanderLetter(Configuration &config, int expander, int letter);
QString setRadioExpanderNetworkNumber(Configuration &config, int expander, const QString &text);
// "Тип считывателя:", only while "Разрешить пост/снятие" is checked.
bool setReaderType(Configuration &config, ReaderType type);
