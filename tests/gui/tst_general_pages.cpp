// Page "Общие параметры", the radio pages and the two flag dialogs: fields
// fixed up on leaving show the fixed value, the dialogs show and store the
// flags at once.

#include "comp_page_fixture.h"
#include "find_control.h"

#include "dialogs/flag_list_dialog.h"
#include "pages/general_page.h"
#include "pages/radio_pages.h"

#include <QCheckBox>
#include <QPushButton>

// Each private slot is one Qt Test case, and a slot ending in _data supplies the rows its partner
// runs once per row; every case builds its own CompPageFixture, so no case sees another's changes
// to the workspace.
class GeneralPagesGuiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Typed into the field, then the field is left: the field and the model.
    void spinFieldsFixedOnLeaving_data()
    {
        // Each row names the spin box by object name, gives the text typed once the old text is
        // erased (an empty string means the field is only emptied), and gives the text the field
        // must show after focus leaves, which the stored number must also match.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("siren delay emptied") << "sirenDelay" << QString() << QStringLiteral("1");
        QTest::newRow("siren delay 0") << "sirenDelay" << QStringLiteral("0") << QStringLiteral("1");
        // Typing "300" is expected to leave "30" in the field, and the model then holds 30.
        QTest::newRow("siren delay 300 stops at 30") << "sirenDelay" << QStringLiteral("300") << QStringLiteral("30");
        QTest::newRow("run time 16 stops at 1") << "sirenRunTime" << QStringLiteral("16") << QStringLiteral("1");
        QTest::newRow("run time 12") << "sirenRunTime" << QStringLiteral("12") << QStringLiteral("12");
        QTest::newRow("sound time emptied") << "keypadSoundTime" << QString() << QStringLiteral("1");
        QTest::newRow("sound time 200") << "keypadSoundTime" << QStringLiteral("200") << QStringLiteral("200");
    }
    void spinFieldsFixedOnLeaving()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        CompPageFixture f;
        // All three fields start at 7, so the first comparison reads "7" whichever field the row
        // names, and any other value afterwards comes from the typing.
        f.workspace.edit([](Configuration &c, NavigationTree &) {
            c.Siren.DelaySeconds = 7;
            c.Siren.RunMinutes = 7;
            c.Keypad.SoundTime = 7;
        });
        auto *page = f.open<GeneralParametersPage>(Page::General);
        QVERIFY(QTest::qWaitForWindowActive(page));
        auto *spin = findControl<OneWhenEmptySpinBox>(page, field);
        QCOMPARE(spin->text(), QStringLiteral("7"));
        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        // Select all and Backspace erase the old "7" before the row's text is typed; for the
        // emptied rows nothing more is typed, so the field is empty when it loses focus.
        spin->selectAll();
        QTest::keyClick(spin, Qt::Key_Backspace);
        QTest::keyClicks(spin, typed);
        // Moving focus into the timers table is what makes the spin box lose focus; QTRY_COMPARE
        // then waits, so the corrected text may appear after the focus change rather than during
        // it.
        findControl<GridTableView>(page, "timersTable")->setFocus(); // leaving the field
        QTRY_COMPARE(spin->text(), shown);
        const Configuration &c = f.workspace.configuration();
        // Maps the row's field name to the configuration member it edits; any name other than the
        // first two falls through to Keypad.SoundTime, so a row for another field needs its own
        // branch here.
        const int stored = field == u"sirenDelay"     ? c.Siren.DelaySeconds
                           : field == u"sirenRunTime" ? c.Siren.RunMinutes
                                                      : c.Keypad.SoundTime;
        // The stored number, as text, must equal what the field shows, so field and model cannot
        // disagree after leaving.
        QCOMPARE(QString::number(stored), shown);
    }

    // Timer cells: 0 becomes 1 at once, an emptied cell shows 1 once left.
    void timerCells_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << QStringLiteral("0") << QStringLiteral("1");
        QTest::newRow("emptied") << QString() << QStringLiteral("1");
        QTest::newRow("120") << QStringLiteral("120") << QStringLiteral("120");
        QTest::newRow("300 stops at 30") << QStringLiteral("300") << QStringLiteral("30");
    }
    void timerCells()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        CompPageFixture f;
        auto *page = f.open<GeneralParametersPage>(Page::General);
        QVERIFY(QTest::qWaitForWindowActive(page));
        auto *timers = findControl<GridTableView>(page, "timersTable");
        // The cell in row 2, column 0 shows 5 before any typing, which is the starting value this
        // case relies on.
        QCOMPARE(cellText(timers, 2, 0), QStringLiteral("5"));
        QVERIFY(typeInCell(timers, 2, 0, typed));
        QCOMPARE(cellText(timers, 2, 0), shown);
        // The configuration's Timers[2] must hold the shown value, not the typed one.
        QCOMPARE(QString::number(f.workspace.configuration().Timers[2]), shown);
    }

    // activated(2) is emitted directly, so the combo's popup is never opened; the case checks that
    // the emitted index reaches the configuration.
    void flagsAndChoices()
    {
        CompPageFixture f;
        auto *page = f.open<GeneralParametersPage>(Page::General);
        auto *armedIndication = findControl<QCheckBox>(page, "armedIndication");
        armedIndication->click();
        findControl<QCheckBox>(page, "sirenLowPower")->click();
        findControl<QComboBox>(page, "keypadSoundMode")->activated(2);
        // One click on each check box is expected to make its flag true, so both flags start off
        // in the fixture's configuration.
        QVERIFY(f.workspace.configuration().Keypad.ArmedIndicationAfterReport);
        QVERIFY(f.workspace.configuration().Siren.LowPowerOperation);
        QCOMPARE(f.workspace.configuration().Keypad.SoundMode, 2);
        QCOMPARE(armedIndication->text(), QStringLiteral("Инд. \"ОХРАНА\" после передачи"));
    }

    // Both dialogs show the stored flags, store each click at once and
    // close with "Выход".
    void flagDialogs_data()
    {
        // Columns: the page's button, the dialog's expected title, its number of check boxes, and
        // the first box's tooltip, which is empty for the sabotage dialog.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("hint");
        QTest::newRow("sabotage") << "sabotageControl" << QStringLiteral("Контроль саботажа блоков") << 11 << QString();
        QTest::newRow("system keypads") << "systemKeypads" << QStringLiteral("Список системных клавиатур") << 16
                                        << QStringLiteral("Выводят сообщения о состоянии системных блоков");
    }
    void flagDialogs()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        QFETCH(int, count);
        QFETCH(QString, hint);
        CompPageFixture f;
        // Flag 2 is set in both sets, so whichever dialog the row opens, its box "flag2" starts
        // checked.
        f.workspace.edit([](Configuration &c, NavigationTree &) {
            c.Composition.SystemKeypads.set(2);
            c.Composition.SabotageControl.set(2);
        });
        auto *page = f.open<GeneralParametersPage>(Page::General);
        QString shownTitle, shownHint;
        int shownCount = 0;
        bool secondChecked = false;
        // The callback is registered before the button is clicked because the dialog is modal; it
        // only records what the dialog shows into locals, and the comparisons run after the click
        // returns.
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<FlagListDialog *>(modal);
            QVERIFY(dialog);
            shownTitle = dialog->windowTitle();
            const QList<QCheckBox *> boxes = dialog->findChildren<QCheckBox *>();
            // The count covers every QCheckBox child of the dialog.
            shownCount = int(boxes.size());
            shownHint = findControl<QCheckBox>(dialog, "flag1")->toolTip();
            auto *second = findControl<QCheckBox>(dialog, "flag2");
            secondChecked = second->isChecked();
            // Clicking flag2 clears number 2 and clicking the last box, named "flag" plus the
            // count, adds the highest number; after "exit" the set must hold only that number, 16
            // or 11.
            second->click();
            findControl<QCheckBox>(dialog, QStringLiteral("flag%1").arg(boxes.size()))->click();
            findControl<QPushButton>(dialog, "exit")->click();
        });
        findControl<QPushButton>(page, button)->click();
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownCount, count);
        QCOMPARE(shownHint, hint);
        QVERIFY(secondChecked);
        const NumberSet<16> keypads = f.workspace.configuration().Composition.SystemKeypads;
        const NumberSet<11> sabotage = f.workspace.configuration().Composition.SabotageControl;
        // The count tells which dialog the row opened: 16 means the keypad set is checked for
        // {16}, otherwise the sabotage set for {11}; the other set is not checked.
        if (count == 16)
            QCOMPARE(keypads.toList(), QList<int>{16});
        else
            QCOMPARE(sabotage.toList(), QList<int>{11});
    }

    void describeObjectAsksThroughThePrompter()
    {
        CompPageFixture f;
        auto *page = f.open<GeneralParametersPage>(Page::General);
        // One queued answer, an empty optional, for the description prompt; the case checks that
        // exactly one description dialog was asked for and that the page still has its
        // "installerPassword" button.
        f.prompter.descriptions = {std::nullopt};
        findControl<QPushButton>(page, QStringLiteral("describeObject"))->click();
        QCOMPARE(f.prompter.descriptionDialogs.size(), 1);
        QVERIFY(findControl<QPushButton>(page, QStringLiteral("installerPassword")));
    }

    void radioSettingsAndRouters()
    {
        CompPageFixture f;
        auto *settings = f.open<RadioSettingsPage>(Page::RadioDetectorSettings);
        auto *grid = findControl<GridTableView>(settings, "radioSettingsTable");
        // The radio settings grid has 80 rows, so row 79 is its last.
        QCOMPARE(grid->model()->rowCount(), 80);
        // Choosing item 5 in the last row's first cell is expected to show "10 минут".
        QVERIFY(chooseInCell(grid, 79, 0, 5));
        QCOMPARE(cellText(grid, 79, 0), QStringLiteral("10 минут"));
        // Row 10 of the grid is zone 11 in the configuration; a first click marks the cell "X" and
        // sets the flag, a second click empties the cell again.
        clickCell(grid, 10, 1);
        QCOMPARE(cellText(grid, 10, 1), QStringLiteral("X"));
        QVERIFY(f.workspace.configuration().zone(11).RadioLightIndication);
        clickCell(grid, 10, 1);
        QCOMPARE(cellText(grid, 10, 1), QString());

        auto *routers = f.open<RadioRoutersPage>(Page::RadioRouters);
        // Box "router5Box7" is expected to edit RadioExpanders[4], so the number in the control
        // name is one more than the array index; the set then holds only 7.
        findControl<QCheckBox>(routers, "router5Box7")->click();
        QCOMPARE(f.workspace.configuration().RadioExpanders[4].Routers.toList(), QList<int>{7});
        QCOMPARE(findControl<QGroupBox>(routers, "routerGroup5")->title(), QStringLiteral("ГН-4.2 с адресом 5"));
    }
};

// QTEST_MAIN creates the application and runs every slot; the .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(GeneralPagesGuiTest)
#include "tst_general_pages.moc"
