// The "Журнал событий" page: the panel's enabling per mode, the grid after
// "Выполнить сортировку" against the core's selection, the number edits'
// typing and leave rules, and entering the view.

#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "eventlog/decoded_log.h"
#include "eventlog/event_log_table_model.h"
#include "eventlog/log_view_rules.h"
#include "find_control.h"
#include "pages/event_log_page.h"
#include "pages/page_factory.h"
#include "support/event_records.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// A log with zone, partition, programming, device and panel events over
// several years, then erased memory.
EventLogBuffer sampleLog()
{
    // Every slot gets this fill first, so the slots after the ten records set below keep it.
    EventLogBuffer buffer;
    buffer.fill(0xFF);
    // Nine of these ten records have a text (all except the "Нарушена зона" one), and seven of
    // those nine fall between 26.10.2004 and today; the 9 and 7 expected in the tests below come
    // from this.
    const QList<EventRecord> records = {
        eventRecord(3, 12, 1, 5, 3, 2007),   // alarm, partition 3, zone 12
        eventRecord(3, 12, 13, 6, 3, 2007),  // "Нарушена зона": no text
        eventRecord(3, 0, 32, 7, 3, 2007),   // arming partition 3
        eventRecord(3, 5, 64, 8, 3, 2007),   // programming: never by partition
        eventRecord(1, 12, 1, 1, 1, 2003),   // before 26.10.2004
        eventRecord(2, 12, 2, 9, 3, 2007),   // sabotage, zone 12 of partition 2
        eventRecord(0, 1, 97, 10, 3, 2007),  // device event
        eventRecord(0, 0, 103, 11, 3, 2008), // panel on
        eventRecord(32, 80, 1, 12, 3, 2009), // partition 32, zone 80
        eventRecord(3, 7, 4, 1, 1, 2099),    // after today
    };
    // Record i goes to slot i, so the decoded rows and the grid keep this list's order.
    for (int i = 0; i < records.size(); ++i)
        buffer.setRecord(i, records[i]);
    return buffer;
}

// Each test builds its own Fixture, so no state carries over between tests. Members are built in
// declaration order: the context needs the workspace and prompter, and the page needs the context.
struct Fixture {
    Workspace workspace;
    ScriptedPrompter prompter;
    // The callback that takes a Page does nothing here, so no test can leave this page through it.
    PageContext context{workspace, prompter, [](Page) {}};
    EventLogPage page{context};
    // Qt's model tester watches the grid's model through every test: each
    // selection, reload and entry into the view.
    std::unique_ptr<QAbstractItemModelTester> tester;

