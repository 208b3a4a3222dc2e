/*
 * Keeps the rules for editing zones: type changes with their defaults, which table cells and page
 * or dialog controls are enabled, the options forced by each type, the group save over a range of
 * zones, and partition membership. changeZoneType is the base step: the page, the group dialog and
 * the partition toggle all call it before applying their own rules. setPartitionZone keeps the
 * navigation tree in step with membership; togglePartitionZone adds the cascade, switching a zone
 * on as Immediate when it joins its first partition and back to Off when it leaves its last one.
 */
#include "zone_editor.h"

#include "model/node_texts.h"

#include "model/stored_codes.h"

namespace {

bool isDependentGroup(ZoneType t)
{
    // Types without cross zone, double violation and auto-reset.
    return t == ZoneType::Dependent || t == ZoneType::ArmDisarm || t == ZoneType::Technological
           || t == ZoneType::SignalWater || t == ZoneType::Ukpt || t == ZoneType::SignalGas;
}

// Round-the-clock types and Sabotage have their exclusion options forced rather than chosen.
bool isNotExcludableGroup(ZoneType t)
{
    return isTwentyFourHourType(t) || t == ZoneType::Sabotage;
}

// Only entry/exit and pass-through zones get a delay: T1 and T3 respectively.
DelayTimer defaultDelay(ZoneType t)
{
    if (t == ZoneType::EntryExit)
        return DelayTimer::T1;
    if (t == ZoneType::PassThrough)
        return DelayTimer::T3;
    return DelayTimer::None;
}

// Used by the group save, so that a delay chosen for one type is dropped for a type that cannot
// take it.
bool delayFitsType(DelayTimer d, ZoneType t)
{
    if (t == ZoneType::EntryExit)
        return d == DelayTimer::T1 || d == DelayTimer::T2;
    if (t == ZoneType::PassThrough)
        return d == DelayTimer::T3 || d == DelayTimer::T4;
    return false;
}

// Goes through setZoneOption for each index 0..5, so every option in ZoneOption order is cleared.
void clearOptions(Zone &zone)
{
    for (int o = 0; o < ZoneOptionCount; ++o)
        setZoneOption(zone, ZoneOption(o), false);
}

// Lookups by text elsewhere rely on these being the same texts the nodes were made with.
const QString &partitionNodeText(int p)
{
    return TreeText::partition(p);
}

const QString &zoneNodeText(int z)
{
    return TreeText::zone(z);
}

} // namespace

bool zoneOption(const Zone &zone, ZoneOption option)
{
    switch (option) {
    case ZoneOption::CrossZone:
        return zone.CrossZone;
    case ZoneOption::DoubleViolation:
        return zone.DoubleViolation;
    case ZoneOption::ExcludableAtPartialArming:
        return zone.ExcludableAtPartialArming;
    case ZoneOption::NotExcludable:
        return zone.NotExcludable;
    case ZoneOption::AutoReset:
        return zone.AutoReset;
    case ZoneOption::AutoRestore:
        return zone.AutoRestore;
    }
    // Reached only for a value outside the six enumerators.
    return false;
}

void setZoneOption(Zone &zone, ZoneOption option, bool on)
{
    switch (option) {
    case ZoneOption::CrossZone:
        zone.CrossZone = on;
        break;
    case ZoneOption::DoubleViolation:
        zone.DoubleViolation = on;
        break;
    case ZoneOption::ExcludableAtPartialArming:
        zone.ExcludableAtPartialArming = on;
        break;
    case ZoneOption::NotExcludable:
        zone.NotExcludable = on;
        break;
    case ZoneOption::AutoReset:
        zone.AutoReset = on;
        break;
    case ZoneOption::AutoRestore:
        zone.AutoRestore = on;
        break;
    }
}

// An out-of-range zone is ignored. The old type is read before it is overwritten, which is why the
// assignment comes last.
void changeZoneType(Configuration &config, int z, ZoneType type)
{
    if (z < 1 || z > ZoneCount)
        return;
    Zone &zone = config.zone(z);
    // Off to active: the loop comes from defaultLoopType, the delay from the type, and all options
    // start cleared.
    if (type != ZoneType::Off && zone.Type == ZoneType::Off) {
        zone.Loop = defaultLoopType(z);
        zone.Delay = defaultDelay(type);
        clearOptions(zone);
    } else if (type == ZoneType::Off) {
        zone.Loop = LoopType::None;
        zone.Delay = DelayTimer::None;
        clearOptions(zone);
    } else {
        zone.Delay = defaultDelay(type);
    }
    zone.Type = type;
}

// Type is always editable; the delay only for types that have one; loop and options only while the
// zone is not Off.
bool zoneCellEditable(const Zone &zone, ZoneColumn column)
{
    switch (column) {
    case ZoneColumn::Type:
        return true;
    case ZoneColumn::Delay:
        return zone.Type == ZoneType::EntryExit || zone.Type == ZoneType::PassThrough;
    default:
        return zone.Type != ZoneType::Off;
    }
}

