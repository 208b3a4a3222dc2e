// The ГН-12 page's client against the unit simulator over TCP on 127.0.0.1.

#include "ipunit/network_unit_client.h"
#include "ipunit/network_unit_texts.h"
#include "ipunit/socket_error_text.h"
#include "network_unit_simulator.h"
#include "support/under_wine.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <memory>

using Fault = NetworkUnitSimulator::Fault;
using State = NetworkUnitClient::State;

namespace {

// Drives NetworkUnitClient, the model behind the ГН-12 page, against an in-process
// NetworkUnitSimulator over TCP on 127.0.0.1. Each test checks the client's state, page texts and
// emitted messages, and what the unit recorded. A Bench points the client at the simulator's port
// and collects every message; loadFully and storeGoesThrough wrap the asynchronous load and store
// by spinning the event loop for up to WaitMs milliseconds. Faults are armed in the simulator by
// request code before the client acts. Several tests end with a store whose request list (1, 5, 6,
// 7, 8) shows that a refused action sent nothing.
constexpr int WaitMs = 5000;

// One simulated unit and one page client pointed at it.
struct Bench {
    // Declared before client, so the client is destroyed before the simulator it talks to.
    NetworkUnitSimulator unit;
    NetworkUnitClient client;
    // Every message the client emits, in order; tests compare its size to see whether anything was
    // reported.
    QList<UserMessage> messages;

    Bench()
    {
        // The client is the connection's context object, so the lambda goes away with the client
        // and never writes into a destroyed Bench.
        QObject::connect(&client, &NetworkUnitClient::message, &client,
                         [this](const UserMessage &m) { messages.append(m); });
    }

    // Opens the simulator on a free port and aims the client at it; returns false if listening
    // fails, and each test wraps the call in QVERIFY.
    bool start()
    {
        if (!unit.listen())
            return false;
        client.setAddressText(QStringLiteral("127.0.0.1"));
        client.setPortText(QString::number(unit.port()));
        return true;
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const UserMessage &m : messages)
            texts.append(m.text);
        return texts;
    }
};

// Success texts come under NetworkUnitTexts::messageTitle, unlike the input and access error
// titles compared elsewhere.
UserMessage unitMessage(const QString &text)
{
    return infoMessage(text, NetworkUnitTexts::messageTitle());
}

} // namespace

class TestGn12Client : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void startOfThePage();
    void loadChainFillsThePage();
    void storeChainWritesTheUnit();
    void wrongPasswordIsRefused();
    void emptyPasswordsSendNothing();
    void droppedRepliesLeaveThePageWaiting_data();
    void droppedRepliesLeaveThePageWaiting();
    void repliesSurviveTheStream_data();
    void repliesSurviveTheStream();
    void faultsEndTheExchange_data();
    void faultsEndTheExchange();
    void failedLoadClearsTheEarlierUnit();
    void cancelSaysWhatWasLeft();
    void newPasswordTypedTwice();
    void malformedStationCellsAreRefused_data();
    void malformedStationCellsAreRefused();
    void socketErrorTexts_data();
    void socketErrorTexts();
    void loadWhileLoadingConnectsAnew();
    void sequenceNumberKeptAcrossConnections();
    void leavingThePage_data();
    void leavingThePage();
    void parameterChange();
    void parameterChangeRefusesBadFields_data();
    void parameterChangeRefusesBadFields();
    void passwordChange();
    void portTextMustBeANumber();
    void emptyAddressOnlySaysConnecting();
    void refusedConnectionIsReported();
    void unansweredRequestsEndWithAMessage_data();
    void unansweredRequestsEndWithAMessage();
    void inputRefusedBeforeSending_data();
    void inputRefusedBeforeSending();

private:
    // Starts a load and spins the event loop until the client reaches Loaded or WaitMs runs out; a
    // load is requests 1, 5 and 6.
    static bool loadFully(Bench &bench)
    {
        bench.client.load();
        return QTest::qWaitFor([&] { return bench.client.state() == State::Loaded; }, WaitMs);
    }
    // A store that goes through, after what the test did before it. The line
    // keeps the order, so a request sent before by mistake would stand ahead
    // of this store's 7 and 8 in the unit's list.
    static bool storeGoesThrough(Bench &bench)
    {
        // Counted first, so a message emitted earlier, such as an input error, is not mistaken for
        // this store's result.
        const qsizetype before = bench.messages.size();
        bench.client.store(QStringLiteral("1234"));
        // True only when a new message arrives within WaitMs and the last one is the success text.
        return QTest::qWaitFor([&] { return bench.messages.size() > before; }, WaitMs)
               && bench.messages.last().text == QStringLiteral("Конфигурация сохранена.");
    }
};

void TestGn12Client::startOfThePage()
{
    // A client that never connected: Idle, default mask and port, some address filled in, and
    // sequence number 0.
    NetworkUnitClient client;
    QCOMPARE(client.state(), State::Idle);
    QCOMPARE(client.stateText(), QStringLiteral("-----"));
    QCOMPARE(client.loadButtonCaption(), QStringLiteral("Загрузить конфигурацию"));
    QVERIFY(!client.changeControlsEnabled());
    QCOMPARE(client.maskText(), QStringLiteral("255.255.255.0"));
    QCOMPARE(client.portText(), QStringLiteral("40000"));
    QVERIFY(!client.addressText().isEmpty());
    QCOMPARE(client.sequenceNumber(), quint8(0));
}

