// The partitions matrix and the page "Раздел Х" for a partition or a zone
// list: the account field, the zone boxes and the range buttons.

#include "editors/partition_editor.h"
#include "editors/zone_editor.h"
#include "model/node_texts.h"

#include <QtTest>

// Registers ZoneSetPageTarget so QFETCH can carry it in the rangeButtons data table.
Q_DECLARE_METATYPE(ZoneSetPageTarget)

namespace {
// Builds the page target for partition p, where p is the 1-based partition number the editors
// take.
ZoneSetPageTarget partition(int p)
{
    return {ZoneSetPageTarget::Kind::Partition, p};
}
// Builds the page target for zone list n, 1-based like partition().
ZoneSetPageTarget zoneList(int n)
{
    return {ZoneSetPageTarget::Kind::ZoneList, n};
}

QStringList childTexts(const NavigationTree &tree, NavigationTree::TopLevel top, const QString &text)
{
    const NavigationTree::Node *node = tree.topLevel(top)->child(text);
    return node ? node->childTexts() : QStringList{QStringLiteral("<none>")};
}
} // namespace

class PartitionPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void grid()
    {
        Configuration config;
        // Zone 80 of partition 32 lands at grid row 31, column 79: the matrix is 0-based, with one
        // row per partition and one column per zone.
        config.partition(32).Zones.set(80, true);
        const GridView grid = partitionsGrid(config);
        QCOMPARE(grid.rowCount(), PartitionCount);
        QCOMPARE(grid.columnCount(), ZoneCount);
        QCOMPARE(grid.cell(31, 79), QStringLiteral("X"));
        QCOMPARE(grid.cell(31, 78), QString());
        // Column headers are 1-based zone numbers.
        QCOMPARE(grid.columnHeaders.first(), QStringLiteral("1"));
    }

    void accountText_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("suffix");
        QTest::addColumn<QString>("text");
        // Every row fits one rule: the first two characters of the account, or the whole account
        // when it is shorter, then the suffix's high and low nibbles each written in decimal; 0x12
        // gives "40"+"1"+"2" = "4012", 0x0F gives "40"+"0"+"15" = "40015", 32 = 0x20 gives
        // "12"+"2"+"0" = "1220", and "7" with 0x99 gives "799".
        QTest::newRow("nibbles 1 and 2") << "4046" << 0x12 << "4012";
        QTest::newRow("low nibble above 9 stays two digits") << "4046" << 0x0F << "40015";
        QTest::newRow("decoded partition number 32") << "1234" << 32 << "1220";
        QTest::newRow("short account") << "7" << 0x99 << "799";
    }
    void accountText()
    {
        QFETCH(QString, account);
        QFETCH(int, suffix);
        QFETCH(QString, text);
        Configuration config;
        config.Dialler.Account = account;
        config.partition(5).AccountSuffix = std::uint8_t(suffix);
        QCOMPARE(partitionAccountText(config, 5), text);
        QCOMPARE(zoneSetView(config, partition(5)).account, text);
        // A zone-list page has no account field, so its account text is empty; partition 33 is out
        // of range and also yields empty text.
        QCOMPARE(zoneSetView(config, zoneList(5)).account, QString());
        QCOMPARE(partitionAccountText(config, 33), QString());
    }

    void pageOfTarget()
    {
        Configuration config;
        // Zone sets take 1-based zone numbers and ZoneLists is 0-based, so ZoneLists[2] is zone
        // list 3; the view's zones list is 0-based, which puts zone 7 at index 6.
        config.partition(3).Zones.set(7, true);
        config.ZoneLists[2].set(9, true);
        const ZoneListView p = zoneSetView(config, partition(3));
        QCOMPARE(p.caption, QStringLiteral("Раздел 3"));
        QCOMPARE(p.zones.size(), ZoneCount);
        QVERIFY(p.zones.at(6).checked && !p.zones.at(8).checked);
        const ZoneListView l = zoneSetView(config, zoneList(3));
        QCOMPARE(l.caption, QStringLiteral("Список зон 3"));
        QVERIFY(!l.zones.at(6).checked && l.zones.at(8).checked);
        // The range fields open at 1 and 80, the full zone span.
        QCOMPARE(l.rangeFrom, QStringLiteral("1"));
        QCOMPARE(l.rangeTo, QStringLiteral("80"));
    }

    // A box of the page: a partition cascades zone types and drops its node
    // with the last zone; a zone list keeps types and its node.
    void boxToggle()
    {
        Configuration config;
        NavigationTree tree;
        // Adding a zone to a partition sets its type to Immediate and adds a "Зона N" node under
        // the partition node; the returned string is the message to show.
        QCOMPARE(toggleZoneSetMember(config, tree, partition(3), 5), QStringLiteral("Зона:5 включена в Раздел:3"));
        QCOMPARE(config.zone(5).Type, ZoneType::Immediate);
        QCOMPARE(childTexts(tree, NavigationTree::PartitionsNode, "Раздел 3"), QStringList{"Зона 5"});
        QCOMPARE(toggleZoneSetMember(config, tree, partition(3), 5), QStringLiteral("Зона:5 исключена из Раздела:3"));
        QCOMPARE(config.zone(5).Type, ZoneType::Off);
        // Removing the last zone sets the type back to Off and drops the partition node itself.
        QCOMPARE(childTexts(tree, NavigationTree::PartitionsNode, "Раздел 3"), QStringList{"<none>"});

        toggleZoneSetMember(config, tree, zoneList(4), 6);
        toggleZoneSetMember(config, tree, zoneList(4), 6);
        QCOMPARE(config.zone(6).Type, ZoneType::Off);
        // A zone list changes no zone types and keeps its node, which is now left with no
        // children.
        QCOMPARE(childTexts(tree, NavigationTree::ZoneListsNode, "Список зон 4"), QStringList());
        // A default target and partition 33 are both ignored and return an empty message.
        QCOMPARE(toggleZoneSetMember(config, tree, {}, 6), QString());
        QCOMPARE(toggleZoneSetMember(config, tree, partition(33), 6), QString());
    }

    void rangeFields_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("defaults") << "1"
                                  << "80" << true << 1 << 80;
        // Empty fields count as 1 each, giving the one-zone range 1..1; a non-numeric field makes
        // the whole range invalid.
        QTest::newRow("empty counts as 1") << ""
                                           << "" << true << 1 << 1;
        QTest::newRow("not a number") << "x"
                                      << "5" << false << 0 << 0;
    }
    void rangeFields()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, valid);
        QFETCH(int, first);
        QFETCH(int, last);
        const std::optional<ZoneRange> range = zoneRangeOf(from, to);
        QCOMPARE(range.has_value(), valid);
        if (valid) {
            QCOMPARE(range->from, first);
            QCOMPARE(range->to, last);
        }
    }

    void rangeButtons_data()
    {
        QTest::addColumn<ZoneSetPageTarget>("target");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("members");
        // The rows target either partition 2 or zone list 2, which the test reads back as
        // partition(2) or ZoneLists[1].
        QTest::newRow("partition 10..12") << partition(2) << 10 << 12 << QList<int>{10, 11, 12};
        // 79..95 is clipped at the last zone, 80; a reversed range selects nothing.
        QTest::newRow("partition range clipped at 80") << partition(2) << 79 << 95 << QList<int>{79, 80};
        QTest::newRow("list 1..3") << zoneList(2) << 1 << 3 << QList<int>{1, 2, 3};
        QTest::newRow("reversed range holds no zone") << partition(2) << 12 << 10 << QList<int>{};
    }
    void rangeButtons()
    {
        QFETCH(ZoneSetPageTarget, target);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, members);
        Configuration config;
        NavigationTree tree;
        // setZoneSetRange reports whether anything changed, which here is exactly when the range
        // holds a zone.
        QCOMPARE(setZoneSetRange(config, tree, target, {from, to}, true), !members.isEmpty());
        const ZoneSet set
            = target.kind == ZoneSetPageTarget::Kind::Partition ? config.partition(2).Zones : config.ZoneLists[1];
        QCOMPARE(set.toList(), members);
        const bool cascades = target.kind == ZoneSetPageTarget::Kind::Partition;
        // Only partitions cascade: their members become Immediate, while zone-list members stay
        // Off.
        for (int z : members)
            QCOMPARE(config.zone(z).Type, cascades ? ZoneType::Immediate : ZoneType::Off);
        // Selecting again changes nothing; "Отменить" empties the range.
        QVERIFY(!zoneSetRangeChanges(config, target, {from, to}, true));
        // Deselecting 1..80 empties the set whatever it held; a partition node also drops with its
        // last zone, so the partitions branch ends with no children.
        setZoneSetRange(config, tree, target, {1, 80}, false);
        const ZoneSet after
            = target.kind == ZoneSetPageTarget::Kind::Partition ? config.partition(2).Zones : config.ZoneLists[1];
        QVERIFY(after.isEmpty());
        QCOMPARE(tree.topLevel(NavigationTree::PartitionsNode)->childCount(), 0);
    }
};

// Runs the slots under a core application, with no GUI application object.
QTEST_GUILESS_MAIN(PartitionPagesTest)
#include "tst_partition_pages.moc"
