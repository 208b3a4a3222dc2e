#include "ipunit/network_unit_client.h"

#include "ipunit/network_unit_texts.h"
#include "ipunit/socket_error_text.h"

namespace {

// The unit leaves the factory on this network.
const char *const FactoryAddress = "192.168.1.100";
const char *const FactoryGateway = "192.168.1.1";
const char *const DefaultMask = "255.255.255.0";

// Read in slices so that one flood of bytes never makes one long scan.
constexpr qint64 ReadSlice = 4096;

UserMessage unitMessage(const QString &text)
{
    return infoMessage(text, NetworkUnitTexts::messageTitle());
}

} // namespace

NetworkUnitClient::NetworkUnitClient(QObject *parent)
    : QObject(parent)
    , m_socket(new QTcpSocket(this))
    , m_stateText(NetworkUnitTexts::stateNeverConnected())
    , m_loadCaption(NetworkUnitTexts::loadFirstCaption())
    , m_address(QString::fromLatin1(FactoryAddress))
    , m_mask(QString::fromLatin1(DefaultMask))
    , m_gateway(QString::fromLatin1(FactoryGateway))
    , m_port(QString::number(Gn12::DefaultPort))
    , m_rememberedPassword(Gn12::PasswordFieldSize, '\0')
{
    connect(m_socket, &QTcpSocket::connected, this, &NetworkUnitClient::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &NetworkUnitClient::onDisconnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &NetworkUnitClient::onReadyRead);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &NetworkUnitClient::onSocketError);
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &NetworkUnitClient::onReplyTimeout);
}

void NetworkUnitClient::refuseInput(const QString &text)
{
    emit message(infoMessage(text, NetworkUnitTexts::inputErrorTitle()));
}

QString NetworkUnitClient::stationCell(int row, int column) const
{
    return m_stations[size_t((row - 1) * StationAddressCount + (column - 1))];
}

void NetworkUnitClient::setStationCell(int row, int column, const QString &text)
{
    m_stations[size_t((row - 1) * StationAddressCount + (column - 1))] = text;
}

void NetworkUnitClient::load()
{
    // A connection already made is closed as the installer's close would.
    if (m_state == State::Loading || m_state == State::Loaded || m_state == State::Storing)
        close();
    else
        m_socket->abort();
    m_assembler.clear();

    if (!m_address.isEmpty()) {
        QString error;
        const auto port = parseUnitPortText(m_port, NetworkUnitTexts::portCaption(), &error);
        if (!port) {
            refuseInput(error);
            return;
        }
        // What an earlier unit filled in is not this unit's: a load that
        // fails leaves the fields empty rather than showing stale settings.
        clearUnitData();
        m_target = (m_address.contains(QLatin1Char(':')) ? QLatin1Char('[') + m_address + QLatin1Char(']') : m_address)
            + QLatin1Char(':') + QString::number(*port);
        m_pending = Pending::Connection;
        setState(State::Connecting, NetworkUnitTexts::stateConnecting());
        m_replyTimer.start(m_replyTimeoutMs);
        m_socket->connectToHost(m_address, *port);
        return;
    }
    // Nothing to connect to; the page still says it is connecting, until the
    // time limit brings it back with a message.
    m_target.clear();
    m_pending = Pending::Connection;
    setState(State::Connecting, NetworkUnitTexts::stateConnecting());
    m_replyTimer.start(m_replyTimeoutMs);
}

void NetworkUnitClient::store(const QString &password)
{
    if (m_state != State::Loaded || password.isEmpty())
        return;
    QString error;
    const auto field = Gn12::checkedPasswordField(password, NetworkUnitTexts::currentPasswordField(), &error);
    if (!field) {
        refuseInput(error);
        return;
    }
    // Every cell is read before anything is sent.
    for (int row = 1; row <= StationChannelCount; ++row) {
        for (int column = 1; column <= StationAddressCount; ++column) {
            const QString text = stationCell(row, column).trimmed();
            if (text.isEmpty())
                continue; // not used: sent as zeros
            QString error;
            if (!parseStationCell(text, &error)) {
                refuseInput(NetworkUnitTexts::stationCellRefused(stationRowTitles().at(row - 1),
                                                                 stationColumnTitles().at(column - 1), error));
                return;
            }
        }
    }
    m_rememberedPassword = *field;
    m_pending = Pending::StoreStations;
    setState(State::Storing, m_stateText);
    send(Gn12::buildStationsRequest(m_sequence, m_rememberedPassword, stationsForSending()));
}

