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

class NetworkUnitSimulator : public QObject {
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
    QString errorString() const { return m_server.errorString(); }

    // The unit's own state.
    Gn12::UnitParameters parameters() const { return m_parameters; }
    void setParameters(const Gn12::UnitParameters &p) { m_parameters = p; }
    Gn12::StationTable stations() const { return m_stations; }
    void setStations(const Gn12::StationTable &t) { m_stations = t; }
    Gn12::RouteTable routes() const { return m_routes; }
    void setRoutes(const Gn12::RouteTable &t) { m_routes = t; }
    Gn12::PasswordField passwordField() const { return m_password; }
    void setPassword(const QString &password) { m_password = Gn12::passwordField(password); }
    void setReplyStatus(quint8 status) { m_status = status; }

    // The next `times` replies to requestCode (0: to any request) misbehave.
    void injectFault(Fault fault, int requestCode = 0, int times = 1);
    void clearFaults() { m_faults.clear(); }

    // Every well-formed request received, in order.
    const QList<QByteArray> &requests() const { return m_requests; }
    // Codes of those requests (taken from offset 20, or 19 for codes 3 and 4).
    QList<int> requestCodes() const;
    int connectionCount() const { return m_connectionCount; }
    int openConnections() const { return int(m_buffers.size()); }

    // The request code of a frame as the unit reads it (by its length).
    static int requestCodeOf(const QByteArray &frame);

signals:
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

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    Gn12::UnitParameters m_parameters;
    Gn12::StationTable m_stations;
    Gn12::RouteTable m_routes;
    Gn12::PasswordField m_password;
    quint8 m_status = 0x07;
    QList<FaultPlan> m_faults;
    QList<QByteArray> m_requests;
    int m_connectionCount = 0;
};
