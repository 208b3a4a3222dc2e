/*
 * Builds the partition matrix and the one-partition page from the configuration. Clicks and range
 * buttons on that page go either to the partition's zones or to a zone list, chosen by the page's
 * target. The target is validated here first, because the membership lookups index the
 * configuration directly. The edits themselves are done by the partition and zone-list toggles and
 * their range counterparts, which also take the tree.
 */
#include "partition_editor.h"

#include "zone_editor.h"

#include "model/node_texts.h"

#include <algorithm>

namespace {
bool validPartition(int p)
{
    return p >= 1 && p <= PartitionCount;
}

bool isMember(const Configuration &config, const ZoneSetPageTarget &target, int zone)
{
    switch (target.kind) {
    case ZoneSetPageTarget::Kind::Partition:
        // Neither lookup checks bounds, so callers pass only targets that validTarget accepted.
        return config.partition(target.number).Zones.contains(zone);
    case ZoneSetPageTarget::Kind::ZoneList:
        return config.ZoneLists[size_t(target.number - 1)].contains(zone);
    case ZoneSetPageTarget::Kind::None:
        break;
    }
    return false;
}

bool validTarget(const ZoneSetPageTarget &target)
{
    switch (target.kind) {
    case ZoneSetPageTarget::Kind::Partition:
        return validPartition(target.number);
    case ZoneSetPageTarget::Kind::ZoneList:
        return target.number >= 1 && target.number <= ZoneListCount;
    case ZoneSetPageTarget::Kind::None:
        break;
    }
    return false;
}
} // namespace

GridView partitionsGrid(const Configuration &config)
{
    GridView grid;
    // The carriage returns split the corner into the three lines that the header row's height
    // leaves room for.
    grid.corner = QStringLiteral("* Зоны\r*\rРазд. *");
    grid.headerRowHeight = MatrixHeaderRowHeight;
    grid.columnHeaders.reserve(ZoneCount);
    for (int z = 1; z <= ZoneCount; ++z)
        grid.columnHeaders << QString::number(z);
    grid.rowHeaders.reserve(PartitionCount);
    grid.cells.reserve(PartitionCount);
    for (int p = 1; p <= PartitionCount; ++p) {
        grid.rowHeaders << QString::number(p);
        const ZoneSet &zones = config.partition(p).Zones;
        QStringList row;
        row.reserve(ZoneCount);
        for (int z = 1; z <= ZoneCount; ++z)
            row << memberMark(zones.contains(z));
        grid.cells << row;
    }
    return grid;
}

QString partitionAccountText(const Configuration &config, int partition)
{
    if (!validPartition(partition))
        return QString();
    const int suffix = config.partition(partition).AccountSuffix;
    // Each nibble is printed as a decimal number, so a nibble above 9 yields two digits. For
    // example, account "12..." with suffix 0x3A gives "12" + "3" + "10" = "12310".
    return config.Dialler.Account.left(2) + QString::number(suffix >> 4) + QString::number(suffix & 0x0F);
}

ZoneListView partitionZonesView(const Configuration &config, int partition)
{
    ZoneListView page;
    page.caption = TreeText::partition(partition);
    // An invalid partition still gets a page: 80 unchecked but enabled boxes and an empty account.
    const ZoneSet zones = validPartition(partition) ? config.partition(partition).Zones : ZoneSet{};
    for (int z = 1; z <= ZoneCount; ++z)
        page.zones << CheckBoxView{TreeText::zone(z), zones.contains(z), true};
    page.account = partitionAccountText(config, partition);
    return page;
}

ZoneListView zoneSetView(const Configuration &config, const ZoneSetPageTarget &target)
{
    if (target.kind == ZoneSetPageTarget::Kind::ZoneList)
        return zoneListView(config, target.number);
    // A None target shows the page of partition 0, which is the empty page built for an invalid
    // partition.
    return partitionZonesView(config, target.kind == ZoneSetPageTarget::Kind::Partition ? target.number : 0);
}

QString toggleZoneSetMember(Configuration &config, NavigationTree &tree, const ZoneSetPageTarget &target, int zone)
{
    if (!validTarget(target))
        return QString();
    if (target.kind == ZoneSetPageTarget::Kind::Partition)
        return togglePartitionZone(config, tree, target.number, zone);
    return toggleZoneListMember(config, tree, target.number, zone);
}

std::optional<ZoneRange> zoneRangeOf(const QString &from, const QString &to)
{
    auto value = [](const QString &text) -> std::optional<int> {
        // An empty field counts as 1. The caller trims blanks first, so a field of only blanks
        // counts as 1 too.
        if (text.isEmpty())
            return 1;
        bool ok = false;
        const int v = text.toInt(&ok);
        return ok ? std::optional<int>(v) : std::nullopt;
    };
    const std::optional<int> f = value(from.trimmed());
    const std::optional<int> t = value(to.trimmed());
    if (!f || !t)
        return std::nullopt;
    return ZoneRange{*f, *t};
}

bool zoneSetRangeChanges(const Configuration &config, const ZoneSetPageTarget &target, const ZoneRange &range,
                         bool select)
{
    if (!validTarget(target))
        return false;
    // The range is clamped to 1..80 only for this check. From -5 to 200 scans zones 1..80, and
    // from 50 to 10 scans none.
    for (int z = std::max(range.from, 1); z <= std::min(range.to, ZoneCount); ++z)
        if (isMember(config, target, z) != select)
            return true;
    return false;
}

bool setZoneSetRange(Configuration &config, NavigationTree &tree, const ZoneSetPageTarget &target,
                     const ZoneRange &range, bool select)
{
    // Nothing is edited unless some box in the range differs from the requested state, so a button
    // that changes nothing leaves the configuration untouched.
    if (!zoneSetRangeChanges(config, target, range, select))
        return false;
    if (target.kind == ZoneSetPageTarget::Kind::Partition)
        setPartitionZoneRange(config, tree, target.number, range.from, range.to, select);
    else
        setZoneListRange(config, tree, target.number, range.from, range.to, select);
    return true;
}