QList<DelayTimer> delayChoices(ZoneType type)
{
    if (type == ZoneType::EntryExit)
        return {DelayTimer::T1, DelayTimer::T2};
    if (type == ZoneType::PassThrough)
        return {DelayTimer::T3, DelayTimer::T4};
    return {};
}

// Refuses Off zones, matching zoneCellEditable; type-based forced options are not applied here.
bool toggleZoneOptionCell(Configuration &config, int z, ZoneOption option)
{
    if (z < 1 || z > ZoneCount || config.zone(z).Type == ZoneType::Off)
        return false;
    Zone &zone = config.zone(z);
    setZoneOption(zone, option, !zoneOption(zone, option));
    return true;
}

// Starts with every option enabled and every delay and loop box disabled, then narrows them by
// type; Off disables everything, including the partition list.
ZonePageEnabling zonePageEnabling(ZoneType type)
{
    ZonePageEnabling e;
    e.options.fill(true);
    if (isDependentGroup(type)) {
        e.options[size_t(ZoneOption::CrossZone)] = false;
        e.options[size_t(ZoneOption::DoubleViolation)] = false;
        e.options[size_t(ZoneOption::AutoReset)] = false;
    }
    if (isNotExcludableGroup(type)) {
        e.options[size_t(ZoneOption::ExcludableAtPartialArming)] = false;
        e.options[size_t(ZoneOption::NotExcludable)] = false;
    }
    if (type == ZoneType::EntryExit)
        e.delays = {true, true, false, false};
    if (type == ZoneType::PassThrough)
        e.delays = {false, false, true, true};
    const bool off = type == ZoneType::Off;
    e.loopTypes.fill(!off);
    if (off) {
        e.options.fill(false);
        e.partitionList = false;
    }
    return e;
}

void chooseZoneTypeOnPage(Configuration &config, int z, ZoneType type)
{
    if (z < 1 || z > ZoneCount)
        return;
    changeZoneType(config, z, type);
    applyZonePageRules(config, z);
}

bool applyZonePageRules(Configuration &config, int z)
{
    return z >= 1 && z <= ZoneCount && applyZonePageRules(config.zone(z));
}

// Types in both groups get both sets of rules. The return value compares only the six options, the
// only fields this function writes.
bool applyZonePageRules(Zone &zone)
{
    const Zone before = zone;
    const ZoneType type = zone.Type;
    if (isDependentGroup(type)) {
        zone.CrossZone = false;
        zone.DoubleViolation = false;
        zone.AutoReset = false;
    }
    if (type == ZoneType::ArmDisarm)
        zone.AutoRestore = true;
    if (isNotExcludableGroup(type)) {
        zone.ExcludableAtPartialArming = false;
        zone.NotExcludable = true;
    }
    for (int o = 0; o < ZoneOptionCount; ++o)
        if (zoneOption(before, ZoneOption(o)) != zoneOption(zone, ZoneOption(o)))
            return true;
    return false;
}

QList<int> partitionsOfZone(const Configuration &config, int z)
{
    QList<int> out;
    for (int p = 1; p <= PartitionCount; ++p)
        if (config.partition(p).Zones.contains(z))
            out.append(p);
    return out;
}

QString zonePageCaption(int z)
{
    return QStringLiteral("Конфигурация зоны %1").arg(z);
}

// Unlike the page, a dependent type disables all six options here, not just three.
ZoneGroupEnabling zoneGroupEnabling(ZoneType type)
{
    ZoneGroupEnabling e;
    e.options.fill(true);
    e.loopTypes = true;
    if (type == ZoneType::EntryExit)
        e.delays = {true, true, false, false};
    else if (type == ZoneType::PassThrough)
        e.delays = {false, false, true, true};
    if (isNotExcludableGroup(type)) {
        e.options[size_t(ZoneOption::NotExcludable)] = false;
        e.options[size_t(ZoneOption::ExcludableAtPartialArming)] = false;
    }
    if (type == ZoneType::Off || isDependentGroup(type))
        e.options.fill(false);
    if (type == ZoneType::Off)
        e.loopTypes = false;
    return e;
}

void chooseZoneGroupType(ZoneGroupDialogState &state, ZoneType type)
{
    state.type = type;
    state.delay = defaultDelay(type);
    auto option = [&](ZoneOption o) -> bool & { return state.options[size_t(o)]; };
    // Immediate and the two delay types only clear "not excludable" and keep their other options;
    // the not-excludable group forces both exclusion options; every other type clears them all.
    const bool hasDelay = type == ZoneType::Immediate || type == ZoneType::EntryExit || type == ZoneType::PassThrough;
    if (hasDelay) {
        option(ZoneOption::NotExcludable) = false;
    } else if (isNotExcludableGroup(type)) {
        option(ZoneOption::NotExcludable) = true;
        option(ZoneOption::ExcludableAtPartialArming) = false;
    } else {
        // "Выключена" and the types without zone options.
        state.options.fill(false);
    }
}

// Backspace is always taken. isDigit also accepts non-ASCII digits, hence the code-point check.
// The test is on the resulting value: "8" then '1' gives 81 and is refused, while "8" then '0' is
// taken.
bool acceptZoneRangeKey(const QString &text, QChar key)
{
    if (key == QLatin1Char('\b'))
        return true;
    if (!key.isDigit() || key.unicode() > 127)
        return false;
    return (text + key).toInt() <= ZoneCount;
}

