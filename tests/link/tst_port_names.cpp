// Port numbers to device names: COM1..COM255 on Windows, elsewhere the
// VELNAR_SERIAL_PORTS list; and why a named port gives no module.

#include "link/port_names.h"
#include "link/serial_port_channel.h"

#include <QTemporaryDir>
#include <QTest>

class TestPortNames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fromEnvironment_data();
    void fromEnvironment();
    void comPortsOnWindows_data();
    void comPortsOnWindows();
    void missingPortDoesNotOpen();
    void checkNamedPort_data();
    void checkNamedPort();
};

// Each row sets the colon-separated list, asks for a 1-based port and expects its device name.
// Port 0 and ports past the list give an empty name. Empty entries are dropped before counting, so
// in "::/dev/a::/dev/b:" port 2 is /dev/b.
void TestPortNames::fromEnvironment_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");
    QTest::newRow("first") << "/dev/ttyUSB0:/dev/ttyS1" << 1 << "/dev/ttyUSB0";
    QTest::newRow("second") << "/dev/ttyUSB0:/dev/ttyS1" << 2 << "/dev/ttyS1";
    QTest::newRow("past the list") << "/dev/ttyUSB0:/dev/ttyS1" << 3 << "";
    QTest::newRow("port 0 does not exist") << "/dev/ttyUSB0" << 0 << "";
    QTest::newRow("empty entries are skipped") << "::/dev/a::/dev/b:" << 2 << "/dev/b";
}

void TestPortNames::fromEnvironment()
{
#ifdef Q_OS_WIN
    QSKIP("ports are COM1..COM255 on Windows");
#endif
    QFETCH(QString, variable);
    QFETCH(int, port);
    QFETCH(QString, device);
    // serialDeviceList reads the list from the environment when it is called, so the variable is
    // set just before that call and removed after it, which keeps it from leaking into later rows.
    qputenv("VELNAR_SERIAL_PORTS", variable.toLocal8Bit());
    QCOMPARE(serialDeviceName(serialDeviceList(), port), device);
    qunsetenv("VELNAR_SERIAL_PORTS");
}

// Port n is named "COM" followed by n, for n from 1 to 255; 0 and 256 fall outside that range and
// give an empty name.
void TestPortNames::comPortsOnWindows_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("device");
    QTest::newRow("first") << 1 << "COM1";
    QTest::newRow("two digits") << 12 << "COM12";
    QTest::newRow("last") << 255 << "COM255";
    QTest::newRow("past the last") << 256 << "";
    QTest::newRow("port 0 does not exist") << 0 << "";
}

void TestPortNames::comPortsOnWindows()
{
#ifndef Q_OS_WIN
    QSKIP("Windows names its serial ports COM1..COM255");
#endif
    QFETCH(int, port);
    QFETCH(QString, device);
    // The variable of other platforms changes nothing there.
    qputenv("VELNAR_SERIAL_PORTS", "/dev/ttyUSB0");
    // The list is taken while the other platforms' variable is set, so its size of 255 shows that
    // the variable is ignored here.
    const QStringList devices = serialDeviceList();
    qunsetenv("VELNAR_SERIAL_PORTS");
    QCOMPARE(devices.size(), 255);
    QCOMPARE(serialDeviceName(devices, port), device);
}

void TestPortNames::missingPortDoesNotOpen()
{
    // A channel over a one-entry list whose only device does not exist. Opening it fails, port 2
    // fails too because it lies past the list, and port 1 still reports its configured name.
    SerialPortChannel channel({QStringLiteral("/nonexistent/velnar-port")});
    QVERIFY(!channel.open(1));
    QVERIFY(!channel.open(2));
    QCOMPARE(channel.portName(1), QString("/nonexistent/velnar-port"));
    // Reading from a channel that never opened gives an empty array.
    QCOMPARE(channel.receive(128, 0), QByteArray());
}

void TestPortNames::checkNamedPort_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("result");
    // The column holds the enum as an int, so both sides of the later comparison are cast the same
    // way.
    const int missing = int(PortCheck::Result::Missing);
    const int refused = int(PortCheck::Result::Refused);
    QTest::newRow("no such device") << "/nonexistent/velnar-port" << missing;
#ifdef Q_OS_WIN
    QTest::newRow("absent COM port") << "COM231" << missing;
    QTest::newRow("absent COM port, device namespace") << "\\\\.\\COM232" << missing;
#endif
    // A file is no serial line: it exists, but takes no line settings.
    QTest::newRow("a plain file") << "plain-file" << refused;
}

void TestPortNames::checkNamedPort()
{
    QFETCH(QString, device);
    QFETCH(int, result);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The "plain-file" marker becomes a real file written in the temporary directory: a path that
    // exists but is no serial line.
    if (device == QLatin1String("plain-file")) {
        device = dir.filePath(device);
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a port");
    }
    const PortCheck check = checkSerialPort(device);
    QCOMPARE(int(check.result), result);
    // Every result other than Opens must carry a non-empty reason.
    if (check.result != PortCheck::Result::Opens)
        QVERIFY2(!check.reason.isEmpty(), "the system's reason is given");
    // Every row names a device that a channel cannot open, whatever the check reported.
    SerialPortChannel channel({device});
    QVERIFY(!channel.open(1));
}

QTEST_GUILESS_MAIN(TestPortNames)
#include "tst_port_names.moc"
