// velnar gn12 against the unit simulator on 127.0.0.1: output, exit codes and
// what reached the unit.

#include "network_unit_simulator.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTest>

using Fault = NetworkUnitSimulator::Fault;

// Runs the velnar tool's gn12 subcommand as a separate process against an in-process
// NetworkUnitSimulator on loopback. Each run is checked three ways: the exit code, text expected
// in standard output and standard error, and what the simulated unit recorded. The rows in
// commands cover loads, stores and password changes, with faults injected into the unit.
// badArgumentsContactNothing requires each refused command line to end with exit code 2 before any
// connection. The ...ReachesTheUnit tests read the unit's stored values back, and
// standaloneSimulator drives the separate gn12-sim tool instead.
class TestGn12Cli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commands_data();
    void commands();
    void storeReachesTheUnit();
    void setParamsReachesTheUnit();
    void setPasswordReachesTheUnit();
    void badArgumentsContactNothing_data();
    void badArgumentsContactNothing();
    void standaloneSimulator();
};

void TestGn12Cli::commands_data()
{
    QTest::addColumn<QStringList>("args"); // "TARGET" stands for 127.0.0.1:port, "[TARGET]" for [127.0.0.1]:port
    // Fault the simulator is given before velnar runs; Fault::None leaves the unit answering
    // normally.
    QTest::addColumn<Fault>("fault");
    // Request code the fault is tied to; rows with Fault::None or a fault on every reply give 0
    // here.
    QTest::addColumn<int>("faultCode");
    // Expected process exit code: 0 when the unit did what was asked, 1 in these rows when it
    // refused, failed or could not be reached.
    QTest::addColumn<int>("exitCode");
    // Substring expected in standard output; rows that fail give an empty string here and put
    // their text in errContains.
    QTest::addColumn<QString>("outContains");
    QTest::addColumn<QString>("errContains");

    // The first three load rows each look for a different line of the printed configuration: the
    // unit line, a station line and the mask.
    QTest::newRow("load prints the unit")
        << QStringList{"load", "TARGET"} << Fault::None << 0 << 0 << "31. Тестовое сообщение | IP3 | 4"
        << "";
    QTest::newRow("load prints stations")
        << QStringList{"load", "TARGET"} << Fault::None << 0 << 0 << " IP1  1.1=10.0.0.1:5000  1.2=0.0.0.0:0"
        << "";
    QTest::newRow("load from a bracketed address")
        << QStringList{"load", "[TARGET]"} << Fault::None << 0 << 0 << "Маска: 255.0.0.0"
        << "";
    // Replies arrive in pieces, and the load must still put them together and print the mask.
    QTest::newRow("load through split replies")
        << QStringList{"load", "TARGET"} << Fault::Split << 0 << 0 << "Маска: 255.0.0.0"
        << "";
    // --timeout 1 keeps the wait at one second, so the silent unit ends the run quickly with exit
    // 1 and a no-answer text.
    QTest::newRow("silent unit times out")
        << QStringList{"load", "TARGET", "--timeout", "1"} << Fault::Silence << 5 << 1 << ""
        << "не ответил";
    // A reply with a bad checksum is not reported as such, so from the user's side it ends the
    // same way as silence.
    QTest::newRow("broken reply times out")
        << QStringList{"load", "TARGET", "--timeout", "1"} << Fault::BadChecksum << 6 << 1 << ""
        << "не ответил";
    QTest::newRow("unit hangs up") << QStringList{"load", "TARGET"} << Fault::Disconnect << 1 << 1 << ""
                                   << "закрыл соединение";
    QTest::newRow("store") << QStringList{"store", "TARGET", "--password", "1234"} << Fault::None << 0 << 0
                           << "Конфигурация сохранена."
                           << "";
    // The successful store uses 1234, so 4321 is a wrong password: the unit refuses, exit is 1 and
    // nothing is printed on standard output.
    QTest::newRow("store with a wrong password")
        << QStringList{"store", "TARGET", "--password", "4321"} << Fault::None << 0 << 1 << ""
        << "velnar: Конфигурация не сохранена. Нет доступа (неверный пароль).";
    // Silence on request 8 comes after request 7 was answered, so the error says the configuration
    // was saved only in part.
    QTest::newRow("store unanswered") << QStringList{"store", "TARGET", "--password", "1234", "--timeout", "1"}
                                      << Fault::Silence << 8 << 1 << ""
                                      << "не ответил за 1 с. Соединение закрыто. Конфигурация сохранена не полностью";
    // The one-character new password passes the tool's own checks; the refusal comes from the
    // unit, hence exit 1 rather than 2.
    QTest::newRow("set-password with a wrong password")
        << QStringList{"set-password", "TARGET", "--password", "0000", "--new-password", "5"} << Fault::None << 0 << 1
        << ""
        << "velnar: Пароль доступа не изменен. Нет доступа (неверный пароль).";
    // Reply 5 is cut by one byte, to 78; the tool reports the request code and the length it
    // received.
    QTest::newRow("reply one byte short") << QStringList{"load", "TARGET"} << Fault::Truncated << 5 << 1 << ""
                                          << "velnar: Ответ ГН-12 не распознан (код 5, длина 78 байт).";
    // The line drops after request 7 was answered, so the text states that the station addresses
    // were written.
    QTest::newRow("dropped between the two store requests")
        << QStringList{"store", "TARGET", "--password", "1234"} << Fault::Disconnect << 8 << 1 << ""
        << "ГН-12 закрыл соединение. Конфигурация сохранена не полностью: адреса станций записаны в ГН-12";
    // A cell given as 1.1= with nothing after the sign is accepted, and the store succeeds.
    QTest::newRow("an empty station cell is a station not used")
        << QStringList{"store", "TARGET", "--password", "1234", "--station", "1.1="} << Fault::None << 0 << 0
        << "Конфигурация сохранена."
        << "";
    // Nothing listens on loopback port 1, so the connection is refused, and the text must name the
    // host and port tried.
    QTest::newRow("refused connection names host and port")
        << QStringList{"load", "127.0.0.1:1"} << Fault::None << 0 << 1 << ""
        << "velnar: ГН-12 127.0.0.1:1: Соединение отклонено";
}

