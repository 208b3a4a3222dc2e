// The two ГН-12 pages: page 28's entry rules over the configuration, and
// page 29 against the unit simulator on 127.0.0.1: load, store, a wrong
// password, leaving the page while loaded and a unit that never answers.

#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "grid/grid_table_model.h"
#include "grid/grid_table_view.h"
#include "ipunit/network_unit_client.h"
#include "ipunit/network_unit_texts.h"
#include "network_unit_controls.h"
#include "network_unit_simulator.h"
#include "pages/network_unit_settings_page.h"
#include "pages/network_unit_tcp_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

namespace T = NetworkUnitTexts;

constexpr int WaitMs = 5000;

// Shared base for every test: the page context refers to workspace and prompter, so it must stay
// declared after them, because members are built in declaration order. Each page the code asks to
// show is appended to shown instead of being switched to, which lets a test compare the requested
// pages afterwards.
struct Fixture {
    Workspace workspace;
    ScriptedPrompter prompter;
    QList<Page> shown;
    PageContext context{workspace, prompter, [this](Page p) { shown.append(p); }};
};

// Adds the unit simulator, the TCP page built on the shared context, and the control lookup for
// that page; ui must follow page since it is built from its address.
struct UnitFixture : Fixture {
    NetworkUnitSimulator unit;
    NetworkUnitTcpPage page{context};
    UnitPageControls ui{&page};

    // Returns false only when the simulator cannot listen, and callers wrap it in QVERIFY. The TCP
    // page is made the visible page first, then the simulator listens, then the fields are typed.
    // The port is known only after listen succeeds, so that order matters. Each field is cleared
    // before typing so the keys replace, rather than extend, the text already shown.
    bool start()
    {
        workspace.setVisiblePage(Page::NetworkUnitTcp);
        if (!unit.listen())
            return false;
        page.show();
        ui.addressEdit()->clear();
        QTest::keyClicks(ui.addressEdit(), QStringLiteral("127.0.0.1"));
        ui.portEdit()->clear();
        QTest::keyClicks(ui.portEdit(), QString::number(unit.port()));
        return true;
    }

    // The workspace's client, the one the page drives; tests read its state or shorten its reply
    // timeout through it.
    NetworkUnitClient &client() { return workspace.networkUnit(); }

    // Clicks the load button and reports whether its caption became the store caption within
    // WaitMs, which is the page's sign that the unit's data arrived; false on timeout.
    bool load()
    {
        QTest::mouseClick(ui.loadButton(), Qt::LeftButton);
        // The page follows the client through queued updates: wait for what it shows.
        return QTest::qWaitFor([this]() { return ui.loadButton()->text() == T::storeCaption(); }, WaitMs);
    }
};

// Display text of one model cell; an index outside the model yields an invalid value and so an
// empty string.
QString cell(GridTableView *grid, int row, int column)
{
    return grid->gridModel()->index(row, column).data().toString();
}

} // namespace

// Each private slot runs as one test, and a slot ending in _data supplies the rows for the slot of
// the same name.
class TestNetworkUnitPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addressEntry_data();
    void addressEntry();
    void addressOnlyWhileOn();
    void accountPaddedOnLeaving();
    void fieldsReachTheModel();
    void loadFillsThePage();
    void storeWritesTheUnit();
    void wrongPassword();
    void cancelledPasswordSendsNothing_data();
    void cancelledPasswordSendsNothing();
    void leavingWhileLoadedCloses();
    void silentUnitTimesOut();
    void cancelWhileConnecting();
};

// Rows give the field's starting text, the keys typed at its end, the text expected after, and the
// value expected in the configuration. A "\b" key means Backspace, so "5" then "\b" empties the
// field, which then reads "1" and stores 1; "99" then "1" leaves 99.
void TestNetworkUnitPages::addressEntry_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("stored");
    QTest::newRow("9 then 9") << "9"
                              << "9"
                              << "99" << 99;
    QTest::newRow("99 then 1 refused") << "99"
                                       << "1"
                                       << "99" << 99;
    QTest::newRow("letter refused") << "5"
                                    << "x"
                                    << "5" << 5;
    QTest::newRow("emptied becomes 1") << "5"
                                       << "\b"
                                       << "1" << 1;
}

