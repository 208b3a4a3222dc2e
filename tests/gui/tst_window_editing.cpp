// The real window edited as an installer edits the full sample: the tree
// opens the page, clicks and keys go to the grid cells and fields, the
// caption gains " *", the tree and the other views follow, and after
// "Сохранить в файл..." and "Открыть файл..." the edits are in the file.

#include "comp_page_fixture.h"
#include "main_window_fixture.h"
#include "page_controls.h"

#include "editors/relay_editor.h"
#include "editors/user_editor.h"
#include "model/captions.h"
#include "pages/general_page.h"
#include "pages/matrix_page.h"
#include "pages/relay_pages.h"
#include "pages/single_zone_page.h"
#include "pages/users_page.h"
#include "pages/zone_table_page.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QTreeView>

namespace {

const QString Caption = QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: ПОЛНЫЙ ОБЪЕКТ)");
const QStringList Zone10{"Разделы", "Раздел 1", "Зона 10"};
const QStringList User5{"Пользователи", "Пользователь 5"};
const QStringList Partition3{"Разделы", "Раздел 3"};
const QStringList Partition3Zone5{"Разделы", "Раздел 3", "Зона 5"};
const QStringList Algorithm3{"Алгоритмы работы реле", "Алгоритм 3"};

template<typename P>
P *pageOf(MainWindowFixture &f, Page page)
{
    return qobject_cast<P *>(f.window->page(page));
}

// Clicks the tool bar button of a command, as the installer does.
bool clickToolButton(MainWindowFixture &f, Command command)
{
    auto *bar = findControl<QToolBar>(f.window.get(), "toolBar");
    QWidget *button = bar ? bar->widgetForAction(f.window->action(command)) : nullptr;
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// The texts of a node's children as the tree view's model holds them.
QStringList shownChildren(MainWindowFixture &f, const QStringList &path)
{
    QStringList texts;
    const QModelIndex parent = f.treeModel()->indexOf(f.node(path));
    for (int r = 0; r < f.treeModel()->rowCount(parent); ++r)
        texts << f.treeModel()->index(r, 0, parent).data().toString();
    return texts;
}

// Types digits into the cell's editor one key at a time, as long as the
// editor stays open.
bool typeDigits(GridTableView *grid, int row, int column, const QString &digits)
{
    clickCell(grid, row, column);
    auto *field = qobject_cast<QLineEdit *>(grid->gridDelegate()->openEditor());
    if (!field || !QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }))
        return false;
    for (QChar digit : digits) {
        if (grid->gridDelegate()->openEditor() != field)
            return false;
        QTest::keyClick(field, digit.toLatin1());
    }
    return true;
}

// A node added while editing goes last among its siblings until the next
// decode puts it in its place: the same nodes, in any order.
QStringList sortedLines(const QString &dump)
{
    QStringList lines = dump.split(u'\n');
    lines.sort();
    return lines;
}

// One editing flow: what the installer does in the window (with its checks
// of the window on the way) and what the file opened again must hold.
struct Flow {
    const char *name;
    std::function<void(MainWindowFixture &)> edit;
    std::function<void(MainWindowFixture &)> checkReopened;
};