void TestGn12Client::loadChainFillsThePage()
{
    Bench b;
    QVERIFY(b.start());
    Gn12::UnitParameters p = b.unit.parameters();
    p.mask = {255, 255, 0, 0};
    p.gateway = {10, 20, 30, 40};
    b.unit.setParameters(p);
    Gn12::StationTable stations{};
    stations[0] = {{10, 0, 0, 1}, 5000};
    stations[11] = {{172, 16, 5, 9}, 65535};
    b.unit.setStations(stations);
    Gn12::RouteTable routes{};
    routes[0] = NotificationRoute::fromByte(0x21);
    routes[30] = NotificationRoute::fromByte(0x33);
    b.unit.setRoutes(routes);

    // Right after load() the client is Connecting and shows УСТ; everything else happens on the
    // event loop.
    b.client.load();
    QCOMPARE(b.client.stateText(), QStringLiteral("УСТ"));
    QCOMPARE(b.client.state(), State::Connecting);
    QTRY_COMPARE_WITH_TIMEOUT(b.client.state(), State::Loaded, WaitMs);

    // A load sends three requests: 1, then 5, then 6.
    QCOMPARE(b.unit.requestCodes(), (QList<int>{1, 5, 6}));
    QCOMPARE(b.client.stateText(), QStringLiteral("ЕСТЬ"));
    QCOMPARE(b.client.loadButtonCaption(), QStringLiteral("Сохранить конфигурацию ГН-12"));
    QVERIFY(b.client.changeControlsEnabled());
    // The address and port shown are the ones the client was pointed at.
    QCOMPARE(b.client.addressText(), QStringLiteral("127.0.0.1"));
    QCOMPARE(b.client.maskText(), QStringLiteral("255.255.0.0"));
    QCOMPARE(b.client.gatewayText(), QStringLiteral("10.20.30.40"));
    QCOMPARE(b.client.portText(), QString::number(b.unit.port()));
    QCOMPARE(b.client.stationCell(1, 1), QStringLiteral("10.0.0.1:5000"));
    QCOMPARE(b.client.stationCell(1, 2), QStringLiteral("0.0.0.0:0"));
    QCOMPARE(b.client.stationCell(4, 3), QStringLiteral("172.16.5.9:65535"));
    // Route 1 is index 0 and route 31 is index 30 of the table set above.
    QCOMPARE(b.client.route(1).channelText(), QStringLiteral("IP3"));
    QCOMPARE(b.client.route(1).priorityText(), QStringLiteral("2"));
    QCOMPARE(b.client.route(31).channelText(), QStringLiteral("IP4"));
    QCOMPARE(b.client.route(31).priorityText(), QStringLiteral("4"));
    // Each answered request adds 1 to the sequence number: 0 before the load, 3 after its three
    // replies.
    QCOMPARE(b.client.sequenceNumber(), quint8(3));
    // A successful load emits no message.
    QVERIFY(b.messages.isEmpty());
}

void TestGn12Client::storeChainWritesTheUnit()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(loadFully(b));
    // Cell (1, 2) is index 1 and (2, 1) is index 3 in the stored table checked below.
    b.client.setStationCell(1, 2, QStringLiteral("10.0.0.9:6000"));
    b.client.setStationCell(2, 1, QStringLiteral("")); // not used: sent as zeros
    b.client.setRoute(31, {2, 3});

    b.client.store(QStringLiteral("1234"));
    // store switches to Storing at once, before any reply, and keeps the save caption.
    QCOMPARE(b.client.state(), State::Storing);
    QCOMPARE(b.client.loadButtonCaption(), QStringLiteral("Сохранить конфигурацию ГН-12"));
    QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 1, WaitMs);
    QCOMPARE(b.messages.first(), unitMessage(QStringLiteral("Конфигурация сохранена.")));

    // The exchange ends with a close: the page is back at its start.
    QCOMPARE(b.client.state(), State::Idle);
    QCOMPARE(b.client.stateText(), QStringLiteral("----"));
    QCOMPARE(b.client.loadButtonCaption(), QStringLiteral("Загрузить конфигурацию ГН-12"));
    QVERIFY(!b.client.changeControlsEnabled());
    // The client closes after the store, so the unit's open connection count falls to 0.
    QTRY_COMPARE_WITH_TIMEOUT(b.unit.openConnections(), 0, WaitMs);

    QCOMPARE(b.unit.requestCodes(), (QList<int>{1, 5, 6, 7, 8}));
    // Request 8 carries the password remembered from request 7.
    QCOMPARE(b.unit.requests().at(4).mid(4, 16), Gn12::passwordField(QStringLiteral("1234")));
    const Gn12::StationTable stored = b.unit.stations();
    QCOMPARE(formatStationCell(stored[1]), QStringLiteral("10.0.0.9:6000"));
    QCOMPARE(formatStationCell(stored[3]), QStringLiteral("0.0.0.0:0"));
    QCOMPARE(b.unit.routes()[30], (NotificationRoute{2, 3}));
}

void TestGn12Client::wrongPasswordIsRefused()
{
    Bench b;
    QVERIFY(b.start());
    // Read before the load, so the final comparison shows the refused store changed nothing.
    const Gn12::StationTable before = b.unit.stations();
    QVERIFY(loadFully(b));
    b.client.setStationCell(1, 1, QStringLiteral("1.1.1.1:1"));
    // The unit accepts 1234 in the other tests, so 9999 is refused at request 7 and request 8 is
    // never sent.
    b.client.store(QStringLiteral("9999"));
    QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 1, WaitMs);
    // Under an error title, so the window shows the error icon.
    QCOMPARE(b.messages.first(),
             infoMessage(QStringLiteral("Конфигурация не сохранена. Нет доступа (неверный пароль)."),
                         QStringLiteral("Ошибка доступа")));
    QCOMPARE(b.client.state(), State::Idle);
    QCOMPARE(b.client.stateText(), QStringLiteral("----"));
    QCOMPARE(b.unit.requestCodes(), (QList<int>{1, 5, 6, 7}));
    QCOMPARE(b.unit.stations(), before);
}

void TestGn12Client::emptyPasswordsSendNothing()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(loadFully(b));
    // An empty password makes store and changeParameters return without a request or a change of
    // state.
    b.client.store(QString());
    b.client.changeParameters(QString());
    QCOMPARE(b.client.state(), State::Loaded);
    // The store that follows must be the first write the unit sees: 7 and 8 right after the load.
    QVERIFY(storeGoesThrough(b));
    QCOMPARE(b.unit.requestCodes(), (QList<int>{1, 5, 6, 7, 8}));
}

