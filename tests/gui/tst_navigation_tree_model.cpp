// The navigation tree as an item model: Qt's model contract through edits
// that add and remove nodes, a decode as one reset whichever way the tree
// is replaced, and the node payload.

#include "navigation_tree_model.h"

#include "editors/image_decoder.h"
#include "editors/zone_editor.h"
#include "support/full_sample.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Records the model's reset and row signals from the moment it is built, so each count covers only
// what the test does afterwards.
struct Spies {
    explicit Spies(QAbstractItemModel *m)
        : resets(m, &QAbstractItemModel::modelReset)
        , aboutToReset(m, &QAbstractItemModel::modelAboutToBeReset)
        , inserted(m, &QAbstractItemModel::rowsInserted)
        , removed(m, &QAbstractItemModel::rowsRemoved)
    { }
    QSignalSpy resets, aboutToReset, inserted, removed;
};

} // namespace

class NavigationTreeModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Editing a tree the model watches must show up as row insertions and removals, never as a
    // reset.
    void editsAreRowChanges()
    {
        NavigationTree tree;
        Configuration c;
        NavigationTreeModel model(tree);
        // The tester checks Qt's model contract on every signal the model sends and fails the
        // running test function if it is broken.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Spies spies(&model);

        // Zone 5 into partition 2: "Раздел 2" under "Разделы", "Зона 5" under it.
        setPartitionZone(c, tree, 2, 5, true);
        // Two insertions: one row for the new partition node and one for its first zone.
        QCOMPARE(spies.inserted.size(), 2);
        const QModelIndex partitions = model.indexOf(tree.topLevel(NavigationTree::PartitionsNode));
        QCOMPARE(model.rowCount(partitions), 1);
        const QModelIndex partition = model.index(0, 0, partitions);
        QCOMPARE(partition.data().toString(), QStringLiteral("Раздел 2"));
        QCOMPARE(partition.data(NavigationTreeModel::PageRole).toInt(), int(Page::PartitionZones));
        QCOMPARE(partition.data(NavigationTreeModel::KindRole).toInt(), int(NodeKind::Partition));
        QCOMPARE(partition.data(NavigationTreeModel::NumberRole).toInt(), 2);
        QCOMPARE(model.index(0, 0, partition).data().toString(), QStringLiteral("Зона 5"));
        QCOMPARE(model.parent(model.index(0, 0, partition)), partition);

        // A second zone, then both away: the partition node goes with the last.
        setPartitionZone(c, tree, 2, 9, true);
        // The persistent index follows the partition row, so its validity shows whether that row
        // is still in the model.
        const QPersistentModelIndex kept(partition);
        setPartitionZone(c, tree, 2, 5, false);
        // Zone 9 is still in partition 2, so only the zone row is removed and the partition row
        // stays.
        QCOMPARE(spies.removed.size(), 1);
        QVERIFY(kept.isValid());
        setPartitionZone(c, tree, 2, 9, false);
        QCOMPARE(model.rowCount(partitions), 0);
        // Removing the last zone also removes the partition row, which makes the persistent index
        // invalid.
        QVERIFY(!kept.isValid());
        QCOMPARE(spies.resets.size(), 0);
    }

    // A full decode is reported as a single about-to-reset and reset pair, with no row insertions;
    // afterwards the zone lists node holds 32 lists and the last of them holds 80 rows.
    void decodeIsOneReset()
    {
        NavigationTree tree;
        Configuration c;
        NavigationTreeModel model(tree);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Spies spies(&model);
        ConfigurationImage image = fullSampleImage();
        QCOMPARE(decodeImage(image, c, tree), DecodeOutcome::Completed);
        QCOMPARE(spies.aboutToReset.size(), 1);
        QCOMPARE(spies.resets.size(), 1);
        QCOMPARE(spies.inserted.size(), 0);
        const QModelIndex lists = model.indexOf(tree.topLevel(NavigationTree::ZoneListsNode));
        QCOMPARE(model.rowCount(lists), 32);
        QCOMPARE(model.rowCount(model.index(31, 0, lists)), 80);
    }

    void cancelledDecodeStillEndsTheReset()
    {
        NavigationTree tree;
        Configuration c;
        NavigationTreeModel model(tree);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        Spies spies(&model);
        ConfigurationImage image = fullSampleImage();
        int calls = 0;
        // The callback returns true on calls 1 and 2 and false on call 3, so the decode stops
        // early, yet the reset it began is still ended.
        QCOMPARE(decodeImage(image, c, tree, [&](const DecodeProgress &) { return ++calls < 3; }),
                 DecodeOutcome::Cancelled);
        QCOMPARE(spies.aboutToReset.size(), 1);
        QCOMPARE(spies.resets.size(), 1);
        QCOMPARE(model.rowCount(model.index(0, 0)), 9);
    }

    void takingOverAnotherTree_data()
    {
        QTest::addColumn<bool>("bySwap");
        QTest::newRow("move assignment") << false;
        QTest::newRow("swap") << true;
    }
    void takingOverAnotherTree()
    {
        // A configuration decoded aside and taken over whole is one reset
        // too, and the model stays on the tree object it watches.
        QFETCH(bool, bySwap);
        NavigationTree tree;
        NavigationTreeModel model(tree);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // This index is taken before the takeover, so its validity afterwards shows whether the
        // reset dropped the old rows.
        const QPersistentModelIndex oldRoot = model.index(0, 0);
        Spies spies(&model);

        NavigationTree scratch;
        Configuration c;
        ConfigurationImage image = fullSampleImage();
        // The scratch tree has no model, so decoding into it sends no signals; only the swap or
        // move into `tree` is counted.
        decodeImage(image, c, scratch);
        if (bySwap)
            std::swap(tree, scratch);
        else
            tree = std::move(scratch);
        QCOMPARE(spies.aboutToReset.size(), 1);
        QCOMPARE(spies.resets.size(), 1);
        QCOMPARE(spies.inserted.size(), 0);
        QVERIFY(!oldRoot.isValid());
        QCOMPARE(model.rowCount(model.indexOf(tree.topLevel(NavigationTree::PartitionsNode))), 32);

        // Later edits still reach the model.
        setPartitionZone(c, tree, 1, 1, false);
        QCOMPARE(spies.removed.size(), 1);
        tree.reset();
        QCOMPARE(spies.resets.size(), 2);
    }

    void nestedBatchesAreOneReset()
    {
        NavigationTree tree;
        NavigationTreeModel model(tree);
        Spies spies(&model);
        {
            // While a batch is open, changes to the tree are held back, and the inner batch is
            // nested inside the outer one.
            NavigationTree::Batch outer(tree);
            tree.reset();
            {
                NavigationTree::Batch inner(tree);
                tree.append(tree.topLevel(NavigationTree::UsersNode), QStringLiteral("Пользователь 4"), Page::User);
            }
            // Closing the inner batch sends nothing; the reset is only finished when the outermost
            // batch ends.
            QCOMPARE(spies.resets.size(), 0);
            QCOMPARE(model.rowCount(), 0); // nothing is read while the reset runs
        }
        QCOMPARE(spies.aboutToReset.size(), 1);
        QCOMPARE(spies.resets.size(), 1);
        QCOMPARE(model.rowCount(model.indexOf(tree.topLevel(NavigationTree::UsersNode))), 1);
    }

    // The model is destroyed before the tree, so the later reset and append must not reach it; the
    // test passes if they run without failing.
    void modelLetsGoOfTheTree()
    {
        // A model that goes first leaves no observer behind.
        NavigationTree tree;
        {
            NavigationTreeModel model(tree);
        }
        tree.reset();
        tree.append(tree.root(), QStringLiteral("x"), Page::Nothing);
    }
};

QTEST_MAIN(NavigationTreeModelTest)
#include "tst_navigation_tree_model.moc"