    Fixture()
    {
        // The tester is attached before the log is loaded and the view is entered, so it also
        // checks the model changes those two steps make. logModel() can already find the grid
        // because the page member was built before this body runs.
        tester = std::make_unique<QAbstractItemModelTester>(logModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The log is set before enterLogView, which shows it: the count label starts at "Показано
        // 9 из 9 записей".
        workspace.eventLog() = sampleLog();
        page.resize(900, 600);
        page.enterLogView();
        // isVisible on a child is false while its window is hidden, so the panel checks in
        // panelPerMode need the page shown.
        page.show();
    }

    // The page's controls, by their object names.
    QComboBox *modeBox() const { return findControl<QComboBox>(&page, "logModeSelector"); }
    // Each getter runs a fresh lookup. If the name is missing or not unique, findControl fails the
    // test and throws.
    QLabel *countLabel() const { return findControl<QLabel>(&page, "logCountLabel"); }
    QTableView *grid() const { return findControl<QTableView>(&page, "logGrid"); }
    QGroupBox *selectionPanel() const { return findControl<QGroupBox>(&page, "selectionPanel"); }
    QDateEdit *fromPicker() const { return findControl<QDateEdit>(&page, "fromPicker"); }
    QDateEdit *toPicker() const { return findControl<QDateEdit>(&page, "toPicker"); }
    QLineEdit *partitionEdit() const { return findControl<QLineEdit>(&page, "partitionEdit"); }
    QLineEdit *zoneEdit() const { return findControl<QLineEdit>(&page, "zoneEdit"); }
    QListWidget *eventList() const { return findControl<QListWidget>(&page, "eventKindList"); }
    QLabel *partitionLabel() const { return findControl<QLabel>(&page, "partitionLabel"); }
    QLabel *zoneLabel() const { return findControl<QLabel>(&page, "zoneLabel"); }
    QLabel *eventLabel() const { return findControl<QLabel>(&page, "eventLabel"); }
    QPushButton *runButton() const { return findControl<QPushButton>(&page, "runSelectionButton"); }
    // The model behind the grid.
    EventLogTableModel *logModel() const { return qobject_cast<EventLogTableModel *>(grid()->model()); }
};

// Flattens each decoded row the model holds into "event|partition|zone|date", so whole row lists
// compare as strings. Only decoded rows are walked, not the blank rows that fill the grid.
QStringList modelEvents(const EventLogTableModel *model)
{
    QStringList events;
    for (const DecodedRow &row : model->log().rows)
        events.append(row.event + QLatin1Char('|') + row.partition + QLatin1Char('|') + row.zone + QLatin1Char('|')
                      + row.date);
    return events;
}

// Same flattening, but the buffer is decoded directly with the given selection. A default
// LogSelection yields every record with a text: nine for sampleLog.
QStringList coreEvents(const EventLogBuffer &buffer, const LogSelection &selection)
{
    QStringList events;
    for (const DecodedRow &row : decodeEventLog(buffer, selection).rows)
        events.append(row.event + QLatin1Char('|') + row.partition + QLatin1Char('|') + row.zone + QLatin1Char('|')
                      + row.date);
    return events;
}

} // namespace

class TestEventLogPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void factoryMakesThePage();
    // Each _data slot fills a table, and QTest runs the slot of the same name once per row.
    void panelPerMode_data();
    void panelPerMode();
    void selectionAgainstCore_data();
    void selectionAgainstCore();
    void backToAllShowsEverythingAtOnce();
    void numberEdits_data();
    void numberEdits();
    void emptyEditGetsOneOnLeaving();
    void enteringResetsModeAndDate();
    void replacedLogKeepsMode();
    void selectedRowsExport();
    void countLabelSpeaksItsText();
};

void TestEventLogPage::factoryMakesThePage()
{
    Workspace workspace;
    ScriptedPrompter prompter;
    PageContext context{workspace, prompter, [](Page) {}};
    // With a null parent the unique_ptr owns each widget and deletes it at the end of its
    // iteration.
    for (Page page : {Page::EventLog, Page::NetworkUnit, Page::NetworkUnitTcp}) {
        std::unique_ptr<PageWidget> widget(createLogAndUnitPage(page, context, nullptr));
        QVERIFY(widget);
        QCOMPARE(widget->page(), page);
    }
    // Any other page, such as General, makes the factory return null.
    QVERIFY(!createLogAndUnitPage(Page::General, context, nullptr));
}

void TestEventLogPage::panelPerMode_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("partition");
    QTest::addColumn<bool>("zone");
    QTest::addColumn<bool>("events");
    // "item" is the mode combo's index; only index 0 hides the panel.
    QTest::newRow("Не сортировать") << 0 << false << false << false << false;
    QTest::newRow("по дате") << 1 << true << false << false << false;
    QTest::newRow("по разделу") << 2 << true << true << false << false;
    QTest::newRow("по зоне") << 3 << true << false << true << false;
    QTest::newRow("по извещениям") << 4 << true << false << false << true;
}