void TestGn12Client::droppedRepliesLeaveThePageWaiting_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");
    // The ReplyCheck reason the client passes with replyDropped.
    QTest::addColumn<Gn12::ReplyCheck>("reason");
    // Sequence number expected after the drop; each reply accepted before the bad one adds 1.
    QTest::addColumn<int>("sequenceAfter");
    // Reply 1 is dropped before it counts, so the number stays 0.
    QTest::newRow("bad checksum on 1") << Fault::BadChecksum << 1 << Gn12::ReplyCheck::BadChecksum << 0;
    // Reply 1 was accepted (1), then reply 5 is dropped, so the number stays 1.
    QTest::newRow("bad checksum on 5") << Fault::BadChecksum << 5 << Gn12::ReplyCheck::BadChecksum << 1;
    // Replies 1 and 5 were accepted, so the number is 2 when reply 6 is dropped.
    QTest::newRow("foreign sequence on 6") << Fault::ForeignSequence << 6 << Gn12::ReplyCheck::ForeignSequence << 2;
    // The status is tested after the sequence number has advanced.
    QTest::newRow("bad status on 5") << Fault::BadStatus << 5 << Gn12::ReplyCheck::BadStatus << 2;
}

void TestGn12Client::droppedRepliesLeaveThePageWaiting()
{
    QFETCH(Fault, fault);
    QFETCH(int, code);
    QFETCH(Gn12::ReplyCheck, reason);
    QFETCH(int, sequenceAfter);
    Bench b;
    QVERIFY(b.start());
    b.unit.injectFault(fault, code);
    QSignalSpy dropped(&b.client, &NetworkUnitClient::replyDropped);
    b.client.load();
    // replyDropped is emitted for the bad reply while the client keeps waiting instead of failing.
    QVERIFY(dropped.wait(WaitMs));
    QCOMPARE(dropped.first().first().value<Gn12::ReplyCheck>(), reason);
    // A short pause lets any late report or state change show before the checks.
    QTest::qWait(50);
    // Nothing is reported; the page waits with the connection up.
    QCOMPARE(b.client.state(), State::Loading);
    QCOMPARE(b.client.stateText(), QStringLiteral("ЕСТЬ"));
    // The last request the unit saw is the one whose reply was dropped; nothing further was sent.
    QCOMPARE(b.unit.requestCodes().last(), code);
    QCOMPARE(int(b.client.sequenceNumber()), sequenceAfter);
    QVERIFY(b.messages.isEmpty());

    // The load button starts over and now gets through.
    QVERIFY(loadFully(b));
    QCOMPARE(b.unit.connectionCount(), 2);
}

void TestGn12Client::repliesSurviveTheStream_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("droppedCount");
    // One broken copy comes ahead of the good reply: one drop is counted and the load still
    // completes.
    QTest::newRow("broken copy before reply 1") << Fault::BadChecksumThenGood << 1 << 1;
    QTest::newRow("stale copy before reply 5") << Fault::ForeignSequenceThenGood << 5 << 1;
    QTest::newRow("stale copy before reply 6") << Fault::ForeignSequenceThenGood << 6 << 1;
    // Garbage ahead of a reply is skipped without a replyDropped signal.
    QTest::newRow("garbage before reply 5") << Fault::GarbageBefore << 5 << 0;
    QTest::newRow("reply 1 split") << Fault::Split << 1 << 0;
    QTest::newRow("reply 5 split") << Fault::Split << 5 << 0;
    // Code 0 is injected with a count of 3, applying the split across the three load replies.
    QTest::newRow("every reply split") << Fault::Split << 0 << 0;
}

void TestGn12Client::repliesSurviveTheStream()
{
    QFETCH(Fault, fault);
    QFETCH(int, code);
    QFETCH(int, droppedCount);
    Bench b;
    QVERIFY(b.start());
    // As in the command-line test, code 0 goes with 3 and a named code with 1.
    b.unit.injectFault(fault, code, code == 0 ? 3 : 1);
    QSignalSpy dropped(&b.client, &NetworkUnitClient::replyDropped);
    QSignalSpy accepted(&b.client, &NetworkUnitClient::replyAccepted);
    QVERIFY(loadFully(b));
    QCOMPARE(dropped.size(), droppedCount);
    // All three replies must be accepted however the stream was disturbed.
    QCOMPARE(accepted.size(), 3);
    QCOMPARE(b.unit.requestCodes(), (QList<int>{1, 5, 6}));
    // The first cell matches what the unit holds, so the stations reply was decoded despite the
    // fault.
    QCOMPARE(b.client.stationCell(1, 1), formatStationCell(b.unit.stations()[0]));
}

void TestGn12Client::loadWhileLoadingConnectsAnew()
{
    Bench b;
    QVERIFY(b.start());
    // The unit stays silent on request 1, so the first load hangs in Loading.
    b.unit.injectFault(Fault::Silence, 1);
    b.client.load();
    QTRY_COMPARE_WITH_TIMEOUT(b.unit.requests().size(), 1, WaitMs);
    QCOMPARE(b.client.state(), State::Loading);
    // A second load while still loading opens a new connection and completes.
    QVERIFY(loadFully(b));
    QCOMPARE(b.unit.connectionCount(), 2);
    // The abandoned connection is closed, leaving only the second one open.
    QTRY_COMPARE_WITH_TIMEOUT(b.unit.openConnections(), 1, WaitMs);
    // The unanswered request did not advance the sequence number.
    QCOMPARE(b.unit.requests().at(0).at(2), char(0));
    // Byte 2 of a request is its sequence number, and both first requests carry 0.
    QCOMPARE(b.unit.requests().at(1).at(2), char(0));
}

void TestGn12Client::sequenceNumberKeptAcrossConnections()
{
    Bench b;
    QVERIFY(b.start());
    // Starting at 254 shows the wrap: six requests over two loads carry 254, 255, 0, 1, 2, 3.
    b.client.setSequenceNumber(254);
    QVERIFY(loadFully(b));
    // close ends the connection but keeps the sequence number, so the second load goes on from 1
    // (254 + 3 wraps to 1).
    b.client.close();
    QCOMPARE(b.client.stateText(), QStringLiteral("----"));
    QVERIFY(loadFully(b));
    QList<int> sequences;
    for (const QByteArray &r : b.unit.requests())
        sequences.append(quint8(r.at(2)));
    QCOMPARE(sequences, (QList<int>{254, 255, 0, 1, 2, 3}));
}

void TestGn12Client::leavingThePage_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::newRow("loaded: closed and reset") << true;
    QTest::newRow("still loading: goes on") << false;
    // This row also passes loaded = true, but the test picks it by its data tag before the loaded
    // branch.
    QTest::newRow("storing: the store ends first") << true;
}