void NetworkUnitClient::changeParameters(const QString &password)
{
    if (m_state != State::Loaded || password.isEmpty())
        return;
    QString error;
    const auto passwordBytes = Gn12::checkedPasswordField(password, NetworkUnitTexts::currentPasswordField(), &error);
    if (!passwordBytes) {
        refuseInput(error);
        return;
    }
    Gn12::UnitParameters parameters;
    const struct {
        const QString &text;
        QString caption;
        std::array<quint8, 4> &target;
    } fields[] = {
        {m_address, NetworkUnitTexts::addressCaption(), parameters.address},
        {m_mask, NetworkUnitTexts::maskCaption(), parameters.mask},
        {m_gateway, NetworkUnitTexts::gatewayCaption(), parameters.gateway},
    };
    for (const auto &field : fields) {
        const auto bytes = parseParameterAddress(field.text, field.caption, &error);
        if (!bytes) {
            refuseInput(error);
            return;
        }
        field.target = *bytes;
    }
    // The unit could not be reached again at port 0.
    const auto port = parseUnitPortText(m_port, NetworkUnitTexts::portCaption(), &error);
    if (!port) {
        refuseInput(error);
        return;
    }
    parameters.port = *port;
    m_rememberedPassword = *passwordBytes;
    m_pending = Pending::Parameters;
    send(Gn12::buildParametersRequest(m_sequence, m_rememberedPassword, parameters));
}

void NetworkUnitClient::changePassword(const QString &current, const QString &replacement)
{
    if (m_state != State::Loaded)
        return;
    QString error;
    const auto currentField = Gn12::checkedPasswordField(current, NetworkUnitTexts::currentPasswordField(), &error);
    const auto newField = currentField
        ? Gn12::checkedPasswordField(replacement, NetworkUnitTexts::newPasswordField(), &error)
        : std::nullopt;
    if (!currentField || !newField) {
        refuseInput(error);
        return;
    }
    m_pending = Pending::Password;
    send(Gn12::buildPasswordRequest(m_sequence, *currentField, *newField));
}

void NetworkUnitClient::changePassword(const QString &current, const QString &replacement, const QString &repeated)
{
    if (m_state != State::Loaded)
        return;
    if (replacement != repeated) {
        refuseInput(NetworkUnitTexts::passwordsDiffer());
        return;
    }
    changePassword(current, replacement);
}

void NetworkUnitClient::close()
{
    m_replyTimer.stop();
    m_pending = Pending::None;
    resetPage();
    m_socket->abort();
    m_assembler.clear();
}

void NetworkUnitClient::cancel()
{
    if (m_state == State::Idle)
        return;
    if (m_pending == Pending::None || m_pending == Pending::Connection || m_pending == Pending::Load) {
        // Nothing under way, or a load the installer gave up: nothing to
        // report, and a load cut short leaves no half-filled fields.
        const bool loading = m_pending != Pending::None;
        close();
        if (loading)
            clearUnitData();
        return;
    }
    fail(NetworkUnitTexts::cancelled());
}

QString NetworkUnitClient::waitingText() const
{
    const double seconds = m_replyTimeoutMs / 1000.0;
    switch (m_pending) {
    case Pending::None:
        return {};
    case Pending::Connection:
        return NetworkUnitTexts::waitingForConnection(seconds);
    default:
        return NetworkUnitTexts::waitingForAnswer(seconds);
    }
}

