// The relay pages through their grids and controls: an algorithm type
// change from the table and from page 11 gives the same state; a relay row
// from relay to object with its refusals and status; the event-list dialog
// in its titles with the 33rd event refused.

#include "comp_page_fixture.h"

#include "dialogs/event_list_dialog.h"
#include "editors/zone_editor.h"
#include "model/captions.h"
#include "model/event_code.h"
#include "pages/relay_pages.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {
const NavigationTree::Node *algorithmNode(const Workspace &w, int n)
{
    return w.tree().topLevel(NavigationTree::AlgorithmsNode)->child(QStringLiteral("Алгоритм %1").arg(n));
}
} // namespace

class RelayPagesGuiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A sequence of types, chosen either in the table or by the page's
    // radio buttons, with a source chosen on the way: both paths end in the
    // same algorithm and tree.
    void typeChangeTableAndPageAgree_data()
    {
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<int>("source"); // chosen after the first type, EventSource
        const auto t = [](AlgorithmType type) { return int(type); };
        QTest::newRow("T5, user, latched")
            << QList<int>{t(AlgorithmType::ByEventsT5), t(AlgorithmType::ByEventsLatched)} << int(EventSource::User);
        QTest::newRow("T6, zone list, siren")
            << QList<int>{t(AlgorithmType::ByEventsT6), t(AlgorithmType::Siren)} << int(EventSource::ZoneList);
        QTest::newRow("latched, general light")
            << QList<int>{t(AlgorithmType::ByEventsLatched), t(AlgorithmType::GeneralLight)} << int(EventSource::User);
        QTest::newRow("siren, partition light, T5")
            << QList<int>{t(AlgorithmType::Siren), t(AlgorithmType::PartitionLight), t(AlgorithmType::ByEventsT5)}
            << int(EventSource::Partition);
    }
    void typeChangeTableAndPageAgree()
    {
        QFETCH(QList<int>, types);
        QFETCH(int, source);

        CompPageFixture byTable;
        auto *table = findControl<GridTableView>(byTable.open<AlgorithmsPage>(Page::Algorithms), "algorithmsTable");
        CompPageFixture byPage;
        auto *single = byPage.open<AlgorithmPage>(Page::Algorithm);
        byPage.workspace.edit(
            [](Configuration &c, NavigationTree &t) { setAlgorithmType(c, t, 3, AlgorithmType::Siren); });
        byTable.workspace.edit(
            [](Configuration &c, NavigationTree &t) { setAlgorithmType(c, t, 3, AlgorithmType::Siren); });
        single->showNode(algorithmNode(byPage.workspace, 3));
        QCOMPARE(findControl<QGroupBox>(single, "algorithmGroup")->title(), QStringLiteral("Алгоритм 3"));

        for (int i = 0; i < types.size(); ++i) {
            QVERIFY(chooseInCell(table, 2, AlgorithmTypeColumn, types.at(i)));
            algorithmTypeButton(single, AlgorithmType(types.at(i)))->click();
            if (i == 0 && usesEventLists(AlgorithmType(types.at(0)))) {
                QVERIFY(chooseInCell(table, 2, AlgorithmSourceColumn, source - 1));
                algorithmSourceButton(single, EventSource(source))->click();
            }
            QCOMPARE(byTable.workspace.configuration().algorithm(3), byPage.workspace.configuration().algorithm(3));
        }
        const RelayAlgorithm &a = byPage.workspace.configuration().algorithm(3);
        QCOMPARE(int(a.Type), types.constLast());
        QVERIFY(algorithmNode(byTable.workspace, 3));
        QVERIFY(algorithmNode(byPage.workspace, 3));
        QCOMPARE(byTable.workspace.tree().dump(), byPage.workspace.tree().dump());
        // The table shows what the page shows.
        QCOMPARE(cellText(table, 2, AlgorithmTypeColumn), caption(a.Type));
        QCOMPARE(cellText(table, 2, AlgorithmSourceColumn), caption(a.Source));
        QVERIFY(algorithmTypeButton(single, a.Type)->isChecked());
        for (EventSource s : {EventSource::Partition, EventSource::ZoneList, EventSource::User})
            QCOMPARE(algorithmSourceButton(single, s)->isEnabled(), sourceAllowed(a.Type, s));
        QCOMPARE(findControl<QListWidget>(single, "onList")->isEnabled(), usesEventLists(a.Type));

        // Back to "Не используется" in the table removes the node.
        QVERIFY(chooseInCell(table, 2, AlgorithmTypeColumn, int(AlgorithmType::NotUsed)));
        QVERIFY(!algorithmNode(byTable.workspace, 3));
        QCOMPARE(cellText(table, 2, AlgorithmSourceColumn), QString());
    }

    // The "..." of a list cell opens the dialog with its title; saving
    // stores the checked events and the cell reads "Заполнен"; the 33rd
    // event is refused with a message; "Отмена" changes nothing.
    void eventListFromTheTable()
    {
        CompPageFixture f;
        auto *table = findControl<GridTableView>(f.open<AlgorithmsPage>(Page::Algorithms), "algorithmsTable");
        QVERIFY(chooseInCell(table, 4, AlgorithmTypeColumn, int(AlgorithmType::ByEventsLatched)));
        QCOMPARE(cellText(table, 4, AlgorithmOffListColumn), QStringLiteral("Пуст"));

        QString title;
        int events = 0;
        bool lastChecked = true;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<EventListDialog *>(modal);
            QVERIFY(dialog);
            auto *list = findControl<QListWidget>(dialog, "eventList");
            title = dialog->windowTitle();
            events = list->count();
            for (int i = 0; i < 33; ++i)
                list->item(i)->setCheckState(Qt::Checked);
            lastChecked = list->item(32)->checkState() == Qt::Checked;
            findControl<QPushButton>(dialog, "save")->click();
        });
        clickCell(table, 4, AlgorithmOffListColumn);
        auto *button = qobject_cast<QAbstractButton *>(table->gridDelegate()->openEditor());
        QVERIFY(button);
        button->click();
        QCOMPARE(title, QStringLiteral("Алгоритм 5: Сп. событий ВЫКЛ реле"));
        QCOMPARE(events, 55);
        QVERIFY(!lastChecked);
        QCOMPARE(f.prompter.messages, UserMessages{eventListFullMessage()});
        QCOMPARE(f.workspace.configuration().algorithm(5).OffEvents.size(), 32);
        QCOMPARE(f.workspace.configuration().algorithm(5).OffEvents.first(), eventCatalogue().at(0).Code);
        QCOMPARE(cellText(table, 4, AlgorithmOffListColumn), QStringLiteral("Заполнен"));
        QVERIFY(f.workspace.configuration().algorithm(5).OnEvents.isEmpty());

        whenModal([](QWidget *modal) {
            auto *dialog = qobject_cast<EventListDialog *>(modal);
            QVERIFY(dialog);
            auto *list = findControl<QListWidget>(dialog, "eventList");
            list->item(0)->setCheckState(Qt::Unchecked);
            findControl<QPushButton>(dialog, "cancel")->click();
        });
        Q_EMIT table->gridDelegate()->buttonClicked(cellIndex(table, 4, AlgorithmOffListColumn));
        QCOMPARE(f.workspace.configuration().algorithm(5).OffEvents.size(), 32);
    }

    // Page 11's list menu runs the same dialog; both lists refresh after.
    void eventListFromThePage()
    {
        CompPageFixture f;
        auto *single = f.open<AlgorithmPage>(Page::Algorithm);
        auto *onList = findControl<QListWidget>(single, "onList");
        f.workspace.edit(
            [](Configuration &c, NavigationTree &t) { setAlgorithmType(c, t, 1, AlgorithmType::ByEventsT6); });
        QCOMPARE(onList->item(0)->text(), QStringLiteral("Список пуст"));
        QString title;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<EventListDialog *>(modal);
            QVERIFY(dialog);
            auto *list = findControl<QListWidget>(dialog, "eventList");
            title = dialog->windowTitle();
            list->item(2)->setCheckState(Qt::Checked);
            list->item(0)->setCheckState(Qt::Checked);
            findControl<QPushButton>(dialog, "save")->click();
        });
        single->editList(EventListTarget::AlgorithmOn);
        QCOMPARE(title, QStringLiteral("Алгоритм 1: Сп. событий ВКЛ реле"));
        QCOMPARE(onList->count(), 2);
        QCOMPARE(onList->item(0)->text(), QStringLiteral("Тревога в зоне"));
        QCOMPARE(onList->item(1)->text(), QStringLiteral("Неисправность в зоне"));
        QCOMPARE(findControl<QListWidget>(single, "offList")->item(0)->text(), QStringLiteral("Список пуст"));
    }

    // A relay row as the installer fills it: relay, algorithm 17 refused,
    // algorithm 2, the object field opening on 1, 33 refused for
    // "Раздел", then the status following the partition's zones.
    void relayRow()
    {
        CompPageFixture f;
        auto *page = f.open<RelayWorkPage>(Page::RelayWork);
        QVERIFY(QTest::qWaitForWindowActive(page));
        GridTableView *grid = findControl<GridTableView>(page, "relayTable");
        f.workspace.edit([](Configuration &c, NavigationTree &t) { setAlgorithmType(c, t, 2, AlgorithmType::Siren); });

        QVERIFY(chooseInCell(grid, 7, RelayOutputColumn, 4));
        QCOMPARE(cellText(grid, 7, RelayOutputColumn), QStringLiteral("ГН-5 адр.1 реле 1"));
        QVERIFY(typeInCell(grid, 7, RelayAlgorithmColumn, QStringLiteral("17")));
        QTRY_COMPARE(f.prompter.messages.size(), 1);
        QCOMPARE(f.prompter.messages.at(0),
                 infoMessage(QStringLiteral("Алгоритм не может быть больше 16"), QStringLiteral("Ошибка ввода...")));
        QCOMPARE(cellText(grid, 7, RelayAlgorithmColumn), QString());
        QVERIFY(typeInCell(grid, 7, RelayAlgorithmColumn, QStringLiteral("2")));
        QCOMPARE(cellText(grid, 7, RelayAlgorithmColumn), QStringLiteral("Алгоритм 2"));

        // Opening the empty object field fills it with 1 at once.
        clickCell(grid, 7, RelayObjectColumn);
        QTRY_COMPARE(cellText(grid, 7, RelayObjectColumn), QStringLiteral("Раздел 1"));
        QCOMPARE(cellText(grid, 7, RelayStatusColumn), QStringLiteral("Раздел пуст"));
        grid->hideEditors();
        QVERIFY(typeInCell(grid, 7, RelayObjectColumn, QStringLiteral("33")));
        QTRY_COMPARE(f.prompter.messages.size(), 2);
        QCOMPARE(f.prompter.messages.at(1).text, QStringLiteral("Раздел не может быть больше 32"));
        QCOMPARE(cellText(grid, 7, RelayObjectColumn), QStringLiteral("Раздел 1"));
        QVERIFY(typeInCell(grid, 7, RelayObjectColumn, QStringLiteral("4")));
        QCOMPARE(cellText(grid, 7, RelayStatusColumn), QStringLiteral("Раздел пуст"));

        // A zone in partition 4 (an edit on another page) sets the status.
        f.workspace.edit([](Configuration &c, NavigationTree &t) { setPartitionZone(c, t, 4, 9, true); });
        QCOMPARE(cellText(grid, 7, RelayStatusColumn), QStringLiteral("Раздел задан"));
        f.workspace.edit([](Configuration &c, NavigationTree &t) { setPartitionZone(c, t, 4, 9, false); });
        QCOMPARE(cellText(grid, 7, RelayStatusColumn), QStringLiteral("Раздел пуст"));

        // "Не задан" empties the row.
        QVERIFY(chooseInCell(grid, 7, RelayOutputColumn, 0));
        QCOMPARE(f.workspace.configuration().RelayBindings[7], RelayBinding{});
        QCOMPARE(cellText(grid, 7, RelayObjectColumn), QString());
    }
};

QTEST_MAIN(RelayPagesGuiTest)
#include "tst_relay_pages.moc"