void TestGn12Client::leavingThePage()
{
    QFETCH(bool, loaded);
    Bench b;
    QVERIFY(b.start());
    if (QByteArray(QTest::currentDataTag()).startsWith("storing")) {
        // The installer leaves the page between the stations and the routes
        // request: both reach the unit and the store ends as usual.
        QVERIFY(loadFully(b));
        QList<State> whenLeft;
        // Leaving the page as the unit receives 7 and again as it receives 8 must not stop the
        // store; the state is recorded both times.
        connect(&b.unit, &NetworkUnitSimulator::requestReceived, &b.client, [&](int code) {
            if (code == Gn12::WriteStations || code == Gn12::WriteRoutes) {
                b.client.visiblePageChanged();
                whenLeft.append(b.client.state());
            }
        });
        b.client.setStationCell(3, 1, QStringLiteral("10.9.9.9:7000"));
        b.client.store(QStringLiteral("1234"));
        // Leaving straight after store() must not cancel it either.
        b.client.visiblePageChanged(); // at once, too
        QCOMPARE(b.client.state(), State::Storing);
        QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 1, WaitMs);
        QCOMPARE(b.messages.first(), unitMessage(QStringLiteral("Конфигурация сохранена.")));
        QCOMPARE(whenLeft, (QList<State>{State::Storing, State::Storing}));
        QCOMPARE(b.unit.requestCodes(), (QList<int>{1, 5, 6, 7, 8}));
        // Cell (3, 1) is index 6.
        QCOMPARE(formatStationCell(b.unit.stations()[6]), QStringLiteral("10.9.9.9:7000"));
        QCOMPARE(b.client.state(), State::Idle);
        return;
    }
    if (loaded) {
        QVERIFY(loadFully(b));
        // Leaving a loaded page closes the connection and resets the controls.
        b.client.visiblePageChanged();
        QCOMPARE(b.client.state(), State::Idle);
        QCOMPARE(b.client.stateText(), QStringLiteral("----"));
        QVERIFY(!b.client.changeControlsEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(b.unit.openConnections(), 0, WaitMs);
        return;
    }
    // The installer leaves the page while the unit is reading request 5.
    State stateWhenLeft = State::Idle;
    // Leaving while the unit reads request 5 does not stop the load: it reaches Loaded over the
    // one connection it opened.
    connect(&b.unit, &NetworkUnitSimulator::requestReceived, &b.client, [&](int code) {
        if (code == Gn12::ReadStations) {
            b.client.visiblePageChanged();
            stateWhenLeft = b.client.state();
        }
    });
    b.client.load();
    QTRY_COMPARE_WITH_TIMEOUT(b.client.state(), State::Loaded, WaitMs);
    QCOMPARE(stateWhenLeft, State::Loading);
    QCOMPARE(b.unit.connectionCount(), 1);
}

void TestGn12Client::parameterChange()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(loadFully(b));
    b.client.setAddressText(QStringLiteral("10.1.2.3"));
    b.client.setMaskText(QStringLiteral("255.255.255.128"));
    b.client.setGatewayText(QStringLiteral("10.1.2.1"));
    b.client.setPortText(QStringLiteral("41000"));
    b.client.changeParameters(QStringLiteral("1234"));
    QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 1, WaitMs);
    QCOMPARE(b.messages.first(), unitMessage(QStringLiteral("Параметры соединения сохранены.")));
    QCOMPARE(b.client.state(), State::Idle);
    const Gn12::UnitParameters p = b.unit.parameters();
    QCOMPARE(formatDottedAddress(p.address.data()), QStringLiteral("10.1.2.3"));
    QCOMPARE(formatDottedAddress(p.mask.data()), QStringLiteral("255.255.255.128"));
    QCOMPARE(formatDottedAddress(p.gateway.data()), QStringLiteral("10.1.2.1"));
    QCOMPARE(p.port, quint16(41000));
    // The parameter change is request 4, the last one the unit saw.
    QCOMPARE(b.unit.requestCodes().last(), 4);
}

void TestGn12Client::parameterChangeRefusesBadFields_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("sent");
    // An empty mask has no points and is sent as four zeros rather than refused.
    QTest::newRow("mask without points goes as zeros") << ""
                                                       << "41000" << true;
    // Three numbers are not a mask, so the change is refused with an input error before anything
    // is sent.
    QTest::newRow("mask of three numbers") << "255.255.0"
                                           << "41000" << false;
    QTest::newRow("mask beyond 255") << "255.255.256.0"
                                     << "41000" << false;
    QTest::newRow("port not a number") << "255.0.0.0"
                                       << "port" << false;
    QTest::newRow("port beyond 65535") << "255.0.0.0"
                                       << "70000" << false;
}

void TestGn12Client::parameterChangeRefusesBadFields()
{
    QFETCH(QString, mask);
    QFETCH(QString, port);
    QFETCH(bool, sent);
    Bench b;
    QVERIFY(b.start());
    QVERIFY(loadFully(b));
    b.client.setMaskText(mask);
    b.client.setPortText(port);
    b.client.changeParameters(QStringLiteral("1234"));
    if (sent) {
        // Four requests: the three of the load plus the change.
        QTRY_COMPARE_WITH_TIMEOUT(b.unit.requests().size(), 4, WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 1, WaitMs);
        QCOMPARE(b.unit.parameters().mask, (std::array<quint8, 4>{0, 0, 0, 0}));
    } else {
        // The refusal needs no wait: the message is already there when changeParameters returns.
        QCOMPARE(b.messages.size(), 1);
        QCOMPARE(b.messages.first().title, QStringLiteral("Ошибка ввода..."));
        QCOMPARE(b.client.state(), State::Loaded);
        QVERIFY(storeGoesThrough(b));
        // 1, 5, 6, 7, 8 shows that request 4 never went out.
        QCOMPARE(b.unit.requestCodes(), (QList<int>{1, 5, 6, 7, 8}));
    }
}