void TestEventLogPage::panelPerMode()
{
    QFETCH(int, item);
    QFETCH(bool, panel);
    QFETCH(bool, partition);
    QFETCH(bool, zone);
    QFETCH(bool, events);
    Fixture f;
    // The rows are taken before the mode changes, so the last check shows the choice alone left
    // the grid alone.
    const QStringList before = modelEvents(f.logModel());
    f.modeBox()->setCurrentIndex(item);
    QCOMPARE(f.selectionPanel()->isVisible(), panel);
    QCOMPARE(f.partitionLabel()->isEnabled(), partition);
    QCOMPARE(f.partitionEdit()->isEnabled(), partition);
    QCOMPARE(f.zoneLabel()->isEnabled(), zone);
    QCOMPARE(f.zoneEdit()->isEnabled(), zone);
    QCOMPARE(f.eventLabel()->isEnabled(), events);
    QCOMPARE(f.eventList()->isEnabled(), events);
    // The pickers and the button stay usable in every mode.
    QVERIFY(f.fromPicker()->isEnabled());
    QVERIFY(f.toPicker()->isEnabled());
    QVERIFY(f.runButton()->isEnabled());
    // Choosing a mode alone does not touch the grid.
    QCOMPARE(modelEvents(f.logModel()), before);
}

void TestEventLogPage::selectionAgainstCore_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("partition");
    QTest::addColumn<QString>("zone");
    // These indexes select rows of the event list and are also the bits set in checkedKinds.
    QTest::addColumn<QList<int>>("checked"); // catalogue indexes
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("expectedRows");
    const QDate start = LogSelection::initialFromDate();
    // From the start date, seven rows remain: the 2003 record is before it, the 2099 record is
    // after today, and the "Нарушена зона" record has no text.
    QTest::newRow("by date, from 26.10.2004") << 1 << "1"
                                              << "1" << QList<int>{} << start << 7;
    QTest::newRow("by date, from 2008") << 1 << "1"
                                        << "1" << QList<int>{} << QDate(2008, 1, 1) << 2;
    // Only the alarm and the arming of partition 3 count. The programming record in partition 3 is
    // never selected by partition.
    QTest::newRow("partition 3") << 2 << "3"
                                 << "1" << QList<int>{} << start << 2;
    QTest::newRow("partition 32") << 2 << "32"
                                  << "1" << QList<int>{} << start << 1;
    // The 2007 alarm in partition 3 and the sabotage in partition 2 both have zone 12. The 2003
    // record with zone 12 falls before the start date.
    QTest::newRow("zone 12") << 3 << "1"
                             << "12" << QList<int>{} << start << 2;
    QTest::newRow("zone 80") << 3 << "1"
                             << "80" << QList<int>{} << start << 1;
    QTest::newRow("alarm only") << 4 << "1"
                                << "1" << QList<int>{0} << start << 2;
    QTest::newRow("Нарушена зона selects nothing") << 4 << "1"
                                                   << "1" << QList<int>{12} << start << 0;
    // Event 1 occurs three times, but the 2003 occurrence is out of range, so the alarm gives 2
    // rows. Adding panel on (2008) makes 3.
    QTest::newRow("alarm and panel on") << 4 << "1"
                                        << "1" << QList<int>{0, 35} << start << 3;
}

