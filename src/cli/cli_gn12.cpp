// velnar gn12: load and store the ГН-12 network unit's settings over TCP with
// the page's client and its time limit for every reply (15 s unless
// --timeout), so that a silent unit never hangs a script. Every failure the
// page reports (no connection, the unit closing it, an undecodable reply, a
// store taken only in part, a refused password) ends the command with that
// message and exit code 1.

#include "cli_common.h"

#include "ipunit/network_unit_client.h"
#include "ipunit/network_unit_texts.h"

#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>

#include <functional>
#include <optional>
#include <variant>

namespace {

// Whole seconds, derived from the client's millisecond default by integer division; this is the
// --timeout default.
constexpr int DefaultReplyTimeoutSeconds = NetworkUnitClient::DefaultReplyTimeoutMs / 1000;

// The port is kept as text because the client takes address and port as text fields. parseTarget
// stores it as plain decimal.
struct Target {
    QString host;
    QString port;
};

// HOST, HOST:PORT, [IPV6] or [IPV6]:PORT; an IPv6 address without brackets
// would lose its last group to the port. The error line, or the target.
std::variant<Target, QString> parseTarget(const QString &text)
{
    const QString form = QStringLiteral("адрес ГН-12 должен иметь вид HOST[:PORT] или [IPv6][:PORT], PORT 1..65535");
    // Host starts as the whole text and port as the unit's default, so a plain HOST needs no
    // further work.
    Target t{text, QString::number(Gn12::DefaultPort)};
    // Bracketed form: the host is what lies between the brackets, and after "]" only nothing or
    // ":PORT" is accepted. For example, "[::1]:5000" gives host "::1" and port "5000", while
    // "[::1]x" is refused.
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return form;
        t.host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return form;
            t.port = rest.mid(1);
        }
    } else {
        // Without brackets, more than one colon is treated as a bare IPv6 address such as
        // "fe80::1" and refused with its own hint.
        if (text.count(QLatin1Char(':')) > 1)
            return QStringLiteral("IPv6-адрес ГН-12 пишется в квадратных скобках: [%1] или [%1]:PORT").arg(text);
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            t.host = text.left(colon);
            t.port = text.mid(colon + 1);
        }
    }
    // The port is parsed whatever the form. An empty port after a colon, such as "host:", is
    // refused, and so is port 0. The accepted number is written back as plain decimal text.
    const std::optional<quint16> port = parsePortText(t.port);
    if (t.host.isEmpty() || !port || *port == 0)
        return form;
    t.port = QString::number(*port);
    return t;
}

// Row and column are 1-based, as typed; the cell text is kept untrimmed.
struct StationChange {
    int row;
    int column;
    QString cell;
};

// ROW.COL=A.B.C.D:PORT; a refused cell names the number at fault in *error.
std::optional<StationChange> parseStationOption(const QString &text, QString *error)
{
    // The pattern itself bounds the row to 1..4 and the column to 1..3. Everything after "=" is
    // captured, including nothing.
    static const QRegularExpression re(QStringLiteral("^([1-4])\\.([1-3])=(.*)$"));
    const auto m = re.match(text);
    // A syntax mismatch returns nullopt with *error untouched, which lets runGn12 tell a malformed
    // option from a bad cell.
    if (!m.hasMatch())
        return std::nullopt;
    // An empty cell is a station not used; anything else must be one.
    if (!m.captured(3).trimmed().isEmpty() && !parseStationCell(m.captured(3).trimmed(), error))
        return std::nullopt;
    // The cell is stored as captured, although it was checked in trimmed form.
    return StationChange{m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3)};
}

struct RouteChange {
    int kind;
    NotificationRoute route;
};