void TestGn12Client::passwordChange()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(loadFully(b));
    // Only two arguments here; newPasswordTypedTwice also passes the repeated new password.
    b.client.changePassword(QStringLiteral("1234"), QStringLiteral("abc"));
    QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 1, WaitMs);
    QCOMPARE(b.messages.first(), unitMessage(QStringLiteral("Пароль доступа изменен.")));
    // The connection stays; the new password now stores.
    QCOMPARE(b.client.state(), State::Loaded);
    QCOMPARE(b.unit.passwordField(), QByteArray("abcabcbcbcbcbcbc"));
    // Storing with abc succeeds, which shows the unit took the new password.
    b.client.store(QStringLiteral("abc"));
    QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 2, WaitMs);
    QCOMPARE(b.messages.last().text, QStringLiteral("Конфигурация сохранена."));

    // A wrong current password is refused and closes.
    QVERIFY(loadFully(b));
    // 1234 is no longer the password, so the unit refuses, the client returns to Idle and the
    // field stays as before.
    b.client.changePassword(QStringLiteral("1234"), QStringLiteral("5678"));
    QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 3, WaitMs);
    QCOMPARE(b.messages.last(), infoMessage(QStringLiteral("Пароль доступа не изменен. Нет доступа (неверный пароль)."),
                                            QStringLiteral("Ошибка доступа")));
    QCOMPARE(b.client.state(), State::Idle);
    QCOMPARE(b.unit.passwordField(), QByteArray("abcabcbcbcbcbcbc"));
}

void TestGn12Client::portTextMustBeANumber()
{
    Bench b;
    QVERIFY(b.start());
    // The port text holds letters in place of zeros, so load refuses it with an input error and
    // never connects.
    b.client.setPortText(QStringLiteral("4OOOO"));
    b.client.load();
    QCOMPARE(b.messages.size(), 1);
    QCOMPARE(b.messages.first().title, QStringLiteral("Ошибка ввода..."));
    QCOMPARE(b.client.state(), State::Idle);
    QTest::qWait(50);
    QCOMPARE(b.unit.connectionCount(), 0);
}

void TestGn12Client::emptyAddressOnlySaysConnecting()
{
    Bench b;
    QVERIFY(b.start());
    // With an empty address load shows УСТ but opens no connection and reports nothing at once;
    // unansweredRequestsEndWithAMessage covers how it ends.
    b.client.setAddressText(QString());
    b.client.load();
    QCOMPARE(b.client.stateText(), QStringLiteral("УСТ"));
    QTest::qWait(50);
    QCOMPARE(b.unit.connectionCount(), 0);
    QVERIFY(b.messages.isEmpty());
}

void TestGn12Client::refusedConnectionIsReported()
{
    if (runningUnderWine())
        QSKIP("Wine does not report a refused connection to 127.0.0.1 to the socket within the wait");
    // A loopback port nobody listens on.
    quint16 port = 0;
    {
        // Takes a free loopback port, then lets probe go out of scope so nothing listens there any
        // more.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    NetworkUnitClient client;
    client.setAddressText(QStringLiteral("127.0.0.1"));
    client.setPortText(QString::number(port));
    // socketFailed carries the reason alone; the message adds what the failure leaves behind.
    QSignalSpy failed(&client, &NetworkUnitClient::socketFailed);
    QList<UserMessage> messages;
    connect(&client, &NetworkUnitClient::message, &client, [&](const UserMessage &m) { messages.append(m); });
    client.load();
    QVERIFY(failed.wait(WaitMs));
    // In Russian, naming where the unit was looked for.
    const QString reason = QStringLiteral("ГН-12 127.0.0.1:%1: Соединение отклонено (на этом порту ГН-12 не принимает "
                                          "соединения).")
                               .arg(port);
    QCOMPARE(failed.first().first().toString(), reason);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first(),
             infoMessage(reason + QStringLiteral("\nНастройки ГН-12 не загружены."), QStringLiteral("Ошибка ...")));
    // Nothing is left to wait for: the page does not say "УСТ" any longer.
    QCOMPARE(client.state(), State::Idle);
    QCOMPARE(client.stateText(), QStringLiteral("----"));
    QCOMPARE(client.loadButtonCaption(), QStringLiteral("Загрузить конфигурацию ГН-12"));
}

void TestGn12Client::unansweredRequestsEndWithAMessage_data()
{
    QTest::addColumn<int>("silentOn"); // request code the unit leaves unanswered; 0 = empty address
    QTest::addColumn<bool>("storing"); // the request of a store
    // What the client passes with requestTimedOut.
    QTest::addColumn<QString>("text");
    // Follows the timeout text after a newline in the message and says what the timeout left
    // behind.
    QTest::addColumn<QString>("consequence");
    // 0.3 s matches the 300 ms limit set in the test function.
    const QString noAnswer = QStringLiteral("ГН-12 не ответил за 0.3 с. Соединение закрыто.");
    const QString notLoaded = QStringLiteral("Настройки ГН-12 не загружены.");
    QTest::newRow("request 1") << 1 << false << noAnswer << notLoaded;
    QTest::newRow("request 6") << 6 << false << noAnswer << notLoaded;
    // A timeout on 7 means the stations were not confirmed; on 8 they were written and only the
    // routes are unconfirmed.
    QTest::newRow("request 7 of a store")
        << 7 << true << noAnswer
        << QStringLiteral("Конфигурация не сохранена: ГН-12 не подтвердил запись адресов станций.");
    QTest::newRow("request 8 of a store")
        << 8 << true << noAnswer
        << QStringLiteral("Конфигурация сохранена не полностью: адреса станций записаны в ГН-12, запись "
                          "маршрутизации извещений не подтверждена. Загрузите конфигурацию и сохраните её снова.");
    // An empty address never connects, so the time limit runs out before any request.
    QTest::newRow("no address to connect to")
        << 0 << false << QStringLiteral("Нет соединения с ГН-12 за 0.3 с.") << notLoaded;
}

