// Radio detectors and routers: reachability, the detector list with its
// range buttons (through the composition), the settings table and routers.

#include "editors/composition_editor.h"
#include "editors/radio_editor.h"
#include "editors/tree_nodes.h"

#include <QtTest>

namespace {
// Looks up the radio detector category under the composition branch; the caller allows for a null
// result.
NavigationTree::Node *detectorNode(const NavigationTree &tree)
{
    return compositionCategory(tree, TreeText::radioDetectors());
}
} // namespace

class RadioTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Without a radio expander in the composition, the radio pages are unreachable: adding a
    // detector fails, a range changes 0 detectors and the list entries are disabled.
    void nothingWithoutRadioExpander()
    {
        Configuration config;
        NavigationTree tree;
        QVERIFY(!radioPagesReachable(config));
        QVERIFY(!setRadioDetectorPresent(config, tree, 1, true));
        QCOMPARE(setRadioDetectorRange(config, tree, QStringLiteral("1"), QStringLiteral("80"), true), 0);
        QVERIFY(config.Composition.RadioDetectors.isEmpty());
        QVERIFY(!radioDetectorListView(config).detectors.first().enabled);
    }

    void rangeButtons_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("changed");
        // "changed" counts only detectors whose state flips, so selecting 5..8 with detector 6
        // already present changes 3.
        QTest::addColumn<QList<int>>("detectors");
        // Detector 6 is present beforehand.
        QTest::newRow("select 5..8") << "5"
                                     << "8" << true << 3 << QList<int>{5, 6, 7, 8};
        // Deselecting 1..80 removes only detector 6, which is one change.
        QTest::newRow("deselect 1..80") << "1"
                                        << "80" << false << 1 << QList<int>{};
        QTest::newRow("reversed") << "8"
                                  << "5" << true << 0 << QList<int>{6};
        QTest::newRow("empty field") << ""
                                     << "8" << true << 0 << QList<int>{6};
        // 79..999 is clipped at 80 and adds 79 and 80, two changes; a reversed range or an empty
        // field changes nothing.
        QTest::newRow("beyond 80") << "79"
                                   << "999" << true << 2 << QList<int>{6, 79, 80};
    }
    void rangeButtons()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, present);
        QFETCH(int, changed);
        QFETCH(QList<int>, detectors);
        Configuration config;
        NavigationTree tree;
        // Expander 2 makes the radio pages reachable, and detector 6 goes in first so every row
        // starts from the same one-detector state.
        QVERIFY(setModulePresent(config, tree, ModuleKind::RadioExpander, 2, true));
        QVERIFY(radioPagesReachable(config));
        QVERIFY(setRadioDetectorPresent(config, tree, 6, true));
        QCOMPARE(setRadioDetectorRange(config, tree, from, to, present), changed);
        QCOMPARE(config.Composition.RadioDetectors.toList(), detectors);
        const NavigationTree::Node *group = detectorNode(tree);
        QStringList nodes = group ? group->childTexts() : QStringList();
        // The order of the nodes under the group is not checked: both lists are sorted before
        // comparing, and each detector's node text is TreeText::address(a).
        std::sort(nodes.begin(), nodes.end());
        QStringList expected;
        for (int a : detectors)
            expected << TreeText::address(a);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(nodes, expected);
    }

    void removingADetectorKeepsItsSettings()
    {
        Configuration config;
        NavigationTree tree;
        setModulePresent(config, tree, ModuleKind::RadioExpander, 1, true);
        setRadioDetectorPresent(config, tree, 9, true);
        setRadioPeriod(config, 9, RadioPeriod::Min5);
        toggleRadioLight(config, 9);
        // Removing detector 9 keeps its period and light flag, and grid row 8 still shows them.
        setRadioDetectorPresent(config, tree, 9, false);
        const GridView grid = radioDetectorSettingsGrid(config);
        QCOMPARE(grid.cells.at(8), (QStringList{"5 минут", "X", ""}));
    }

    void settingsGrid()
    {
        Configuration config;
        // Sound toggles work without any expander present; address 81 lies beyond the 80 rows and
        // is refused.
        QVERIFY(toggleRadioSound(config, 80));
        QVERIFY(!toggleRadioSound(config, 81));
        const GridView grid = radioDetectorSettingsGrid(config);
        QCOMPARE(grid.rowCount(), 80);
        QCOMPARE(grid.headerRowHeight, 60);
        QCOMPARE(grid.columnHeaders,
                 (QStringList{"\rПериод выхода в эфир", "\rСветовая\rиндикация", "\rЗвуковая\rиндикация"}));
        QCOMPARE(grid.rowHeaders.first(), QStringLiteral("Адрес 1"));
        QCOMPARE(grid.cells.at(0), (QStringList{"10 сек", "", ""}));
        // Only the sound flag of address 80 is set; the other cells keep the "10 сек" default and
        // empty flags.
        QCOMPARE(grid.cells.at(79), (QStringList{"10 сек", "", "X"}));
        toggleRadioSound(config, 80);
        // A second toggle clears the flag.
        QCOMPARE(radioDetectorSettingsGrid(config).cell(79, 2), QString());
    }

    void routers()
    {
        Configuration config;
        // Router 7 of expander 5 is accepted; expander 6 and router 8 are out of range and store
        // nothing.
        setRouter(config, 5, 7, true);
        setRouter(config, 6, 1, true); // no such expander
        setRouter(config, 1, 8, true); // no such router
        const QList<RouterGroup> groups = routerGroups(config);
        // routerGroups lists five expander groups even though no expander was added, the last of
        // them with seven routers and the set one checked.
        QCOMPARE(groups.size(), 5);
        QCOMPARE(groups.last().caption, QStringLiteral("ГН-4.2 с адресом 5"));
        QCOMPARE(groups.last().routers.size(), 7);
        QCOMPARE(groups.last().routers.last(), (CheckBoxView{QStringLiteral("Адрес 7"), true, true}));
        QVERIFY(config.RadioExpanders[0].Routers.isEmpty());
        setRouter(config, 5, 7, false);
        // Unsetting the router empties RadioExpanders[4], the 0-based slot of expander 5.
        QVERIFY(config.RadioExpanders[4].Routers.isEmpty());
    }

    void listPage()
    {
        Configuration config;
        NavigationTree tree;
        // Expander 3 alone enables the list; detector 80 appears as the last of 80 entries, with
        // both flags set.
        setModulePresent(config, tree, ModuleKind::RadioExpander, 3, true);
        setRadioDetectorPresent(config, tree, 80, true);
        const RadioDetectorListView page = radioDetectorListView(config);
        QCOMPARE(page.caption, QStringLiteral(" Список радиоканальных извещателей "));
        QCOMPARE(page.detectors.size(), 80);
        QCOMPARE(page.detectors.last(), (CheckBoxView{QStringLiteral("Адрес 80"), true, true}));
        QCOMPARE(page.rangeFrom, QStringLiteral("1"));
        QCOMPARE(page.rangeTo, QStringLiteral("80"));
    }
};

// Runs the slots under a core application, with no GUI application object.
QTEST_GUILESS_MAIN(RadioTest)
#include "tst_radio.moc"
