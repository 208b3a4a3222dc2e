// Port numbers to device names off Windows: the VELNAR_SERIAL_PORTS list.

#include "link/port_names.h"
#include "link/serial_port_channel.h"

#include <QTest>

class TestPortNames : public QObject
{
    Q_OBJECT
private slots:
    void fromEnvironment_data();
    void fromEnvironment();
    void missingPortDoesNotOpen();
};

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
    qputenv("VELNAR_SERIAL_PORTS", variable.toLocal8Bit());
    QCOMPARE(serialDeviceName(serialDeviceList(), port), device);
    qunsetenv("VELNAR_SERIAL_PORTS");
}

void TestPortNames::missingPortDoesNotOpen()
{
    SerialPortChannel channel({QStringLiteral("/nonexistent/velnar-port")});
    QVERIFY(!channel.open(1));
    QVERIFY(!channel.open(2));
    QCOMPARE(channel.portName(1), QString("/nonexistent/velnar-port"));
    QCOMPARE(channel.receive(128, 0), QByteArray());
}

QTEST_GUILESS_MAIN(TestPortNames)
#include "tst_port_names.moc"