void TestGn12Client::unansweredRequestsEndWithAMessage()
{
    QFETCH(int, silentOn);
    QFETCH(bool, storing);
    QFETCH(QString, text);
    QFETCH(QString, consequence);
    Bench b;
    QVERIFY(b.start());
    QCOMPARE(b.client.replyTimeoutMs(), 15000); // generous for a slow cellular link
    // 300 ms keeps each row short, and the texts above read 0.3 с accordingly.
    b.client.setReplyTimeoutMs(300);
    QSignalSpy timedOut(&b.client, &NetworkUnitClient::requestTimedOut);
    if (silentOn == 0)
        b.client.setAddressText(QString());
    else
        b.unit.injectFault(Fault::Silence, silentOn);
    if (storing) {
        QVERIFY(loadFully(b));
        b.client.store(QStringLiteral("1234"));
    } else {
        b.client.load();
    }
    QVERIFY(timedOut.wait(WaitMs));
    QCOMPARE(timedOut.first().first().toString(), text);
    QCOMPARE(b.messages.size(), 1);
    // The message joins the timeout text and the consequence with a newline under the error title.
    QCOMPARE(b.messages.first(), infoMessage(text + u'\n' + consequence, QStringLiteral("Ошибка ...")));
    QCOMPARE(b.client.state(), State::Idle);
    QCOMPARE(b.client.stateText(), QStringLiteral("----"));
    // waitingForUnit is false: nothing is left pending.
    QVERIFY(!b.client.waitingForUnit());
    QTRY_COMPARE_WITH_TIMEOUT(b.unit.openConnections(), 0, WaitMs);

    // An answered exchange stops the clock: nothing more is reported.
    b.unit.clearFaults();
    // The empty-address row skips this part, because its address is still empty.
    if (silentOn != 0) {
        QVERIFY(loadFully(b));
        // 500 ms is longer than the 300 ms limit, so a timer left running would have fired and
        // added a message.
        QTest::qWait(500);
        QCOMPARE(b.client.state(), State::Loaded);
        QCOMPARE(b.messages.size(), 1);
    }
}

void TestGn12Client::inputRefusedBeforeSending_data()
{
    QTest::addColumn<QString>("action"); // store, params, password
    QTest::addColumn<QString>("cell");   // for row 2, column 3
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("error");

    const QString ok = QStringLiteral("1234");
    // Only the first failing field is named: the first number, 999, although the port is also out
    // of range.
    QTest::newRow("station number above 255")
        << "store"
        << "999.300.0.1:70000" << ok << "40000"
        << QStringLiteral("IP2, Резервный IP-адрес: \"999.300.0.1:70000\": 1-е число адреса (999) больше 255.");
    QTest::newRow("station port above 65535")
        << "store"
        << "10.0.0.1:70000" << ok << "40000"
        << QStringLiteral("IP2, Резервный IP-адрес: \"10.0.0.1:70000\": порт 70000 больше 65535.");
    QTest::newRow("station port 0")
        << "store"
        << "10.0.0.1:0" << ok << "40000"
        << QStringLiteral("IP2, Резервный IP-адрес: \"10.0.0.1:0\": порт 0 недопустим (порт станции 1..65535).");
    // 17 characters, one above the 16 allowed.
    QTest::newRow("store password of 17") << "store"
                                          << "10.0.0.1:5000"
                                          << "0123456789abcdefg"
                                          << "40000" << QStringLiteral("Пароль доступа длиннее 16 символов (17).");
    QTest::newRow("unit port 0") << "params" << QString() << ok << "0"
                                 << QStringLiteral("Порт: \"0\" не является номером порта (1..65535).");
    // The parameter change checks the password length too: 20 characters here.
    QTest::newRow("parameter password of 20") << "params" << QString() << "0123456789abcdefWXYZ"
                                              << "40000" << QStringLiteral("Пароль доступа длиннее 16 символов (20).");
    QTest::newRow("new password of 17") << "password" << QString() << "0123456789abcdefg"
                                        << "40000" << QStringLiteral("Новый пароль доступа длиннее 16 символов (17).");
}

void TestGn12Client::inputRefusedBeforeSending()
{
    QFETCH(QString, action);
    QFETCH(QString, cell);
    QFETCH(QString, password);
    QFETCH(QString, port);
    QFETCH(QString, error);
    Bench b;
    QVERIFY(b.start());
    QVERIFY(loadFully(b));
    // Rows without a cell leave the table as loaded.
    if (!cell.isEmpty())
        b.client.setStationCell(2, 3, cell);
    const Gn12::StationTable before = b.unit.stations();
    if (action == QLatin1String("store")) {
        b.client.store(password);
    } else if (action == QLatin1String("params")) {
        b.client.setPortText(port);
        b.client.changeParameters(password);
    } else {
        // The current password 1234 is right; the row's password is the new one.
        b.client.changePassword(QStringLiteral("1234"), password);
    }
    QCOMPARE(b.messages.size(), 1);
    QCOMPARE(b.messages.first(), infoMessage(error, QStringLiteral("Ошибка ввода...")));
    QCOMPARE(b.client.state(), State::Loaded);
    // The unit's stations are unchanged, so nothing was written.
    QCOMPARE(b.unit.stations(), before);
    // Corrected, the table is stored; nothing of the refused request came first.
    b.client.setStationCell(2, 3, QString());
    QVERIFY(storeGoesThrough(b));
    QCOMPARE(b.unit.requestCodes(), (QList<int>{1, 5, 6, 7, 8}));
}

