// gn12-sim: a ГН-12 network signalling unit on 127.0.0.1 for trying the
// configurator's TCP exchange without the hardware. It stops by itself after
// --lifetime seconds, or after --connections closed connections.

#include "network_unit_simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMetaEnum>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

// "split", "bad-checksum", "foreign-sequence-then-good"... -> Fault
bool parseFault(const QString &name, NetworkUnitSimulator::Fault *fault)
{
    // Turns a hyphenated name into the enum's key and looks it up: "bad-checksum-then-good"
    // becomes "BadChecksumThenGood". An unknown or empty name returns false and leaves *fault
    // unchanged.
    const QMetaEnum meta = QMetaEnum::fromType<NetworkUnitSimulator::Fault>();
    QString key;
    // SkipEmptyParts drops the empty words from doubled or trailing hyphens; each word keeps only
    // its first letter upper case.
    for (const QString &word : name.split(QLatin1Char('-'), Qt::SkipEmptyParts))
        key += word.left(1).toUpper() + word.mid(1).toLower();
    bool ok = false;
    const int value = meta.keyToValue(key.toLatin1().constData(), &ok);
    if (ok)
        *fault = NetworkUnitSimulator::Fault(value);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gn12-sim"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ГН-12 unit simulator on 127.0.0.1"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("TCP port on 127.0.0.1 (0: any free)."),
                      QStringLiteral("N"), QStringLiteral("40000")});
    parser.addOption({QStringLiteral("password"), QStringLiteral("The unit's access password."), QStringLiteral("PW"),
                      QStringLiteral("1234")});
    // The option may be given more than once; values() below returns each occurrence, and every
    // one is injected in order.
    parser.addOption(
        {QStringLiteral("fault"),
         QStringLiteral("Misbehave once: KIND[:CODE][xTIMES], KIND one of bad-checksum, "
                        "foreign-sequence, bad-status, bad-checksum-then-good, "
                        "foreign-sequence-then-good, garbage-before, split, silence, disconnect, truncated."),
         QStringLiteral("FAULT")});
    parser.addOption({QStringLiteral("lifetime"), QStringLiteral("Stop after this many seconds."), QStringLiteral("S"),
                      QStringLiteral("300")});
    parser.addOption({QStringLiteral("connections"),
                      QStringLiteral("Stop after this many connections have closed (0: no limit)."),
                      QStringLiteral("N"), QStringLiteral("0")});
    parser.process(app);

    NetworkUnitSimulator unit;
    unit.setPassword(parser.value(QStringLiteral("password")));
    for (const QString &option : parser.values(QStringLiteral("fault"))) {
        QString kind = option;
        int times = 1;
        int code = 0;
        // Strips an optional "xTIMES" suffix, then an optional ":CODE". For "split:5x3": times is
        // 3 and kind becomes "split:5", then code is 5 and kind becomes "split". A suffix that is
        // not a positive number stays in kind, and parsing the fault then fails.
        const qsizetype x = kind.lastIndexOf(QLatin1Char('x'));
        if (x > 0 && kind.mid(x + 1).toInt() > 0) {
            times = kind.mid(x + 1).toInt();
            kind.truncate(x);
        }
        const qsizetype colon = kind.indexOf(QLatin1Char(':'));
        if (colon >= 0) {
            code = kind.mid(colon + 1).toInt();
            kind.truncate(colon);
        }
        NetworkUnitSimulator::Fault fault;
        // A bad fault exits with code 2 before anything is listened on.
        if (!parseFault(kind, &fault)) {
            err << "gn12-sim: unknown fault \"" << option << "\"\n";
            return 2;
        }
        unit.injectFault(fault, code, times);
    }

    bool ok = false;
    // toUInt fails on text that is not a number, and ports above 65535 are refused, so the quint16
    // cast below cannot wrap.
    const uint port = parser.value(QStringLiteral("port")).toUInt(&ok);
    if (!ok || port > 65535) {
        err << "gn12-sim: bad port\n";
        return 2;
    }
    if (!unit.listen(quint16(port))) {
        err << "gn12-sim: can't listen on 127.0.0.1:" << port << ": " << unit.errorString() << '\n';
        return 1;
    }
    // Prints unit.port() rather than the option, because with 0 the port in use is the one chosen
    // at listen time.
    out << "listening on 127.0.0.1:" << unit.port() << Qt::endl;

    // Clamped to 1..86400 seconds; text that is not a number reads as 0 and becomes 1 second.
    const int lifetime = qBound(1, parser.value(QStringLiteral("lifetime")).toInt(), 24 * 3600);
    QTimer::singleShot(lifetime * 1000, &app, &QCoreApplication::quit);
    const int connections = parser.value(QStringLiteral("connections")).toInt();
    int closed = 0;
    // Counts closed connections and quits at the limit; a value of 0 or below never quits from
    // here.
    QObject::connect(&unit, &NetworkUnitSimulator::clientDisconnected, &app, [&] {
        if (connections > 0 && ++closed >= connections)
            QCoreApplication::quit();
    });
    // Prints each request code as it arrives, flushed at once with Qt::endl so a reader of the
    // output sees it straight away.
    QObject::connect(&unit, &NetworkUnitSimulator::requestReceived, &app,
                     [&out](int code) { out << "request " << code << Qt::endl; });
    return app.exec();
}
