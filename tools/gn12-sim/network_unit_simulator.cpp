/*
 * Plays the network unit's side of the protocol on a local TCP server. Each connection gets a byte
 * buffer in buffers_. onReadyRead cuts checksummed request frames out of that buffer, and
 * handleRequest records each one, takes at most one queued fault for it, builds the answer from
 * the unit's parameters, station table, routes and password, then writes it through sendReply.
 * Write and change requests update that state as soon as their length and password checks pass.
 * Faults queue up with injectFault and are spent in order by takeFault, one per request, before
 * the answer is built.
 */
#include "network_unit_simulator.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Smallest length byte the parser accepts. With the two leading bytes added, a frame then always
// reaches offset 20, where requestCodeOf and answer read.
constexpr int MinRequestLength = 21;
// Pause between the two writes of a Split reply.
constexpr int SplitDelayMs = 40;

// The checksum covers the l - 1 bytes from offset 1 and sits little-endian right after them. For
// example, with l = 21 the frame is 23 bytes: bytes 1..20 are summed, the low byte is at 21 and
// the high byte at 22. The caller must already hold l + 2 bytes.
bool hasValidRequestChecksum(const QByteArray &frame)
{
    const int l = quint8(frame.at(1));
    const quint16 sum = Gn12::checksum(frame.constData() + 1, l - 1);
    return quint8(frame.at(l)) == (sum & 0xFF) && quint8(frame.at(l + 1)) == (sum >> 8);
}

// Returns four consecutive bytes in wire order. The frame must reach offset + 3.
std::array<quint8, 4> addressAt(const QByteArray &frame, int offset)
{
    return {quint8(frame.at(offset)), quint8(frame.at(offset + 1)), quint8(frame.at(offset + 2)),
            quint8(frame.at(offset + 3))};
}

} // namespace

// The password starts as passwordField("1234"). The routes cycle with the kind number: kind 6 gets
// {6 % 4 + 1, (6 / 4) % 4 + 1} = {3, 2}.
NetworkUnitSimulator::NetworkUnitSimulator(QObject *parent)
    : QObject(parent)
    , password_(Gn12::passwordField(QStringLiteral("1234")))
{
    // The unit reports the loopback address and, once listening, its real
    // port, so that a load fills the page with a target that reaches it again.
    parameters_.address = {127, 0, 0, 1};
    parameters_.mask = {255, 0, 0, 0};
    parameters_.gateway = {127, 0, 0, 1};
    parameters_.port = Gn12::DefaultPort;
    // A station on every channel's main address, reserves empty.
    for (int row = 0; row < StationChannelCount; ++row)
        stations_[size_t(row * StationAddressCount)] = {{10, 0, 0, quint8(row + 1)}, quint16(5000 + row)};
    // Every kind to a channel and priority of its own pattern.
    for (int k = 0; k < NotificationKindCount; ++k)
        routes_[size_t(k)] = {k % 4 + 1, (k / 4) % 4 + 1};
    connect(&server_, &QTcpServer::newConnection, this, &NetworkUnitSimulator::onNewConnection);
}

// Each socket is unhooked from this object before abort. Otherwise a disconnected signal raised by
// abort would run the lambda that edits buffers_ and emits clientDisconnected while the simulator
// is being destroyed.
NetworkUnitSimulator::~NetworkUnitSimulator()
{
    for (QTcpSocket *socket : buffers_.keys()) {
        socket->disconnect(this);
        socket->abort();
    }
}

// On failure the parameters keep their previous port, and errorString explains why.
bool NetworkUnitSimulator::listen(quint16 port)
{
    if (!server_.listen(QHostAddress(QHostAddress::LocalHost), port))
        return false;
    // Stores the port actually bound, so that with port 0 a ReadParameters reply carries the real
    // port.
    parameters_.port = server_.serverPort();
    return true;
}

quint16 NetworkUnitSimulator::port() const
{
    return server_.serverPort();
}

// Plans are kept in insertion order, and takeFault uses the first one that matches. An earlier
// plan for any request (code 0) therefore shadows later ones until it runs out.
void NetworkUnitSimulator::injectFault(Fault fault, int requestCode, int times)
{
    faults_.append({fault, requestCode, times});
}

QList<int> NetworkUnitSimulator::requestCodes() const
{
    QList<int> codes;
    for (const QByteArray &r : requests_)
        codes.append(requestCodeOf(r));
    return codes;
}

// Precondition: the frame holds at least 21 bytes, which onReadyRead guarantees. The length byte
// alone picks the offset of the code.
int NetworkUnitSimulator::requestCodeOf(const QByteArray &frame)
{
    switch (quint8(frame.at(1))) {
    case Gn12::parametersRequestLength:
    case Gn12::passwordRequestLength:
        return quint8(frame.at(19));
    default:
        return quint8(frame.at(20));
    }
}