// One table of fault x message x state for the unit: every exchange that
// ends without its result says what happened and what it leaves behind, and
// the page returns to its start instead of waiting for ever.
void TestGn12Client::faultsEndTheExchange_data()
{
    QTest::addColumn<QString>("action"); // load, store, params, password
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("code");          // the request whose answer fails
    QTest::addColumn<QString>("textStart"); // what happened
    QTest::addColumn<QString>("consequence");
    QTest::addColumn<bool>("stationsTaken"); // the unit holds the page's new stations

    const QString closed = QStringLiteral("ГН-12 закрыл соединение.");
    const QString notLoaded = QStringLiteral("Настройки ГН-12 не загружены.");
    // Used for both failures on request 8, the drop and the silence.
    const QString partial
        = QStringLiteral("Конфигурация сохранена не полностью: адреса станций записаны в ГН-12, запись "
                         "маршрутизации извещений не подтверждена. Загрузите конфигурацию и "
                         "сохраните её снова.");
    // Each truncated reply is one byte short, and the text gives the code and the length received:
    // 26 for reply 1, 78 for reply 5, 37 for reply 6.
    QTest::newRow("reply 1 one byte short")
        << "load" << Fault::Truncated << 1 << QStringLiteral("Ответ ГН-12 не распознан (код 1, длина 26 байт).")
        << notLoaded << false;
    QTest::newRow("reply 5 one byte short")
        << "load" << Fault::Truncated << 5 << QStringLiteral("Ответ ГН-12 не распознан (код 5, длина 78 байт).")
        << notLoaded << false;
    QTest::newRow("reply 6 one byte short")
        << "load" << Fault::Truncated << 6 << QStringLiteral("Ответ ГН-12 не распознан (код 6, длина 37 байт).")
        << notLoaded << false;
    QTest::newRow("dropped during the load") << "load" << Fault::Disconnect << 5 << closed << notLoaded << false;
    QTest::newRow("dropped before the stations were taken")
        << "store" << Fault::Disconnect << 7 << closed
        << QStringLiteral("Конфигурация не сохранена: ГН-12 не подтвердил запись адресов станций.") << false;
    // stationsTaken is true only for failures on 8, after request 7 was confirmed.
    QTest::newRow("dropped between the two store requests")
        << "store" << Fault::Disconnect << 8 << closed << partial << true;
    QTest::newRow("no answer between the two store requests")
        << "store" << Fault::Silence << 8 << QStringLiteral("ГН-12 не ответил за 0.3 с.") << partial << true;
    QTest::newRow("dropped during the parameter change")
        << "params" << Fault::Disconnect << 4 << closed
        << QStringLiteral("Параметры соединения не сохранены: ГН-12 не подтвердил изменение.") << false;
    QTest::newRow("dropped during the password change")
        << "password" << Fault::Disconnect << 3 << closed
        << QStringLiteral("Пароль доступа не изменен: ГН-12 не подтвердил изменение.") << false;
}

void TestGn12Client::faultsEndTheExchange()
{
    QFETCH(QString, action);
    QFETCH(Fault, fault);
    QFETCH(int, code);
    QFETCH(QString, textStart);
    QFETCH(QString, consequence);
    QFETCH(bool, stationsTaken);
    Bench b;
    QVERIFY(b.start());
    // 300 ms, so the silence row ends quickly with a timeout.
    b.client.setReplyTimeoutMs(300);
    QSignalSpy failed(&b.client, &NetworkUnitClient::exchangeFailed);
    // A distinct cell and route 1 set to {4, 4} are edited before the action, so the final checks
    // can see whether the unit took them.
    const QString newCell = QStringLiteral("10.7.7.7:7007");
    if (action == QLatin1String("load")) {
        b.unit.injectFault(fault, code);
        b.client.load();
    } else {
        QVERIFY(loadFully(b));
        b.unit.injectFault(fault, code);
        b.client.setStationCell(1, 1, newCell);
        b.client.setRoute(1, {4, 4});
        if (action == QLatin1String("store"))
            b.client.store(QStringLiteral("1234"));
        else if (action == QLatin1String("params"))
            b.client.changeParameters(QStringLiteral("1234"));
        else
            b.client.changePassword(QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("5678"));
        // While the request is out, the client waits for the unit and offers cancel.
        QVERIFY(b.client.waitingForUnit());
        QVERIFY(b.client.cancelAvailable());
    }
    QVERIFY(failed.wait(WaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 1, WaitMs);
    const UserMessage &m = b.messages.first();
    QCOMPARE(m.title, QStringLiteral("Ошибка ..."));
    // The message starts with what happened and ends with the consequence after a newline.
    QVERIFY2(m.text.startsWith(textStart), qPrintable(m.text));
    QVERIFY2(m.text.endsWith(u'\n' + consequence), qPrintable(m.text));
    // exchangeFailed carries exactly the message text.
    QCOMPARE(failed.first().first().toString(), m.text);
    // Back at the start, nothing more to wait for.
    QCOMPARE(b.client.state(), State::Idle);
    QCOMPARE(b.client.stateText(), QStringLiteral("----"));
    QCOMPARE(b.client.loadButtonCaption(), QStringLiteral("Загрузить конфигурацию ГН-12"));
    QVERIFY(!b.client.changeControlsEnabled());
    QVERIFY(!b.client.waitingForUnit());
    QVERIFY(!b.client.cancelAvailable());
    // True only where the stations write was confirmed before the failure.
    QCOMPARE(formatStationCell(b.unit.stations()[0]) == newCell, stationsTaken);
    if (fault == Fault::Disconnect) // the line dropped as the request arrived
        QCOMPARE(b.unit.routes()[0] == (NotificationRoute{4, 4}), false);
    // A failed load leaves the table empty rather than half filled.
    if (action == QLatin1String("load"))
        QCOMPARE(b.client.stationCell(1, 1), QString());
    QTest::qWait(400); // the time limit, had it been left running
    QCOMPARE(b.messages.size(), 1);
}

void TestGn12Client::failedLoadClearsTheEarlierUnit()
{
    Bench b;
    QVERIFY(b.start());
    Gn12::StationTable stations{};
    stations[0] = {{10, 0, 0, 1}, 5000};
    b.unit.setStations(stations);
    Gn12::UnitParameters p = b.unit.parameters();
    p.gateway = {10, 20, 30, 40};
    b.unit.setParameters(p);
    QVERIFY(loadFully(b));
    QCOMPARE(b.client.stationCell(1, 1), QStringLiteral("10.0.0.1:5000"));
    b.client.close();

    // Another unit, one that cannot be reached: nothing of the first stays.
    if (runningUnderWine())
        QSKIP("Wine does not report a refused connection to 127.0.0.1 to the socket within the wait");
    quint16 deadPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        deadPort = probe.serverPort();
    }
    b.client.setPortText(QString::number(deadPort));
    QSignalSpy failed(&b.client, &NetworkUnitClient::exchangeFailed);
    b.client.load();
    QVERIFY(failed.wait(WaitMs));
    QCOMPARE(b.client.stationCell(1, 1), QString());
    // A fresh client supplies the default gateway text to compare with.
    QCOMPARE(b.client.gatewayText(), NetworkUnitClient().gatewayText());
    // Route 1 is back to a default NotificationRoute.
    QCOMPARE(b.client.route(1), NotificationRoute{});
    QCOMPARE(b.client.addressText(), QStringLiteral("127.0.0.1")); // the target stays
    QCOMPARE(b.client.portText(), QString::number(deadPort));
}