// Page 5 for "Зона 10", the zone table from "Пожарная" to "Саботажная",
// page 5 again.
void editZoneType(MainWindowFixture &f)
{
    QVERIFY(f.clickNode(f.node(Zone10)));
    QCOMPARE(f.window->currentPage(), Page::ZoneSettings);
    auto *single = pageOf<SingleZonePage>(f, Page::ZoneSettings);
    QVERIFY(single);
    QCOMPARE(findControl<QGroupBox>(single, "zoneGroup")->title(), QStringLiteral("Конфигурация зоны 10"));
    QVERIFY(zoneTypeButton(single, ZoneType::Fire)->isChecked());

    QVERIFY(f.clickNode(f.node({"Конфигурация зон"})));
    auto *table = pageOf<ZoneTablePage>(f, Page::ZoneTable);
    QVERIFY(table);
    QCOMPARE(f.window->currentPage(), Page::ZoneTable);
    QVERIFY(chooseInCell(findControl<GridTableView>(table, "zoneTable"), 9, 0, int(ZoneType::Sabotage)));
    QCOMPARE(cellText(findControl<GridTableView>(table, "zoneTable"), 9, 0), QStringLiteral("Саботажная"));
    QCOMPARE(f.window->windowTitle(), Caption + " *");

    QVERIFY(f.clickNode(f.node(Zone10)));
    QCOMPARE(f.window->currentPage(), Page::ZoneSettings);
    QVERIFY(zoneTypeButton(single, ZoneType::Sabotage)->isChecked());
    QVERIFY(!zoneTypeButton(single, ZoneType::Fire)->isChecked());
}

void checkZoneType(MainWindowFixture &f)
{
    QCOMPARE(f.workspace().configuration().zone(10).Type, ZoneType::Sabotage);
    QVERIFY(f.clickNode(f.node({"Конфигурация зон"})));
    auto *table = findControl<GridTableView>(pageOf<ZoneTablePage>(f, Page::ZoneTable), "zoneTable");
    QCOMPARE(cellText(table, 9, 0), QStringLiteral("Саботажная"));
}

// User 5's password emptied (the user and its node go), then typed anew:
// the fourth digit commits and the node comes back.
void editUserPassword(MainWindowFixture &f)
{
    QVERIFY(f.clickNode(f.node({"Пользователи"})));
    auto *grid = findControl<GridTableView>(pageOf<UsersPage>(f, Page::Users), "usersTable");
    const int column = UserPasswordColumn - 1;
    QCOMPARE(cellText(grid, 4, column), QStringLiteral("1035"));

    clickCell(grid, 4, column);
    auto *field = qobject_cast<QLineEdit *>(grid->gridDelegate()->openEditor());
    QVERIFY(field);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    clickCell(grid, 9, column + 1); // leaving the emptied cell
    QTRY_VERIFY(!f.node(User5));
    QVERIFY(!shownChildren(f, {"Пользователи"}).contains(QStringLiteral("Пользователь 5")));
    QCOMPARE(cellText(grid, 4, column), QString());
    QCOMPARE(f.window->windowTitle(), Caption + " *");

    QVERIFY(typeDigits(grid, 4, column, QStringLiteral("9876")));
    QTRY_VERIFY(!grid->gridDelegate()->openEditor() || grid->currentIndex().row() == 5);
    QCOMPARE(grid->currentIndex().row(), 5); // the commit moved down
    QCOMPARE(cellText(grid, 4, column), QStringLiteral("9876"));
    QVERIFY(f.node(User5));
    QVERIFY(shownChildren(f, {"Пользователи"}).contains(QStringLiteral("Пользователь 5")));
    QVERIFY(f.script.messages.isEmpty());
}

void checkUserPassword(MainWindowFixture &f)
{
    QCOMPARE(f.workspace().configuration().user(5).Password, QStringLiteral("9876"));
    QVERIFY(f.node(User5));
}

// Partition 3 × zone 5 off on the matrix of page "Разделы".
void editPartitionMatrix(MainWindowFixture &f)
{
    QVERIFY(f.clickNode(f.node({"Разделы"})));
    auto *grid = findControl<GridTableView>(pageOf<MatrixPage>(f, Page::Partitions), "partitionsMatrix");
    QCOMPARE(f.window->currentPage(), Page::Partitions);
    QCOMPARE(cellText(grid, 2, 4), QStringLiteral("X"));
    QCOMPARE(shownChildren(f, Partition3).size(), ZoneCount);

    clickCell(grid, 2, 4);
    QCOMPARE(cellText(grid, 2, 4), QString());
    QCOMPARE(grid->toolTip(), QStringLiteral("Зона:5 исключена из Раздела:3"));
    QVERIFY(!f.node(Partition3Zone5));
    const QStringList children = shownChildren(f, Partition3);
    QCOMPARE(children.size(), ZoneCount - 1);
    QVERIFY(!children.contains(QStringLiteral("Зона 5")));
    QCOMPARE(f.window->windowTitle(), Caption + " *");
    // Still in the other partitions, so still in service.
    QCOMPARE(f.workspace().configuration().zone(5).Type, ZoneType::Fire);
}