void TestGn12Cli::commands()
{
    QFETCH(QStringList, args);
    QFETCH(Fault, fault);
    QFETCH(int, faultCode);
    QFETCH(int, exitCode);
    QFETCH(QString, outContains);
    QFETCH(QString, errContains);

    // A fresh simulator per row keeps faults and recorded requests from carrying over between
    // rows.
    NetworkUnitSimulator unit;
    QVERIFY(unit.listen());
    // The third argument is 3 when no request code is named (code 0) and 1 for a named code.
    if (fault != Fault::None)
        unit.injectFault(fault, faultCode, faultCode == 0 ? 3 : 1);
    args.replaceInStrings(QStringLiteral("[TARGET]"), QStringLiteral("[127.0.0.1]:%1").arg(unit.port()));
    args.replaceInStrings(QStringLiteral("TARGET"), QStringLiteral("127.0.0.1:%1").arg(unit.port()));
    // gn12 is prepended here, so each row lists only the action and its options.
    const CliRun run = runVelnar(QStringList{QStringLiteral("gn12")} + args);
    QCOMPARE(run.code, exitCode);
    // On failure the whole captured stream is printed, which shows the actual text beside the
    // expected substring.
    QVERIFY2(run.out.contains(outContains), qPrintable(run.out));
    QVERIFY2(run.err.contains(errContains), qPrintable(run.err));
}

void TestGn12Cli::storeReachesTheUnit()
{
    NetworkUnitSimulator unit;
    QVERIFY(unit.listen());
    const QString target = QStringLiteral("127.0.0.1:%1").arg(unit.port());
    // The first route is given by name and the second by number 31; the checks below find them at
    // indexes 0 and 30.
    const CliRun run = runVelnar({"gn12", "store", target, "--password", "1234", "--station", "4.3=10.0.0.1:5000",
                                  "--route", "Тревога в зоне=IP4:2", "--route", "31=IP2:1"});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.out.trimmed(), QStringLiteral("Конфигурация сохранена."));
    QCOMPARE(encodeEndpoint(unit.stations()[11]).toHex(' '), QByteArray("0a 00 00 01 88 13"));
    // NotificationRoute{4, 2} is IP4:2, channel first and priority second.
    QCOMPARE(unit.routes()[0], (NotificationRoute{4, 2}));
    QCOMPARE(unit.routes()[30], (NotificationRoute{2, 1}));
    // Untouched rows go back as they were loaded.
    QCOMPARE(unit.routes()[1], NotificationRoute::fromByte(0x10));
    // A store first reads the unit with 1, 5 and 6, which lets untouched rows go back as loaded,
    // then writes with 7 and 8.
    QCOMPARE(unit.requestCodes(), (QList<int>{1, 5, 6, 7, 8}));
}