void TestNetworkUnitPages::addressEntry()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(int, stored);
    Fixture f;
    // The address field is disabled while the unit is off, as addressOnlyWhileOn checks, so it is
    // switched on first.
    f.workspace.configuration().NetworkUnit.Enabled = true;
    f.workspace.configuration().NetworkUnit.CentralUnitAddress = before.toInt();
    NetworkUnitSettingsPage page(f.context);
    page.show();
    QLineEdit *edit = findControl<QLineEdit>(&page, "addressEdit");
    QCOMPARE(edit->text(), before);
    // The cursor goes after the last character so typed keys append, e.g. "9" plus "9" gives "99".
    edit->setCursorPosition(int(before.size()));
    // Backspace cannot be sent as text, so it is mapped to a key press; every other character is
    // typed as itself.
    for (QChar key : keys) {
        if (key == QLatin1Char('\b'))
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, QString(key));
    }
    QCOMPARE(edit->text(), after);
    QCOMPARE(f.workspace.configuration().NetworkUnit.CentralUnitAddress, stored);
}

void TestNetworkUnitPages::addressOnlyWhileOn()
{
    Fixture f;
    NetworkUnitSettingsPage page(f.context);
    page.show();
    QVERIFY(!findControl<QLineEdit>(&page, "addressEdit")->isEnabled());
    auto *enabled = findControl<QCheckBox>(&page, "enabledBox");
    // Clicked 5 pixels in from the left at mid-height so the press lands on the check box's
    // indicator.
    QTest::mouseClick(enabled, Qt::LeftButton, {}, QPoint(5, enabled->height() / 2));
    QVERIFY(f.workspace.configuration().NetworkUnit.Enabled);
    QVERIFY(f.workspace.isEdited());
    page.refresh(); // the window refreshes every visible page after an edit
    QVERIFY(findControl<QLineEdit>(&page, "addressEdit")->isEnabled());
}

// The default account shows "4046". Typing "7a2" over it drops the letter, leaving "72", and
// leaving the field pads it to "7211", which is also what the configuration then holds.
void TestNetworkUnitPages::accountPaddedOnLeaving()
{
    Fixture f;
    NetworkUnitSettingsPage page(f.context);
    page.show();
    QLineEdit *edit = findControl<QLineEdit>(&page, "accountEdit");
    QCOMPARE(edit->text(), QStringLiteral("4046"));
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("7a2"));
    QCOMPARE(edit->text(), QStringLiteral("72"));
    // The focus-out event is sent straight to the field, so the padding does not depend on the
    // test window having focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &out);
    QCOMPARE(edit->text(), QStringLiteral("7211"));
    QCOMPARE(f.workspace.configuration().NetworkUnit.Account, QStringLiteral("7211"));
}

