#pragma once

// A ГН-12 network signalling unit on 127.0.0.1: it keeps its Ethernet
// parameters, the 4 x 3 station table, the routing of the 31 notification
// kinds and its access password, answers the configurator's requests, and can
// be told to misbehave (bad checksum, foreign sequence number, split replies,
// silence, disconnection...).

#include "ipunit/network_unit_protocol.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

class NetworkUnitSimulator : public QObject
{
    Q_OBJECT
public:
    enum class Fault {
        None,
        BadChecksum,             // the reply's checksum is broken
        ForeignSequence,         // the reply answers another sequence number
        BadStatus,               // status byte without its low three bits
        BadChecksumThenGood,     // a broken copy, then the reply, in one write
        ForeignSequenceThenGood, // a stale copy, then the reply, in one write
        GarbageBefore,           // noise bytes, then the reply, in one write
        Split,                   // the reply in two writes some milliseconds apart
        Silence,                 // no reply at all
        Disconnect,              // the connection is closed as the request arrives, nothing of it taken
        Truncated,               // a well-formed reply one data byte short
    };
    Q_ENUM(Fault)

    explicit NetworkUnitSimulator(QObject *parent = nullptr);
    ~NetworkUnitSimulator() override;

    // Listens on 127.0.0.1 (port 0: any free port). False when it can't.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QString errorString() const { return server_.errorString(); }

    // The unit's own state.
    Gn12::UnitParameters parameters() const { return parameters_; }
    void setParameters(const Gn12::UnitParameters &p) { parameters_ = p; }
    Gn12::StationTable stations() const { return stations_; }
    void setStations(const Gn12::StationTable &t) { stations_ = t; }
    Gn12::RouteTable routes() const { return routes_; }
    void setRoutes(const Gn12::RouteTable &t) { routes_ = t; }
    Gn12::PasswordField passwordField() const { return password_; }
    void setPassword(const QString &password) { password_ = Gn12::passwordField(password); }
    void setReplyStatus(quint8 status) { status_ = status; }

    // The next `times` replies to requestCode (0: to any request) misbehave.
    void injectFault(Fault fault, int requestCode = 0, int times = 1);
    void clearFaults() { faults_.clear(); }

    // Every well-formed request received, in order.
    const QList<QByteArray> &requests() const { return requests_; }
    // Codes of those requests (taken from offset 20, or 19 for codes 3 and 4).
    QList<int> requestCodes() const;
    int connectionCount() const { return connectionCount_; }
    int openConnections() const { return int(buffers_.size()); }

    // The request code of a frame as the unit reads it (by its length).
    static int requestCodeOf(const QByteArray &frame);

Q_SIGNALS:
    void requestReceived(int code);
    void clientDisconnected();

private:
    struct FaultPlan {
        Fault fault;
        int requestCode;
        int remaining;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void handleRequest(QTcpSocket *socket, const QByteArray &frame);
    QByteArray answer(int code, const QByteArray &frame);
    Fault takeFault(int code);
    void sendReply(QTcpSocket *socket, const QByteArray &reply, Fault fault);

    QTcpServer server_;
    QHash<QTcpSocket *, QByteArray> buffers_;
    Gn12::UnitParameters parameters_;
    Gn12::StationTable stations_;
    Gn12::RouteTable routes_;
    Gn12::PasswordField password_;
    quint8 status_ = 0x07;
    QList<FaultPlan> faults_;
    QList<QByteArray> requests_;
    int connectionCount_ = 0;
};
