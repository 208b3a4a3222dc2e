// Zone lists: the toggle with its hints and tree nodes, the range buttons of
// the list's page, the table and the page "Раздел Х" node rule.

#include "editors/tree_nodes.h"
#include "editors/zone_list_editor.h"

#include <QtTest>

// Registers the enum with Qt's meta-type system so that QTest::addColumn and QFETCH in pageTarget
// can carry it as a data column.
Q_DECLARE_METATYPE(ZoneSetPageTarget::Kind)

namespace {
// Finds the node for zone list n under the tree's top-level zone-lists node by its display text,
// so each test reaches the same node the editor functions create or reuse.
NavigationTree::Node *listNode(const NavigationTree &tree, int n)
{
    return tree.topLevel(NavigationTree::ZoneListsNode)->child(TreeText::zoneList(n));
}
} // namespace

class ZoneListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Toggling once adds the zone and builds the list node with one child for it; toggling again
    // removes only that child and leaves the list node in place.
    void toggleKeepsTheListNode()
    {
        Configuration config;
        NavigationTree tree;
        config.zone(12).Type = ZoneType::Off;
        // The toggle returns the hint text shown to the user. List 4 is stored at ZoneLists[3]
        // because list numbers start at 1 and the array index starts at 0.
        QCOMPARE(toggleZoneListMember(config, tree, 4, 12), QStringLiteral("Зона:12 включена в Список зон:4"));
        QVERIFY(config.ZoneLists[3].contains(12));
        NavigationTree::Node *node = listNode(tree, 4);
        QVERIFY(node);
        // The list node opens the partition-zones page, and each zone child under it opens the
        // single-zone settings page.
        QCOMPARE(node->page, Page::PartitionZones);
        QCOMPARE(node->childCount(), 1);
        QCOMPARE(node->child(0)->text, QStringLiteral("Зона 12"));
        QCOMPARE(node->child(0)->page, Page::ZoneSettings);

        QCOMPARE(toggleZoneListMember(config, tree, 4, 12), QStringLiteral("Зона:12 исключена из Списка зон:4"));
        QVERIFY(config.ZoneLists[3].isEmpty());
        // Comparing pointers checks that the same node object survives, not just a node with equal
        // text.
        QCOMPARE(listNode(tree, 4), node); // the list's node stays
        QCOMPARE(node->childCount(), 0);
        // Lists never touch zone types (partitions do).
        QCOMPARE(config.zone(12).Type, ZoneType::Off);
    }

    // A list node made beforehand with ensure must be found and reused rather than duplicated.
    void existingListNodeIsReused()
    {
        Configuration config;
        NavigationTree tree;
        tree.ensure(tree.topLevel(NavigationTree::ZoneListsNode), TreeText::zoneList(1), Page::PartitionZones);
        setZoneListMember(config, tree, 1, 80, true);
        // Setting the same member a second time must not add a second zone child.
        setZoneListMember(config, tree, 1, 80, true);
        // A single node under the top level shows that ensure and setZoneListMember matched the
        // same text.
        QCOMPARE(tree.topLevel(NavigationTree::ZoneListsNode)->childCount(), 1);
        QCOMPARE(listNode(tree, 1)->childCount(), 1);
    }

    // The rows sit just outside each bound: list numbers run from 1 to 32 and zone numbers from 1
    // to 80.
    void outOfRangeChangesNothing_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("zone");
        QTest::newRow("list 0") << 0 << 1;
        QTest::newRow("list 33") << 33 << 1;
        QTest::newRow("zone 0") << 1 << 0;
        QTest::newRow("zone 81") << 1 << 81;
    }
    void outOfRangeChangesNothing()
    {
        QFETCH(int, list);
        QFETCH(int, zone);
        Configuration config;
        NavigationTree tree;
        // dump gives the whole tree as text. Comparing it before and after shows that a refused
        // toggle creates no node, not even the list's own.
        const QString before = tree.dump();
        // An empty hint is how an out-of-range toggle is reported.
        QCOMPARE(toggleZoneListMember(config, tree, list, zone), QString());
        QCOMPARE(tree.dump(), before);
    }

    void rangeButtons_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("member");
        QTest::addColumn<int>("changed");
        QTest::addColumn<QList<int>>("members");
        // The list starts with zones 5 and 6.
        QTest::newRow("select 4..7") << 4 << 7 << true << 2 << QList<int>{4, 5, 6, 7};
        // Deselecting 1..5 removes only zone 5, so changed is 1 and zone 6 stays.
        QTest::newRow("deselect 1..5") << 1 << 5 << false << 1 << QList<int>{6};
        // A range with from above to selects nothing, and 0 is returned.
        QTest::newRow("reversed range") << 7 << 4 << true << 0 << QList<int>{5, 6};
        // 79..200 is clipped to 79..80, which adds two zones.
        QTest::newRow("beyond 80 clipped") << 79 << 200 << true << 2 << QList<int>{5, 6, 79, 80};
    }
    void rangeButtons()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, member);
        QFETCH(int, changed);
        QFETCH(QList<int>, members);
        Configuration config;
        NavigationTree tree;
        // These two calls seed list 2 with zones 5 and 6, the starting state every data row
        // assumes.
        setZoneListMember(config, tree, 2, 5, true);
        setZoneListMember(config, tree, 2, 6, true);
        QCOMPARE(setZoneListRange(config, tree, 2, from, to, member), changed);
        // ZoneLists[1] holds list 2, and its toList is expected in ascending zone order.
        QCOMPARE(config.ZoneLists[1].toList(), members);
        // The tree must follow the range change, with one child node per member zone.
        QCOMPARE(listNode(tree, 2)->childCount(), members.size());
    }

    void gridCornerAndMarks()
    {
        Configuration config;
        // set(80) takes a zone number, while the grid cell (31, 79) is indexed from zero in both
        // row and column.
        config.ZoneLists[31].set(80);
        const GridView grid = zoneListsGrid(config);
        // The corner text uses \r as its line break, so it shows on three lines.
        QCOMPARE(grid.corner, QStringLiteral("* Зоны\r*\rСп.  *"));
        QCOMPARE(grid.rowCount(), 32);
        QCOMPARE(grid.columnCount(), 80);
        QCOMPARE(grid.cell(31, 79), QStringLiteral("X"));
        QCOMPARE(grid.cell(31, 78), QString());
    }

    // zoneSetPageTarget reads a page caption as the kind of zone set and its number. A missing
    // number or one above 32 gives Kind::None with number 0.
    void pageTarget_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ZoneSetPageTarget::Kind>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("partition") << "Раздел 3" << ZoneSetPageTarget::Kind::Partition << 3;
        QTest::newRow("zone list") << "Список зон 32" << ZoneSetPageTarget::Kind::ZoneList << 32;
        QTest::newRow("partition 33") << "Раздел 33" << ZoneSetPageTarget::Kind::None << 0;
        QTest::newRow("no number") << "Разделы" << ZoneSetPageTarget::Kind::None << 0;
        QTest::newRow("word, not number") << "Список зон" << ZoneSetPageTarget::Kind::None << 0;
    }
    void pageTarget()
    {
        QFETCH(QString, text);
        QFETCH(ZoneSetPageTarget::Kind, kind);
        QFETCH(int, number);
        const ZoneSetPageTarget target = zoneSetPageTarget(text);
        QCOMPARE(target.kind, kind);
        QCOMPARE(target.number, number);
    }

    void listPageShowsTheListRow()
    {
        Configuration config;
        // List 7 holds zones 1 and 80. The page shows one check box per zone, checked only for
        // members.
        config.ZoneLists[6] = {1, 80};
        const ZoneListView page = zoneListView(config, 7);
        QCOMPARE(page.caption, QStringLiteral("Список зон 7"));
        QCOMPARE(page.zones.size(), 80);
        QCOMPARE(page.zones.first(), (CheckBoxView{QStringLiteral("Зона 1"), true, true}));
        QVERIFY(!page.zones.at(1).checked);
        QVERIFY(page.zones.last().checked);
        // Both range fields start filled with the full zone span, 1 to 80.
        QCOMPARE(page.rangeFrom, QStringLiteral("1"));
        QCOMPARE(page.rangeTo, QStringLiteral("80"));
    }
};

// Runs the tests without a GUI application object, since only data views are checked.
QTEST_GUILESS_MAIN(ZoneListTest)
#include "tst_zone_list.moc"