void TestNetworkUnitPages::fieldsReachTheModel()
{
    Fixture f;
    NetworkUnitSettingsPage page(f.context);
    page.show();
    // The dashes are dropped: "8-017-55" is stored as "801755" in the third phone slot.
    QTest::keyClicks(findControl<QLineEdit>(&page, "phoneEdit3"), QStringLiteral("8-017-55"));
    findControl<QComboBox>(&page, "modeBox")->setCurrentIndex(2);
    // Index 6 is stored as 7 attempts, while index 7 of the test period box is stored as 7;
    // dialTypeBox2 sets the second line only.
    findControl<QComboBox>(&page, "attemptsBox")->setCurrentIndex(6);
    findControl<QComboBox>(&page, "testPeriodBox")->setCurrentIndex(7);
    findControl<QComboBox>(&page, "dialTypeBox2")->setCurrentIndex(1);
    const NetworkUnitSettings &s = f.workspace.configuration().NetworkUnit;
    QCOMPARE(s.Phones[2], QStringLiteral("801755"));
    QCOMPARE(s.Mode, 2);
    QCOMPARE(s.Attempts, 7);
    QCOMPARE(s.TestPeriod, 7);
    QCOMPARE(s.Lines[1].Dial, DialType::Pulse);
    QCOMPARE(s.Lines[0].Dial, DialType::Tone);
    // And back: a decode shows the model.
    f.workspace.configuration().NetworkUnit = NetworkUnitSettings{};
    // The model was reset behind the page's back, so only this refresh brings the fields in line
    // with it; the refresh does not write the empty field back into the phone slot.
    page.refresh();
    QCOMPARE(findControl<QLineEdit>(&page, "phoneEdit3")->text(), QString());
    QCOMPARE(findControl<QComboBox>(&page, "attemptsBox")->currentIndex(), 0);
    QVERIFY(!f.workspace.configuration().NetworkUnit.Phones[2].size());
    // The next-page button goes through the context, so the request shows up in f.shown.
    QTest::mouseClick(findControl<QPushButton>(&page, "nextPageButton"), Qt::LeftButton);
    QCOMPARE(f.shown, QList<Page>{Page::NetworkUnitTcp});
}

void TestNetworkUnitPages::loadFillsThePage()
{
    UnitFixture f;
    QVERIFY(f.start());
    Gn12::StationTable stations{};
    stations[0] = IpEndpoint{{10, 0, 0, 1}, 5000};
    f.unit.setStations(stations);
    // The route table starts from the simulator's own, so only row 0 differs when the page loads.
    Gn12::RouteTable routes = f.unit.routes();
    routes[0] = NotificationRoute::fromByte(0x21);
    f.unit.setRoutes(routes);
    // Before a load, parameter changes and routing stay disabled.
    QVERIFY(!f.ui.changeParametersButton()->isEnabled());
    QVERIFY(!f.ui.routingGroup()->isEnabled());

    QVERIFY(f.load());
    QTRY_COMPARE(f.ui.stateLabel()->text(), T::stateConnected());
    QCOMPARE(f.ui.stateLabel()->accessibleName(), T::stateConnected()); // what a screen reader hears
    QCOMPARE(f.ui.loadButton()->text(), T::storeCaption());
    QCOMPARE(f.ui.maskEdit()->text(), QStringLiteral("255.0.0.0"));
    QVERIFY(f.ui.maskEdit()->isEnabled());
    QVERIFY(f.ui.changeParametersButton()->isEnabled());
    QVERIFY(f.ui.changePasswordButton()->isEnabled());
    QVERIFY(f.ui.routingGroup()->isEnabled());
    QCOMPARE(cell(f.ui.stationGrid(), 0, 0), QStringLiteral("10.0.0.1:5000"));
    QCOMPARE(cell(f.ui.routingGrid(), 0, 0), QStringLiteral("IP3"));
    QCOMPARE(cell(f.ui.routingGrid(), 0, 1), QStringLiteral("2"));
    // The routing grid shows 31 rows, which is why row 30 is its last in storeWritesTheUnit.
    QCOMPARE(f.ui.routingGrid()->gridModel()->rowCount(), 31);
    QVERIFY(f.prompter.messages.isEmpty());
}

