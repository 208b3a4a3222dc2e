/*
 * Builds what the composition pages display from a Configuration and recomputes it on every call.
 * For each page it lists the module kinds and their group captions, and builds per-address boxes
 * whose checked and enabled states come from isModulePresent and isModuleBoxEnabled. It builds the
 * page links: the fixed previous/next chain plus the detector and router buttons, enabled from
 * compositionEnabling. It also builds the ГН-4.2 field rows and the two flag dialogs of "Общие
 * параметры" with their setters. Nothing is cached, so a caller re-queries after each edit to see
 * cascaded changes.
 */
#include "composition_pages.h"

#include "page_captions.h"

#include "model/captions.h"
#include "model/node_texts.h"

namespace {

// The chain of the composition pages, in order.
constexpr Page Chain[]
    = {Page::Composition, Page::CompositionArming, Page::CompositionDialler, Page::NetworkUnit, Page::NetworkUnitTcp};

// Linear search of the chain; -1 marks a page outside it, which both chain helpers treat as having
// no neighbour.
int chainIndex(Page page)
{
    for (int i = 0; i < int(std::size(Chain)); ++i)
        if (Chain[i] == page)
            return i;
    return -1;
}

QString previousCaption()
{
    return QStringLiteral("<--- Предыдущая страница");
}
QString nextCaption()
{
    return QStringLiteral("Следующая страница --->");
}

// The auto parameter makes this a function template. isSet is called with the 0-based list
// position, and every flag box is built enabled.
CheckBoxViews flagBoxes(const QStringList &captions, const auto &isSet)
{
    CheckBoxViews boxes;
    for (int i = 0; i < captions.size(); ++i)
        boxes << CheckBoxView{captions.at(i), isSet(i), true};
    return boxes;
}

} // namespace

// These lists also serve as the lookup table for moduleBoxPage, so a kind listed on two pages
// would be found only on the first one searched.
QList<ModuleKind> pageModuleKinds(Page page)
{
    switch (page) {
    case Page::Composition:
        return {ModuleKind::Keypad,    ModuleKind::LoopExpanderEx,        ModuleKind::IndicationUnit,
                ModuleKind::RelayUnit, ModuleKind::AddressableLoopModule, ModuleKind::OutputUnit,
                ModuleKind::PowerUnit};
    case Page::CompositionArming:
        return {ModuleKind::ArmingDevice, ModuleKind::RadioExpander, ModuleKind::CentralReader};
    case Page::CompositionDialler:
        return {ModuleKind::Dialler};
    case Page::AddressableDetectors:
        return {ModuleKind::AddressableDetector};
    case Page::RadioDetectors:
        return {ModuleKind::RadioDetector};
    default:
        return {};
    }
}

// Searches the pages in a fixed order and returns the first that lists the kind. With the current
// lists each of the 13 kinds stands on exactly one page, so Page::Nothing is reached only for a
// value outside the enumerators.
Page moduleBoxPage(ModuleKind kind)
{
    for (Page page : {Page::Composition, Page::CompositionArming, Page::CompositionDialler, Page::AddressableDetectors,
                      Page::RadioDetectors})
        if (pageModuleKinds(page).contains(kind))
            return page;
    return Page::Nothing;
}

QString moduleGroupCaption(ModuleKind kind)
{
    switch (kind) {
    case ModuleKind::Keypad:
        return QStringLiteral("Список ГН-2 в приборе");
    case ModuleKind::LoopExpanderEx:
        return QStringLiteral("Список ГН-3 (ЕХ) в приборе");
    case ModuleKind::IndicationUnit:
        return QStringLiteral("Список ГН-6 в приборе");
    case ModuleKind::RelayUnit:
        return QStringLiteral("Список ГН-5 в приборе");
    case ModuleKind::AddressableLoopModule:
        return QStringLiteral("Наличие ГН-13 в приборе");
    case ModuleKind::AddressableDetector:
        return QStringLiteral("Список адресных извещателей в приборе");
    case ModuleKind::OutputUnit:
        return QStringLiteral("Список ГН-11 в приборе");
    case ModuleKind::PowerUnit:
        return QStringLiteral("Список ГН-7 в приборе");
    case ModuleKind::ArmingDevice:
        return QStringLiteral("Список ГН-8 в приборе");
    case ModuleKind::RadioExpander:
        return QStringLiteral("Список ГН-4.2 в приборе");
    case ModuleKind::CentralReader:
        return QStringLiteral("Устройство пост/снятия на ГН-1");
    case ModuleKind::Dialler:
        return QStringLiteral("Список ГН-9 в приборе");
    case ModuleKind::RadioDetector:
        return QStringLiteral(" Список радиоканальных извещателей ");
    }
    // Reached only for a ModuleKind value that matches no enumerator, e.g. one cast from an
    // out-of-range int.
    return QString();
}

// The two single boxes ignore the address, so any address gives the same caption for them.
QString moduleBoxCaption(ModuleKind kind, int address)
{
    if (kind == ModuleKind::AddressableLoopModule)
        return QStringLiteral("Вкл/Выкл");
    if (kind == ModuleKind::CentralReader)
        return QStringLiteral("Разрешить пост/снятие");
    return TreeText::address(address);
}

// Box i of the result stands for address i + 1, and the count comes from moduleAddressCount, so a
// single-box kind yields a one-element list.
CheckBoxViews moduleBoxes(const Configuration &config, ModuleKind kind)
{
    CheckBoxViews boxes;
    for (int a = 1; a <= moduleAddressCount(kind); ++a)
        boxes << CheckBoxView{moduleBoxCaption(kind, a), isModulePresent(config, kind, a),
                              isModuleBoxEnabled(config, kind, a)};
    return boxes;
}

