/*
 * Builds the list of programming errors for a configuration, one numbered line per failed check,
 * or the single no-errors line when every check passes. validateConfiguration runs its checks in a
 * fixed order: total zone memberships, zones that no fitted module provides, zones shared between
 * partitions, global user rights, per-partition user rights, keypad reach, and excludable
 * round-the-clock zones. Report numbers the lines as they are emitted, so the order of the checks
 * fixes the numbers. zonesProvided turns the device composition into the set of zones the hardware
 * can serve.
 */
#include "editors/validation.h"

namespace {

// Joins with a comma and a space, so {3, 7} gives "3, 7"; an empty list gives an empty string.
QString joinNumbers(const QList<int> &numbers)
{
    QStringList parts;
    parts.reserve(numbers.size());
    for (int n : numbers)
        parts.append(QString::number(n));
    return parts.join(QStringLiteral(", "));
}

// Zones listed by blocks of eight from the highest block down, ascending
// within a block: 70, 5, 6.
QList<int> byBlocksFromTop(const ZoneSet &zones)
{
    QList<int> out;
    // Blocks are walked downward from ZoneCount / 8 - 1; with 80 zones, block 9 (zones 73..80)
    // comes first and block 0 (zones 1..8) comes last.
    for (int block = ZoneCount / 8 - 1; block >= 0; --block)
        for (int z = block * 8 + 1; z <= block * 8 + 8; ++z)
            if (zones.contains(z))
                out.append(z);
    return out;
}

// Both ends are inclusive: first 65 and last 72 set eight zones.
void setRange(ZoneSet &zones, int first, int last)
{
    for (int z = first; z <= last; ++z)
        zones.set(z);
}

// Collects error lines and numbers them as they are emitted.
class Report
{
public:
    // Every message text starts with "]", so the first call produces "[1] ..." and the second "[2]
    // ...".
    void emitLine(const QString &text) { lines_.append(QLatin1Char('[') + QString::number(lines_.size() + 1) + text); }
    // An empty report becomes the single no-errors line, which validationPassed compares against.
    QStringList finish() const { return lines_.isEmpty() ? QStringList{noErrorsLine()} : lines_; }

private:
    QStringList lines_;
};

// Unites the partitions of every existing user whose rights satisfy the predicate.
template<typename Right>
PartitionSet coveredBy(const Configuration &config, Right right)
{
    PartitionSet covered;
    for (const User &u : config.Users)
        if (u.exists() && right(u.Rights))
            covered |= u.Partitions;
    return covered;
}

// Keeps the order of inUse.toList(); an empty result means every partition in use is covered.
QList<int> missingFrom(const PartitionSet &inUse, const PartitionSet &covered)
{
    QList<int> out;
    for (int p : inUse.toList())
        if (!covered.contains(p))
            out.append(p);
    return out;
}

} // namespace

QString noErrorsLine()
{
    return QStringLiteral("Нет ошибок.");
}

ZoneSet zonesProvided(const DeviceComposition &c)
{
    ZoneSet provided;
    for (int n : c.RadioDetectors.toList())
        provided.set(n);
    // With the addressable loop module, only expander addresses 1 and 2 count, fixed to zones
    // 65..72 and 73..80; other expander addresses and the radio expanders add nothing.
    if (c.AddressableLoopModulePresent) {
        for (int n : c.AddressableDetectors.toList())
            provided.set(n);
        if (c.LoopExpanderExAddresses.contains(1))
            setRange(provided, 65, 72);
        if (c.LoopExpanderExAddresses.contains(2))
            setRange(provided, 73, 80);
    } else {
        // Each expander address a gives eight zones: address 3 gives 17..24.
        for (int a : c.LoopExpanderExAddresses.toList())
            setRange(provided, 8 * (a - 1) + 1, 8 * a);
        // Each radio expander gives sixteen zones: address 2 gives 17..32.
        for (int a : c.RadioExpanderAddresses.toList())
            setRange(provided, 16 * (a - 1) + 1, 16 * a);
    }
    // Output units count in both branches: address 5 gives 4 * 4 + 1 = 17 to 20.
    for (int a : c.OutputUnitAddresses.toList())
        setRange(provided, 4 * (a - 1) + 1, 4 * a);
    return provided;
}