QString NetworkUnitClient::interruptedConsequence() const
{
    switch (m_pending) {
    case Pending::None:
        return {};
    case Pending::Connection:
    case Pending::Load:
        return NetworkUnitTexts::loadIncomplete();
    case Pending::StoreStations:
        return NetworkUnitTexts::storeNotConfirmed();
    case Pending::StoreRoutes:
        return NetworkUnitTexts::storePartial();
    case Pending::Parameters:
        return NetworkUnitTexts::parametersNotConfirmed();
    case Pending::Password:
        return NetworkUnitTexts::passwordNotConfirmed();
    }
    return {};
}

void NetworkUnitClient::fail(const QString &what)
{
    const bool loading = m_pending == Pending::Connection || m_pending == Pending::Load;
    QString text = what;
    if (const QString consequence = interruptedConsequence(); !consequence.isEmpty())
        text += QLatin1Char('\n') + consequence;
    m_replyTimer.stop();
    m_pending = Pending::None;
    // Idle first: the abort's own disconnection then reports nothing.
    resetPage();
    m_socket->abort();
    m_assembler.clear();
    if (loading)
        clearUnitData();
    emit exchangeFailed(text);
    emit message(infoMessage(text, NetworkUnitTexts::socketErrorTitle()));
}

void NetworkUnitClient::finishWithAnswer(bool succeeded, const UserMessage &message, bool closeAfter)
{
    m_replyTimer.stop();
    m_pending = Pending::None;
    if (closeAfter)
        close();
    else
        emit pageUpdated(); // no longer waiting
    emit exchangeEnded(succeeded, message.text);
    emit this->message(message);
}

void NetworkUnitClient::clearUnitData()
{
    m_mask = QString::fromLatin1(DefaultMask);
    m_gateway = QString::fromLatin1(FactoryGateway);
    m_stations.fill(QString());
    m_routes = Gn12::RouteTable{};
    emit pageUpdated();
}

QString NetworkUnitClient::targetText() const
{
    return m_target.isEmpty() ? m_address : m_target;
}

void NetworkUnitClient::visiblePageChanged()
{
    // A store between its stations and its routes request is left to end:
    // reply 8 or 255 closes the connection, and so does the time limit.
    if (m_state == State::Loaded)
        close();
}

void NetworkUnitClient::onConnected()
{
    m_replyTimer.stop();
    m_assembler.clear();
    m_pending = Pending::Load;
    setState(State::Loading, NetworkUnitTexts::stateConnected());
    send(Gn12::buildSimpleRequest(m_sequence, Gn12::ReadParameters));
}

void NetworkUnitClient::onDisconnected()
{
    // Our own close() has reset the page before the socket went down.
    if (m_state == State::Idle)
        return;
    fail(NetworkUnitTexts::unitClosedConnection());
}

void NetworkUnitClient::onReadyRead()
{
    while (m_socket->bytesAvailable() > 0) {
        m_assembler.append(m_socket->read(ReadSlice));
        for (;;) {
            const auto frame = m_assembler.next();
            for (int n = m_assembler.takeBroken(); n > 0; --n)
                emit replyDropped(Gn12::ReplyCheck::BadChecksum);
            if (!frame)
                break;
            handleReply(*frame);
            // A reply that ended the exchange leaves nothing more to read.
            if (m_socket->state() != QAbstractSocket::ConnectedState)
                return;
        }
    }
}

void NetworkUnitClient::onSocketError(QAbstractSocket::SocketError error)
{
    // The peer closing is a disconnection, reported there.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    if (m_state == State::Idle)
        return;
    const QString text = NetworkUnitTexts::socketFailure(targetText(), socketErrorText(error, m_socket->errorString()));
    emit socketFailed(text);
    // A connection that could not be made, or one the error ended, leaves
    // nothing to wait for: the page goes back to its start.
    if (m_state == State::Connecting || m_socket->state() != QAbstractSocket::ConnectedState)
        fail(text);
    else
        emit message(infoMessage(text, NetworkUnitTexts::socketErrorTitle()));
}

void NetworkUnitClient::onReplyTimeout()
{
    const double seconds = m_replyTimeoutMs / 1000.0;
    const QString text = m_state == State::Connecting ? NetworkUnitTexts::noConnection(seconds)
                                                      : NetworkUnitTexts::noAnswer(seconds);
    emit requestTimedOut(text);
    fail(text);
}