// Example: CompositionDialler has index 2 and gives CompositionArming. Composition (index 0) and
// pages outside the chain (index -1) give nullopt.
std::optional<Page> previousChainPage(Page page)
{
    const int i = chainIndex(page);
    if (i > 0)
        return Chain[i - 1];
    return std::nullopt;
}

// Example: NetworkUnitTcp has index 4; 5 is not below the chain length 5, so it gives nullopt, as
// does any page outside the chain.
std::optional<Page> nextChainPage(Page page)
{
    const int i = chainIndex(page);
    if (i >= 0 && i + 1 < int(std::size(Chain)))
        return Chain[i + 1];
    return std::nullopt;
}

// Links come in a fixed order: the special back link, the chain previous link, the "Other"
// buttons, then the chain next link. Example: CompositionArming yields Previous to Composition,
// the two radio buttons, then Next to CompositionDialler. The detector and router pages are not in
// the chain, so they get only their back link.
QList<PageLink> pageLinks(const Configuration &config, Page page)
{
    const CompositionEnabling e = compositionEnabling(config);
    QList<PageLink> links;
    // The detector and router pages lead back to the page of their button;
    // the settings page back to the detector list.
    switch (page) {
    case Page::AddressableDetectors:
        links << PageLink{PageLinkKind::Previous, previousCaption(), Page::Composition, true};
        break;
    case Page::RadioDetectors:
    case Page::RadioRouters:
        links << PageLink{PageLinkKind::Previous, previousCaption(), Page::CompositionArming, true};
        break;
    case Page::RadioDetectorSettings:
        // This back link shares its enabled flag with the "Радиоканальные извещатели" button, so
        // it is disabled exactly when that button is.
        links << PageLink{PageLinkKind::Previous, previousCaption(), Page::RadioDetectors, e.radioDetectorsButton};
        break;
    default:
        break;
    }
    if (const auto previous = previousChainPage(page))
        links << PageLink{PageLinkKind::Previous, previousCaption(), *previous, true};
    if (page == Page::Composition)
        links << PageLink{PageLinkKind::Other, QStringLiteral("Извещатели"), Page::AddressableDetectors,
                          e.addressableDetectorsButton};
    if (page == Page::CompositionArming) {
        links << PageLink{PageLinkKind::Other, QStringLiteral("Радиоканальные извещатели"), Page::RadioDetectors,
                          e.radioDetectorsButton};
        links << PageLink{PageLinkKind::Other, PageCaptions::radioRouters(), Page::RadioRouters, e.radioRoutersButton};
    }
    if (const auto next = nextChainPage(page))
        links << PageLink{PageLinkKind::Next, nextCaption(), *next, true};
    return links;
}

// Positions 0..3 of this list are the values RadioExpanderFields::letter takes.
QStringList frequencyLetterChoices()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
}

// An expander number outside 1..RadioExpanderCount returns the defaults: position 0, an empty
// network text and disabled. The stored letter is 1-based and is clamped to a list position 0..3.
// For example, a stored 1 gives 0, a stored 0 gives 0 and a stored 9 gives 3.
RadioExpanderFields radioExpanderFields(const Configuration &config, int expander)
{
    RadioExpanderFields fields;
    if (expander < 1 || expander > RadioExpanderCount)
        return fields;
    const RadioExpander &x = config.RadioExpanders[size_t(expander - 1)];
    fields.letter = qBound(0, x.FrequencyLetter - 1, 3);
    fields.network = QString::number(x.NetworkNumber);
    fields.enabled = compositionEnabling(config).radioExpanderFields[size_t(expander - 1)];
    return fields;
}

QString sabotageDialogTitle()
{
    return QStringLiteral("Контроль саботажа блоков");
}
QString systemKeypadsDialogTitle()
{
    return QStringLiteral("Список системных клавиатур");
}

QStringList systemKeypadCaptions()
{
    QStringList captions;
    for (int k = 1; k <= KeypadCount; ++k)
        captions << QStringLiteral("Клавиатура %1").arg(k);
    return captions;
}

QString systemKeypadsHint()
{
    return QStringLiteral("Выводят сообщения о состоянии системных блоков");
}

// Box i is read as SabotageKind(i), so the caption list must follow the enum's order.
CheckBoxViews sabotageControlBoxes(const Configuration &config)
{
    return flagBoxes(sabotageKindCaptions(),
                     [&](int i) { return config.Composition.sabotageControlled(SabotageKind(i)); });
}

// Box i stands for keypad address i + 1.
CheckBoxViews systemKeypadBoxes(const Configuration &config)
{
    return flagBoxes(systemKeypadCaptions(), [&](int i) { return config.Composition.SystemKeypads.contains(i + 1); });
}

// The index is range-checked before the cast to SabotageKind, so an out-of-range box is ignored
// instead of producing an invalid enum value.
void setSabotageControl(Configuration &config, int index, bool on)
{
    if (index >= 0 && index < SabotageKindCount)
        config.Composition.setSabotageControlled(SabotageKind(index), on);
}

// Box index 0 sets keypad address 1, matching systemKeypadBoxes.
void setSystemKeypad(Configuration &config, int index, bool on)
{
    if (index >= 0 && index < KeypadCount)
        config.Composition.SystemKeypads.set(index + 1, on);
}
