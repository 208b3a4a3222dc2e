// The zone, partition and zone-list pages standing alone: matrix clicks keep
// the tree in step, the table's type drop-down and the single-zone page leave
// the same state, the group dialog, the page "Раздел Х", the device pages,
// and in-cell editors closing on scroll and page change.

#include "page_controls.h"
#include "page_fixture.h"

#include "editors/composition_editor.h"
#include "editors/zone_editor.h"
#include "model/captions.h"
#include "pages/check_box_grid.h"
#include "pages/matrix_page.h"
#include "pages/partition_boxes_page.h"
#include "pages/single_zone_page.h"
#include "pages/zone_group_dialog.h"
#include "pages/zone_set_page.h"
#include "pages/zone_table_page.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

// Registers Page and ZoneType with QMetaType so that QTest::addColumn and QFETCH can carry them in
// data rows. Every test below that passes a page or zone type through its data table depends on
// this.
Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(ZoneType)

namespace {
// Puts zone z into service with type `type` and every option on.
void prepareZone(Workspace &ws, int z, ZoneType type)
{
    // Writes straight into the workspace's configuration, before any page is open. Each page
    // therefore first sees the prepared record as it stands.
    Configuration &config = ws.configuration();
    changeZoneType(config, z, type);
    // An Off zone keeps whatever options changeZoneType left. Any other type gets every option set
    // on. That is why the table rows below start from six "Включено" cells after the type, loop
    // and delay cells.
    if (type != ZoneType::Off)
        for (int o = 0; o < ZoneOptionCount; ++o)
            setZoneOption(config.zone(z), ZoneOption(o), true);
}
} // namespace

