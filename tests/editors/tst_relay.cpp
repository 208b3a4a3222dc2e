// Relay algorithms (type change cascade, source choice, pages, the event-list
// dialog with its 32-event limit) and the relay table "Работа реле".

#include "editors/relay_editor.h"
#include "editors/tree_nodes.h"
#include "editors/user_editor.h"
#include "editors/zone_editor.h"
#include "model/captions.h"
#include "model/event_code.h"

#include <QtTest>

// Registers the enums so the QTest data tables can carry them by type.
Q_DECLARE_METATYPE(AlgorithmType)
Q_DECLARE_METATYPE(EventSource)
Q_DECLARE_METATYPE(EventListTarget)

namespace {
// True when the algorithms branch has a node titled TreeText::algorithm(n).
bool hasAlgorithmNode(const NavigationTree &tree, int n)
{
    return tree.topLevel(NavigationTree::AlgorithmsNode)->child(TreeText::algorithm(n)) != nullptr;
}
} // namespace

class RelayTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // From an event-driven algorithm with source "Пользователь" and filled
    // lists to each type.
    void typeChangeFromEventType_data()
    {
        // Each row gives a target type and the source, lists and node that the change must leave
        // behind.
        QTest::addColumn<AlgorithmType>("type");
        QTest::addColumn<EventSource>("source");
        QTest::addColumn<bool>("listsKept");
        QTest::addColumn<bool>("node");
        // Types that keep the lists still reset the source: both event-driven targets come back
        // with Partition, not User.
        QTest::newRow("to latched") << AlgorithmType::ByEventsLatched << EventSource::Partition << true << true;
        QTest::newRow("to T6") << AlgorithmType::ByEventsT6 << EventSource::Partition << true << true;
        // Non-event types clear both lists; general light and not used set the source to None,
        // while siren and partition light set Partition.
        QTest::newRow("to siren") << AlgorithmType::Siren << EventSource::Partition << false << true;
        QTest::newRow("to general light") << AlgorithmType::GeneralLight << EventSource::None << false << true;
        QTest::newRow("to partition light") << AlgorithmType::PartitionLight << EventSource::Partition << false << true;
        // Only NotUsed removes the algorithm's navigation node.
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
        // A reference into the configuration, so the checks below see what setAlgorithmType wrote.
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
        // Starting from the default NotUsed, each type begins with empty lists and the source that
        // type takes.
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
        // The new node is the first child of the algorithms branch and opens Page::Algorithm.
        QCOMPARE(tree.topLevel(NavigationTree::AlgorithmsNode)->child(0)->page, Page::Algorithm);
        // Setting the same type again must not add a second node.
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
        // Passing through Siren empties the lists, so returning to an event type does not bring
        // back event 1.
        setAlgorithmType(config, tree, 1, AlgorithmType::ByEventsT5);
        QVERIFY(config.algorithm(1).OnEvents.isEmpty());
        QVERIFY(config.algorithm(1).OffEvents.isEmpty());
    }

    void outOfRangeAlgorithmIsIgnored()
    {
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 0, AlgorithmType::Siren);
        // Algorithm numbers run from 1 to 16; 0 and 17 change nothing and add no node.
        setAlgorithmType(config, tree, 17, AlgorithmType::Siren);
        QCOMPARE(tree.topLevel(NavigationTree::AlgorithmsNode)->childCount(), 0);
    }

    void sourceChoice_data()
    {
        QTest::addColumn<AlgorithmType>("type");
        QTest::addColumn<EventSource>("source");
        QTest::addColumn<bool>("allowed");
        // Event-driven types accept a user and a zone list; siren accepts a partition but not a
        // user; partition light refuses a zone list; general light and not used refuse the
        // partition.
        QTest::newRow("latched, user") << AlgorithmType::ByEventsLatched << EventSource::User << true;
        QTest::newRow("T6, zone list") << AlgorithmType::ByEventsT6 << EventSource::ZoneList << true;
        QTest::newRow("siren, partition") << AlgorithmType::Siren << EventSource::Partition << true;
        QTest::newRow("siren, user") << AlgorithmType::Siren << EventSource::User << false;
        QTest::newRow("partition light, zone list") << AlgorithmType::PartitionLight << EventSource::ZoneList << false;
        QTest::newRow("general light, partition") << AlgorithmType::GeneralLight << EventSource::Partition << false;
        QTest::newRow("not used, partition") << AlgorithmType::NotUsed << EventSource::Partition << false;
    }
    void sourceChoice()
    {
        QFETCH(AlgorithmType, type);
        QFETCH(EventSource, source);
        QFETCH(bool, allowed);
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 2, type);
        // Kept so a refused choice can be checked against the earlier source.
        const EventSource before = config.algorithm(2).Source;
        config.algorithm(2).OnEvents.clear();
        QCOMPARE(setAlgorithmSource(config, 2, source), allowed);
        // setAlgorithmSource returns whether the choice was taken, and a refused choice leaves the
        // source unchanged.
        QCOMPARE(config.algorithm(2).Source, allowed ? source : before);
        // The page offers the same choices.
        const AlgorithmView page = algorithmView(config, 2);
        // sourceEnabled runs parallel to sourceChoices, so the flag at the source's position must
        // match what setAlgorithmSource allowed.
        QCOMPARE(page.sourceEnabled.at(page.sourceChoices.indexOf(source)), allowed);
    }

    void algorithmGridCells_data()
    {
        QTest::addColumn<AlgorithmType>("type");
        QTest::addColumn<QStringList>("cells");
        // The four cells are type, source, on-list and off-list: a fresh event type shows "Пуст"
        // for both lists, siren shows its source but no lists, and general light shows only its
        // type.
        QTest::newRow("not used") << AlgorithmType::NotUsed << QStringList{"Не используется", "", "", ""};
        QTest::newRow("T5 fresh") << AlgorithmType::ByEventsT5
                                  << QStringList{"По событиям с Т5", "Раздел", "Пуст", "Пуст"};
        QTest::newRow("siren") << AlgorithmType::Siren << QStringList{"Сирена", "Раздел", "", ""};
        QTest::newRow("general light") << AlgorithmType::GeneralLight
                                       << QStringList{"Общая световая индикация", "", "", ""};
    }
    void algorithmGridCells()
    {
        QFETCH(AlgorithmType, type);
        QFETCH(QStringList, cells);
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 3, type);
        const GridView grid = algorithmsGrid(config);
        // Grid row 2 is algorithm 3, and the row headers carry the 1-based number.
        QCOMPARE(grid.rowHeaders.at(2), QStringLiteral("Алгоритм 3"));
        QCOMPARE(grid.columnHeaders.at(3), QStringLiteral("Сп. событий\rвыкл. реле"));
        QCOMPARE(grid.cells.at(2), cells);
        // The list cells are editable exactly for the types that use event lists.
        QCOMPARE(algorithmListCellsEditable(config.algorithm(3)), usesEventLists(type));
    }

    void pageShowsListsOrEmptyMark()
    {
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 4, AlgorithmType::ByEventsLatched);
        // Codes 1 and 193 appear on the page by their catalogue names, and the empty off-list
        // shows the single entry "Список пуст".
        config.algorithm(4).OnEvents = {1, 193};
        const AlgorithmView page = algorithmView(config, 4);
        QCOMPARE(page.caption, QStringLiteral("Алгоритм 4"));
        // The type choice offers six types, and NotUsed is not among them.
        QCOMPARE(page.typeChoices.size(), 6);
        QVERIFY(!page.typeChoices.contains(AlgorithmType::NotUsed));
        QVERIFY(page.listsEnabled);
        QCOMPARE(page.onList, (QStringList{"Тревога в зоне", "Окончание отсчета таймера Т6"}));
        QCOMPARE(page.offList, QStringList{"Список пуст"});
        QCOMPARE(page.listMenuEntry, QStringLiteral("Добавить / Удалить "));
        setAlgorithmType(config, tree, 4, AlgorithmType::GeneralLight);
        const AlgorithmView light = algorithmView(config, 4);
        QVERIFY(!light.listsEnabled);
        // General light disables all three source choices as well as the lists.
        QCOMPARE(light.sourceEnabled, (QList<bool>{false, false, false}));
    }

    void eventListDialogTitles_data()
    {
        QTest::addColumn<EventListTarget>("target");
        QTest::addColumn<QString>("title");
        // The algorithm titles carry the algorithm number and which list they edit; the dialler
        // exclusion title has no number, and its open call takes none.
        QTest::newRow("on") << EventListTarget::AlgorithmOn << QStringLiteral("Алгоритм 7: Сп. событий ВКЛ реле");
        QTest::newRow("off") << EventListTarget::AlgorithmOff << QStringLiteral("Алгоритм 7: Сп. событий ВЫКЛ реле");
        QTest::newRow("dialler") << EventListTarget::DiallerExclusion << QStringLiteral("Сп. событий искл.передачу");
    }
    void eventListDialogTitles()
    {
        QFETCH(EventListTarget, target);
        QFETCH(QString, title);
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 7, AlgorithmType::ByEventsT6);
        const auto dialog = openEventListDialog(config, target, 7);
        QVERIFY(dialog);
        QCOMPARE(dialog->title, title);
        // Every dialog lists the whole catalogue, whatever the target.
        QCOMPARE(dialog->names.size(), EventCatalogueSize);
        QCOMPARE(dialog->names.first(), QStringLiteral("Тревога в зоне"));
    }

    void eventListDialogOnlyForEventTypes()
    {
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 1, AlgorithmType::Siren);
        // The dialog opens only for an event-driven algorithm in range: siren algorithm 1,
        // not-used algorithm 2 and out-of-range 17 all yield nothing.
        QVERIFY(!openEventListDialog(config, EventListTarget::AlgorithmOn, 1));
        QVERIFY(!openEventListDialog(config, EventListTarget::AlgorithmOff, 2));
        QVERIFY(!openEventListDialog(config, EventListTarget::AlgorithmOn, 17));
    }

    void eventListSaveReplacesInCatalogueOrder()
    {
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 5, AlgorithmType::ByEventsLatched);
        config.algorithm(5).OffEvents = {34};
        auto dialog = openEventListDialog(config, EventListTarget::AlgorithmOff, 5);
        // checked is indexed by catalogue position, so event codes go through eventCatalogueIndex;
        // the stored code 34 opens checked.
        QVERIFY(dialog->checked.at(eventCatalogueIndex(34)));
        dialog->toggle(eventCatalogueIndex(193));
        dialog->toggle(eventCatalogueIndex(1));
        dialog->toggle(eventCatalogueIndex(34));
        // Saving replaces the list with the checked events in catalogue order: 193 was checked
        // before 1 and 34 was unchecked, which gives {1, 193}.
        saveEventListDialog(config, *dialog);
        QCOMPARE(config.algorithm(5).OffEvents, (EventList{1, 193}));
        // Grid row 4, column 3 is algorithm 5's off-list, shown as "Заполнен" while it holds
        // events; its on-list in column 2 stays "Пуст".
        QCOMPARE(algorithmsGrid(config).cell(4, 3), QStringLiteral("Заполнен"));
        QCOMPARE(algorithmsGrid(config).cell(4, 2), QStringLiteral("Пуст"));

        // Saving with nothing checked shows "Пуст".
        dialog = openEventListDialog(config, EventListTarget::AlgorithmOff, 5);
        dialog->toggle(eventCatalogueIndex(1));
        dialog->toggle(eventCatalogueIndex(193));
        saveEventListDialog(config, *dialog);
        QVERIFY(config.algorithm(5).OffEvents.isEmpty());
        QCOMPARE(algorithmsGrid(config).cell(4, 3), QStringLiteral("Пуст"));
    }

    void cancelledDialogChangesNothing()
    {
        Configuration config;
        config.Dialler.ExcludedEvents = {5};
        auto dialog = openEventListDialog(config, EventListTarget::DiallerExclusion);
        // Catalogue index 0 is event code 1; the toggle changes only the dialog until it is saved.
        dialog->toggle(0);
        // "Отмена": the dialog is dropped without saving.
        QCOMPARE(config.Dialler.ExcludedEvents, EventList{5});
        saveEventListDialog(config, *dialog);
        // After saving, code 1 joins 5 in catalogue order.
        QCOMPARE(config.Dialler.ExcludedEvents, (EventList{1, 5}));
    }

    void thirtyThirdEventIsRefused()
    {
        Configuration config;
        auto dialog = openEventListDialog(config, EventListTarget::DiallerExclusion);
        // toggle returns nothing while the list has room; MaxEventListLength boxes, indices 0 to
        // 31, fill it to 32.
        for (int i = 0; i < MaxEventListLength; ++i)
            QVERIFY(!dialog->toggle(i));
        // The 33rd check is refused with eventListFullMessage, and the box stays unchecked.
        const auto refused = dialog->toggle(40);
        QVERIFY(refused);
        QCOMPARE(*refused, eventListFullMessage());
        QCOMPARE(refused->title, QStringLiteral("Ошибка ввода..."));
        QVERIFY(!dialog->checked.at(40));
        QCOMPARE(dialog->checkedCount(), 32);
        // Unchecking one makes room again.
        QVERIFY(!dialog->toggle(0));
        QVERIFY(!dialog->toggle(40));
        saveEventListDialog(config, *dialog);
        QCOMPARE(config.Dialler.ExcludedEvents.size(), 32);
        // Saved in catalogue order, index 40 comes after indices 1 to 31 and so ends the list.
        QCOMPARE(config.Dialler.ExcludedEvents.last(), eventCatalogue().at(40).Code);
    }

    void relayChoices()
    {
        const QStringList choices = relayOutputChoices();
        // The 68 entries fit this layout: index 0 is unset, 1 to 3 come before the ГН-5 block and
        // start with ГН-1 Реле 1, 4 to 35 are 32 ГН-5 relays (4 addresses of 8), and 36 to 67 are
        // 32 ГН-11 outputs (8 addresses of 4).
        QCOMPARE(choices.size(), 68);
        QCOMPARE(choices.first(), QStringLiteral("Не задан"));
        QCOMPARE(choices.at(1), QStringLiteral("ГН-1 Реле 1"));
        QCOMPARE(choices.at(4), QStringLiteral("ГН-5 адр.1 реле 1"));
        QCOMPARE(choices.at(35), QStringLiteral("ГН-5 адр.4 реле 8"));
        QCOMPARE(choices.at(36), QStringLiteral("ГН-11 адр.1 вых. 1"));
        QCOMPARE(choices.last(), QStringLiteral("ГН-11 адр.8 вых. 4"));
    }

    // Algorithm numbers committed in the relay table's number field.
    void algorithmNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<int>("object");
        // Each row starts from relay 1 bound to output {1, 7}, algorithm 2 and object 5; an
        // accepted algorithm number clears the object, while a refusal keeps both.
        QTest::newRow("16 accepted") << "16"
                                     << "" << 16 << 0;
        QTest::newRow("1 accepted") << "1"
                                    << "" << 1 << 0;
        QTest::newRow("17 refused") << "17"
                                    << "Алгоритм не может быть больше 16" << 2 << 5;
        QTest::newRow("99 refused") << "99"
                                    << "Алгоритм не может быть больше 16" << 2 << 5;
        // 0 unsets both algorithm and object; empty text leaves both unchanged.
        QTest::newRow("0 unsets") << "0"
                                  << "" << 0 << 0;
        QTest::newRow("empty keeps") << ""
                                     << "" << 2 << 5;
    }
    void algorithmNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, algorithm);
        QFETCH(int, object);
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 2, AlgorithmType::Siren);
        // Relay numbers are 1-based here, so relay 1 is RelayBindings[0].
        chooseRelayOutput(config, 1, {1, 7});
        QVERIFY(commitRelayAlgorithm(config, 1, QStringLiteral("2")).isEmpty());
        QVERIFY(commitRelayObject(config, 1, QStringLiteral("5")).isEmpty());

        const UserMessages messages = commitRelayAlgorithm(config, 1, text);
        if (message.isEmpty()) {
            QVERIFY(messages.isEmpty());
        } else {
            QCOMPARE(messages, UserMessages{infoMessage(message, QStringLiteral("Ошибка ввода..."))});
        }
        QCOMPARE(config.RelayBindings[0].Algorithm, algorithm);
        QCOMPARE(config.RelayBindings[0].SourceNumber, object);
        // No commit of the algorithm number touches the output.
        QCOMPARE(config.RelayBindings[0].Output, (RelayOutput{1, 7}));
    }

    void algorithmFieldNeedsARelay()
    {
        Configuration config;
        // Without an output the algorithm field is unavailable, and a commit is dropped with no
        // message.
        QVERIFY(!relayAlgorithmFieldAvailable(config, 1));
        QVERIFY(commitRelayAlgorithm(config, 1, QStringLiteral("3")).isEmpty());
        QCOMPARE(config.RelayBindings[0].Algorithm, 0);
        QCOMPARE(relayAlgorithmFieldCaption(), QStringLiteral("  Алгоритм:"));
    }

    void choosingARelayClearsTheRow()
    {
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 1, AlgorithmType::Siren);
        chooseRelayOutput(config, 64, {0, 3});
        commitRelayAlgorithm(config, 64, QStringLiteral("1"));
        commitRelayObject(config, 64, QStringLiteral("4"));
        // Choosing another output resets algorithm and object to 0.
        chooseRelayOutput(config, 64, {12, 4});
        QCOMPARE(config.RelayBindings[63].Output, (RelayOutput{12, 4}));
        QCOMPARE(config.RelayBindings[63].Algorithm, 0);
        QCOMPARE(config.RelayBindings[63].SourceNumber, 0);
        // A default RelayOutput unsets the relay, and {13, 1} matches no entry in the list, so it
        // also leaves the relay unset.
        chooseRelayOutput(config, 64, RelayOutput{});
        QVERIFY(!config.RelayBindings[63].Output.isSet());
        chooseRelayOutput(config, 64, {13, 1}); // no such output: "Не задан"
        QVERIFY(!config.RelayBindings[63].Output.isSet());
    }

    // Object numbers by source kind.
    void objectNumber_data()
    {
        // The algorithm is a T5 with the row's source; the field caption is that source's caption
        // between two leading spaces and a colon, and the upper bound depends on the source.
        QTest::addColumn<EventSource>("source");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("object");
        QTest::newRow("partition 33") << EventSource::Partition << "33"
                                      << "Раздел не может быть больше 32"
                                      << "Раздел 1";
        QTest::newRow("partition 32") << EventSource::Partition << "32"
                                      << ""
                                      << "Раздел 32";
        QTest::newRow("zone list 40") << EventSource::ZoneList << "40"
                                      << "Список зон не может быть больше 32"
                                      << "Список зон 1";
        // Users are not held to 32: both 50 and 99 are accepted.
        QTest::newRow("user 50") << EventSource::User << "50"
                                 << ""
                                 << "Пользователь 50";
        QTest::newRow("user 99") << EventSource::User << "99"
                                 << ""
                                 << "Пользователь 99";
        // 0 clears the object, and the cell then shows empty text.
        QTest::newRow("0 clears") << EventSource::User << "0"
                                  << ""
                                  << "";
    }
    void objectNumber()
    {
        QFETCH(EventSource, source);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, object);
        Configuration config;
        NavigationTree tree;
        setAlgorithmType(config, tree, 9, AlgorithmType::ByEventsT5);
        setAlgorithmSource(config, 9, source);
        chooseRelayOutput(config, 10, {0, 1});
        // Relay 10 is RelayBindings[9], now bound to algorithm 9.
        commitRelayAlgorithm(config, 10, QStringLiteral("9"));
        QVERIFY(relayObjectFieldAvailable(config, 10));
        QCOMPARE(relayObjectFieldCaption(config, 10), QStringLiteral("  ") + caption(source) + QStringLiteral(":"));
        // Opening the empty field fills it with 1 at once.
        openRelayObjectField(config, 10);
        QCOMPARE(relayObjectCellText(config, config.RelayBindings[9]), caption(source) + QStringLiteral(" 1"));

        const UserMessages messages = commitRelayObject(config, 10, text);
        if (message.isEmpty())
            QVERIFY(messages.isEmpty());
        else
            QCOMPARE(messages, UserMessages{infoMessage(message, QStringLiteral("Ошибка ввода..."))});
        QCOMPARE(relayObjectCellText(config, config.RelayBindings[9]), object);
    }

    void objectFieldNeedsAnAlgorithmWithASource()
    {
        Configuration config;
        NavigationTree tree;
        chooseRelayOutput(config, 1, {0, 1});
        // With no algorithm the object field is unavailable; a general light algorithm has no
        // source, so the field stays unavailable and opening it does not fill in 1.
        QVERIFY(!relayObjectFieldAvailable(config, 1));
        setAlgorithmType(config, tree, 4, AlgorithmType::GeneralLight);
        commitRelayAlgorithm(config, 1, QStringLiteral("4"));
        QVERIFY(!relayObjectFieldAvailable(config, 1));
        openRelayObjectField(config, 1);
        QCOMPARE(config.RelayBindings[0].SourceNumber, 0);
    }

    void objectStatus_data()
    {
        QTest::addColumn<EventSource>("source");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("status");
        QTest::newRow("partition with zones") << EventSource::Partition << true << "Раздел задан";
        QTest::newRow("partition without zones") << EventSource::Partition << false << "Раздел пуст";
        QTest::newRow("zone list with zones") << EventSource::ZoneList << true << "Список зон задан";
        QTest::newRow("empty zone list") << EventSource::ZoneList << false << "Список зон пуст";
        QTest::newRow("user") << EventSource::User << true << "Пользователь есть";
        QTest::newRow("no user") << EventSource::User << false << "Пользователя нет";
    }
    void objectStatus()
    {
        QFETCH(EventSource, source);
        QFETCH(bool, present);
        QFETCH(QString, status);
        Configuration config;
        NavigationTree tree;
        // Every zone list keeps its node whether or not it has zones.
        for (int n = 1; n <= ZoneListCount; ++n)
            tree.ensure(tree.topLevel(NavigationTree::ZoneListsNode), TreeText::zoneList(n), Page::PartitionZones);
        // Algorithm 1 with the row's source drives relay 2 with object 4, and the status column
        // reports on partition 4, zone list 4 or user 4.
        setAlgorithmType(config, tree, 1, AlgorithmType::ByEventsLatched);
        setAlgorithmSource(config, 1, source);
        chooseRelayOutput(config, 2, {0, 2});
        commitRelayAlgorithm(config, 2, QStringLiteral("1"));
        commitRelayObject(config, 2, QStringLiteral("4"));
        if (present) {
            switch (source) {
            case EventSource::Partition:
                // A partition counts as set once it holds a zone, a zone list once its set holds
                // one (ZoneLists[3] is list 4), and a user once a password is committed.
                setPartitionZone(config, tree, 4, 10, true);
                break;
            case EventSource::ZoneList:
                config.ZoneLists[3].set(10);
                break;
            case EventSource::User:
                commitUserPassword(config, tree, 4, QStringLiteral("1234"));
                break;
            case EventSource::None:
                break;
            }
        }
        // Grid row 1 is relay 2, and output {0, 2} shows as "ГН-1 Реле 2".
        const GridView grid = relayBindingsGrid(config, tree);
        QCOMPARE(grid.cells.at(1),
                 (QStringList{"ГН-1 Реле 2", "Алгоритм 1", caption(source) + QStringLiteral(" 4"), status}));
    }

    void emptyRowsShowNotSet()
    {
        Configuration config;
        NavigationTree tree;
        const GridView grid = relayBindingsGrid(config, tree);
        // The relay table has 64 rows, and an empty row shows "Не задан" followed by three empty
        // cells.
        QCOMPARE(grid.rowCount(), 64);
        QCOMPARE(grid.cells.at(63), (QStringList{"Не задан", "", "", ""}));
    }
};

// Runs the slots under a core application, with no GUI application object.
QTEST_GUILESS_MAIN(RelayTest)
#include "tst_relay.moc"
