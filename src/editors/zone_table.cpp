/*
 * Builds the zone table grid and the single-zone page as plain data from the configuration. It
 * also applies the edits either surface makes to one zone's type, loop type, delay and options.
 * zoneTableCellTraits decides per cell what may be edited. chooseZoneTableEntry maps a drop-down
 * index back, through the same choice lists, to a value and calls the matching setter. Every
 * setter returns false when nothing changes. The table and the page differ only in how a type is
 * set: changeZoneType alone, or chooseZoneTypeOnPage.
 */
#include "zone_table.h"

#include "member_cells.h"

#include "model/captions.h"
#include "model/node_texts.h"

namespace {
bool validZone(int z)
{
    return z >= 1 && z <= ZoneCount;
}

// Option cells of an Off zone show no text; any other zone shows the on or off text for the
// option.
QString optionCellText(const Zone &zone, ZoneOption option)
{
    if (zone.Type == ZoneType::Off)
        return QString();
    return zoneOption(zone, option) ? optionOnText() : optionOffText();
}

CellTraits choiceCell(const QStringList &choices, int current)
{
    CellTraits t;
    t.kind = CellKind::Choice;
    t.choices = choices;
    t.currentChoice = current;
    return t;
}
} // namespace

std::optional<ZoneOption> zoneColumnOption(ZoneColumn column)
{
    // Option columns are taken to follow CrossZone in option order, so CrossZone maps to option 0.
    // The columns before it give a negative i and nullopt.
    const int i = int(column) - int(ZoneColumn::CrossZone);
    if (i < 0 || i >= ZoneOptionCount)
        return std::nullopt;
    return ZoneOption(i);
}

QStringList zoneColumnHeaders()
{
    return {QStringLiteral("\rТип зоны"),
            QStringLiteral("\rТип шлейфа"),
            QStringLiteral("Задержка\rна вход-\rвыход"),
            QStringLiteral("\rПерекресная"),
            QStringLiteral("Двойного\rнарушения"),
            QStringLiteral("Исключаемая\rпри частичной\rпостановке"),
            QStringLiteral("\rНе исключаемая"),
            QStringLiteral("Автопересброс\rшлейфа"),
            QStringLiteral("Восстановление\rзоны")};
}

GridView zoneTableGrid(const Configuration &config)
{
    GridView grid;
    grid.columnHeaders = zoneColumnHeaders();
    grid.headerRowHeight = 48;
    grid.rowHeaders.reserve(ZoneCount);
    grid.cells.reserve(ZoneCount);
    for (int z = 1; z <= ZoneCount; ++z) {
        const Zone &zone = config.zone(z);
        grid.rowHeaders << TreeText::zone(z);
        QStringList row;
        row.reserve(ZoneColumnCount);
        // Three caption cells, then ZoneOptionCount option cells, matching the order of
        // zoneColumnHeaders.
        row << caption(zone.Type) << caption(zone.Loop) << caption(zone.Delay);
        for (int o = 0; o < ZoneOptionCount; ++o)
            row << optionCellText(zone, ZoneOption(o));
        grid.cells << row;
    }
    return grid;
}

CellTraits zoneTableCellTraits(const Configuration &config, int z, ZoneColumn column)
{
    if (!validZone(z))
        return {};
    const Zone &zone = config.zone(z);
    // zoneCellEditable decides per zone and column; a refused cell gets default-constructed
    // traits.
    if (!zoneCellEditable(zone, column))
        return {};
    switch (column) {
    case ZoneColumn::Type:
        return choiceCell(zoneTypeCaptions(), int(zone.Type));
    case ZoneColumn::Loop:
        // The loop drop-down drops the first loop caption, so the entry index is the loop value
        // minus one; e.g. loop value 2 is entry 1.
        return choiceCell(zoneLoopChoices(), int(zone.Loop) - 1);
    case ZoneColumn::Delay: {
        const QList<DelayTimer> delays = delayChoices(zone.Type);
        QStringList choices;
        for (DelayTimer d : delays)
            choices << caption(d);
        // The delay list depends on the zone type; indexOf gives -1 when the current delay is not
        // among that type's choices.
        return choiceCell(choices, int(delays.indexOf(zone.Delay)));
    }
    default:
        return cellOfKind(CellKind::Toggle);
    }
}

