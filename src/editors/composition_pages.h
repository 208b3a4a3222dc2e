#pragma once

// What the composition pages show: which module kinds stand on which page
// with their group captions and boxes, the page-chain and link buttons with
// their enabling, and the two flag lists of "Общие параметры" ("Контроль
// саботажа блоков", "Список системных клавиатур").

#include "editors/composition_editor.h"
#include "editors/grid_view.h"

#include <QList>

#include <optional>

// The module kinds whose boxes a page shows, in the page's order:
// Page::Composition ГН-2, ГН-3(ЕХ), ГН-6, ГН-5, ГН-13, ГН-11, ГН-7;
// Page::CompositionArming ГН-8, ГН-4.2 and the reader; Page::CompositionDialler
// ГН-9; Page::AddressableDetectors the addressable detectors; Page::RadioDetectors the
// radio detectors. Empty for any other page.
QList<ModuleKind> pageModuleKinds(Page page);
// The page whose boxes add and remove modules of this kind.
Page moduleBoxPage(ModuleKind kind);

// The group caption over a kind's boxes ("Список ГН-2 в приборе",
// "Наличие ГН-13 в приборе", ...).
QString moduleGroupCaption(ModuleKind kind);
// The caption of box `address`: "Адрес N", or "Вкл/Выкл" (ГН-13) and
// "Разрешить пост/снятие" (the reader) for the two single boxes.
QString moduleBoxCaption(ModuleKind kind, int address);
// Every box of the kind as shown: caption, checked, enabled.
CheckBoxViews moduleBoxes(const Configuration &config, ModuleKind kind);

// Buttons of a page that show another page: the chain 0 -> 18 -> 24 -> 28
// -> 29 ("Следующая страница --->", "<--- Предыдущая страница"), "Извещатели"
// (0 -> 2), "Радиоканальные извещатели" (18 -> 25), "Радиоканальные роутеры"
// (18 -> 27), and the way back from the detector and router pages.
enum class PageLinkKind { Previous, Next, Other };
struct PageLink {
    PageLinkKind kind = PageLinkKind::Other;
    QString caption;
    Page target = Page::Nothing;
    bool enabled = true;

    friend bool operator==(const PageLink &, const PageLink &) = default;
};
QList<PageLink> pageLinks(const Configuration &config, Page page);
// The page chain alone, on which the previous and next links stand.
std::optional<Page> previousChainPage(Page page);
std::optional<Page> nextChainPage(Page page);

// ГН-4.2 settings on Page::CompositionArming, one row per address.
QStringList frequencyLetterChoices(); // "1".."4"
struct RadioExpanderFields {
    int letter = 0;       // list position, letter 1 at 0
    QString network;      // "Номер сети"
    bool enabled = false; // only while that ГН-4.2 is present
};
RadioExpanderFields radioExpanderFields(const Configuration &config, int expander);

// Page "Общие параметры": the two flag dialogs.
QString sabotageDialogTitle();      // "Контроль саботажа блоков"
QString systemKeypadsDialogTitle(); // "Список системных клавиатур"
QStringList systemKeypadCaptions(); // "Клавиатура 1".."Клавиатура 16"
QString systemKeypadsHint(); // "Выводят сообщения о состоянии системных блоков"
CheckBoxViews sabotageControlBoxes(const Configuration &config);
CheckBoxViews systemKeypadBoxes(const Configuration &config);
// Box `index` (0-based, list order) of each dialog; out of range does nothing.
void setSabotageControl(Configuration &config, int index, bool on);
void setSystemKeypad(Configuration &config, int index, bool on);