void TestEventLogPage::selectionAgainstCore()
{
    QFETCH(int, item);
    QFETCH(QString, partition);
    QFETCH(QString, zone);
    QFETCH(QList<int>, checked);
    QFETCH(QDate, from);
    QFETCH(int, expectedRows);
    Fixture f;
    // The mode comes first, then the panel's values, then the click. Only the click reloads the
    // grid, as panelPerMode shows.
    f.modeBox()->setCurrentIndex(item);
    f.partitionEdit()->setText(partition);
    f.zoneEdit()->setText(zone);
    for (int index : checked)
        f.eventList()->item(index)->setCheckState(Qt::Checked);
    f.fromPicker()->setDate(from);
    QTest::mouseClick(f.runButton(), Qt::LeftButton);

    // The expected selection is built apart from the page, starting from the mode's initial
    // values. The "from" date is taken at midnight, as the picker holds only a date.
    LogSelection expected = LogSelection::initial(logModeOfItem(item));
    expected.from = QDateTime(from, QTime(0, 0));
    expected.partition = partition.toInt();
    expected.zone = zone.toInt();
    for (int index : checked)
        expected.checkedKinds.set(size_t(index));
    const QStringList core = coreEvents(f.workspace.eventLog(), expected);
    QCOMPARE(modelEvents(f.logModel()), core);
    QCOMPARE(core.size(), expectedRows);
    // The exported text lines must match the core's lines for the same selection, not just the
    // rows.
    QCOMPARE(f.page.logTextLines(), decodeEventLog(f.workspace.eventLog(), expected).textLines);
    // Rows past the selection are blank; the grid still has 2048 rows.
    QCOMPARE(f.logModel()->rowCount(), EventLogBuffer::RecordCount);
    // Row expectedRows is the first row past the selection. When nothing is selected it is row 0,
    // which must then be blank too.
    QCOMPARE(f.logModel()->index(expectedRows, EventLogTableModel::EventColumn).data().toString(), QString());
    // The total counts every record with a text (9). For "partition 3" the label therefore reads
    // "Показано 2 из 9 записей".
    const qsizetype total = coreEvents(f.workspace.eventLog(), LogSelection{}).size();
    QCOMPARE(f.countLabel()->text(), QStringLiteral("Показано %1 из %2 записей").arg(expectedRows).arg(total));
}

void TestEventLogPage::backToAllShowsEverythingAtOnce()
{
    Fixture f;
    f.modeBox()->setCurrentIndex(2);
    f.partitionEdit()->setText(QStringLiteral("32"));
    QTest::mouseClick(f.runButton(), Qt::LeftButton);
    QCOMPARE(f.logModel()->log().rows.size(), 1);
    // Unlike the other modes, going back to index 0 reloads the grid by itself, with no click.
    f.modeBox()->setCurrentIndex(0);
    QVERIFY(!f.selectionPanel()->isVisible());
    QCOMPARE(modelEvents(f.logModel()), coreEvents(f.workspace.eventLog(), LogSelection{}));
    QCOMPARE(f.logModel()->log().rows.size(), 9); // every record with a text
}

void TestEventLogPage::numberEdits_data()
{
    QTest::addColumn<bool>("zoneEdit");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    // With the cursor at the end, each typed key appends. So "3" then "4" would make 34 and is
    // refused, while 32 is taken. The zone rows take 80 but refuse 81 and any third digit.
    QTest::newRow("partition 3 then 4 refused") << false << "3"
                                                << "4"
                                                << "3";
    QTest::newRow("partition 3 then 2 taken") << false << "3"
                                              << "2"
                                              << "32";
    QTest::newRow("partition letter refused") << false << "1"
                                              << "a"
                                              << "1";
    QTest::newRow("zone 8 then 0 taken") << true << "8"
                                         << "0"
                                         << "80";
    QTest::newRow("zone 8 then 1 refused") << true << "8"
                                           << "1"
                                           << "8";
    QTest::newRow("zone three digits refused") << true << "12"
                                               << "5"
                                               << "12";
}

void TestEventLogPage::numberEdits()
{
    QFETCH(bool, zoneEdit);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    Fixture f;
    // The edit is enabled in this mode, as panelPerMode shows, so it takes the typed keys.
    f.modeBox()->setCurrentIndex(zoneEdit ? 3 : 2);
    QLineEdit *edit = zoneEdit ? f.zoneEdit() : f.partitionEdit();
    edit->setText(before);
    // Without this the cursor position after setText is not fixed by the test, and the typed text
    // might not append.
    edit->setCursorPosition(int(before.size()));
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), after);
}