// The test expects station grid row 1, column 2 to land in station slot 5. The two route cells
// chosen as 3 and 1 are expected to reach the unit as 4 and 2.
void TestNetworkUnitPages::storeWritesTheUnit()
{
    UnitFixture f;
    QVERIFY(f.start());
    f.unit.setPassword(QStringLiteral("secret"));
    QVERIFY(f.load());
    // A station cell typed in the table and a route chosen from its list.
    QVERIFY(f.ui.stationGrid()->gridModel()->setData(f.ui.stationGrid()->gridModel()->index(1, 2),
                                                     QStringLiteral("192.168.1.9:40001")));
    QVERIFY(f.ui.routingGrid()->gridModel()->setData(f.ui.routingGrid()->gridModel()->index(30, 0), 3));
    QVERIFY(f.ui.routingGrid()->gridModel()->setData(f.ui.routingGrid()->gridModel()->index(30, 1), 1));
    // The store asks once for the password, under the store prompt title; the scripted answer
    // matches the simulator's.
    f.prompter.textInputs = {QStringLiteral("secret")};
    QTest::mouseClick(f.ui.loadButton(), Qt::LeftButton);
    QCOMPARE(f.prompter.textInputTitles, QStringList{T::storePromptTitle()});
    QTRY_COMPARE_WITH_TIMEOUT(f.prompter.messages.size(), 1, WaitMs);
    QCOMPARE(f.prompter.messages.first(), infoMessage(T::configurationStored(), T::messageTitle()));
    QCOMPARE(f.unit.stations()[5], (IpEndpoint{{192, 168, 1, 9}, 40001}));
    QCOMPARE(f.unit.routes()[30], (NotificationRoute{4, 2}));
    // The store ends the connection: the page is back at its start.
    QTRY_COMPARE(f.ui.loadButton()->text(), T::loadCaption());
    QCOMPARE(f.ui.stateLabel()->text(), T::stateClosed());
    QCOMPARE(f.ui.stateLabel()->accessibleName(), T::stateClosed());
    QVERIFY(!f.ui.routingGroup()->isEnabled());
}

// The simulator expects "secret" and gets "guess": the store is refused, the unit's stations stay
// as they were, and the connection ends, disabling the password change.
void TestNetworkUnitPages::wrongPassword()
{
    UnitFixture f;
    QVERIFY(f.start());
    f.unit.setPassword(QStringLiteral("secret"));
    QVERIFY(f.load());
    const Gn12::StationTable before = f.unit.stations();
    QVERIFY(f.ui.stationGrid()->gridModel()->setData(f.ui.stationGrid()->gridModel()->index(0, 0),
                                                     QStringLiteral("1.2.3.4:5")));
    f.prompter.textInputs = {QStringLiteral("guess")};
    QTest::mouseClick(f.ui.loadButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(f.prompter.messages.size(), 1, WaitMs);
    // Under an error title: the window shows the error icon.
    QCOMPARE(f.prompter.messages.first(), infoMessage(T::storeDenied(), T::accessErrorTitle()));
    QCOMPARE(f.unit.stations(), before);
    QTRY_COMPARE(f.ui.loadButton()->text(), T::loadCaption());
    QVERIFY(!f.ui.changePasswordButton()->isEnabled());
}

// Each row names the button and the scripted prompt answers. std::nullopt stands for a cancelled
// prompt and an empty QString for an empty entry. The password rows cancel at the second and at
// the third prompt.
void TestNetworkUnitPages::cancelledPasswordSendsNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<std::optional<QString>>>("answers");
    QTest::newRow("store, cancelled") << "loadStoreButton" << QList<std::optional<QString>>{std::nullopt};
    QTest::newRow("store, empty") << "loadStoreButton" << QList<std::optional<QString>>{QString()};
    QTest::newRow("parameters, cancelled") << "changeParametersButton" << QList<std::optional<QString>>{std::nullopt};
    QTest::newRow("password, second cancelled")
        << "changePasswordButton" << QList<std::optional<QString>>{QStringLiteral("1234"), std::nullopt};
    QTest::newRow("password, repeat cancelled")
        << "changePasswordButton"
        << QList<std::optional<QString>>{QStringLiteral("1234"), QStringLiteral("5678"), std::nullopt};
}

