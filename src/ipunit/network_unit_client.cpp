/*
 * Runs the ГН-12 page as a state machine driven by socket and timer signals. A load connects with
 * connectToHost; onConnected sends the parameters request, and each decoded reply in handleReply
 * fills its fields and sends the next request (stations, then routes) until the page is Loaded. A
 * store checks every cell, sends the stations, and on their reply sends the routes. pending_
 * records what is awaited, and replyTimer_ is restarted by every send. fail, finishWithAnswer and
 * close all stop the timer and clear pending_, and they set the page Idle before aborting the
 * socket, so the disconnection that follows is ignored.
 */
#include "ipunit/network_unit_client.h"

#include "ipunit/network_unit_texts.h"
#include "ipunit/socket_error_text.h"

namespace {

// The unit leaves the factory on this network.
const char *const FactoryAddress = "192.168.1.100";
// clearUnitData puts mask and gateway back to these defaults; the address is never reset, so the
// next load targets the same host.
const char *const FactoryGateway = "192.168.1.1";
const char *const DefaultMask = "255.255.255.0";

// Read in slices so that one flood of bytes never makes one long scan.
constexpr qint64 ReadSlice = 4096;

// Used only for the unit's positive answers; refusals and failures get the access, input or socket
// error titles instead.
UserMessage unitMessage(const QString &text)
{
    return infoMessage(text, NetworkUnitTexts::messageTitle());
}

} // namespace

// The password field starts as zero bytes of full field size, the same field checkedPasswordField
// makes from an empty password.
NetworkUnitClient::NetworkUnitClient(QObject *parent)
    : QObject(parent)
    , socket_(new QTcpSocket(this))
    , stateText_(NetworkUnitTexts::stateNeverConnected())
    , loadCaption_(NetworkUnitTexts::loadFirstCaption())
    , address_(QString::fromLatin1(FactoryAddress))
    , mask_(QString::fromLatin1(DefaultMask))
    , gateway_(QString::fromLatin1(FactoryGateway))
    , port_(QString::number(Gn12::DefaultPort))
    , rememberedPassword_(Gn12::PasswordFieldSize, '\0')
{
    connect(socket_, &QTcpSocket::connected, this, &NetworkUnitClient::onConnected);
    connect(socket_, &QTcpSocket::disconnected, this, &NetworkUnitClient::onDisconnected);
    connect(socket_, &QTcpSocket::readyRead, this, &NetworkUnitClient::onReadyRead);
    connect(socket_, &QTcpSocket::errorOccurred, this, &NetworkUnitClient::onSocketError);
    // Single-shot: it fires once per armed wait, and each send or connection attempt re-arms it
    // with the current limit.
    replyTimer_.setSingleShot(true);
    connect(&replyTimer_, &QTimer::timeout, this, &NetworkUnitClient::onReplyTimeout);
}

void NetworkUnitClient::refuseInput(const QString &text)
{
    Q_EMIT message(infoMessage(text, NetworkUnitTexts::inputErrorTitle()));
}

// Row and column are 1-based and mapped row-major: the cell is (row-1)*StationAddressCount +
// (column-1); callers must stay within 1..StationChannelCount and 1..StationAddressCount.
QString NetworkUnitClient::stationCell(int row, int column) const
{
    return stations_[size_t((row - 1) * StationAddressCount + (column - 1))];
}

void NetworkUnitClient::setStationCell(int row, int column, const QString &text)
{
    stations_[size_t((row - 1) * StationAddressCount + (column - 1))] = text;
}

// Loading, Loaded and Storing go through close() so the page returns to Idle first; from Idle or
// Connecting a plain abort is enough.
void NetworkUnitClient::load()
{
    // A connection already made is closed as the installer's close would.
    if (state_ == State::Loading || state_ == State::Loaded || state_ == State::Storing)
        close();
    else
        socket_->abort();
    // Bytes left from the previous connection must not be joined to the new one's replies.
    assembler_.clear();

    if (!address_.isEmpty()) {
        QString error;
        // The port is checked before clearUnitData, so a refused port leaves the fields as they
        // were.
        const auto port = parseUnitPortText(port_, NetworkUnitTexts::portCaption(), &error);
        if (!port) {
            refuseInput(error);
            return;
        }
        // What an earlier unit filled in is not this unit's: a load that
        // fails leaves the fields empty rather than showing stale settings.
        clearUnitData();
        // An address with a colon is taken as an IPv6 literal and bracketed for display: "::1"
        // with port 5000 gives "[::1]:5000".
        target_ = (address_.contains(QLatin1Char(':')) ? QLatin1Char('[') + address_ + QLatin1Char(']') : address_)
                  + QLatin1Char(':') + QString::number(*port);
        pending_ = Pending::Connection;
        setState(State::Connecting, NetworkUnitTexts::stateConnecting());
        // Armed before connectToHost so the limit covers the whole connection attempt.
        replyTimer_.start(replyTimeoutMs_);
        socket_->connectToHost(address_, *port);
        return;
    }
    // Nothing to connect to; the page still says it is connecting, until the
    // time limit brings it back with a message.
    target_.clear();
    pending_ = Pending::Connection;
    setState(State::Connecting, NetworkUnitTexts::stateConnecting());
    replyTimer_.start(replyTimeoutMs_);
}