void checkPartitionMatrix(MainWindowFixture &f)
{
    const Configuration &c = f.workspace().configuration();
    QVERIFY(!c.partition(3).Zones.contains(5));
    QCOMPARE(c.partition(3).Zones.toList().size(), ZoneCount - 1);
    QVERIFY(c.partition(4).Zones.contains(5));
    QVERIFY(!f.node(Partition3Zone5));
    QVERIFY(f.node(Partition3));
}

// Algorithm 3 from its T5 event lists to the siren on page 11; the table of
// page 12 shows it.
void editAlgorithmType(MainWindowFixture &f)
{
    QVERIFY(f.clickNode(f.node(Algorithm3)));
    QCOMPARE(f.window->currentPage(), Page::Algorithm);
    auto *page = pageOf<AlgorithmPage>(f, Page::Algorithm);
    QVERIFY(page);
    QCOMPARE(findControl<QGroupBox>(page, "algorithmGroup")->title(), QStringLiteral("Алгоритм 3"));
    QVERIFY(algorithmTypeButton(page, AlgorithmType::ByEventsT5)->isChecked());
    QRadioButton *siren = algorithmTypeButton(page, AlgorithmType::Siren);
    QTest::mouseClick(siren, Qt::LeftButton, {}, QPoint(8, siren->height() / 2));
    QVERIFY(siren->isChecked());
    QCOMPARE(f.workspace().configuration().algorithm(3).Type, AlgorithmType::Siren);
    QVERIFY(!findControl<QListWidget>(page, "onList")->isEnabled());
    QCOMPARE(f.window->windowTitle(), Caption + " *");
    QVERIFY(f.node(Algorithm3));

    QVERIFY(f.clickNode(f.node({"Алгоритмы работы реле"})));
    auto *table = pageOf<AlgorithmsPage>(f, Page::Algorithms);
    QCOMPARE(cellText(findControl<GridTableView>(table, "algorithmsTable"), 2, AlgorithmTypeColumn),
             caption(AlgorithmType::Siren));
}

void checkAlgorithmType(MainWindowFixture &f)
{
    QCOMPARE(f.workspace().configuration().algorithm(3).Type, AlgorithmType::Siren);
    QVERIFY(f.clickNode(f.node(Algorithm3)));
    QVERIFY(algorithmTypeButton(pageOf<AlgorithmPage>(f, Page::Algorithm), AlgorithmType::Siren)->isChecked());
}

// "Задержка включения сирены" typed on page 13 and left with Tab.
void editGeneralField(MainWindowFixture &f)
{
    QVERIFY(f.clickNode(f.workspace().tree().root()));
    QCOMPARE(f.window->currentPage(), Page::General);
    auto *page = pageOf<GeneralParametersPage>(f, Page::General);
    QVERIFY(page);
    QSpinBox *spin = findControl<QSpinBox>(page, "sirenDelay");
    QVERIFY(f.workspace().configuration().Siren.DelaySeconds != 25);
    QTest::mouseClick(spin, Qt::LeftButton);
    QTRY_VERIFY(spin->hasFocus());
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, QStringLiteral("25"));
    QTest::keyClick(spin, Qt::Key_Tab);
    QTRY_VERIFY(!spin->hasFocus());
    QCOMPARE(spin->text(), QStringLiteral("25"));
    QCOMPARE(f.workspace().configuration().Siren.DelaySeconds, 25);
    QCOMPARE(f.window->windowTitle(), Caption + " *");
}

