// Partition access of keypads ГН-2, arming devices ГН-8 and the reader on
// the central unit: cells of the tables and the single-device pages.

#include "editors/access_editor.h"
#include "editors/tree_nodes.h"

#include <QtTest>

namespace {
// Builds the composition node of a present module by hand, as the
// composition editor would.
NavigationTree::Node *addModuleNode(NavigationTree &tree, const QString &category, int address)
{
    auto *group = tree.ensure(tree.topLevel(NavigationTree::CompositionNode), category, Page::Composition);
    return tree.ensure(group, TreeText::address(address), Page::Composition);
}

QStringList childTexts(const NavigationTree::Node *node)
{
    QStringList out;
    if (node)
        for (int i = 0; i < node->childCount(); ++i)
            out << node->child(i)->text;
    return out;
}
} // namespace

class AccessTest : public QObject
{
    Q_OBJECT

private slots:
    void singleDevicePageSetsCellAndNode_data()
    {
        QTest::addColumn<bool>("armingDevice");
        QTest::newRow("keypad ГН-2") << false;
        QTest::newRow("arming device ГН-8") << true;
    }
    void singleDevicePageSetsCellAndNode()
    {
        QFETCH(bool, armingDevice);
        Configuration config;
        NavigationTree tree;
        const QString category = armingDevice ? TreeText::armingDevices() : TreeText::keypads();
        auto *node = addModuleNode(tree, category, 3);
        auto set = armingDevice ? setArmingDevicePartition : setKeypadPartition;
        auto &row = armingDevice ? config.ArmingDevicePartitions[2] : config.KeypadPartitions[2];

        set(config, tree, 3, 5, true);
        set(config, tree, 3, 2, true);
        set(config, tree, 3, 5, true); // twice: still one node
        QCOMPARE(row.toList(), (QList<int>{2, 5}));
        QCOMPARE(childTexts(node), (QStringList{"Раздел 5", "Раздел 2"}));
        QCOMPARE(node->child(0)->page, Page::PartitionZones);

        set(config, tree, 3, 5, false);
        set(config, tree, 3, 2, false);
        QVERIFY(row.isEmpty());
        QVERIFY(childTexts(node).isEmpty());
        // The page never removes the device itself.
        QVERIFY(moduleAddressNode(tree, category, 3));
    }

    void absentDeviceGetsCellButNoNode()
    {
        Configuration config;
        NavigationTree tree;
        const QString before = tree.dump();
        setKeypadPartition(config, tree, 7, 2, true);
        setArmingDevicePartition(config, tree, 4, 9, true);
        QVERIFY(config.KeypadPartitions[6].contains(2));
        QVERIFY(config.ArmingDevicePartitions[3].contains(9));
        QCOMPARE(tree.dump(), before);
    }

    void outOfRangeNumbersChangeNothing_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("partition");
        QTest::newRow("device 0") << 0 << 1;
        QTest::newRow("device 17") << 17 << 1;
        QTest::newRow("partition 0") << 1 << 0;
        QTest::newRow("partition 33") << 1 << 33;
    }
    void outOfRangeNumbersChangeNothing()
    {
        QFETCH(int, device);
        QFETCH(int, partition);
        Configuration config;
        NavigationTree tree;
        addModuleNode(tree, TreeText::keypads(), 1);
        const QString before = tree.dump();
        setKeypadPartition(config, tree, device, partition, true);
        setArmingDevicePartition(config, tree, device, partition, true);
        setReaderPartition(config, tree, partition, true);
        for (const auto &row : config.KeypadPartitions)
            QVERIFY(row.isEmpty());
        for (const auto &row : config.ArmingDevicePartitions)
            QVERIFY(row.isEmpty());
        if (partition < 1 || partition > 32)
            QVERIFY(config.Reader.Partitions.isEmpty());
        QCOMPARE(tree.dump(), before);
    }

    void readerBoxWithoutReaderNodeStaysCheckedWithoutNode()
    {
        Configuration config;
        NavigationTree tree;
        setReaderPartition(config, tree, 4, true);
        QVERIFY(config.Reader.Partitions.contains(4));
        QVERIFY(!compositionCategory(tree, TreeText::reader()));
    }

    void readerBoxWithReaderNodeKeepsChildInStep()
    {
        Configuration config;
        NavigationTree tree;
        auto *reader = tree.ensure(tree.topLevel(NavigationTree::CompositionNode), TreeText::reader(),
                                   Page::ReaderPartitions);
        setReaderPartition(config, tree, 4, true);
        setReaderPartition(config, tree, 31, true);
        QCOMPARE(childTexts(reader), (QStringList{"Раздел 4", "Раздел 31"}));
        setReaderPartition(config, tree, 4, false);
        QCOMPARE(childTexts(reader), QStringList{"Раздел 31"});
        QCOMPARE(config.Reader.Partitions.toList(), QList<int>{31});
    }
};

QTEST_GUILESS_MAIN(AccessTest)
#include "tst_access.moc"
