#pragma once

// The ГН-12 page's TCP client: loads the unit's Ethernet parameters, station
// table and routing, stores them back and changes the unit's parameters and
// access password. Event driven on the thread that owns it (no worker, no
// retry). A connection attempt or a request left unanswered for the time
// limit (15 s, generous for a slow cellular link) ends with a message and
// the page back at its start, so a silent unit never leaves it "УСТ" or
// waiting for good. A refused or failed connection, the unit closing the
// connection and a reply that does not decode do the same at once. Every
// such message says what the interrupted exchange leaves behind: a failed
// load clears what an earlier unit had filled in, and a store cut between
// its two requests says that the stations were taken and the routes not.
//
// A store is one exchange of two requests (stations, then routes): leaving
// the page while it runs lets it finish (the unit's answer closes the
// connection anyway) rather than cut it between the two.
//
// The page's texts, enabled controls and messages are data here; a window
// shows them and calls the actions.

#include "common/user_message.h"
#include "ipunit/network_unit_protocol.h"
#include "ipunit/reply_assembler.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <array>

class NetworkUnitClient : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Idle,       // start, close, disconnection, leaving the page while loaded
        Connecting, // load button pressed
        Loading,    // connected, replies 1, 5, 6 chaining
        Loaded,     // reply 6 accepted
        Storing,    // request 7 sent
    };
    Q_ENUM(State)

    explicit NetworkUnitClient(QObject *parent = nullptr);

    // --- the page as data ---
    State state() const { return state_; }
    QString stateText() const { return stateText_; }
    QString loadButtonCaption() const { return loadCaption_; }
    // The load button stores once the unit's settings are loaded.
    bool loadButtonStores() const { return state_ == State::Loaded || state_ == State::Storing; }
    // "Изменить пар-ры соединения", "Изменить пароль доступа", the routing
    // group, "Маска:" and "Шлюз:" share one enabled state; "IP-адрес:" and
    // "Порт:" stay editable throughout.
    bool changeControlsEnabled() const { return loadButtonStores(); }

    QString addressText() const { return address_; }
    QString maskText() const { return mask_; }
    QString gatewayText() const { return gateway_; }
    QString portText() const { return port_; }
    void setAddressText(const QString &text) { address_ = text; }
    void setMaskText(const QString &text) { mask_ = text; }
    void setGatewayText(const QString &text) { gateway_ = text; }
    void setPortText(const QString &text) { port_ = text; }

    // Station table cells, row 1..4 (" IP1".." IP4"), column 1..3; free text.
    QString stationCell(int row, int column) const;
    void setStationCell(int row, int column, const QString &text);
    // Routing of notification kind 1..31.
    NotificationRoute route(int kind) const { return routes_[size_t(kind - 1)]; }
    void setRoute(int kind, const NotificationRoute &route) { routes_[size_t(kind - 1)] = route; }

    static constexpr int DefaultReplyTimeoutMs = 15000;
    // How long a connection attempt or a request may stay unanswered.
    int replyTimeoutMs() const { return replyTimeoutMs_; }
    void setReplyTimeoutMs(int ms) { replyTimeoutMs_ = ms; }

    // Kept for the whole run, across connections.
    quint8 sequenceNumber() const { return sequence_; }
    void setSequenceNumber(quint8 sequence) { sequence_ = sequence; }

    // A request or the connection attempt is waiting for the unit; the page
    // says so (waitingText()) and keeps "Отмена" available.
    bool waitingForUnit() const { return pending_ != Pending::None; }
    QString waitingText() const;
    // "Отмена" is available whenever a connection is made or being made.
    bool cancelAvailable() const { return state_ != State::Idle; }

    // --- actions ---
    // Load button in the load role: drops any connection and connects to
    // "IP-адрес:" at "Порт:"; request 1 follows on connection.
    void load();
    // Load button in the store role, after "Введите пароль доступа:"; an empty
    // password does nothing. A password longer than 16 bytes or a station
    // cell whose numbers do not fit is refused with a message; nothing is sent.
    // Ignored while a store runs.
    void store(const QString &password);
    // "Изменить пар-ры соединения" after the password prompt.
    void changeParameters(const QString &password);
    // "Изменить пароль доступа" after both prompts; an empty answer sends zeros.
    void changePassword(const QString &current, const QString &replacement);
    // The same with the new password typed twice: entries that differ are
    // refused with a message and nothing is sent.
    void changePassword(const QString &current, const QString &replacement, const QString &repeated);
    // Ends the connection and returns the page to its start.
    void close();
    // "Отмена": close(); a store or a change cut short says what it leaves
    // behind (a store between its two requests is stored only in part), a
    // load cut short clears what it had filled in.
    void cancel();
    // The window's visible page changed: loaded settings are closed and the
    // page reset; a load still in progress goes on, and so does a store
    // (its end closes the connection).
    void visiblePageChanged();

Q_SIGNALS:
    // A message box for the window: the unit's answers, input and socket errors.
    void message(const UserMessage &message);
    // Something the page shows changed (state, caption, fields, tables).
    void pageUpdated();
    // A reply passed every acceptance test; code is its reply code.
    void replyAccepted(int code);
    // A reply was dropped silently (bad checksum, foreign sequence number...).
    void replyDropped(Gn12::ReplyCheck reason);
    // The socket reported an error (connection refused, ...).
    void socketFailed(const QString &errorText);
    // The connection attempt or a request got no answer within the time
    // limit; the page is back at its start.
    void requestTimedOut(const QString &text);
    // An exchange ended without its result (socket error, the unit closing
    // the connection, no answer, an undecodable reply, a cancel): the text
    // of the message shown, naming what was left undone.
    void exchangeFailed(const QString &text);
    // The exchange ended with the unit's answer: stored, changed, or refused.
    void exchangeEnded(bool succeeded, const QString &text);

private:
    // What the client waits for, so a failure can say what it interrupted.
    enum class Pending {
        None,
        Connection,    // load pressed, the connection not yet made
        Load,          // requests 1, 5, 6
        StoreStations, // request 7 sent
        StoreRoutes,   // reply 7 taken: the unit holds the new stations
        Parameters,    // request 4 sent
        Password,      // request 3 sent
    };

    void onConnected();
    void onDisconnected();
    void onReadyRead();
    void onSocketError(QAbstractSocket::SocketError error);
    void onReplyTimeout();
    // An input error found before anything is sent.
    void refuseInput(const QString &text);
    void handleReply(const QByteArray &frame);
    // Ends the exchange with a message: what happened, then what it leaves.
    void fail(const QString &what);
    QString interruptedConsequence() const;
    void finishWithAnswer(bool succeeded, const UserMessage &message, bool closeAfter);
    // The fields a load fills, back to the page's start.
    void clearUnitData();
    QString targetText() const;
    void send(const QByteArray &frame);
    void resetPage();
    void setState(State state, const QString &text);
    Gn12::StationTable stationsForSending() const;
    Gn12::RouteTable routesForSending() const;

    QTcpSocket *socket_;
    QTimer replyTimer_;
    int replyTimeoutMs_ = DefaultReplyTimeoutMs;
    ReplyAssembler assembler_;
    State state_ = State::Idle;
    QString stateText_;
    QString loadCaption_;
    QString address_;
    QString mask_;
    QString gateway_;
    QString port_;
    std::array<QString, Gn12::StationEntryCount> stations_;
    Gn12::RouteTable routes_;
    quint8 sequence_ = 0;
    Gn12::PasswordField rememberedPassword_;
    Pending pending_ = Pending::None;
    QString target_; // "host:port" of the connection being made or made
};