bool chooseZoneTableEntry(Configuration &config, int z, ZoneColumn column, int choice)
{
    if (!validZone(z))
        return false;
    // Traits are recomputed here, so a refused cell, or a choice outside the list the drop-down
    // offered, returns false before any setter runs.
    const CellTraits traits = zoneTableCellTraits(config, z, column);
    if (traits.kind != CellKind::Choice || choice < 0 || choice >= traits.choices.size())
        return false;
    switch (column) {
    case ZoneColumn::Type:
        return setZoneTableType(config, z, ZoneType(choice));
    case ZoneColumn::Loop:
        // This is the inverse of the mapping in zoneTableCellTraits: entry 0 is loop value 1.
        return setZoneLoopType(config, z, LoopType(choice + 1));
    case ZoneColumn::Delay:
        // Uses the same per-type list the drop-down was built from, so index choice names the
        // entry the user saw.
        return setZoneDelay(config, z, delayChoices(config.zone(z).Type).at(choice));
    default:
        return false;
    }
}

bool selectZoneType(Configuration &config, int z, ZoneType type)
{
    if (!validZone(z) || config.zone(z).Type == type)
        return false;
    // Unlike setZoneTableType, this also applies the page's forced option checks for the new type.
    chooseZoneTypeOnPage(config, z, type);
    return true;
}

bool setZoneTableType(Configuration &config, int z, ZoneType type)
{
    if (!validZone(z) || config.zone(z).Type == type)
        return false;
    changeZoneType(config, z, type);
    return true;
}

bool setZoneLoopType(Configuration &config, int z, LoopType loop)
{
    // An Off zone keeps its loop type, and None is never stored through this setter.
    if (!validZone(z) || loop == LoopType::None || config.zone(z).Type == ZoneType::Off || config.zone(z).Loop == loop)
        return false;
    config.zone(z).Loop = loop;
    return true;
}

bool setZoneDelay(Configuration &config, int z, DelayTimer delay)
{
    // Only a delay offered for the zone's current type is accepted.
    if (!validZone(z) || !delayChoices(config.zone(z).Type).contains(delay) || config.zone(z).Delay == delay)
        return false;
    config.zone(z).Delay = delay;
    return true;
}

bool setZoneOptionOnPage(Configuration &config, int z, ZoneOption option, bool on)
{
    if (!validZone(z))
        return false;
    Zone &zone = config.zone(z);
    // A box disabled for the zone's type, or a value equal to the current one, returns false
    // without any change.
    if (!zonePageEnabling(zone.Type).options[size_t(option)] || zoneOption(zone, option) == on)
        return false;
    setZoneOption(zone, option, on);
    return true;
}

const QStringList &zoneOptionCaptions()
{
    // Function-local static, built once and returned by reference; indexed by ZoneOption value in
    // zoneSettingsView.
    static const QStringList captions{QStringLiteral("Перекресная зона"),
                                      QStringLiteral("Зона двойного нарушения"),
                                      QStringLiteral("Исключаемая при частичной постановке"),
                                      QStringLiteral("Не исключаемая из охраны"),
                                      QStringLiteral("Автопересброс шлейфа"),
                                      QStringLiteral("Автовосстановление зоны")};
    return captions;
}

const QStringList &zoneDelayCaptions()
{
    static const QStringList captions{QStringLiteral("Задержка Т1"), QStringLiteral("Задержка Т2"),
                                      QStringLiteral("Задержка Т3"), QStringLiteral("Задержка Т4")};
    return captions;
}

QStringList zoneLoopChoices()
{
    // Drops the first caption of loopTypeCaptions, which makes the entry index the loop value
    // minus one.
    return loopTypeCaptions().mid(1);
}

ZoneSettingsView zoneSettingsView(const Configuration &config, int z)
{
    ZoneSettingsView page;
    page.caption = zonePageCaption(z);
    // An invalid zone shows a default Zone record, and its caption still comes from
    // zonePageCaption.
    const Zone zone = validZone(z) ? config.zone(z) : Zone{};
    page.type = zone.Type;
    page.loop = zone.Loop;
    page.delay = zone.Delay;
    page.enabling = zonePageEnabling(zone.Type);
    for (int o = 0; o < ZoneOptionCount; ++o)
        page.options << CheckBoxView{zoneOptionCaptions().at(o), zoneOption(zone, ZoneOption(o)),
                                     page.enabling.options[size_t(o)]};
    // Partitions are looked up only for a valid zone; an invalid one lists none.
    if (validZone(z))
        for (int p : partitionsOfZone(config, z))
            page.partitions << TreeText::partition(p);
    return page;
}