void TestGn12Client::cancelSaysWhatWasLeft()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(loadFully(b));
    // "Отмена" while the unit works on the routes: the stations are taken.
    b.unit.injectFault(Fault::Silence, 8);
    // cancel is called 20 ms after the unit gets request 8, which it never answers, so the
    // exchange is still waiting when the cancel lands.
    connect(&b.unit, &NetworkUnitSimulator::requestReceived, &b.client, [&](int code) {
        if (code == Gn12::WriteRoutes)
            QTimer::singleShot(20, &b.client, [&] { b.client.cancel(); });
    });
    b.client.setStationCell(2, 2, QStringLiteral("10.2.2.2:2002"));
    b.client.store(QStringLiteral("1234"));
    QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 1, WaitMs);
    // The message starts with the cancel notice and goes on with the partial-save consequence.
    QVERIFY(b.messages.first().text.startsWith(QStringLiteral("Обмен с ГН-12 прерван (Отмена).\nКонфигурация сохранена "
                                                              "не полностью")));
    QCOMPARE(b.client.state(), State::Idle);

    // With nothing under way "Отмена" only closes, without a word.
    QVERIFY(loadFully(b));
    // Loaded with no request out: cancel closes without a message.
    b.client.cancel();
    QCOMPARE(b.client.state(), State::Idle);
    QTest::qWait(50);
    QCOMPARE(b.messages.size(), 1);
}

void TestGn12Client::newPasswordTypedTwice()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(loadFully(b));
    // The repeat differs, so the change is refused locally with an input error.
    b.client.changePassword(QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("5687"));
    QCOMPARE(b.messages.size(), 1);
    QCOMPARE(b.messages.first(), infoMessage(QStringLiteral("Новый пароль и его повтор не совпадают. Пароль доступа "
                                                            "не изменен."),
                                             QStringLiteral("Ошибка ввода...")));
    QCOMPARE(b.client.state(), State::Loaded);

    // Typed alike, the change is made; the line keeps the order, so its
    // request is the only one after the load.
    b.client.changePassword(QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("5678"));
    QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 2, WaitMs);
    QCOMPARE(b.messages.last().text, QStringLiteral("Пароль доступа изменен."));
    QCOMPARE(b.unit.passwordField(), Gn12::passwordField(QStringLiteral("5678")));
    // Request 3 comes right after the load, so the refused attempt sent nothing.
    QCOMPARE(b.unit.requestCodes(), (QList<int>{1, 5, 6, 3}));
}

void TestGn12Client::malformedStationCellsAreRefused_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("error"); // empty: stored
    const auto malformed = [](const QString &cell) {
        return QStringLiteral("IP3, Основной IP-адрес: \"%1\" не является адресом станции вида A.B.C.D:PORT.")
            .arg(cell);
    };
    // Each of these is refused with the same text, which names the cell and quotes it as typed.
    for (const char *cell :
         {"10,0,0,3:5002", "10.0.0.3", "10.0.0:5000", "10.0.0.3:", "abc", ":5000", "10.0.0.3:50 00", "1.2.3.4.5:6"})
        QTest::newRow(cell) << QString::fromLatin1(cell) << malformed(QString::fromLatin1(cell));
    QTest::newRow("empty: not used") << QString() << QString();
    QTest::newRow("blanks only: not used") << QStringLiteral("   ") << QString();
    // Surrounding blanks are trimmed and the address is stored.
    QTest::newRow("surrounding blanks") << QStringLiteral(" 10.0.0.3:5002 ") << QString();
}

void TestGn12Client::malformedStationCellsAreRefused()
{
    QFETCH(QString, cell);
    QFETCH(QString, error);
    Bench b;
    QVERIFY(b.start());
    QVERIFY(loadFully(b));
    // Cell (3, 1) is index 6 in the stored table.
    b.client.setStationCell(3, 1, cell);
    b.client.store(QStringLiteral("1234"));
    if (error.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(b.messages.size(), 1, WaitMs);
        QCOMPARE(b.messages.first().text, QStringLiteral("Конфигурация сохранена."));
        QCOMPARE(formatStationCell(b.unit.stations()[6]),
                 cell.trimmed().isEmpty() ? QStringLiteral("0.0.0.0:0") : cell.trimmed());
        return;
    }
    QCOMPARE(b.messages.size(), 1);
    QCOMPARE(b.messages.first(), infoMessage(error, QStringLiteral("Ошибка ввода...")));
    QCOMPARE(b.client.state(), State::Loaded);
    // Corrected, the table is stored; nothing of the refused store came first.
    b.client.setStationCell(3, 1, QString());
    QVERIFY(storeGoesThrough(b));
    QCOMPARE(b.unit.requestCodes(), (QList<int>{1, 5, 6, 7, 8}));
}

void TestGn12Client::socketErrorTexts_data()
{
    QTest::addColumn<QAbstractSocket::SocketError>("error");
    QTest::addColumn<QString>("text");
    QTest::newRow("refused") << QAbstractSocket::ConnectionRefusedError
                             << "Соединение отклонено (на этом порту ГН-12 не принимает соединения)";
    QTest::newRow("host not found") << QAbstractSocket::HostNotFoundError << "Узел не найден";
    QTest::newRow("timeout") << QAbstractSocket::SocketTimeoutError << "Истекло время ожидания соединения";
    QTest::newRow("network") << QAbstractSocket::NetworkError << "Сеть недоступна или соединение разорвано";
    // For an unknown error the toolkit's text is appended in parentheses.
    QTest::newRow("unknown, with the toolkit's text")
        << QAbstractSocket::UnknownSocketError << "Ошибка сети (Unknown error)";
}

void TestGn12Client::socketErrorTexts()
{
    QFETCH(QAbstractSocket::SocketError, error);
    QFETCH(QString, text);
    // The second argument is the toolkit's error string, which shows up in the unknown-error row.
    QCOMPARE(socketErrorText(error, QStringLiteral("Unknown error")), text);
    // socketFailure puts the unit name and address in front of the reason and ends with a full
    // stop.
    QCOMPARE(NetworkUnitTexts::socketFailure(QStringLiteral("10.0.0.5:40000"), socketErrorText(error)),
             QStringLiteral("ГН-12 10.0.0.5:40000: %1.").arg(socketErrorText(error)));
}

QTEST_GUILESS_MAIN(TestGn12Client)
#include "tst_gn12_client.moc"