void checkGeneralField(MainWindowFixture &f)
{
    QCOMPARE(f.workspace().configuration().Siren.DelaySeconds, 25);
    QVERIFY(f.clickNode(f.workspace().tree().root()));
    auto *page = pageOf<GeneralParametersPage>(f, Page::General);
    QCOMPARE(findControl<QSpinBox>(page, "sirenDelay")->text(), QStringLiteral("25"));
}

const QList<Flow> &flows()
{
    static const QList<Flow> list = {
        {"zone type in the zone table", editZoneType, checkZoneType},
        {"user password typed", editUserPassword, checkUserPassword},
        {"partition matrix toggle", editPartitionMatrix, checkPartitionMatrix},
        {"relay algorithm type on page 11", editAlgorithmType, checkAlgorithmType},
        {"general parameter field", editGeneralField, checkGeneralField},
    };
    return list;
}

} // namespace

Q_DECLARE_METATYPE(QList<int>)

class WindowEditingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each flow alone, then all of them in one session: edited in the
    // window, saved over the opened file, opened again.
    void editSaveReopen_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QList<int> all;
        for (int i = 0; i < flows().size(); ++i) {
            QTest::newRow(flows().at(i).name) << QList<int>{i};
            all << i;
        }
        QTest::newRow("every flow in one session") << all;
    }
    // Taking every zone out of the partition on show removes its node: the
    // partitions' node becomes current, not "Раздел 4", which the next
    // click would have changed without the installer choosing it.
    void removedNodeLeavesItsParentCurrent()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        QVERIFY(f.clickNode(f.node(Partition3)));
        QCOMPARE(f.window->currentPage(), Page::PartitionZones);
        auto *unselect = findControl<QPushButton>(f.window.get(), "unselectRange");
        QVERIFY(unselect && unselect->isVisible());
        QTest::mouseClick(unselect, Qt::LeftButton);
        QVERIFY(!f.node(Partition3));
        QVERIFY(f.node({"Разделы", "Раздел 4"}));
        QCOMPARE(f.window->currentPage(), Page::Partitions);
        auto *tree = findControl<QTreeView>(f.window.get(), "navigationTree");
        QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("Разделы"));
    }

    void editSaveReopen()
    {
        QFETCH(QList<int>, steps);
        MainWindowFixture f;
        const QString path = f.writeFullSample();
        QVERIFY(f.window->openPath(path));
        QCOMPARE(f.window->windowTitle(), Caption);

        for (int step : steps) {
            flows().at(step).edit(f);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(f.workspace().isEdited());
        const Configuration edited = f.workspace().configuration();
        const QString tree = f.workspace().tree().dump();

        QVERIFY(clickToolButton(f, Command::SaveFile));
        QCOMPARE(f.script.messages.size(), 1);
        QCOMPARE(f.script.messages.first().text, QStringLiteral("Файл конфигурации сохранен."));
        QCOMPARE(f.window->windowTitle(), Caption);
        QVERIFY(readFileBytes(path) != fullSampleBytes());

        // Another page on show, then the file opened again from the tool bar.
        QVERIFY(f.clickNode(f.node({"Ошибки программирования"})));
        f.script.fileNames = {path};
        QVERIFY(clickToolButton(f, Command::OpenFile));
        QCOMPARE(f.script.fileDialogs.size(), 1);
        QCOMPARE(f.script.messages.size(), 1);
        QVERIFY(f.script.unanswered.isEmpty());
        QCOMPARE(f.window->currentPage(), Page::General);
        QCOMPARE(f.window->windowTitle(), Caption);
        QVERIFY(!f.workspace().isEdited());
        QVERIFY(f.workspace().configuration() == edited);
        QCOMPARE(sortedLines(f.workspace().tree().dump()), sortedLines(tree));
        for (int step : steps) {
            flows().at(step).checkReopened(f);
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_MAIN(WindowEditingTest)
#include "tst_window_editing.moc"
