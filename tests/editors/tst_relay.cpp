// Relay algorithms: the type change cascade.

#include "editors/relay_editor.h"
#include "editors/tree_nodes.h"

#include <QtTest>

Q_DECLARE_METATYPE(AlgorithmType)
Q_DECLARE_METATYPE(EventSource)

namespace {
bool hasAlgorithmNode(const NavigationTree &tree, int n)
{
    return tree.topLevel(NavigationTree::AlgorithmsNode)->child(TreeText::algorithm(n)) != nullptr;
}
} // namespace

class RelayTest : public QObject
{
    Q_OBJECT

private slots:
    // From an event-driven algorithm with source "Пользователь" and filled
    // lists to each type.
    void typeChangeFromEventType_data()
    {
        QTest::addColumn<AlgorithmType>("type");
        QTest::addColumn<EventSource>("source");
        QTest::addColumn<bool>("listsKept");
        QTest::addColumn<bool>("node");
        QTest::newRow("to latched") << AlgorithmType::ByEventsLatched << EventSource::Partition << true << true;
        QTest::newRow("to T6") << AlgorithmType::ByEventsT6 << EventSource::Partition << true << true;
        QTest::newRow("to siren") << AlgorithmType::Siren << EventSource::Partition << false << true;
        QTest::newRow("to general light") << AlgorithmType::GeneralLight << EventSource::None << false << true;
        QTest::newRow("to partition light") << AlgorithmType::PartitionLight << EventSource::Partition << false
                                            << true;
        QTest::newRow("to not used") << AlgorithmType::NotUsed << EventSource::None << false << false;
    }
    void typeChangeFromEventType()
    {
        QFETCH(AlgorithmType, type);
        QFETCH(EventSource, source);
        QFETCH(bool, listsKept);
        QFETCH(bool, node);
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 3, AlgorithmType::ByEventsT5);
        RelayAlgorithm &a = config.algorithm(3);
        a.Source = EventSource::User;
        a.OnEvents = {1, 2};
        a.OffEvents = {34};

        setAlgorithmType(config, tree, 3, type);
        QCOMPARE(a.Type, type);
        QCOMPARE(a.Source, source);
        QCOMPARE(a.OnEvents, (listsKept ? EventList{1, 2} : EventList{}));
        QCOMPARE(a.OffEvents, (listsKept ? EventList{34} : EventList{}));
        QCOMPARE(hasAlgorithmNode(tree, 3), node);
    }

    void fromNotUsed_data()
    {
        QTest::addColumn<AlgorithmType>("type");
        QTest::addColumn<EventSource>("source");
        QTest::newRow("T5") << AlgorithmType::ByEventsT5 << EventSource::Partition;
        QTest::newRow("siren") << AlgorithmType::Siren << EventSource::Partition;
        QTest::newRow("general light") << AlgorithmType::GeneralLight << EventSource::None;
    }
    void fromNotUsed()
    {
        QFETCH(AlgorithmType, type);
        QFETCH(EventSource, source);
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 16, type);
        QCOMPARE(config.algorithm(16).Type, type);
        QCOMPARE(config.algorithm(16).Source, source);
        QVERIFY(config.algorithm(16).OnEvents.isEmpty());
        QVERIFY(hasAlgorithmNode(tree, 16));
        QCOMPARE(tree.topLevel(NavigationTree::AlgorithmsNode)->child(0)->page, Page::Algorithm);
        setAlgorithmType(config, tree, 16, type); // again: one node
        QCOMPARE(tree.topLevel(NavigationTree::AlgorithmsNode)->childCount(), 1);
    }

    void sirenAndBackStartsWithEmptyLists()
    {
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 1, AlgorithmType::ByEventsLatched);
        config.algorithm(1).OnEvents = {1};
        setAlgorithmType(config, tree, 1, AlgorithmType::Siren);
        setAlgorithmType(config, tree, 1, AlgorithmType::ByEventsT5);
        QVERIFY(config.algorithm(1).OnEvents.isEmpty());
        QVERIFY(config.algorithm(1).OffEvents.isEmpty());
    }

    void outOfRangeAlgorithmIsIgnored()
    {
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 0, AlgorithmType::Siren);
        setAlgorithmType(config, tree, 17, AlgorithmType::Siren);
        QCOMPARE(tree.topLevel(NavigationTree::AlgorithmsNode)->childCount(), 0);
    }
};

QTEST_GUILESS_MAIN(RelayTest)
#include "tst_relay.moc"