void TestEventLogPage::emptyEditGetsOneOnLeaving()
{
    Fixture f;
    f.modeBox()->setCurrentIndex(3);
    QLineEdit *edit = f.zoneEdit();
    edit->setText(QStringLiteral("12"));
    edit->setFocus();
    // Select all, then Backspace, empties the edit in one key, as a user would.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QString());
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // The FocusOut is sent straight to the edit, so the test does not depend on the window really
    // having focus.
    QCoreApplication::sendEvent(edit, &out);
    QCOMPARE(edit->text(), QStringLiteral("1"));
}

void TestEventLogPage::enteringResetsModeAndDate()
{
    Fixture f;
    f.modeBox()->setCurrentIndex(3);
    f.toPicker()->setDate(QDate(2007, 1, 1));
    f.zoneEdit()->setText(QStringLiteral("12"));
    QTest::mouseClick(f.runButton(), Qt::LeftButton);
    // Entering again brings back index 0 and today's "to" date, and the grid shows all nine rows,
    // though the zone 12 selection had just been run.
    f.page.enterLogView();
    QCOMPARE(f.modeBox()->currentIndex(), 0);
    QCOMPARE(f.toPicker()->date(), QDate::currentDate());
    QVERIFY(f.selectionPanel()->isHidden());
    QCOMPARE(f.logModel()->log().rows.size(), 9);
    // The panel's other values persist.
    QCOMPARE(f.zoneEdit()->text(), QStringLiteral("12"));
}

void TestEventLogPage::replacedLogKeepsMode()
{
    Fixture f;
    f.modeBox()->setCurrentIndex(1);
    EventLogBuffer other;
    other.fill(0xFF);
    other.setRecord(0, eventRecord(1, 1, 1, 1, 1, 2010));
    f.workspace.eventLog() = other;
    // logReplaced reapplies the current mode, here by date, to the new buffer. Its one 2010 record
    // is within the default dates, so the label reads 1 of 1.
    f.page.logReplaced();
    QCOMPARE(f.modeBox()->currentIndex(), 1);
    QCOMPARE(f.logModel()->log().rows.size(), 1);
    QCOMPARE(f.countLabel()->text(), QStringLiteral("Показано 1 из 1 записей"));
}

void TestEventLogPage::selectedRowsExport()
{
    Fixture f;
    f.grid()->selectRow(2);
    // Select with Rows adds the whole row without clearing row 2, which is already selected.
    f.grid()->selectionModel()->select(f.logModel()->index(0, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Row 100 is past the nine decoded rows, so it adds no line to the export.
    f.grid()->selectionModel()->select(f.logModel()->index(100, 0), // a blank row
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QStringList all = f.page.logTextLines();
    // Header, empty line, then the chosen rows in buffer order.
    QCOMPARE(f.page.selectedTextLines(), (QStringList{all[0], all[1], all[2], all[4]}));
}

// Screen readers hear the count as it stands ("Показано 1 из 9 записей"),
// not a fixed name, and learn what it is from its description.
void TestEventLogPage::countLabelSpeaksItsText()
{
    Fixture f;
    QLabel *label = f.countLabel();
    const auto heard = [label](QAccessible::Text kind) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        // With no accessible interface the lambda returns an empty string, so the Name checks
        // below fail rather than crash.
        return iface ? iface->text(kind) : QString();
    };
    QCOMPARE(label->text(), QStringLiteral("Показано 9 из 9 записей"));
    QCOMPARE(heard(QAccessible::Name), label->text());
    QCOMPARE(heard(QAccessible::Description), QStringLiteral("Показано записей"));
    f.modeBox()->setCurrentIndex(2);
    f.partitionEdit()->setText(QStringLiteral("32"));
    // After selecting partition 32, only its one record remains, out of the nine with a text.
    QTest::mouseClick(f.runButton(), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("Показано 1 из 9 записей"));
    QCOMPARE(heard(QAccessible::Name), label->text());
}

// QTEST_MAIN creates the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEventLogPage)
#include "tst_event_log_page.moc"