void NetworkUnitSimulator::onNewConnection()
{
    // Drains every pending connection. connectionCount_ counts all connections ever accepted,
    // while openConnections counts live buffers.
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        ++connectionCount_;
        buffers_.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Once the buffer entry is gone, onReadyRead ignores the socket. deleteLater is used
            // because this runs inside the socket's own signal.
            buffers_.remove(socket);
            socket->deleteLater();
            Q_EMIT clientDisconnected();
        });
    }
}

void NetworkUnitSimulator::onReadyRead(QTcpSocket *socket)
{
    auto it = buffers_.find(socket);
    if (it == buffers_.end())
        return;
    it->append(socket->readAll());
    // Cut requests by their length byte; anything that can't start one is skipped.
    for (;;) {
        // The reference is taken again on each pass, because handleRequest can close the socket,
        // and the disconnected lambda may then remove this entry.
        QByteArray &buffer = buffers_[socket];
        const qsizetype start = buffer.indexOf(char(Gn12::RequestStart));
        if (start < 0) {
            buffer.clear();
            return;
        }
        // Bytes before the start byte can't belong to a request and are dropped.
        buffer.remove(0, start);
        if (buffer.size() < 2)
            return;
        const int l = quint8(buffer.at(1));
        if (l < MinRequestLength) {
            // A start byte with a too-small length is dropped alone, so a real request starting a
            // few bytes later is still found.
            buffer.remove(0, 1);
            continue;
        }
        // The frame is incomplete; the next readyRead appends the rest.
        if (buffer.size() < l + 2)
            return;
        const QByteArray frame = buffer.left(l + 2);
        if (!hasValidRequestChecksum(frame)) {
            // A failed checksum also drops only the start byte, for the same resynchronisation.
            buffer.remove(0, 1);
            continue;
        }
        buffer.remove(0, l + 2);
        handleRequest(socket, frame);
        // Stops once the request has closed the connection; otherwise the next pass would use a
        // dead socket.
        if (!buffers_.contains(socket) || socket->state() != QAbstractSocket::ConnectedState)
            return;
    }
}

void NetworkUnitSimulator::handleRequest(QTcpSocket *socket, const QByteArray &frame)
{
    // The frame is recorded and signalled before any fault. A request met by Disconnect therefore
    // still shows in requests() and requestCodes().
    requests_.append(frame);
    const int code = requestCodeOf(frame);
    Q_EMIT requestReceived(code);
    // A fault is spent here even when answer later returns nothing, for example on a wrong length.
    const Fault fault = takeFault(code);
    if (fault == Fault::Disconnect) {
        // The line drops as the request arrives: the unit takes nothing of it.
        socket->disconnectFromHost();
        return;
    }
    const QByteArray reply = answer(code, frame);
    if (reply.isEmpty())
        return;
    sendReply(socket, reply, fault);
}

QByteArray NetworkUnitSimulator::answer(int code, const QByteArray &frame)
{
    const quint8 sequence = quint8(frame.at(2));
    const int l = quint8(frame.at(1));
    const QByteArray password = frame.mid(Gn12::PasswordOffset, Gn12::PasswordFieldSize);
    // Requests 3 and 4 lose the last password byte to their code.
    const QByteArray shortPassword = frame.mid(Gn12::PasswordOffset, Gn12::PasswordFieldSize - 1);
    // Built before the switch so that each write or change request refused on its password answers
    // with the same sequence and the current status_.
    const QByteArray denied = Gn12::buildReply(sequence, status_, Gn12::AccessDeniedReply);

    switch (code) {
    case Gn12::ReadParameters: {
        // A read request of the wrong length gets no reply at all, as happens for unknown codes.
        if (l != Gn12::simpleRequestLength)
            return {};
        // Six zero bytes come first, then the address, mask and gateway, then the port low byte
        // first: 20 data bytes in all.
        QByteArray data(6, '\0');
        for (quint8 b : parameters_.address)
            data.append(char(b));
        for (quint8 b : parameters_.mask)
            data.append(char(b));
        for (quint8 b : parameters_.gateway)
            data.append(char(b));
        data.append(char(parameters_.port & 0xFF));
        data.append(char(parameters_.port >> 8));
        return Gn12::buildReply(sequence, status_, quint8(code), data);
    }
    case Gn12::ReadStations: {
        if (l != Gn12::simpleRequestLength)
            return {};
        QByteArray data;
        // Sends every entry, reserves included, in table order.
        for (const IpEndpoint &e : stations_)
            data.append(encodeEndpoint(e));
        return Gn12::buildReply(sequence, status_, quint8(code), data);
    }
    case Gn12::ReadRoutes: {
        if (l != Gn12::simpleRequestLength)
            return {};
        QByteArray data;
        for (const NotificationRoute &r : routes_)
            data.append(char(r.toByte()));
        return Gn12::buildReply(sequence, status_, quint8(code), data);
    }
    case Gn12::WriteStations:
        if (l != Gn12::stationsRequestLength)
            return {};
        if (password != password_)
            return denied;
        // The stations are taken as soon as they are acknowledged.
        for (int i = 0; i < Gn12::StationEntryCount; ++i)
            stations_[size_t(i)] = decodeEndpoint(frame.constData() + 21 + i * 6);
        return Gn12::buildReply(sequence, status_, quint8(code));
    case Gn12::WriteRoutes:
        if (l != Gn12::routesRequestLength)
            return {};
        if (password != password_)
            return denied;
        for (int k = 0; k < NotificationKindCount; ++k)
            routes_[size_t(k)] = NotificationRoute::fromByte(quint8(frame.at(21 + k)));
        return Gn12::buildReply(sequence, status_, quint8(code));
    case Gn12::ChangeParameters:
        if (l != Gn12::parametersRequestLength)
            return {};
        if (shortPassword != password_.left(Gn12::PasswordFieldSize - 1))
            return denied;
        // This request lays the port out before the mask, unlike the read reply. Bytes 0x50, 0xC3
        // at 24..25 give port 50000.
        parameters_.address = addressAt(frame, 20);
        parameters_.port = quint16(quint8(frame.at(24)) | (quint8(frame.at(25)) << 8));
        parameters_.mask = addressAt(frame, 26);
        parameters_.gateway = addressAt(frame, 30);
        return Gn12::buildReply(sequence, status_, quint8(code));
    case Gn12::ChangePassword:
        if (l != Gn12::passwordRequestLength)
            return {};
        if (shortPassword != password_.left(Gn12::PasswordFieldSize - 1))
            return denied;
        // The whole new field is taken from offset 20, and from then on it guards every write and
        // change request.
        password_ = frame.mid(20, Gn12::PasswordFieldSize);
        return Gn12::buildReply(sequence, status_, quint8(code));
    default:
        return {};
    }
}

