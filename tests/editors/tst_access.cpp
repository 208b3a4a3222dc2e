// Partition access of keypads ГН-2, arming devices ГН-8 and the reader on
// the central unit: cells of the tables and the single-device pages.

#include "editors/access_editor.h"
#include "editors/composition_editor.h"
#include "editors/tree_nodes.h"

#include <QtTest>

namespace {
// Builds the composition node of a present module by hand, as the
// composition editor would.
NavigationTree::Node *addModuleNode(NavigationTree &tree, const QString &category, int address)
{
    // ensure returns the existing child with that text or creates it, so the category node and its
    // "Адрес N" child are each made only once, both with the Composition page.
    auto *group = tree.ensure(tree.topLevel(NavigationTree::CompositionNode), category, Page::Composition);
    return tree.ensure(group, TreeText::address(address), Page::Composition);
}

// A null node yields an empty list, so a missing node can be compared like an empty one.
QStringList childTexts(const NavigationTree::Node *node)
{
    return node ? node->childTexts() : QStringList();
}

} // namespace

class AccessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void singleDevicePageSetsCellAndNode_data()
    {
        QTest::addColumn<bool>("armingDevice");
        QTest::newRow("keypad ГН-2") << false;
        QTest::newRow("arming device ГН-8") << true;
    }
    // The same steps run against keypads and ГН-8 through one setter chosen at run time. Row index
    // is device minus one, so device 3 uses index 2.
    void singleDevicePageSetsCellAndNode()
    {
        QFETCH(bool, armingDevice);
        Configuration config;
        NavigationTree tree;
        const QString category = armingDevice ? TreeText::armingDevices() : TreeText::keypads();
        auto *node = addModuleNode(tree, category, 3);
        // Both setters share a signature, so the conditional yields a single function pointer.
        auto set = armingDevice ? setArmingDevicePartition : setKeypadPartition;
        auto &row = armingDevice ? config.ArmingDevicePartitions[2] : config.KeypadPartitions[2];

        set(config, tree, 3, 5, true);
        set(config, tree, 3, 2, true);
        set(config, tree, 3, 5, true); // twice: still one node
        // The row keeps partitions in order (2, 5) whatever the order of setting, while the tree
        // keeps the order in which nodes were added ("Раздел 5" first).
        QCOMPARE(row.toList(), (QList<int>{2, 5}));
        QCOMPARE(childTexts(node), (QStringList{"Раздел 5", "Раздел 2"}));
        // Partition nodes under a device open the PartitionZones page.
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
        // The dump taken before the calls shows that a device with no composition node gets its
        // cell but no tree change.
        const QString before = tree.dump();
        setKeypadPartition(config, tree, 7, 2, true);
        setArmingDevicePartition(config, tree, 4, 9, true);
        // Keypad 7 is stored at index 6 and ГН-8 4 at index 3.
        QVERIFY(config.KeypadPartitions[6].contains(2));
        QVERIFY(config.ArmingDevicePartitions[3].contains(9));
        QCOMPARE(tree.dump(), before);
    }

    // Each row lies just outside one bound: devices run from 1 to 16 and partitions from 1 to 32.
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
        // The reader takes only a partition number, so in the device rows partition 1 is valid and
        // may be stored. The reader is checked only in rows where the partition itself is out of
        // range.
        if (partition < 1 || partition > 32)
            QVERIFY(config.Reader.Partitions.isEmpty());
        // The tree stays unchanged even when the reader stores partition 1, because no reader node
        // exists.
        QCOMPARE(tree.dump(), before);
    }

    void readerBoxWithoutReaderNodeStaysCheckedWithoutNode()
    {
        Configuration config;
        NavigationTree tree;
        setReaderPartition(config, tree, 4, true);
        QVERIFY(config.Reader.Partitions.contains(4));
        // With no reader category in the tree, the partition is stored but no node is created for
        // it.
        QVERIFY(!compositionCategory(tree, TreeText::reader()));
    }

    void readerBoxWithReaderNodeKeepsChildInStep()
    {
        Configuration config;
        NavigationTree tree;
        // The reader node is placed directly under the composition node with the ReaderPartitions
        // page, which lets setReaderPartition find it.
        auto *reader
            = tree.ensure(tree.topLevel(NavigationTree::CompositionNode), TreeText::reader(), Page::ReaderPartitions);
        setReaderPartition(config, tree, 4, true);
        setReaderPartition(config, tree, 31, true);
        // Children follow the order of setting, 4 then 31.
        QCOMPARE(childTexts(reader), (QStringList{"Раздел 4", "Раздел 31"}));
        setReaderPartition(config, tree, 4, false);
        QCOMPARE(childTexts(reader), QStringList{"Раздел 31"});
        QCOMPARE(config.Reader.Partitions.toList(), QList<int>{31});
    }

    // Table toggles reach into the composition: a keypad comes with its first
    // mark and goes with its last; a ГН-8 comes but never goes.
    void keypadTableAddsAndRemovesTheKeypad()
    {
        Configuration config;
        NavigationTree tree;
        // Toggling a cell of an absent keypad adds address 7 to the composition, creates its node
        // and stores partition 2 at index 6.
        toggleKeypadCell(config, tree, 7, 2);
        QVERIFY(config.Composition.KeypadAddresses.contains(7));
        QVERIFY(config.KeypadPartitions[6].contains(2));
        auto *node = moduleAddressNode(tree, TreeText::keypads(), 7);
        QVERIFY(node);
        QCOMPARE(childTexts(node), QStringList{"Раздел 2"});

        toggleKeypadCell(config, tree, 7, 9);
        // Partition 9 is still marked after 2 is cleared, so keypad 7 stays.
        toggleKeypadCell(config, tree, 7, 2);
        QVERIFY(config.Composition.KeypadAddresses.contains(7));
        QCOMPARE(childTexts(moduleAddressNode(tree, TreeText::keypads(), 7)), QStringList{"Раздел 9"});

        // Clearing the last mark removes the keypad from the composition. Because it was the only
        // keypad, the whole ГН-2 category node goes as well.
        toggleKeypadCell(config, tree, 7, 9);
        QVERIFY(!config.Composition.KeypadAddresses.contains(7));
        QVERIFY(config.KeypadPartitions[6].isEmpty());
        QVERIFY(!compositionCategory(tree, TreeText::keypads()));
    }

    void keypadTableKeepsOtherKeypadsNodes()
    {
        Configuration config;
        NavigationTree tree;
        toggleKeypadCell(config, tree, 1, 1);
        toggleKeypadCell(config, tree, 2, 1);
        // The second toggle clears keypad 2's only mark, which removes keypad 2 while keypad 1
        // keeps its node.
        toggleKeypadCell(config, tree, 2, 1);
        QVERIFY(config.Composition.KeypadAddresses.contains(1));
        QVERIFY(!config.Composition.KeypadAddresses.contains(2));
        QCOMPARE(childTexts(compositionCategory(tree, TreeText::keypads())), QStringList{"Адрес 1"});
    }

    void armingDeviceStaysWhenItsRowEmpties()
    {
        Configuration config;
        NavigationTree tree;
        toggleArmingDeviceCell(config, tree, 3, 5);
        QVERIFY(config.Composition.ArmingDeviceAddresses.contains(3));
        QCOMPARE(childTexts(moduleAddressNode(tree, TreeText::armingDevices(), 3)), QStringList{"Раздел 5"});
        // An empty row leaves the ГН-8 in the composition and its node in the tree, with no
        // partition children.
        toggleArmingDeviceCell(config, tree, 3, 5);
        QVERIFY(config.ArmingDevicePartitions[2].isEmpty());
        QVERIFY(config.Composition.ArmingDeviceAddresses.contains(3));
        QVERIFY(moduleAddressNode(tree, TreeText::armingDevices(), 3));
        QVERIFY(childTexts(moduleAddressNode(tree, TreeText::armingDevices(), 3)).isEmpty());
    }

    void markingAPresentKeypadKeepsItsOtherMarks()
    {
        Configuration config;
        NavigationTree tree;
        setModulePresent(config, tree, ModuleKind::Keypad, 4, true);
        setKeypadPartition(config, tree, 4, 1, true);
        // Keypad 4 is already present with partition 1, so the toggle adds 3 beside it at index 3.
        toggleKeypadCell(config, tree, 4, 3);
        QCOMPARE(config.KeypadPartitions[3].toList(), (QList<int>{1, 3}));
    }

    void gridsShowMarksAndCorner_data()
    {
        QTest::addColumn<bool>("armingDevice");
        QTest::addColumn<QString>("corner");
        // The corner text uses \r as its line break.
        QTest::newRow("keypads") << false << QStringLiteral("* Разд\r*\rГН-2 *");
        QTest::newRow("arming devices") << true << QStringLiteral("* Разд\r*\rГН-8 *");
    }
    void gridsShowMarksAndCorner()
    {
        QFETCH(bool, armingDevice);
        QFETCH(QString, corner);
        Configuration config;
        (armingDevice ? config.ArmingDevicePartitions : config.KeypadPartitions)[15].set(32);
        const GridView grid = armingDevice ? armingDevicePartitionsGrid(config) : keypadPartitionsGrid(config);
        QCOMPARE(grid.corner, corner);
        QCOMPARE(grid.rowCount(), 16);
        QCOMPARE(grid.columnCount(), 32);
        QCOMPARE(grid.rowHeaders.last(), QStringLiteral("Адрес 16"));
        QCOMPARE(grid.columnHeaders.first(), QStringLiteral("1"));
        QCOMPARE(grid.cell(15, 31), QStringLiteral("X"));
        // The neighbouring column and the same column in the first row stay blank, so only the set
        // cell shows "X".
        QCOMPARE(grid.cell(15, 30), QString());
        QCOMPARE(grid.cell(0, 31), QString());
    }

    void singleDevicePageShowsCaptionAndRow()
    {
        Configuration config;
        // Keypad 3 gets partitions 1 and 32, which are the first and last of its 32 boxes.
        config.KeypadPartitions[2] = {1, 32};
        config.ArmingDevicePartitions[2] = {2};
        const DevicePartitionsView keypad = keypadPartitionsView(config, 3);
        QCOMPARE(keypad.caption, QStringLiteral("ГН-2: Адрес 3"));
        QCOMPARE(keypad.partitions.size(), 32);
        // The whole view is compared, including both of its flags.
        QCOMPARE(keypad.partitions.first(), (CheckBoxView{QStringLiteral("Раздел 1"), true, true}));
        QVERIFY(!keypad.partitions.at(1).checked);
        QVERIFY(keypad.partitions.last().checked);
        const DevicePartitionsView device = armingDevicePartitionsView(config, 3);
        QCOMPARE(device.caption, QStringLiteral("ГН-8: Адрес 3"));
        // The ГН-8 row {2} checks box index 1 only.
        QVERIFY(device.partitions.at(1).checked);
        QVERIFY(!device.partitions.at(0).checked);
    }

    void readerPageShowsStoredBoxes()
    {
        Configuration config;
        config.Reader.Partitions = {4};
        const CheckBoxViews boxes = readerPartitionBoxes(config);
        QCOMPARE(boxes.size(), 32);
        // Reader partition 4 appears as box index 3.
        QCOMPARE(boxes.at(3), (CheckBoxView{QStringLiteral("Раздел 4"), true, true}));
    }
};

QTEST_GUILESS_MAIN(AccessTest)
#include "tst_access.moc"