// QTest runs each private slot in turn. Each _data slot fills the table for its same-named test,
// and that test runs once per row. Every test builds its own PageFixture, so rows share no
// workspace, tree or prompter.
class ZonePagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Row and column are 0-based grid cells. For example, row 2 and column 4 on the partitions
    // matrix is partition 3, zone 5. The node is what the first click must add. The parent is the
    // node one level up, and parentStays tells whether that parent survives the second click.
    void matrixClickKeepsTreeInStep_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("node");
        QTest::addColumn<QStringList>("parent");
        QTest::addColumn<bool>("parentStays");
        QTest::addColumn<QString>("hint");
        // The partition node is expected to disappear once its only zone is removed. The hint is
        // the grid's tooltip after that removal.
        QTest::newRow("partition 3, zone 5: the partition node goes with its last zone")
            << Page::Partitions << "partitionsMatrix" << 2 << 4 << QStringList{"Разделы", "Раздел 3", "Зона 5"}
            << QStringList{"Разделы", "Раздел 3"} << false << "Зона:5 исключена из Раздела:3";
        // A zone-list node stays in the tree even with no zones, unlike a partition node.
        QTest::newRow("zone list 4, zone 6: the list node stays")
            << Page::ZoneLists << "zoneListsMatrix" << 3 << 5 << QStringList{"Списки зон", "Список зон 4", "Зона 6"}
            << QStringList{"Списки зон", "Список зон 4"} << true << "Зона:6 исключена из Списка зон:4";
        // The device matrices leave the grid tooltip empty, so the hint column is an empty text
        // for both device rows.
        QTest::newRow("keypad 7, partition 2: the keypad leaves with its last mark")
            << Page::KeypadsPartitions << "keypadsMatrix" << 6 << 1
            << QStringList{"Состав прибора", "ГН-2", "Адрес 7", "Раздел 2"}
            << QStringList{"Состав прибора", "ГН-2", "Адрес 7"} << false << "";
        QTest::newRow("ГН-8 3, partition 1: the device stays")
            << Page::ArmingDevicesPartitions << "armingDevicesMatrix" << 2 << 0
            << QStringList{"Состав прибора", "ГН-8", "Адрес 3", "Раздел 1"}
            << QStringList{"Состав прибора", "ГН-8", "Адрес 3"} << true << "";
    }
    // Clicks the same cell twice. The first click must mark "X" and add the node. The second must
    // clear the cell, remove the node and settle the parent as parentStays says.
    void matrixClickKeepsTreeInStep()
    {
        QFETCH(Page, page);
        QFETCH(QString, gridName);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QStringList, node);
        QFETCH(QStringList, parent);
        QFETCH(bool, parentStays);
        QFETCH(QString, hint);
        PageFixture f;
        auto *matrix = f.open<MatrixPage>(page);
        // Looks the grid up by object name inside the page, so a renamed grid breaks the lookup
        // rather than the checks.
        GridTableView *grid = findControl<GridTableView>(matrix, gridName);

        clickCell(grid, row, column);
        QCOMPARE(cellText(grid, row, column), QStringLiteral("X"));
        QVERIFY(f.hasNode(node));
        QVERIFY(f.workspace.isEdited());
        // Only the partitions matrix puts a zone into service. Column 4 maps to zone 5, which must
        // become Immediate. The other matrices leave zone types alone and are not checked here.
        if (page == Page::Partitions)
            QCOMPARE(f.workspace.configuration().zone(column + 1).Type, ZoneType::Immediate);

        // The second click on the same cell toggles the mark back off.
        clickCell(grid, row, column);
        QCOMPARE(cellText(grid, row, column), QString());
        QVERIFY(!f.hasNode(node));
        QCOMPARE(f.hasNode(parent), parentStays);
        // The tooltip reports the last change. For row "partition 3, zone 5" it reads "Зона:5
        // исключена из Раздела:3".
        QCOMPARE(grid->toolTip(), hint);
        // A zone taken out of its only partition goes back to Off.
        if (page == Page::Partitions)
            QCOMPARE(f.workspace.configuration().zone(column + 1).Type, ZoneType::Off);
    }

    // The type chosen in the table's drop-down is the type change alone; the
    // single-zone page adds its per-type option rules, on a choice and when
    // it shows a zone. Both pages show the record as it stands.
    void typeChoiceOnBothPages_data()
    {
        // from is the type prepareZone gives zone 10 before either page opens.
        QTest::addColumn<ZoneType>("from");
        QTest::addColumn<ZoneType>("to");
        QTest::addColumn<bool>("viaTable");
        // Cells are in this order: type, loop, delay, then one cell per option from index 3
        // onward.
        QTest::addColumn<QStringList>("row");     // after the choice
        QTest::addColumn<QStringList>("pageRow"); // once the single-zone page showed the zone
        const QString on = QStringLiteral("Включено");
        // Shown in an option cell that is off, while an Off zone shows empty cells instead.
        const QString off = QStringLiteral("------------");
        const QStringList allOn{on, on, on, on, on, on};
        // The record the page's rules leave for Dependent. The table alone would keep allOn here.
        const QStringList dependent{"Зависимая", "Адресный", "", off, off, on, on, off, on};
        const QStringList fire{"Пожарная", "Адресный", "", on, on, off, on, on, on};
        const QStringList zoneOff{"Выключена", "", "", "", "", "", "", "", ""};
        // Coming from Off, prepareZone set no options, so entry/exit shows them all off together
        // with the Адресный loop and the Т1 delay.
        const QStringList entry{"С зад. на вход-выход", "Адресный", "Т1", off, off, off, off, off, off};
        // A table choice changes only the type, so the options stay allOn. pageRow is what the
        // single-zone page rewrites them to once it shows zone 10.
        QTest::addRow("table: to dependent") << ZoneType::Immediate << ZoneType::Dependent << true
                                             << QStringList{"Зависимая", "Адресный", ""} + allOn << dependent;
        QTest::addRow("table: to fire") << ZoneType::Immediate << ZoneType::Fire << true
                                        << QStringList{"Пожарная", "Адресный", ""} + allOn << fire;
        // A choice on the page applies the rules at once, so showing the zone again changes
        // nothing: row and pageRow match.
        QTest::addRow("page: to dependent")
            << ZoneType::Immediate << ZoneType::Dependent << false << dependent << dependent;
        QTest::addRow("page: to fire") << ZoneType::Immediate << ZoneType::Fire << false << fire << fire;
        // Adds "table: to off", "page: to off" and the two "from off" rows. Both ways give the
        // same record, because these choices leave no options for the page's rules to change.
        for (bool viaTable : {true, false}) {
            const char *where = viaTable ? "table: " : "page: ";
            QTest::addRow("%sto off", where) << ZoneType::EntryExit << ZoneType::Off << viaTable << zoneOff << zoneOff;
            QTest::addRow("%sfrom off to entry/exit", where)
                << ZoneType::Off << ZoneType::EntryExit << viaTable << entry << entry;
        }
    }
    // Both pages share one fixture, so they work on the same configuration. One edits the record
    // and the other must show it.
    void typeChoiceOnBothPages()
    {
        QFETCH(ZoneType, from);
        QFETCH(ZoneType, to);
        QFETCH(bool, viaTable);
        QFETCH(QStringList, row);
        QFETCH(QStringList, pageRow);
        PageFixture f;
        prepareZone(f.workspace, 10, from);
        auto *table = f.open<ZoneTablePage>(Page::ZoneTable);
        auto *single = f.open<SingleZonePage>(Page::ZoneSettings);
        // Shows zone 10 before the choice, so the page's buttons and boxes belong to that zone
        // when the choice lands.
        single->showZone(10);
        GridTableView *grid = findControl<GridTableView>(table, "zoneTable");

        // Table row 9 is zone 10, and column 0 is the type. Setting data with EditRole goes
        // through the model the same way a committed drop-down would.
        if (viaTable)
            QVERIFY(grid->model()->setData(grid->model()->index(9, 0), int(to), Qt::EditRole));
        else
            zoneTypeButton(single, to)->click();

        // Reads as many cells of row 9 as the expected list holds, so each row compares type,
        // loop, delay and the options.
        const auto tableRow = [&] {
            QStringList shown;
            for (int c = 0; c < row.size(); ++c)
                shown << cellText(grid, 9, c);
            return shown;
        };
        QCOMPARE(tableRow(), row);
        // The single-zone page shows the same record.
        QVERIFY(zoneTypeButton(single, to)->isChecked());
        // A box is checked exactly where the row cell reads "Включено". Dashes and empty cells
        // both mean unchecked.
        for (int o = 0; o < ZoneOptionCount; ++o)
            QCOMPARE(zoneOptionBox(single, o)->isChecked(), row.at(3 + o) == QStringLiteral("Включено"));
        for (LoopType loop : {LoopType::Addressable, LoopType::Supervised})
            QCOMPARE(loopTypeButton(single, loop)->isEnabled(), to != ZoneType::Off);
        // The loop cell is empty only for an Off zone, and then Адресный is unchecked as well.
        QCOMPARE(loopTypeButton(single, LoopType::Addressable)->isChecked(), !row.at(1).isEmpty());
        QCOMPARE(delayButton(single, DelayTimer::T1)->isChecked(), row.at(2) == QStringLiteral("Т1"));
        // T2 is enabled only for EntryExit, matching the table's delay cell, which becomes a
        // choice only for that type.
        QCOMPARE(delayButton(single, DelayTimer::T2)->isEnabled(), to == ZoneType::EntryExit);
        QCOMPARE(findControl<QListWidget>(single, "zonePartitions")->isEnabled(), to != ZoneType::Off);
        // The table's cells open editors by the same rules.
        const CellTraits delay = grid->gridModel()->traits(9, int(ZoneColumn::Delay));
        // For zone 10 the delay cell opens a choice editor only for entry/exit and is read-only
        // otherwise.
        QCOMPARE(delay.kind, to == ZoneType::EntryExit ? CellKind::Choice : CellKind::ReadOnly);
        QCOMPARE(grid->gridModel()->traits(9, int(ZoneColumn::Loop)).editable(), to != ZoneType::Off);
        QVERIFY(f.workspace.isEdited());

        // The single-zone page showing the zone writes what its rules force.
        single->showZone(10);
        // Showing the zone again makes the page apply its rules and write them. After a table
        // choice, for example, the options go from allOn to the dependent or fire pattern.
        QCOMPARE(tableRow(), pageRow);
        for (int o = 0; o < ZoneOptionCount; ++o)
            QCOMPARE(zoneOptionBox(single, o)->isChecked(), pageRow.at(3 + o) == QStringLiteral("Включено"));
    }

    // Showing a zone whose record already follows the page's rules is no
    // edit; one the table or a file left otherwise gets the forced options,
    // which the page then shows checked (or unchecked) and disabled.
    void showingAZoneAppliesThePageRules_data()
    {
        // type is the zone type given to zone 12.
        QTest::addColumn<ZoneType>("type");
        QTest::addColumn<bool>("viaPage"); // the record was made on the page, so it follows the rules
        QTest::addColumn<int>("option");
        // The value the page's rules force for that option.
        QTest::addColumn<bool>("shownChecked");
        // The record is made with the option opposite to what the rules force. Showing the zone
        // must then change it, and that change counts as an edit.
        QTest::newRow("dependent, cross zone from a file")
            << ZoneType::Dependent << false << int(ZoneOption::CrossZone) << false;
        QTest::newRow("fire, not excludable from a file")
            << ZoneType::Fire << false << int(ZoneOption::NotExcludable) << true;
        QTest::newRow("sabotage, excludable from a file")
            << ZoneType::Sabotage << false << int(ZoneOption::ExcludableAtPartialArming) << false;
        // chooseZoneTypeOnPage already applied the rules, so showing the zone must leave the
        // workspace unedited.
        QTest::newRow("fire made on the page") << ZoneType::Fire << true << int(ZoneOption::NotExcludable) << true;
        QTest::newRow("dependent made on the page")
            << ZoneType::Dependent << true << int(ZoneOption::CrossZone) << false;
    }
    void showingAZoneAppliesThePageRules()
    {
        QFETCH(ZoneType, type);
        QFETCH(bool, viaPage);
        QFETCH(int, option);
        QFETCH(bool, shownChecked);
        PageFixture f;
        Configuration &config = f.workspace.configuration();
        if (viaPage) {
            chooseZoneTypeOnPage(config, 12, type);
        } else {
            changeZoneType(config, 12, type);
            // Sets the option against the rule, so that showing the zone has something to force.
            setZoneOption(config.zone(12), ZoneOption(option), !shownChecked);
        }
        auto *single = f.open<SingleZonePage>(Page::ZoneSettings);
        single->showZone(12);
        // The show is an edit exactly when the record broke the rules.
        QCOMPARE(f.workspace.isEdited(), !viaPage);
        // The forced value lands in the configuration itself, not only in the check box.
        QCOMPARE(zoneOption(config.zone(12), ZoneOption(option)), shownChecked);
        QCOMPARE(zoneOptionBox(single, option)->isChecked(), shownChecked);
        QVERIFY(!zoneOptionBox(single, option)->isEnabled());
        QCOMPARE(findControl<QGroupBox>(single, "zoneGroup")->title(), QStringLiteral("Конфигурация зоны 12"));
        // Clicking the checked type again changes nothing more.
        f.workspace.setEdited(false);
        // Clicking the type that is already checked must not re-apply anything or mark an edit.
        zoneTypeButton(single, type)->click();
        QVERIFY(!f.workspace.isEdited());
    }

    void groupDialog_data()
    {
        // from and to are typed text. first and last are the zone range expected to get the type.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<ZoneType>("type");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("refused");
        QTest::newRow("10..12 fire") << "10"
                                     << "12" << ZoneType::Fire << 10 << 12 << false;
        // Refused rows expect first 0 and last -1. Since no z satisfies both bounds, the check
        // loop then expects every zone to stay Off.
        QTest::newRow("reversed range refused") << "10"
                                                << "5" << ZoneType::Fire << 0 << -1 << true;
        // Empty fields are read as zone 1 to zone 1.
        QTest::newRow("empty fields mean zone 1") << ""
                                                  << "" << ZoneType::Immediate << 1 << 1 << false;
        // The second keystroke is rejected, so "8" stays and zones 8 to 80 become Sabotage.
        QTest::newRow("89 typed gives 8") << "89"
                                          << "80" << ZoneType::Sabotage << 8 << 80 << false;
    }
    void groupDialog()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(ZoneType, type);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, refused);
        PageFixture f;
        auto *table = f.open<ZoneTablePage>(Page::ZoneTable);
        // The dialog is a named child of the page that already exists before it is shown. The same
        // object is reused on each opening.
        ZoneGroupDialog *dialog = findControl<ZoneGroupDialog>(table, "zoneGroupDialog");
        auto *groupAction = findControl<QAction>(table, "configureZoneGroup");
        // The group action must sit among the grid's own actions as well as being found under the
        // page.
        QVERIFY(findControl<GridTableView>(table, "zoneTable")->actions().contains(groupAction));
        groupAction->trigger();
        QTRY_VERIFY(dialog->isVisible());
        // Clears the field before typing so that earlier text does not join the new digits.
        findControl<QLineEdit>(dialog, "rangeFrom")->clear();
        QTest::keyClicks(findControl<QLineEdit>(dialog, "rangeFrom"), from);
        findControl<QLineEdit>(dialog, "rangeTo")->clear();
        QTest::keyClicks(findControl<QLineEdit>(dialog, "rangeTo"), to);
        zoneTypeButton(dialog, type)->click();
        findControl<QPushButton>(dialog, "save")->click();
        // Saving closes the dialog even when the range is refused. The error then comes through
        // the prompter.
        QVERIFY(!dialog->isVisible());

        // Checks every zone, so a range that touches zones outside first..last fails here too.
        for (int z = 1; z <= ZoneCount; ++z)
            QCOMPARE(f.workspace.configuration().zone(z).Type, z >= first && z <= last ? type : ZoneType::Off);
        QCOMPARE(f.workspace.isEdited(), !refused);
        if (refused) {
            // Exactly one message, the range error. A refused save makes no other message.
            QCOMPARE(f.prompter.messages.size(), 1);
            QCOMPARE(f.prompter.messages.first().text, QStringLiteral("Некорректно задан диапозон зон !!!"));
            QCOMPARE(f.prompter.messages.first().title, QStringLiteral("Ошибка ..."));
        } else {
            QVERIFY(f.prompter.messages.isEmpty());
            // last - 1 is the 0-based row of the range's last zone. Its type cell must show the
            // type's caption.
            QCOMPARE(cellText(findControl<GridTableView>(table, "zoneTable"), last - 1, 0), caption(type));
        }
    }

    void groupDialogKeepsItsChoices()
    {
        // One dialog serves every opening. Cancel must keep what was chosen for the next opening
        // while writing nothing.
        PageFixture f;
        auto *table = f.open<ZoneTablePage>(Page::ZoneTable);
        ZoneGroupDialog *dialog = findControl<ZoneGroupDialog>(table, "zoneGroupDialog");
        // At start: "Немедленной тревоги", "Адресный", no delay.
        QVERIFY(zoneTypeButton(dialog, ZoneType::Immediate)->isChecked());
        QVERIFY(loopTypeButton(dialog, LoopType::Addressable)->isChecked());
        QVERIFY(!delayButton(dialog, DelayTimer::T1)->isEnabled());

        findControl<QAction>(table, "configureZoneGroup")->trigger();
        QTRY_VERIFY(dialog->isVisible());
        zoneTypeButton(dialog, ZoneType::PassThrough)->click();
        // Choosing PassThrough selects T3 and enables T4, while T1 stays disabled.
        QVERIFY(delayButton(dialog, DelayTimer::T3)->isChecked());
        QVERIFY(delayButton(dialog, DelayTimer::T4)->isEnabled());
        QVERIFY(!delayButton(dialog, DelayTimer::T1)->isEnabled());
        delayButton(dialog, DelayTimer::T4)->click();
        loopTypeButton(dialog, LoopType::Supervised)->click();
        zoneOptionBox(dialog, ZoneOption::AutoReset)->click();
        findControl<QLineEdit>(dialog, "rangeFrom")->clear();
        QTest::keyClicks(findControl<QLineEdit>(dialog, "rangeFrom"), QStringLiteral("3"));
        findControl<QPushButton>(dialog, "cancel")->click();
        // Cancel leaves the configuration untouched, even with a new type, delay, loop, option and
        // range in the dialog.
        QVERIFY(!f.workspace.isEdited());

        findControl<QAction>(table, "configureZoneGroup")->trigger();
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(zoneTypeButton(dialog, ZoneType::PassThrough)->isChecked());
        QVERIFY(delayButton(dialog, DelayTimer::T4)->isChecked());
        QVERIFY(loopTypeButton(dialog, LoopType::Supervised)->isChecked());
        QVERIFY(zoneOptionBox(dialog, ZoneOption::AutoReset)->isChecked());
        QCOMPARE(findControl<QLineEdit>(dialog, "rangeFrom")->text(), QStringLiteral("3"));
        // Saves with the kept choices and rangeFrom "3".
        findControl<QPushButton>(dialog, "save")->click();
        const Zone &zone = f.workspace.configuration().zone(3);
        QCOMPARE(zone.Type, ZoneType::PassThrough);
        QCOMPARE(zone.Delay, DelayTimer::T4);
        QCOMPARE(zone.Loop, LoopType::Supervised);
        QVERIFY(zone.AutoReset);
        // Zone 2 lies before the range start, so the save leaves it Off.
        QCOMPARE(f.workspace.configuration().zone(2).Type, ZoneType::Off);
    }

    // "Раздел Х" for a partition: boxes toggle membership with its cascade,
    // the account field shows the partition's account.
    void partitionPage()
    {
        // The expected account "4012" takes its first two digits from "4046" and its last two from
        // the suffix 0x12.
        PageFixture f;
        f.workspace.configuration().Dialler.Account = QStringLiteral("4046");
        f.workspace.configuration().partition(3).AccountSuffix = 0x12;
        // Puts zone 5 into partition 3 through edit, which also receives the tree, so the "Раздел
        // 3" node exists before the page shows it.
        f.workspace.edit([](Configuration &config, NavigationTree &tree) { togglePartitionZone(config, tree, 3, 5); });
        auto *page = f.open<ZoneSetPage>(Page::PartitionZones);
        page->showNode(f.workspace.tree().findPath({"Разделы", "Раздел 3"}));
        QCOMPARE(findControl<QGroupBox>(page, "zoneSetGroup")->title(), QStringLiteral("Раздел 3"));
        QCOMPARE(findControl<QLineEdit>(page, "account")->text(), QStringLiteral("4012"));
        QVERIFY(findControl<QLineEdit>(page, "account")->isReadOnly());
        QVERIFY(numberedBox(page, "zone", 5)->isChecked());

        // A box click cascades: zone 7 gets a node under the partition and is put into service as
        // Immediate.
        numberedBox(page, "zone", 7)->click();
        QVERIFY(f.hasNode({"Разделы", "Раздел 3", "Зона 7"}));
        QCOMPARE(f.workspace.configuration().zone(7).Type, ZoneType::Immediate);
        QCOMPARE(findControl<CheckBoxGrid>(page, "zoneBoxes")->toolTip(), QStringLiteral("Зона:7 включена в Раздел:3"));

        // "Отменить" over everything empties the partition and drops its node.
        findControl<QPushButton>(page, "unselectRange")->click();
        // "Отменить" removes the zones from partition 3.
        QVERIFY(f.workspace.configuration().partition(3).Zones.isEmpty());
        // An empty partition loses its node.
        QVERIFY(!f.hasNode({"Разделы", "Раздел 3"}));
        QVERIFY(!numberedBox(page, "zone", 5)->isChecked());
    }

    // The same page from a zone-list node: range buttons, no cascade, the
    // list node stays; the range fields take digits up to 80 only.
    void zoneListView()
    {
        // The zone-list view is reached by target kind and number directly, with no tree node
        // needed to show it.
        PageFixture f;
        auto *page = f.open<ZoneSetPage>(Page::PartitionZones);
        page->showTarget({ZoneSetPageTarget::Kind::ZoneList, 2});
        QCOMPARE(findControl<QGroupBox>(page, "zoneSetGroup")->title(), QStringLiteral("Список зон 2"));
        QCOMPARE(findControl<QLineEdit>(page, "account")->text(), QString());
        findControl<QLineEdit>(page, "rangeFrom")->clear();
        // The letter is rejected, so "1a0" becomes "10".
        QTest::keyClicks(findControl<QLineEdit>(page, "rangeFrom"), QStringLiteral("1a0"));
        findControl<QLineEdit>(page, "rangeTo")->clear();
        // After "12" the "9" would make 129, which is over 80, so it is dropped.
        QTest::keyClicks(findControl<QLineEdit>(page, "rangeTo"), QStringLiteral("129"));
        QCOMPARE(findControl<QLineEdit>(page, "rangeFrom")->text(), QStringLiteral("10"));
        QCOMPARE(findControl<QLineEdit>(page, "rangeTo")->text(), QStringLiteral("12"));
        findControl<QPushButton>(page, "selectRange")->click();
        // ZoneLists is 0-based, so list 2 is index 1. Its zones are 10 to 12, filled from the
        // range.
        QCOMPARE(f.workspace.configuration().ZoneLists[1].toList(), (QList<int>{10, 11, 12}));
        QVERIFY(numberedBox(page, "zone", 11)->isChecked());
        // Adding zones to a list has no cascade: zone 11 stays Off.
        QCOMPARE(f.workspace.configuration().zone(11).Type, ZoneType::Off);
        findControl<QPushButton>(page, "unselectRange")->click();
        QVERIFY(f.workspace.configuration().ZoneLists[1].isEmpty());
        QVERIFY(f.hasNode({"Списки зон", "Список зон 2"}));
    }

    // Pages 6, 21 and 22: a box sets the partition and its node.
    void devicePartitionPages_data()
    {
        // caption is the expected group box title. node is the partition node the box adds under
        // the device.
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("node");
        QTest::newRow("keypad 3") << Page::KeypadPartitions << "ГН-2: Адрес 3"
                                  << QStringList{"Состав прибора", "ГН-2", "Адрес 3", "Раздел 2"};
        QTest::newRow("ГН-8 3") << Page::ArmingDevicePartitions << "ГН-8: Адрес 3"
                                << QStringList{"Состав прибора", "ГН-8", "Адрес 3", "Раздел 2"};
        QTest::newRow("reader") << Page::ReaderPartitions << "Разделы"
                                << QStringList{"Состав прибора", "Считыватель ГН-1", "Раздел 2"};
    }
    void devicePartitionPages()
    {
        QFETCH(Page, page);
        QFETCH(QString, caption);
        QFETCH(QStringList, node);
        PageFixture f;
        // Makes keypad 3, arming device 3 and central reader 1 present in one edit, so each device
        // node exists for the page to show.
        f.workspace.edit([](Configuration &config, NavigationTree &tree) {
            setModulePresent(config, tree, ModuleKind::Keypad, 3, true);
            setModulePresent(config, tree, ModuleKind::ArmingDevice, 3, true);
            setModulePresent(config, tree, ModuleKind::CentralReader, 1, true);
        });
        // Clears the flag so that isEdited below reflects only the box click.
        f.workspace.setEdited(false);
        auto *widget = f.open<PartitionBoxesPage>(page);
        // The node path without its last element is the device node the page is shown for.
        widget->showNode(f.workspace.tree().findPath(node.mid(0, node.size() - 1)));
        QCOMPARE(findControl<QGroupBox>(widget, "partitionsGroup")->title(), caption);
        numberedBox(widget, "partition", 2)->click();
        QVERIFY(f.hasNode(node));
        QVERIFY(numberedBox(widget, "partition", 2)->isChecked());
        QVERIFY(f.workspace.isEdited());
        numberedBox(widget, "partition", 2)->click();
        // Unchecking removes only the partition node, while the device node above it remains.
        QVERIFY(!f.hasNode(node));
        QVERIFY(f.hasNode(node.mid(0, node.size() - 1)));
    }

    void editorClosesOnScrollAndHide()
    {
        PageFixture f;
        auto *table = f.open<ZoneTablePage>(Page::ZoneTable);
        GridTableView *grid = findControl<GridTableView>(table, "zoneTable");
        const QModelIndex index = grid->model()->index(0, 0);
        grid->setCurrentIndex(index);
        // Opens an in-cell editor on zone 1's type cell, and the editor becomes the cell's index
        // widget.
        grid->edit(index);
        QVERIFY(grid->indexWidget(index));
        // Scrolling to the end moves row 0 out of view. QTRY_VERIFY waits until the editor has
        // closed.
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        QTRY_VERIFY(!grid->indexWidget(index));

        grid->scrollToTop();
        grid->setCurrentIndex(index);
        grid->edit(index);
        QVERIFY(grid->indexWidget(index));
        // hideEditors closes the editor straight away, without waiting on the event loop.
        table->hideEditors();
        QVERIFY(!grid->indexWidget(index));
        // Opening and closing editors without a choice changes nothing in the workspace.
        QVERIFY(!f.workspace.isEdited());
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every slot. The moc include is
// needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(ZonePagesTest)
#include "tst_zone_pages.moc"