// KIND=IPn:PRIORITY, KIND a number 1..31 or the kind's name.
std::optional<RouteChange> parseRouteOption(const QString &text)
{
    // The pattern bounds channel n and priority to 1..4 each. Because the capture is greedy and
    // the pattern anchored, the kind is everything before the final "=IPn:P", and
    // notificationKindIndex returning 0 means the kind is unknown.
    static const QRegularExpression re(QStringLiteral("^(.+)=IP([1-4]):([1-4])$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int kind = notificationKindIndex(m.captured(1));
    if (kind == 0)
        return std::nullopt;
    return RouteChange{kind, {m.captured(2).toInt(), m.captured(3).toInt()}};
}

// Runs the page's client with its time limit per reply and prints the unit's messages.
class Session
{
public:
    // The three handlers record into the session. Every message is kept. exchangeFailed stores the
    // failure text. exchangeEnded marks the end and either prints the unit's success text or
    // stores it as the failure. They use client_ as context, so they live as long as the client.
    explicit Session(int replyTimeoutMs)
        : timeoutMs_(replyTimeoutMs)
    {
        client_.setReplyTimeoutMs(replyTimeoutMs);
        QObject::connect(&client_, &NetworkUnitClient::message, &client_,
                         [this](const UserMessage &m) { messages_.append(m); });
        QObject::connect(&client_, &NetworkUnitClient::exchangeFailed, &client_,
                         [this](const QString &text) { failure_ = text; });
        QObject::connect(&client_, &NetworkUnitClient::exchangeEnded, &client_, [this](bool ok, const QString &text) {
            ended_ = true;
            if (ok)
                cliOut() << text << Qt::endl;
            else
                failure_ = text;
        });
    }

    NetworkUnitClient &client() { return client_; }

    // Connects and loads; false with *error set when that fails.
    bool load(const Target &target, QString *error)
    {
        // Address and port are set as the page's fields before load connects. Success is the
        // client reaching the Loaded state.
        client_.setAddressText(target.host);
        client_.setPortText(target.port);
        return run([this] { client_.load(); }, [this] { return client_.state() == NetworkUnitClient::State::Loaded; },
                   error);
    }

    // Runs an action of the loaded page until the unit's answer ends it;
    // false with *error set when the answer is a refusal or a failure.
    bool exchange(const std::function<void()> &action, QString *error)
    {
        // Cleared so that only an exchangeEnded raised after this action counts as its end.
        ended_ = false;
        return run(
            action, [this] { return ended_; }, error);
    }

private:
    // Drives one request to completion in a local event loop. The loop quits as soon as done()
    // holds or a failure is recorded, checked on every accepted reply, page update, failure or end
    // signal. These connections belong to this call and are removed before it returns. Any failure
    // is returned with its newlines replaced by spaces, keeping the error message on one line.
    bool run(const std::function<void()> &action, const std::function<bool()> &done, QString *error)
    {
        failure_.clear();
        const qsizetype messagesBefore = messages_.size();
        QEventLoop loop;
        // The client's own time limit ends every wait; this one only guards
        // against a wait that would have no end at all.
        QTimer backstop;
        backstop.setSingleShot(true);
        // Five seconds beyond the client's limit, so the client's own timeout fires first. For
        // example, the default 15000 ms gives 20000 ms.
        backstop.setInterval(timeoutMs_ + 5000);
        QList<QMetaObject::Connection> links;
        const auto check = [&] {
            if (done() || !failure_.isEmpty())
                loop.quit();
        };
        links << QObject::connect(&backstop, &QTimer::timeout, &loop, [&] {
            // Shown in seconds; for example, 15000 ms prints 15.
            failure_ = QStringLiteral("ГН-12 не ответил за %1 с").arg(timeoutMs_ / 1000.0);
            loop.quit();
        });
        // Each accepted reply restarts the backstop, so its limit applies per reply rather than to
        // the whole exchange.
        links << QObject::connect(&client_, &NetworkUnitClient::replyAccepted, &loop, [&] {
            backstop.start();
            check();
        });
        links << QObject::connect(&client_, &NetworkUnitClient::pageUpdated, &loop, check);
        links << QObject::connect(&client_, &NetworkUnitClient::exchangeFailed, &loop, check);
        links << QObject::connect(&client_, &NetworkUnitClient::exchangeEnded, &loop, check);
        // The action may finish or fail before the loop runs; that case is settled below without
        // waiting.
        action();
        // Input errors are reported before anything is sent.
        for (qsizetype i = messagesBefore; i < messages_.size(); ++i)
            if (messages_.at(i).title == NetworkUnitTexts::inputErrorTitle())
                failure_ = messages_.at(i).text;
        // Waits only when nothing has decided the outcome yet.
        if (failure_.isEmpty() && !done()) {
            backstop.start();
            loop.exec();
        }
        for (const auto &link : links)
            QObject::disconnect(link);
        // Any return with neither done() nor a recorded failure is reported as the unit closing
        // the connection.
        if (failure_.isEmpty() && !done())
            failure_ = NetworkUnitTexts::unitClosedConnection();
        if (!failure_.isEmpty()) {
            if (error)
                *error = QString(failure_).replace(QLatin1Char('\n'), QLatin1Char(' '));
            return false;
        }
        return true;
    }

    NetworkUnitClient client_;
    // Every message the client emitted across all calls; run scans only those added since it
    // started.
    QList<UserMessage> messages_;
    // Set by the client's failure signals, the backstop and the input-error scan; cleared at the
    // start of each run.
    QString failure_;
    // Set by exchangeEnded and reset by exchange before its action.
    bool ended_ = false;
    // Per-reply limit in milliseconds, and the base of the backstop interval.
    int timeoutMs_;
};

// Prints the loaded page in three parts. First come the network parameters with their captions.
// Next is the station grid, each row's title followed by "ROW.COL=" cells in the notation
// --station accepts. Last is one line per notification kind with its channel and priority. The
// stream is flushed at the end.
void printUnit(NetworkUnitClient &client)
{
    QTextStream &out = cliOut();
    out << NetworkUnitTexts::addressCaption() << ' ' << client.addressText() << '\n'
        << NetworkUnitTexts::maskCaption() << ' ' << client.maskText() << '\n'
        << NetworkUnitTexts::gatewayCaption() << ' ' << client.gatewayText() << '\n'
        << NetworkUnitTexts::portCaption() << ' ' << client.portText() << '\n';
    out << "\nАдреса станций:\n";
    for (int row = 1; row <= StationChannelCount; ++row) {
        out << stationRowTitles().at(row - 1);
        for (int column = 1; column <= StationAddressCount; ++column)
            out << "  " << QStringLiteral("%1.%2=").arg(row).arg(column) << client.stationCell(row, column);
        out << '\n';
    }
    out << '\n' << routingColumnTitles().join(QStringLiteral(" | ")) << '\n';
    for (int kind = 1; kind <= NotificationKindCount; ++kind) {
        const NotificationRoute r = client.route(kind);
        // The kind number is right-aligned to width 2, so names line up for one- and two-digit
        // kinds.
        out << QStringLiteral("%1. ").arg(kind, 2) << notificationKindNames().at(kind - 1) << " | " << r.channelText()
            << " | " << r.priorityText() << '\n';
    }
    out.flush();
}

int usageError(const QString &text)
{
    // Every argument error found by runGn12 itself ends with ExitBadInput.
    return cliFail(text, ExitBadInput);
}

} // namespace

CliSyntax gn12Syntax()
{
    // Builds a one-name option from UTF-8 literals, keeping the list below short.
    const auto option = [](const char *name, const char *value, const char *text) {
        return CliOption{{QString::fromUtf8(name)}, QString::fromUtf8(value), QString::fromUtf8(text)};
    };
    return {
        QStringLiteral("gn12 load HOST[:PORT] | store HOST[:PORT] --password PW [--station ROW.COL=A.B.C.D:PORT ...]"
                       " [--route KIND=IPn:PRIORITY ...] | set-params HOST[:PORT] --password PW --ip A.B.C.D"
                       " --mask A.B.C.D --gateway A.B.C.D --unit-port N | set-password HOST[:PORT] --password OLD"
                       " --new-password NEW"),
        QStringLiteral("Считывает и сохраняет настройки ГН-12 по TCP. HOST может быть IPv6-адресом в квадратных "
                       "скобках: [::1]:5000."),
        {option("password", "PW", "пароль доступа ГН-12"), option("new-password", "NEW", "новый пароль (set-password)"),
         option("ip", "A.B.C.D", "IP-адрес ГН-12 (set-params)"),
         option("mask", "A.B.C.D", "маска подсети (set-params)"), option("gateway", "A.B.C.D", "шлюз (set-params)"),
         option("unit-port", "N", "порт ГН-12 (set-params)"),
         option(
             "station", "ROW.COL=A.B.C.D:PORT",
             "адрес станции, ROW 1..4, COL 1..3; пустое значение - станция не используется (store, можно несколько)"),
         option("route", "KIND=IPn:PRIORITY",
                "направление извещения, KIND 1..31 или название, n и PRIORITY 1..4 (store, можно несколько)"),
         option("timeout", "SECONDS", "время ожидания ответа, 1..60 с (по умолчанию 15)")}};
}

// Checks the action, target, timeout, station and route options and passwords before any
// connection. For set-params it also checks the addresses and unit port. Every action then loads
// the page from the unit. load prints it; the others change fields of the loaded page and send one
// request through Session::exchange. Argument errors exit with ExitBadInput and errors from the
// unit with ExitFailure.
int runGn12(const QStringList &arguments)
{
    const CliSyntax syntax = gn12Syntax();
    QCommandLineParser parser;
    if (const auto code = parseCommandLine(parser, syntax, arguments))
        return *code;
    QStringList args = parser.positionalArguments();
    if (args.size() < 2)
        return usageFail(syntax,
                         QStringLiteral("нужны действие (load, store, set-params, set-password) и HOST[:PORT]"));
    if (args.size() > 2)
        return usageError(QStringLiteral("лишние аргументы: %1").arg(args.mid(2).join(QLatin1Char(' '))));
    // The action is taken first and the target second, so their order on the command line is
    // fixed.
    const QString action = args.takeFirst();
    const auto parsedTarget = parseTarget(args.takeFirst());
    if (const QString *error = std::get_if<QString>(&parsedTarget))
        return usageError(*error);
    const Target target = std::get<Target>(parsedTarget);

    const auto value = [&](const char *name) { return parser.value(QString::fromLatin1(name)); };
    const auto given = [&](const char *name) { return parser.isSet(QString::fromLatin1(name)); };
    const QString password = value("password"), newPassword = value("new-password"), ip = value("ip"),
                  mask = value("mask"), gateway = value("gateway"), unitPort = value("unit-port"),
                  timeoutText = value("timeout");
    const bool hasPassword = given("password"), hasNewPassword = given("new-password"), hasIp = given("ip"),
               hasMask = given("mask"), hasGateway = given("gateway"), hasUnitPort = given("unit-port");
    const QStringList stationOptions = parser.values(QStringLiteral("station"));
    const QStringList routeOptions = parser.values(QStringLiteral("route"));

    // An empty --timeout value counts as none; otherwise it must be a whole number from 1 to 60.
    int timeoutSeconds = DefaultReplyTimeoutSeconds;
    if (!timeoutText.isEmpty()) {
        bool ok = false;
        timeoutSeconds = timeoutText.toInt(&ok);
        if (!ok || timeoutSeconds < 1 || timeoutSeconds > 60)
            return usageError(QStringLiteral("--timeout: число секунд 1..60"));
    }

    // Everything is checked before the unit is contacted.
    QList<StationChange> stations;
    for (const QString &s : stationOptions) {
        QString cellError;
        const auto change = parseStationOption(s, &cellError);
        // A cell error names the option by its part before "=", as in "--station 2.1: …". A syntax
        // error quotes the whole option.
        if (!change && !cellError.isEmpty())
            return usageError(QStringLiteral("--station %1: %2").arg(s.section(QLatin1Char('='), 0, 0), cellError));
        if (!change)
            return usageError(QStringLiteral("--station %1: нужно ROW.COL=A.B.C.D:PORT, ROW 1..4, COL 1..3").arg(s));
        stations.append(*change);
    }
    QList<RouteChange> routes;
    for (const QString &r : routeOptions) {
        const auto change = parseRouteOption(r);
        if (!change)
            return usageError(
                QStringLiteral("--route %1: нужно KIND=IPn:PRIORITY, KIND 1..31 или название, n и PRIORITY 1..4")
                    .arg(r));
        routes.append(*change);
    }
    const bool storing = action == QLatin1String("store");
    const bool settingParams = action == QLatin1String("set-params");
    const bool settingPassword = action == QLatin1String("set-password");
    // The action name is checked after the station and route options, so errors in those are
    // reported first.
    if (action != QLatin1String("load") && !storing && !settingParams && !settingPassword)
        return usageError(QStringLiteral("неизвестное действие \"%1\"").arg(action));
    // Only store sends station and route changes, so with any other action they are refused rather
    // than ignored.
    if (!storing && (!stations.isEmpty() || !routes.isEmpty()))
        return usageError(QStringLiteral("--station и --route только для store"));
    // store, set-params and set-password each need a non-empty --password; load needs none.
    if ((storing || settingParams || settingPassword) && (!hasPassword || password.isEmpty()))
        return usageError(QStringLiteral("нужен --password"));
    if (settingPassword && (!hasNewPassword || newPassword.isEmpty()))
        return usageError(QStringLiteral("нужен непустой --new-password"));
    // A password longer than the unit's field is refused, never cut.
    for (const auto &[text, field] : {std::pair{password, QStringLiteral("--password")},
                                      std::pair{newPassword, QStringLiteral("--new-password")}}) {
        QString passwordError;
        // Empty texts are skipped. A --new-password given to another action is only checked for
        // length and otherwise goes unused.
        if (!text.isEmpty() && !Gn12::checkedPasswordField(text, field, &passwordError))
            return usageError(passwordError);
    }
    if (settingParams) {
        if (!hasIp || !hasMask || !hasGateway || !hasUnitPort)
            return usageError(QStringLiteral("нужны --ip, --mask, --gateway и --unit-port"));
        // References bind to the option values, each paired with its option name for messages.
        const std::pair<const QString &, QString> addresses[]
            = {{ip, QStringLiteral("--ip")}, {mask, QStringLiteral("--mask")}, {gateway, QStringLiteral("--gateway")}};
        for (const auto &[a, field] : addresses) {
            QString addressError;
            // A text without a dot is refused here with a message naming the A.B.C.D form, before
            // parseParameterAddress sees it.
            if (!a.contains(QLatin1Char('.')))
                return usageError(QStringLiteral("%1: \"%2\" не является IP-адресом вида A.B.C.D").arg(field, a));
            if (!parseParameterAddress(a, field, &addressError))
                return usageError(addressError);
        }
        QString portError;
        if (!parseUnitPortText(unitPort, QStringLiteral("--unit-port"), &portError))
            return usageError(portError);
    }

    // Seconds to milliseconds; for example, --timeout 30 gives 30000 ms per reply.
    Session session(timeoutSeconds * 1000);
    QString error;
    // The page is loaded for every action, so store changes only the given cells and routes of
    // what the unit sent.
    if (!session.load(target, &error))
        return cliFail(error, ExitFailure);
    NetworkUnitClient &client = session.client();

    if (action == QLatin1String("load")) {
        printUnit(client);
        client.close();
        return ExitOk;
    }
    std::function<void()> request;
    if (storing) {
        for (const StationChange &s : stations)
            client.setStationCell(s.row, s.column, s.cell);
        for (const RouteChange &r : routes)
            client.setRoute(r.kind, r.route);
        // The lambdas capture client and password by reference. They run inside exchange, while
        // both are still alive.
        request = [&] { client.store(password); };
    } else if (settingParams) {
        client.setAddressText(ip);
        client.setMaskText(mask);
        client.setGatewayText(gateway);
        // The port field receives the new unit port, not the port used to connect.
        client.setPortText(unitPort);
        request = [&] { client.changeParameters(password); };
    } else {
        request = [&] { client.changePassword(password, newPassword); };
    }
    const bool answered = session.exchange(request, &error);
    // The connection is closed whether or not the exchange succeeded; only then does the result
    // decide the exit code.
    client.close();
    if (!answered)
        return cliFail(error, ExitFailure);
    return ExitOk;
}