NetworkUnitSimulator::Fault NetworkUnitSimulator::takeFault(int code)
{
    // A plan with requestCode 0 matches any code. Only the first matching plan is used per
    // request.
    for (qsizetype i = 0; i < faults_.size(); ++i) {
        FaultPlan &plan = faults_[i];
        if (plan.requestCode != 0 && plan.requestCode != code)
            continue;
        const Fault fault = plan.fault;
        // A plan created with times of 0 or less still fires once before it is removed.
        if (--plan.remaining <= 0)
            faults_.removeAt(i);
        return fault;
    }
    return Fault::None;
}

void NetworkUnitSimulator::sendReply(QTcpSocket *socket, const QByteArray &reply, Fault fault)
{
    // Flips bits in the last byte, the checksum's high byte, and leaves the rest intact.
    auto brokenChecksum = [](QByteArray r) {
        r[r.size() - 1] = char(quint8(r.at(r.size() - 1)) ^ 0x5A);
        return r;
    };
    auto foreignSequence = [](const QByteArray &r) {
        const int l = quint8(r.at(1));
        // Rebuilds the reply with its own status, code and data but sequence + 1, so the checksum
        // stays valid. Data spans offsets 5..l-1.
        return Gn12::buildReply(quint8(r.at(2) + 1), quint8(r.at(3)), quint8(r.at(4)), r.mid(5, l - 5));
    };
    switch (fault) {
    case Fault::None:
        socket->write(reply);
        break;
    case Fault::BadChecksum:
        socket->write(brokenChecksum(reply));
        break;
    case Fault::ForeignSequence:
        socket->write(foreignSequence(reply));
        break;
    case Fault::BadStatus: {
        const int l = quint8(reply.at(1));
        socket->write(Gn12::buildReply(quint8(reply.at(2)), 0xF0, quint8(reply.at(4)), reply.mid(5, l - 5)));
        break;
    }
    case Fault::BadChecksumThenGood:
        // Both copies go out in a single write, so the client receives them back to back in one
        // stream.
        socket->write(brokenChecksum(reply) + reply);
        break;
    case Fault::ForeignSequenceThenGood:
        socket->write(foreignSequence(reply) + reply);
        break;
    case Fault::GarbageBefore:
        // Includes start bytes whose length bytes can't begin a reply.
        socket->write(QByteArray::fromHex("00ff5703a55701") + reply);
        break;
    case Fault::Split: {
        // A 23-byte reply goes out as 11 bytes now and 12 later. flush pushes the first part onto
        // the wire before the timer starts.
        const qsizetype half = reply.size() / 2;
        socket->write(reply.left(half));
        socket->flush();
        // The socket may be deleted through deleteLater before the timer fires. The guard then
        // reads null, and the timer's context object drops the call if the simulator itself goes
        // first.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(SplitDelayMs, this, [guard, rest = reply.mid(half)] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState)
                guard->write(rest);
        });
        break;
    }
    case Fault::Silence:
        break;
    case Fault::Disconnect:
        socket->disconnectFromHost();
        break;
    case Fault::Truncated: {
        const int l = quint8(reply.at(1));
        socket->write(Gn12::buildReply(quint8(reply.at(2)), quint8(reply.at(3)), quint8(reply.at(4)),
                                       reply.mid(5, qMax(0, l - 6))));
        break;
    }
    }
}
