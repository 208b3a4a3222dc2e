#pragma once

// The zone editor: type changes with their defaults, the single-zone page and
// group dialog enabling rules, the group "Сохранить", partition membership
// with its tree nodes and the zone-type cascade, and which zone-table cells
// may open an editor.

#include "common/user_message.h"
#include "model/configuration.h"
#include "model/navigation_tree.h"

#include <QString>

#include <array>

// The six options in the order of the table columns and the page's boxes:
// cross zone, double violation, excludable at partial arming, not
// excludable, loop auto-reset, zone auto-restore.
enum class ZoneOption { CrossZone, DoubleViolation, ExcludableAtPartialArming, NotExcludable, AutoReset, AutoRestore };
constexpr int ZoneOptionCount = 6;

bool zoneOption(const Zone &zone, ZoneOption option);
void setZoneOption(Zone &zone, ZoneOption option, bool on);

// Type change as every view applies it: defaults when a zone leaves
// "Выключена", everything cleared when it becomes "Выключена", otherwise only
// the delay follows the type.
void changeZoneType(Configuration &config, int zone, ZoneType type);

// Zone-table columns, in table order.
enum class ZoneColumn {
    Type,
    Loop,
    Delay,
    CrossZone,
    DoubleViolation,
    ExcludableAtPartialArming,
    NotExcludable,
    AutoReset,
    AutoRestore
};
// Whether selecting the cell opens an editor (drop-down or toggle).
bool zoneCellEditable(const Zone &zone, ZoneColumn column);
// Delay choices of the table's drop-down: "Т1","Т2" / "Т3","Т4" / none.
QList<DelayTimer> delayChoices(ZoneType type);
// The table's option cell toggle; false when the cell may not be edited.
bool toggleZoneOptionCell(Configuration &config, int zone, ZoneOption option);

// Single-zone page "Конф Зоны" after a type was chosen or a zone shown.
struct ZonePageEnabling {
    std::array<bool, 4> delays{};    // "Задержка Т1".."Т4"
    std::array<bool, 4> loopTypes{}; // the four loop types
    std::array<bool, ZoneOptionCount> options{};
    bool partitionList = true;
};
ZonePageEnabling zonePageEnabling(ZoneType type);
// Choosing a type on the single-zone page: the type change, then the page's
// forced checks and unchecks written into the record like clicks.
void chooseZoneTypeOnPage(Configuration &config, int zone, ZoneType type);
// The page's forced checks and unchecks for the zone's type as it stands,
// written like clicks; the page applies them whenever it shows a zone (a
// fire zone set in the table gets "Не исключаемая из охраны"). True when
// the record changed.
bool applyZonePageRules(Configuration &config, int zone);
bool applyZonePageRules(Zone &zone);
// Partitions containing the zone, ascending ("Зона пренадлежит" "разделам:").
QList<int> partitionsOfZone(const Configuration &config, int zone);
// "Конфигурация зоны N".
QString zonePageCaption(int zone);

// Group dialog "Конфигурирование группы зон".
struct ZoneGroupDialogState {
    QString from = QStringLiteral("1");
    QString to = QStringLiteral("80");
    ZoneType type = ZoneType::Immediate;
    LoopType loop = LoopType::Addressable;
    DelayTimer delay = DelayTimer::None;
    std::array<bool, ZoneOptionCount> options{};
};
struct ZoneGroupEnabling {
    std::array<bool, 4> delays{}; // "Задержка Т1".."Т4"
    std::array<bool, ZoneOptionCount> options{};
    bool loopTypes = true;
};
// The enabling table of the dialog for a chosen type.
ZoneGroupEnabling zoneGroupEnabling(ZoneType type);
// Choosing a type in the dialog: applies the table to the dialog's state
// (the selected delay and the options the table checks or unchecks).
void chooseZoneGroupType(ZoneGroupDialogState &state, ZoneType type);
// Digit typed into "С:" or "По:": accepted while the text stays at most 80.
bool acceptZoneRangeKey(const QString &text, QChar key);
// The same for the whole text a range field would hold after any change (a
// digit typed mid-text, a paste): digits only, at most 80; empty is taken.
bool acceptZoneRangeText(const QString &text);
// The range check of "Сохранить" alone: empty fields become "1"; the range
// message for a reversed or non-numeric range, else nothing.
UserMessages checkZoneGroupRange(ZoneGroupDialogState &state);
// "Сохранить": empty fields become "1"; a reversed or non-numeric range
// changes nothing and returns the range message.
UserMessages saveZoneGroup(Configuration &config, ZoneGroupDialogState &state);

// Membership of zone z in partition p, tree nodes only: "Раздел p" under
// "Разделы" (made when missing, removed with its last zone) and its child
// "Зона z". No zone-type cascade: the decoder uses this directly.
void setPartitionZone(Configuration &config, NavigationTree &tree, int partition, int zone, bool member);
// The interactive toggle of the partitions grid and the per-partition page:
// membership, tree nodes and the zone-type cascade; returns the grid hint.
QString togglePartitionZone(Configuration &config, NavigationTree &tree, int partition, int zone);
// "Выделить" (select = true) / "Отменить" over zones from..to of one
// partition: each box that changes state performs the toggle.
void setPartitionZoneRange(Configuration &config, NavigationTree &tree, int partition, int from, int to, bool select);