void TestNetworkUnitPages::cancelledPasswordSendsNothing()
{
    QFETCH(QString, button);
    QFETCH(QList<std::optional<QString>>, answers);
    UnitFixture f;
    QVERIFY(f.start());
    QVERIFY(f.load());
    // The unit's request count before the click, so any request sent by the click would show as a
    // difference.
    const qsizetype requests = f.unit.requests().size();
    f.prompter.textInputs = answers;
    QTest::mouseClick(findControl<QPushButton>(&f.page, button), Qt::LeftButton);
    // As many prompts as answers: the page stops asking at the first cancelled or empty one.
    QCOMPARE(f.prompter.textInputTitles.size(), answers.size());
    // A store or a change would have written its request at once.
    QCOMPARE(f.unit.requests().size(), requests);
    QCOMPARE(f.client().state(), NetworkUnitClient::State::Loaded);
}

void TestNetworkUnitPages::leavingWhileLoadedCloses()
{
    UnitFixture f;
    QVERIFY(f.start());
    QVERIFY(f.load());
    // Switching to the settings page while loaded closes the connection: the page returns to its
    // starting state and the simulator sees no open connection.
    f.workspace.setVisiblePage(Page::NetworkUnit);
    QTRY_COMPARE(f.ui.stateLabel()->text(), T::stateClosed());
    QCOMPARE(f.ui.loadButton()->text(), T::loadCaption());
    QVERIFY(!f.ui.maskEdit()->isEnabled());
    QVERIFY(!f.ui.changeParametersButton()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(f.unit.openConnections(), 0, WaitMs);
    // The address and port stay as typed.
    QCOMPARE(f.ui.addressEdit()->text(), QStringLiteral("127.0.0.1"));
    QVERIFY(f.ui.addressEdit()->isEnabled());
}

void TestNetworkUnitPages::silentUnitTimesOut()
{
    UnitFixture f;
    QVERIFY(f.start());
    // A 300 ms reply timeout keeps the wait short. The silence fault leaves the load unanswered,
    // so the label reads connected and cancel stays enabled until the timeout message arrives.
    f.client().setReplyTimeoutMs(300);
    f.unit.injectFault(NetworkUnitSimulator::Fault::Silence, 1);
    QTest::mouseClick(f.ui.loadButton(), Qt::LeftButton);
    QTRY_COMPARE(f.ui.stateLabel()->text(), T::stateConnected());
    QVERIFY(f.ui.cancelButton()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(f.prompter.messages.size(), 1, WaitMs);
    QVERIFY2(f.prompter.messages.first().text.contains(QStringLiteral("не ответил")),
             qPrintable(f.prompter.messages.first().text));
    QTRY_COMPARE(f.ui.stateLabel()->text(), T::stateClosed());
    QVERIFY(!f.ui.cancelButton()->isEnabled());
}

// Unlike leavingWhileLoadedCloses, leaving the page while still in Loading does not close
// anything. Back on the page, cancel closes the connection without any message to the user.
void TestNetworkUnitPages::cancelWhileConnecting()
{
    UnitFixture f;
    QVERIFY(f.start());
    f.unit.injectFault(NetworkUnitSimulator::Fault::Silence, 1);
    QTest::mouseClick(f.ui.loadButton(), Qt::LeftButton);
    QTRY_COMPARE(f.ui.stateLabel()->text(), T::stateConnected());
    // Leaving the page while still loading keeps the connection.
    f.workspace.setVisiblePage(Page::NetworkUnit);
    QCOMPARE(f.client().state(), NetworkUnitClient::State::Loading);
    f.workspace.setVisiblePage(Page::NetworkUnitTcp);
    QTest::mouseClick(f.ui.cancelButton(), Qt::LeftButton);
    QTRY_COMPARE(f.ui.stateLabel()->text(), T::stateClosed());
    QTRY_COMPARE_WITH_TIMEOUT(f.unit.openConnections(), 0, WaitMs);
    QVERIFY(f.prompter.messages.isEmpty());
}

// Generates the main function that creates the application and runs every slot of the test object.
QTEST_MAIN(TestNetworkUnitPages)
#include "tst_network_unit_pages.moc"