QStringList validateConfiguration(const Configuration &config)
{
    Report report;
    const PartitionSet inUse = config.partitionsInUse();

    // Counts over every partition, not only those in use, so a zone in three partitions counts
    // three times.
    int memberships = 0;
    for (const Partition &p : config.Partitions)
        memberships += p.Zones.count();
    if (memberships > ZoneCount)
        report.emitLine(QStringLiteral("] Общее число зон прибора, включая")
                        + QStringLiteral(" повторяющиеся в нескольких разделах, не должно превышать 80"));

    // Only zones of partitions in use are checked against the hardware.
    ZoneSet used;
    for (int p : inUse.toList())
        used |= config.partition(p).Zones;
    ZoneSet unprovided;
    const ZoneSet provided = zonesProvided(config.Composition);
    for (int z : used.toList())
        if (!provided.contains(z))
            unprovided.set(z);
    if (!unprovided.isEmpty())
        report.emitLine(QStringLiteral("] Зона(ы) ") + joinNumbers(byBlocksFromTop(unprovided))
                        + QStringLiteral(" не обеспечены ")
                        + QStringLiteral("физическими устройствами (ГН-13, ГН-3, ГН-11 или ГН-4.2)"));

    QList<int> shared;
    // Counts a zone's partitions over every partition; round-the-clock and fire types may be
    // shared.
    for (int z = 1; z <= ZoneCount; ++z) {
        int partitions = 0;
        for (const Partition &p : config.Partitions)
            partitions += p.Zones.contains(z) ? 1 : 0;
        if (partitions > 1 && !isTwentyFourHourType(config.zone(z).Type))
            shared.append(z);
    }
    if (!shared.isEmpty())
        report.emitLine(QStringLiteral("] Зона(ы) ") + joinNumbers(shared) + QStringLiteral(" могут быть ")
                        + QStringLiteral("только 24х-часовые или пожарные так, как они приписаны нескольким "
                                         "разделам одновременно."));

    // Each right needs only one user record anywhere in the list to pass.
    bool clearFaults = false;
    bool administrator = false;
    for (const User &u : config.Users) {
        clearFaults = clearFaults || u.Rights.ClearFaults;
        administrator = administrator || u.Rights.Administrator;
    }
    if (!clearFaults)
        report.emitLine(QStringLiteral("] Ни один пользователь ")
                        + QStringLiteral("не иммет права очистки памяти неисправности."));
    if (!administrator)
        report.emitLine(QStringLiteral("] Ни один пользователь ") + QStringLiteral("не иммет права администратора."));

    // Each entry pairs a right, read through a pointer to member, with the tail of its message; a
    // partition in use fails when no existing user holding that right has it.
    const struct {
        bool UserRights::*right;
        const char16_t *text;
    } perPartition[] = {
        {&UserRights::Arm, u" ни один пользователь не иммет права поставить на охрану."},
        {&UserRights::Disarm, u" ни один пользователь не иммет права снять с охраны."},
        {&UserRights::ViewLog, u" ни один пользователь не иммет права просмотреть журнал событий."},
    };
    for (const auto &check : perPartition) {
        const QList<int> missing
            = missingFrom(inUse, coveredBy(config, [&](const UserRights &r) { return r.*check.right; }));
        if (!missing.isEmpty())
            report.emitLine(QStringLiteral("] Раздел(ы) ") + joinNumbers(missing) + QString::fromUtf16(check.text));
    }

    PartitionSet reached;
    // A partition counts as reached when any keypad lists it.
    for (const PartitionSet &k : config.KeypadPartitions)
        reached |= k;
    const QList<int> unreached = missingFrom(inUse, reached);
    if (!unreached.isEmpty())
        report.emitLine(QStringLiteral("] К разделу(ам) ") + joinNumbers(unreached)
                        + QStringLiteral(" нет доступа ни с одной клавиатуры."));

    QList<int> excludable;
    for (int z = 1; z <= ZoneCount; ++z) {
        const Zone &zone = config.zone(z);
        // A round-the-clock zone may not carry the partial-arming exclusion option.
        if (isTwentyFourHourType(zone.Type) && zone.ExcludableAtPartialArming)
            excludable.append(z);
    }
    if (!excludable.isEmpty())
        report.emitLine(QStringLiteral("] Зона(ы) ") + joinNumbers(excludable) + QStringLiteral(" не могут быть ")
                        + QStringLiteral("исключены так, как они круглосуточные."));

    return report.finish();
}