void NetworkUnitClient::store(const QString &password)
{
    // Storing is not Loaded, so a second press during a store is ignored.
    if (state_ != State::Loaded || password.isEmpty())
        return;
    QString error;
    // The password is checked first, so a bad password is reported even when the cells are also
    // bad.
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
            QString cellError;
            // The first non-empty cell parseStationCell rejects stops everything; the message
            // names its row and column titles and cellError gives the reason.
            if (!parseStationCell(text, &cellError)) {
                refuseInput(NetworkUnitTexts::stationCellRefused(stationRowTitles().at(row - 1),
                                                                 stationColumnTitles().at(column - 1), cellError));
                return;
            }
        }
    }
    // Kept so the routes request, sent later from handleReply, carries the same password.
    rememberedPassword_ = *field;
    pending_ = Pending::StoreStations;
    // Only the state changes; the text shown stays the loaded one.
    setState(State::Storing, stateText_);
    send(Gn12::buildStationsRequest(sequence_, rememberedPassword_, stationsForSending()));
}

void NetworkUnitClient::changeParameters(const QString &password)
{
    // Unlike store, the state stays Loaded; only pending_ marks the wait.
    if (state_ != State::Loaded || password.isEmpty())
        return;
    QString error;
    const auto passwordBytes = Gn12::checkedPasswordField(password, NetworkUnitTexts::currentPasswordField(), &error);
    if (!passwordBytes) {
        refuseInput(error);
        return;
    }
    Gn12::UnitParameters parameters;
    // Each entry binds a text to a reference into parameters, so the loop fills address, mask and
    // gateway in place; the first refusal returns with nothing sent.
    const struct {
        const QString &text;
        QString caption;
        std::array<quint8, 4> &target;
    } fields[] = {
        {address_, NetworkUnitTexts::addressCaption(), parameters.address},
        {mask_, NetworkUnitTexts::maskCaption(), parameters.mask},
        {gateway_, NetworkUnitTexts::gatewayCaption(), parameters.gateway},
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
    const auto port = parseUnitPortText(port_, NetworkUnitTexts::portCaption(), &error);
    if (!port) {
        refuseInput(error);
        return;
    }
    parameters.port = *port;
    // Stored even though no second request follows, so a later store would use this password.
    rememberedPassword_ = *passwordBytes;
    pending_ = Pending::Parameters;
    send(Gn12::buildParametersRequest(sequence_, rememberedPassword_, parameters));
}

void NetworkUnitClient::changePassword(const QString &current, const QString &replacement)
{
    if (state_ != State::Loaded)
        return;
    QString error;
    const auto currentField = Gn12::checkedPasswordField(current, NetworkUnitTexts::currentPasswordField(), &error);
    // The new password is checked only if the current one passed, so error holds the first fault
    // found.
    const auto newField = currentField
                              ? Gn12::checkedPasswordField(replacement, NetworkUnitTexts::newPasswordField(), &error)
                              : std::nullopt;
    if (!currentField || !newField) {
        refuseInput(error);
        return;
    }
    pending_ = Pending::Password;
    // The current password goes in the header as the credential; rememberedPassword_ is not
    // changed.
    send(Gn12::buildPasswordRequest(sequence_, *currentField, *newField));
}

void NetworkUnitClient::changePassword(const QString &current, const QString &replacement, const QString &repeated)
{
    if (state_ != State::Loaded)
        return;
    // The raw texts are compared before any encoding or length check.
    if (replacement != repeated) {
        refuseInput(NetworkUnitTexts::passwordsDiffer());
        return;
    }
    changePassword(current, replacement);
}

// Timer and pending_ are cleared before resetPage so the pageUpdated it emits already shows no
// wait; Idle comes before abort so onDisconnected returns early.
void NetworkUnitClient::close()
{
    replyTimer_.stop();
    pending_ = Pending::None;
    resetPage();
    socket_->abort();
    assembler_.clear();
}

void NetworkUnitClient::cancel()
{
    if (state_ == State::Idle)
        return;
    if (pending_ == Pending::None || pending_ == Pending::Connection || pending_ == Pending::Load) {
        // Nothing under way, or a load the installer gave up: nothing to
        // report, and a load cut short leaves no half-filled fields.
        const bool loading = pending_ != Pending::None;
        close();
        if (loading)
            clearUnitData();
        return;
    }
    // Store, parameter and password waits go through fail, whose message says what the unit may
    // have kept.
    fail(NetworkUnitTexts::cancelled());
}

QString NetworkUnitClient::waitingText() const
{
    // The limit in seconds, e.g. 15000 ms shows as 15.
    const double seconds = replyTimeoutMs_ / 1000.0;
    switch (pending_) {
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
    switch (pending_) {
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
    // Reached only for a value outside the listed enumerators.
    return {};
}

void NetworkUnitClient::fail(const QString &what)
{
    // Read before pending_ is cleared, like the consequence text below.
    const bool loading = pending_ == Pending::Connection || pending_ == Pending::Load;
    QString text = what;
    if (const QString consequence = interruptedConsequence(); !consequence.isEmpty())
        text += QLatin1Char('\n') + consequence;
    replyTimer_.stop();
    pending_ = Pending::None;
    // Idle first: the abort's own disconnection then reports nothing.
    resetPage();
    socket_->abort();
    assembler_.clear();
    // Only a load cut short clears its fields; a failed store or change keeps what the page shows.
    if (loading)
        clearUnitData();
    Q_EMIT exchangeFailed(text);
    Q_EMIT message(infoMessage(text, NetworkUnitTexts::socketErrorTitle()));
}

// closeAfter is true for stored configuration, stored parameters and an access refusal; a password
// change keeps the connection Loaded.
void NetworkUnitClient::finishWithAnswer(bool succeeded, const UserMessage &message, bool closeAfter)
{
    replyTimer_.stop();
    pending_ = Pending::None;
    if (closeAfter)
        close();
    else
        Q_EMIT pageUpdated(); // no longer waiting
    Q_EMIT exchangeEnded(succeeded, message.text);
    // this-> is needed because the parameter named message hides the signal.
    Q_EMIT this->message(message);
}

void NetworkUnitClient::clearUnitData()
{
    // Address and port are left alone; mask and gateway return to defaults rather than empty text.
    mask_ = QString::fromLatin1(DefaultMask);
    gateway_ = QString::fromLatin1(FactoryGateway);
    stations_.fill(QString());
    routes_ = Gn12::RouteTable{};
    Q_EMIT pageUpdated();
}

QString NetworkUnitClient::targetText() const
{
    // Before any attempt, or after an attempt with no address, the address field itself is shown.
    return target_.isEmpty() ? address_ : target_;
}

void NetworkUnitClient::visiblePageChanged()
{
    // A store between its stations and its routes request is left to end:
    // reply 8 or 255 closes the connection, and so does the time limit.
    if (state_ == State::Loaded)
        close();
}

void NetworkUnitClient::onConnected()
{
    // The connection limit ends here; send re-arms the timer for the first reply.
    replyTimer_.stop();
    assembler_.clear();
    pending_ = Pending::Load;
    setState(State::Loading, NetworkUnitTexts::stateConnected());
    // The read requests carry an all-zero password field.
    send(Gn12::buildSimpleRequest(sequence_, Gn12::ReadParameters));
}

void NetworkUnitClient::onDisconnected()
{
    // Our own close() has reset the page before the socket went down.
    if (state_ == State::Idle)
        return;
    fail(NetworkUnitTexts::unitClosedConnection());
}

void NetworkUnitClient::onReadyRead()
{
    while (socket_->bytesAvailable() > 0) {
        // At most ReadSlice bytes per pass; the outer loop repeats until the socket is drained.
        assembler_.append(socket_->read(ReadSlice));
        for (;;) {
            const auto frame = assembler_.next();
            // Frames the assembler discarded while finding this one are reported after each next()
            // call, even when no frame was found.
            for (int n = assembler_.takeBroken(); n > 0; --n)
                Q_EMIT replyDropped(Gn12::ReplyCheck::BadChecksum);
            if (!frame)
                break;
            handleReply(*frame);
            // A reply that ended the exchange leaves nothing more to read.
            if (socket_->state() != QAbstractSocket::ConnectedState)
                return;
        }
    }
}

void NetworkUnitClient::onSocketError(QAbstractSocket::SocketError error)
{
    // The peer closing is a disconnection, reported there.
    if (error == QAbstractSocket::RemoteHostClosedError)
        return;
    if (state_ == State::Idle)
        return;
    const QString text = NetworkUnitTexts::socketFailure(targetText(), socketErrorText(error, socket_->errorString()));
    Q_EMIT socketFailed(text);
    // A connection that could not be made, or one the error ended, leaves
    // nothing to wait for: the page goes back to its start.
    if (state_ == State::Connecting || socket_->state() != QAbstractSocket::ConnectedState)
        fail(text);
    else
        Q_EMIT message(infoMessage(text, NetworkUnitTexts::socketErrorTitle()));
}

void NetworkUnitClient::onReplyTimeout()
{
    const double seconds = replyTimeoutMs_ / 1000.0;
    // Before the connection is made the text speaks of no connection; afterwards of no answer.
    const QString text
        = state_ == State::Connecting ? NetworkUnitTexts::noConnection(seconds) : NetworkUnitTexts::noAnswer(seconds);
    Q_EMIT requestTimedOut(text);
    fail(text);
}

void NetworkUnitClient::handleReply(const QByteArray &frame)
{
    // acceptReply advances sequence_ when the reply's sequence number matches, so the next request
    // uses the next number; it wraps from 255 to 0.
    const Gn12::ReplyCheck check = Gn12::acceptReply(frame, sequence_);
    if (check != Gn12::ReplyCheck::Accepted) {
        Q_EMIT replyDropped(check);
        return;
    }
    const int code = Gn12::replyCode(frame);
    Q_EMIT replyAccepted(code);
    // A reply the chain needs but cannot read ends the exchange: waiting on
    // would leave the page "ЕСТЬ" with nothing to come.
    const auto undecodable = [&] { fail(NetworkUnitTexts::undecodableReply(code, int(frame.size()))); };
    switch (code) {
    case Gn12::ReadParameters:
        if (const auto p = Gn12::decodeParametersReply(frame)) {
            // The unit's own address replaces what was typed, so the page shows where it answered
            // from.
            address_ = formatDottedAddress(p->address.data());
            mask_ = formatDottedAddress(p->mask.data());
            gateway_ = formatDottedAddress(p->gateway.data());
            port_ = QString::number(p->port);
            Q_EMIT pageUpdated();
            send(Gn12::buildSimpleRequest(sequence_, Gn12::ReadStations));
        } else {
            undecodable();
        }
        break;
    case Gn12::ReadStations:
        if (const auto table = Gn12::decodeStationsReply(frame)) {
            // Each decoded endpoint is shown as "a.b.c.d:port", including all-zero entries.
            for (size_t i = 0; i < table->size(); ++i)
                stations_[i] = formatStationCell((*table)[i]);
            Q_EMIT pageUpdated();
            send(Gn12::buildSimpleRequest(sequence_, Gn12::ReadRoutes));
        } else {
            undecodable();
        }
        break;
    case Gn12::ReadRoutes:
        if (const auto table = Gn12::decodeRoutesReply(frame)) {
            // No request follows, so nothing is left to time.
            replyTimer_.stop();
            pending_ = Pending::None;
            routes_ = *table;
            // From here the load button stores.
            loadCaption_ = NetworkUnitTexts::storeCaption();
            setState(State::Loaded, stateText_);
        } else {
            undecodable();
        }
        break;
    case Gn12::WriteStations:
        // The unit has taken the stations; the routes follow.
        pending_ = Pending::StoreRoutes;
        send(Gn12::buildRoutesRequest(sequence_, rememberedPassword_, routesForSending()));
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
        // Defaults to the store refusal, which also covers a refused stations request.
        if (pending_ == Pending::Password)
            text = NetworkUnitTexts::passwordNotChanged();
        else if (pending_ == Pending::Parameters)
            text = NetworkUnitTexts::parametersNotStored();
        else if (pending_ == Pending::StoreRoutes)
            text = NetworkUnitTexts::storePartial();
        finishWithAnswer(false, infoMessage(text, NetworkUnitTexts::accessErrorTitle()), true);
        break;
    }
    default:
        // An unexpected code leaves pending_ and the running timer untouched, so the wait still
        // ends by time limit.
        break; // other codes are ignored; the time limit still runs
    }
}

void NetworkUnitClient::send(const QByteArray &frame)
{
    // Nothing is written when not connected, and then the timer is not re-armed either.
    if (socket_->state() != QAbstractSocket::ConnectedState)
        return;
    socket_->write(frame);
    replyTimer_.start(replyTimeoutMs_);
}

void NetworkUnitClient::resetPage()
{
    // The button returns to its load role.
    loadCaption_ = NetworkUnitTexts::loadCaption();
    setState(State::Idle, NetworkUnitTexts::stateClosed());
}

void NetworkUnitClient::setState(State state, const QString &text)
{
    // Every change emits pageUpdated, even when state and text are the same.
    state_ = state;
    stateText_ = text;
    Q_EMIT pageUpdated();
}

Gn12::StationTable NetworkUnitClient::stationsForSending() const
{
    Gn12::StationTable table;
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = parseStationCell(stations_[i].trimmed()).value_or(IpEndpoint{}); // checked by store()
    return table;
}

Gn12::RouteTable NetworkUnitClient::routesForSending() const
{
    // The routes are sent exactly as held, whether loaded or edited through setRoute.
    return routes_;
}