// Replays the text one character at a time as if typed. A backspace inside the text is refused,
// and an empty text passes.
bool acceptZoneRangeText(const QString &text)
{
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('\b') || !acceptZoneRangeKey(text.left(i), text.at(i)))
            return false;
    return true;
}

// Empty fields are written back as "1" into the state, so the dialog shows what was checked. "0"
// fails from < 1, and "5" to an empty field becomes 5..1 and fails as reversed.
UserMessages checkZoneGroupRange(ZoneGroupDialogState &state)
{
    if (state.from.isEmpty())
        state.from = QStringLiteral("1");
    if (state.to.isEmpty())
        state.to = QStringLiteral("1");
    bool okFrom = false, okTo = false;
    const int from = state.from.toInt(&okFrom);
    const int to = state.to.toInt(&okTo);
    if (!okFrom || !okTo || from < 1 || to > ZoneCount || to < from)
        return {infoMessage(QStringLiteral("Некорректно задан диапозон зон !!!"), QStringLiteral("Ошибка ..."))};
    return {};
}

// Each zone first goes through changeZoneType for its defaults; Off zones keep the cleared state
// that step leaves.
UserMessages saveZoneGroup(Configuration &config, ZoneGroupDialogState &state)
{
    if (UserMessages messages = checkZoneGroupRange(state); !messages.isEmpty())
        return messages;
    const int from = state.from.toInt();
    const int to = state.to.toInt();
    for (int z = from; z <= to; ++z) {
        changeZoneType(config, z, state.type);
        if (state.type == ZoneType::Off)
            continue;
        Zone &zone = config.zone(z);
        zone.Loop = state.loop;
        // With no delay chosen, the type's default from changeZoneType stays; a chosen delay the
        // type cannot take, such as T3 for entry/exit, becomes None.
        if (state.delay != DelayTimer::None)
            zone.Delay = delayFitsType(state.delay, zone.Type) ? state.delay : DelayTimer::None;
        // All six options are overwritten from the dialog, replacing the cleared ones.
        for (int o = 0; o < ZoneOptionCount; ++o)
            setZoneOption(zone, ZoneOption(o), state.options[size_t(o)]);
    }
    return {};
}

// Out-of-range input changes nothing. Membership is written first, then the tree follows it.
void setPartitionZone(Configuration &config, NavigationTree &tree, int p, int z, bool member)
{
    if (p < 1 || p > PartitionCount || z < 1 || z > ZoneCount)
        return;
    ZoneSet &zones = config.partition(p).Zones;
    const bool wasMember = zones.contains(z);
    zones.set(z, member);
    NavigationTree::Node *partitions = tree.topLevel(NavigationTree::PartitionsNode);
    if (member) {
        NavigationTree::Node *node = tree.ensure(partitions, partitionNodeText(p), Page::PartitionZones);
        // The zone's node exists exactly while it is a member, so a new
        // member's node can be appended without a search.
        if (wasMember)
            tree.ensure(node, zoneNodeText(z), Page::ZoneSettings);
        else
            tree.append(node, zoneNodeText(z), Page::ZoneSettings);
        return;
    }
    // The partition node is found by its text; without it there is nothing to remove.
    NavigationTree::Node *node = partitions->child(partitionNodeText(p));
    if (!node)
        return;
    tree.remove(node, zoneNodeText(z));
    // A partition node disappears with its last zone node.
    if (node->childCount() == 0)
        tree.removeNode(node);
}

// An out-of-range pair returns an empty hint and changes nothing. An Off zone becomes Immediate
// before it joins, so it gets a loop and delay.
QString togglePartitionZone(Configuration &config, NavigationTree &tree, int p, int z)
{
    if (p < 1 || p > PartitionCount || z < 1 || z > ZoneCount)
        return {};
    if (!config.partition(p).Zones.contains(z)) {
        if (config.zone(z).Type == ZoneType::Off)
            changeZoneType(config, z, ZoneType::Immediate);
        setPartitionZone(config, tree, p, z, true);
        return QStringLiteral("Зона:%1 включена в Раздел:%2").arg(z).arg(p);
    }
    setPartitionZone(config, tree, p, z, false);
    // Leaving its last partition turns the zone Off, which clears its loop, delay and options.
    if (partitionsOfZone(config, z).isEmpty())
        changeZoneType(config, z, ZoneType::Off);
    return QStringLiteral("Зона:%1 исключена из Раздела:%2").arg(z).arg(p);
}

void setPartitionZoneRange(Configuration &config, NavigationTree &tree, int p, int from, int to, bool select)
{
    if (p < 1 || p > PartitionCount)
        return;
    // The range is clamped to 1..ZoneCount, so 0..100 covers 1..80, and a reversed range does
    // nothing. Only boxes that differ from select are toggled, each with the full cascade.
    for (int z = qMax(1, from); z <= qMin(to, ZoneCount); ++z)
        if (config.partition(p).Zones.contains(z) != select)
            togglePartitionZone(config, tree, p, z);
}