void NetworkUnitClient::handleReply(const QByteArray &frame)
{
    const Gn12::ReplyCheck check = Gn12::acceptReply(frame, m_sequence);
    if (check != Gn12::ReplyCheck::Accepted) {
        emit replyDropped(check);
        return;
    }
    const int code = Gn12::replyCode(frame);
    emit replyAccepted(code);
    // A reply the chain needs but cannot read ends the exchange: waiting on
    // would leave the page "ЕСТЬ" with nothing to come.
    const auto undecodable = [&] { fail(NetworkUnitTexts::undecodableReply(code, int(frame.size()))); };
    switch (code) {
    case Gn12::ReadParameters:
        if (const auto p = Gn12::decodeParametersReply(frame)) {
            m_address = formatDottedAddress(p->address.data());
            m_mask = formatDottedAddress(p->mask.data());
            m_gateway = formatDottedAddress(p->gateway.data());
            m_port = QString::number(p->port);
            emit pageUpdated();
            send(Gn12::buildSimpleRequest(m_sequence, Gn12::ReadStations));
        } else {
            undecodable();
        }
        break;
    case Gn12::ReadStations:
        if (const auto table = Gn12::decodeStationsReply(frame)) {
            for (size_t i = 0; i < table->size(); ++i)
                m_stations[i] = formatStationCell((*table)[i]);
            emit pageUpdated();
            send(Gn12::buildSimpleRequest(m_sequence, Gn12::ReadRoutes));
        } else {
            undecodable();
        }
        break;
    case Gn12::ReadRoutes:
        if (const auto table = Gn12::decodeRoutesReply(frame)) {
            m_replyTimer.stop();
            m_pending = Pending::None;
            m_routes = *table;
            m_loadCaption = NetworkUnitTexts::storeCaption();
            setState(State::Loaded, m_stateText);
        } else {
            undecodable();
        }
        break;
    case Gn12::WriteStations:
        // The unit has taken the stations; the routes follow.
        m_pending = Pending::StoreRoutes;
        send(Gn12::buildRoutesRequest(m_sequence, m_rememberedPassword, routesForSending()));
        break;
    case Gn12::WriteRoutes:
        finishWithAnswer(true, unitMessage(NetworkUnitTexts::configurationStored()), true);
        break;
    case Gn12::ChangePassword:
        finishWithAnswer(true, unitMessage(NetworkUnitTexts::passwordChanged()), false);
        break;
    case Gn12::ChangeParameters:
        finishWithAnswer(true, unitMessage(NetworkUnitTexts::parametersStored()), true);
        break;
    case Gn12::AccessDeniedReply: {
        // The text fits what was refused; a store cut after its stations
        // request says what the unit kept.
        QString text = NetworkUnitTexts::storeDenied();
        if (m_pending == Pending::Password)
            text = NetworkUnitTexts::passwordNotChanged();
        else if (m_pending == Pending::Parameters)
            text = NetworkUnitTexts::parametersNotStored();
        else if (m_pending == Pending::StoreRoutes)
            text = NetworkUnitTexts::storePartial();
        finishWithAnswer(false, infoMessage(text, NetworkUnitTexts::accessErrorTitle()), true);
        break;
    }
    default:
        break; // other codes are ignored; the time limit still runs
    }
}

void NetworkUnitClient::send(const QByteArray &frame)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(frame);
    m_replyTimer.start(m_replyTimeoutMs);
}

void NetworkUnitClient::resetPage()
{
    m_loadCaption = NetworkUnitTexts::loadCaption();
    setState(State::Idle, NetworkUnitTexts::stateClosed());
}

void NetworkUnitClient::setState(State state, const QString &text)
{
    m_state = state;
    m_stateText = text;
    emit pageUpdated();
}

Gn12::StationTable NetworkUnitClient::stationsForSending() const
{
    Gn12::StationTable table;
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = parseStationCell(m_stations[i].trimmed()).value_or(IpEndpoint{}); // checked by store()
    return table;
}

Gn12::RouteTable NetworkUnitClient::routesForSending() const
{
    return m_routes;
}