void TestGn12Cli::setParamsReachesTheUnit()
{
    NetworkUnitSimulator unit;
    QVERIFY(unit.listen());
    const QString target = QStringLiteral("127.0.0.1:%1").arg(unit.port());
    const CliRun run = runVelnar({"gn12", "set-params", target, "--password", "1234", "--ip", "10.1.1.2", "--mask",
                                  "255.255.0.0", "--gateway", "10.1.0.1", "--unit-port", "40002"});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.out.trimmed(), QStringLiteral("Параметры соединения сохранены."));
    // The values are read back from the simulator rather than from the tool's output, so they show
    // what reached the unit.
    const Gn12::UnitParameters p = unit.parameters();
    QCOMPARE(formatDottedAddress(p.address.data()), QStringLiteral("10.1.1.2"));
    QCOMPARE(formatDottedAddress(p.mask.data()), QStringLiteral("255.255.0.0"));
    QCOMPARE(formatDottedAddress(p.gateway.data()), QStringLiteral("10.1.0.1"));
    QCOMPARE(p.port, quint16(40002));
}

void TestGn12Cli::setPasswordReachesTheUnit()
{
    NetworkUnitSimulator unit;
    QVERIFY(unit.listen());
    const QString target = QStringLiteral("127.0.0.1:%1").arg(unit.port());
    const CliRun run = runVelnar({"gn12", "set-password", target, "--password", "1234", "--new-password", "abc"});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.out.trimmed(), QStringLiteral("Пароль доступа изменен."));
    // Expected 16-byte password field the unit holds after the change to abc.
    QCOMPARE(unit.passwordField(), QByteArray("abcabcbcbcbcbcbc"));
}

void TestGn12Cli::badArgumentsContactNothing_data()
{
    // Every row must be refused by the tool itself: exit 2, the text in standard error, and no
    // connection to the listening unit.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("errContains");
    QTest::newRow("no target") << QStringList{"load"} << "HOST";
    // 99999 does not fit in a port, so the target is refused with the HOST[:PORT] form quoted.
    QTest::newRow("bad port") << QStringList{"load", "127.0.0.1:99999"} << "HOST[:PORT]";
    QTest::newRow("unknown action") << QStringList{"erase", "TARGET"} << "erase";
    QTest::newRow("store without password") << QStringList{"store", "TARGET"} << "--password";
    // A comma-separated address is refused, and the text names the cell and quotes it as given.
    QTest::newRow("malformed station cell")
        << QStringList{"store", "TARGET", "--password", "1", "--station", "2.3=10,0,0,3:5002"}
        << "--station 2.3: \"10,0,0,3:5002\" не является адресом станции вида A.B.C.D:PORT.";
    QTest::newRow("bad station cell") << QStringList{"store", "TARGET", "--password", "1", "--station", "1.1=10.0.0.1"}
                                      << "--station";
    // Station rows run 1 to 4 (4.3 is stored elsewhere), so row 5 is refused.
    QTest::newRow("station row out of range")
        << QStringList{"store", "TARGET", "--password", "1", "--station", "5.1=10.0.0.1:1"} << "--station";
    // Values that would wrap on the wire are refused, naming the number.
    QTest::newRow("station octet above 255")
        << QStringList{"store", "TARGET", "--password", "1", "--station", "1.3=999.300.0.1:5000"} << "999";
    QTest::newRow("station port above 65535")
        << QStringList{"store", "TARGET", "--password", "1", "--station", "1.3=10.0.0.1:70000"} << "70000";
    QTest::newRow("set-params mask octet above 255")
        << QStringList{"set-params", "TARGET",      "--password", "1",        "--ip",        "10.0.0.2",
                       "--mask",     "255.256.0.0", "--gateway",  "10.0.0.1", "--unit-port", "1"}
        << "--mask";
    QTest::newRow("set-params unit port 0")
        << QStringList{"set-params", "TARGET",    "--password", "1",        "--ip",        "10.0.0.2",
                       "--mask",     "255.0.0.0", "--gateway",  "10.0.0.1", "--unit-port", "0"}
        << "--unit-port";
    // 17 characters, one over the 16-character password limit.
    QTest::newRow("password longer than 16")
        << QStringList{"store", "TARGET", "--password", "12345678901234567"} << "--password";
    // Channels go up to IP4, which storeReachesTheUnit uses, so IP5 is refused.
    QTest::newRow("route channel out of range")
        << QStringList{"store", "TARGET", "--password", "1", "--route", "1=IP5:1"} << "--route";
    // Route numbers go up to 31, which storeReachesTheUnit stores, so 32 is refused.
    QTest::newRow("route kind unknown") << QStringList{"store", "TARGET", "--password", "1", "--route", "32=IP1:1"}
                                        << "--route";
    QTest::newRow("set-params without a point")
        << QStringList{"set-params", "TARGET",    "--password", "1",        "--ip",        "unit",
                       "--mask",     "255.0.0.0", "--gateway",  "10.0.0.1", "--unit-port", "1"}
        << "unit";
    QTest::newRow("set-params bad unit port")
        << QStringList{"set-params", "TARGET",    "--password", "1",        "--ip",        "10.0.0.2",
                       "--mask",     "255.0.0.0", "--gateway",  "10.0.0.1", "--unit-port", "65536"}
        << "65536";
    QTest::newRow("empty new password") << QStringList{"set-password",   "TARGET", "--password", "1",
                                                       "--new-password", ""}
                                        << "--new-password";
    QTest::newRow("stray argument") << QStringList{"load", "TARGET", "extra"} << "extra";
    // A bare IPv6 address is refused with a hint to write it in brackets.
    QTest::newRow("IPv6 without brackets") << QStringList{"load", "::1"} << "в квадратных скобках: [::1]";
    QTest::newRow("unclosed bracket") << QStringList{"load", "[::1:5000"} << "[IPv6][:PORT]";
    // Port 0 in the target is refused; the text gives the accepted range.
    QTest::newRow("target port 0") << QStringList{"load", "127.0.0.1:0"} << "PORT 1..65535";
    // The expected text ends in a newline, so the message names only --pasword and not its value.
    QTest::newRow("unknown option named alone")
        << QStringList{"load", "TARGET", "--pasword", "1"} << "velnar: неизвестный параметр --pasword\n";
    QTest::newRow("missing value") << QStringList{"store", "TARGET", "--password"}
                                   << "velnar: у параметра --password нет значения";
}

