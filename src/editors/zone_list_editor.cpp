/*
 * Edits which zones belong to which zone list, and keeps each list's set in the configuration and
 * its branch of the navigation tree in step. It also builds the table view and the per-list page
 * view from those sets. setZoneListMember is the only function here that writes membership. The
 * toggle and range commands go through it, so tree nodes and hints follow every change they make.
 * Lists and zones are numbered from 1, while ZoneLists is indexed from 0, hence every list - 1.
 * zoneSetPageTarget parses a tree node text to decide whether a page shows a partition or a list.
 */
#include "zone_list_editor.h"

#include "member_cells.h"
#include "tree_nodes.h"

#include <QStringList>

#include <algorithm>

namespace {
// Lists are numbered 1..ZoneListCount; ZoneLists is indexed with list - 1 only after this check
// passes.
bool validList(int n)
{
    return n >= 1 && n <= ZoneListCount;
}
bool validZone(int z)
{
    return z >= 1 && z <= ZoneCount;
}
} // namespace

QString zoneListHint(int list, int zone, bool member)
{
    return member ? QStringLiteral("Зона:%1 включена в Список зон:%2").arg(zone).arg(list)
                  : QStringLiteral("Зона:%1 исключена из Списка зон:%2").arg(zone).arg(list);
}

QString setZoneListMember(Configuration &config, NavigationTree &tree, int list, int zone, bool member)
{
    // An out-of-range list or zone changes nothing and yields an empty hint instead of a real one.
    if (!validList(list) || !validZone(zone))
        return QString();
    config.ZoneLists[size_t(list - 1)].set(zone, member);
    NavigationTree::Node *lists = tree.topLevel(NavigationTree::ZoneListsNode);
    // On inclusion the list node is created when missing; on exclusion it is only looked up, so
    // removing a list's last zone leaves the list node in place.
    NavigationTree::Node *listNode = member ? tree.ensure(lists, TreeText::zoneList(list), Page::PartitionZones)
                                            : lists->child(TreeText::zoneList(list));
    // The zone's child node under the list is added or removed according to member.
    setChildNode(tree, listNode, TreeText::zone(zone), Page::ZoneSettings, member);
    return zoneListHint(list, zone, member);
}

QString toggleZoneListMember(Configuration &config, NavigationTree &tree, int list, int zone)
{
    if (!validList(list) || !validZone(zone))
        return QString();
    // Validation must come first because ZoneLists is indexed here, before setZoneListMember would
    // check; the new state is the opposite of the current one.
    return setZoneListMember(config, tree, list, zone, !config.ZoneLists[size_t(list - 1)].contains(zone));
}

int setZoneListRange(Configuration &config, NavigationTree &tree, int list, int from, int to, bool member)
{
    if (!validList(list))
        return 0;
    int changed = 0;
    // The range is clamped to 1..ZoneCount, so from 0 scans from zone 1, and from greater than to
    // runs no iteration and returns 0.
    for (int z = std::max(from, 1); z <= std::min(to, ZoneCount); ++z) {
        // Zones already in the wanted state are skipped so that only real changes count; e.g. a
        // list holding zones 2 and 3, with zones 1..4 selected, returns 2.
        if (config.ZoneLists[size_t(list - 1)].contains(z) == member)
            continue;
        setZoneListMember(config, tree, list, z, member);
        ++changed;
    }
    return changed;
}

GridView zoneListsGrid(const Configuration &config)
{
    GridView grid;
    grid.corner = QStringLiteral("* Зоны\r*\rСп.  *");
    grid.headerRowHeight = MatrixHeaderRowHeight;
    for (int z = 1; z <= ZoneCount; ++z)
        grid.columnHeaders << QString::number(z);
    for (int n = 1; n <= ZoneListCount; ++n) {
        grid.rowHeaders << QString::number(n);
        QStringList row;
        for (int z = 1; z <= ZoneCount; ++z)
            row << memberMark(config.ZoneLists[size_t(n - 1)].contains(z));
        grid.cells << row;
    }
    return grid;
}

ZoneSetPageTarget zoneSetPageTarget(const QString &nodeText)
{
    // Example: "Список зон 5" gives rest {"зон","5"} and selects list 5; "Раздел 3" gives rest
    // {"3"} and selects partition 3.
    const int space = nodeText.indexOf(QLatin1Char(' '));
    if (space < 0)
        return {};
    const QStringList rest = nodeText.mid(space + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A text with nothing, or more than two words, after the first space selects nothing.
    if (rest.isEmpty() || rest.size() > 2)
        return {};
    bool ok = false;
    const int number = rest.last().toInt(&ok);
    if (!ok)
        return {};
    if (rest.size() == 2)
        return validList(number) ? ZoneSetPageTarget{ZoneSetPageTarget::Kind::ZoneList, number} : ZoneSetPageTarget{};
    return number >= 1 && number <= PartitionCount ? ZoneSetPageTarget{ZoneSetPageTarget::Kind::Partition, number}
                                                   : ZoneSetPageTarget{};
}

ZoneListView zoneListView(const Configuration &config, int list)
{
    ZoneListView page;
    page.caption = TreeText::zoneList(list);
    // An invalid list shows every box unchecked from an empty ZoneSet, but keeps the caption from
    // TreeText.
    const ZoneSet set = validList(list) ? config.ZoneLists[size_t(list - 1)] : ZoneSet{};
    for (int z = 1; z <= ZoneCount; ++z)
        page.zones << CheckBoxView{TreeText::zone(z), set.contains(z), true};
    return page;
}