// Exit code 2 marks a refused command line; connectionCount 0 shows the unit was never contacted.
void TestGn12Cli::badArgumentsContactNothing()
{
    QFETCH(QStringList, args);
    QFETCH(QString, errContains);
    NetworkUnitSimulator unit;
    QVERIFY(unit.listen());
    // Only TARGET is substituted, because no row here uses [TARGET].
    args.replaceInStrings(QStringLiteral("TARGET"), QStringLiteral("127.0.0.1:%1").arg(unit.port()));
    const CliRun run = runVelnar(QStringList{QStringLiteral("gn12")} + args);
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(errContains), qPrintable(run.err));
    QCOMPARE(unit.connectionCount(), 0);
}

void TestGn12Cli::standaloneSimulator()
{
    // The gn12-sim tool on a free loopback port, stopping after one connection.
    QProcess sim;
    // Port 0 lets the tool take a free port, which it announces in its first output line;
    // --connections 1 makes it stop after one client, and --password 77 sets the password used
    // below.
    sim.start(builtBinary(QStringLiteral("gn12-sim")),
              {"--port", "0", "--connections", "1", "--lifetime", "20", "--password", "77"});
    QVERIFY(sim.waitForStarted(5000));
    // Waiting for the banner means the tool is already listening when velnar connects.
    QVERIFY(sim.waitForReadyRead(5000));
    const QString banner = QString::fromUtf8(sim.readLine()).trimmed();
    QVERIFY2(banner.startsWith(QStringLiteral("listening on 127.0.0.1:")), qPrintable(banner));
    const QString target = banner.section(QLatin1Char(' '), 2);
    const CliRun run = runVelnar({"gn12", "set-password", target, "--password", "77", "--new-password", "78"});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.out.trimmed(), QStringLiteral("Пароль доступа изменен."));
    // Stops by itself (it may already have, while velnar ran).
    QVERIFY(sim.state() == QProcess::NotRunning || sim.waitForFinished(5000));
    QCOMPARE(sim.exitCode(), 0);
    // The simulator's output must mention request 3, the request a password change sends.
    QVERIFY(sim.readAllStandardOutput().contains("request 3"));
}

QTEST_GUILESS_MAIN(TestGn12Cli)
#include "tst_gn12_cli.moc"
