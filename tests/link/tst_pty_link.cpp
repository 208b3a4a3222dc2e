// The operations over a real pseudo-terminal against the module simulator,
// each injected fault ending as it should with nothing corrupted.

#include "link/frames.h"
#include "link/module_operation.h"
#include "link/operation_texts.h"
#include "link/serial_port_channel.h"
#include "sim_process.h"
#include "support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

// Registers the enums so they can serve as data columns.
Q_DECLARE_METATYPE(OperationCode)
Q_DECLARE_METATYPE(OperationOutcome)

class TestPtyLink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void operations_data();
    void operations();
};

void TestPtyLink::operations_data()
{
    // Each fault string is passed to the simulator as its own --fault argument.
    QTest::addColumn<OperationCode>("code");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<OperationOutcome>("outcome");

    const auto readCfg = OperationCode::ReadConfiguration;
    const auto writeCfg = OperationCode::WriteConfiguration;
    QTest::newRow("read configuration") << readCfg << QStringList{} << OperationOutcome::Completed;
    QTest::newRow("read configuration through noise, faulty, lost and damaged replies")
        << readCfg << QStringList{"noise", "start39@3", "drop@5", "badcrc@9-10"} << OperationOutcome::Completed;
    QTest::newRow("read configuration, module pulled out")
        << readCfg << QStringList{"disconnect@30"} << OperationOutcome::TransferFailed;
    // A module that answers everything with an error frame: the read gives up
    // after its run of faulty replies instead of asking for ever.
    QTest::newRow("read configuration, every reply an error frame")
        << readCfg << QStringList{"start39@1-100000"} << OperationOutcome::TransferFailed;
    // The first 50 write blocks are answered normally and every later reply is an error frame, so
    // the write stops with TransferFailed.
    QTest::newRow("write configuration, every reply an error frame after 50 blocks")
        << writeCfg << QStringList{"start39@51-100000"} << OperationOutcome::TransferFailed;
    QTest::newRow("read event log") << OperationCode::ReadEventLog << QStringList{"badcrc@100"}
                                    << OperationOutcome::Completed;
    QTest::newRow("write configuration") << writeCfg << QStringList{"start39@4", "drop@70"}
                                         << OperationOutcome::Completed;
    QTest::newRow("write configuration, module pulled out")
        << writeCfg << QStringList{"disconnect@60"} << OperationOutcome::TransferFailed;
    QTest::newRow("silent module") << writeCfg << QStringList{"silent"} << OperationOutcome::ModuleNotFound;
    // With probe-reply@49, the event-log read finds no module. The identification write in the
    // next row still completes under the same fault.
    QTest::newRow("probe answered by another device")
        << OperationCode::ReadEventLog << QStringList{"probe-reply@49"} << OperationOutcome::ModuleNotFound;
    QTest::newRow("identification written to a module of another kind")
        << OperationCode::WriteIdentificationCode << QStringList{"probe-reply@49"} << OperationOutcome::Completed;
    QTest::newRow("program code") << OperationCode::WriteProgramCode << QStringList{"drop@1000"}
                                  << OperationOutcome::Completed;
}

void TestPtyLink::operations()
{
    QFETCH(OperationCode, code);
    QFETCH(QStringList, faults);
    QFETCH(OperationOutcome, outcome);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A 64 KiB pattern is the module's memory at start. The simulator loads it from memory.bin and
    // its final memory is read back from dump.bin.
    const QByteArray memory = patternBytes(65536, 17);
    const QString memoryPath = dir.filePath("memory.bin");
    const QString dumpPath = dir.filePath("dump.bin");
    QVERIFY(writeFileBytes(memoryPath, memory));
    QStringList args{"--memory", memoryPath, "--dump", dumpPath};
    for (const QString &f : faults)
        args << "--fault" << f;
    SimProcess sim;
    // start returns the pseudo-terminal's device name, or an empty string when the simulator
    // failed to start.
    const QString device = sim.start(args);
    QVERIFY2(!device.isEmpty(), "simulator did not start");

    OperationRequest request;
    request.code = code;
    // Both the image and the program code are filled; the operation code decides which one the
    // operation uses.
    request.image = patternBytes(8192, 99);
    request.programCode = patternBytes(131072, 5);
    SerialPortChannel channel({device});
    SteadyLinkClock clock;
    std::atomic<bool> cancel{false};
    ModuleOperation operation(channel, clock, cancel);
    const OperationResult result = operation.run(request);
    QCOMPARE(result.outcome, outcome);
    if (outcome == OperationOutcome::TransferFailed) {
        // The pulled-out module takes its terminal with it, as an unplugged
        // adapter does: the writes fail and are reported as such.
        const QString fault = faults.first();
        // The expected failure kind follows the first fault's prefix: start39 gives FaultyReplies,
        // disconnect gives PortWriteFailed, and anything else gives NoReply.
        QCOMPARE(result.failure, fault.startsWith(QLatin1String("start39"))      ? TransferFailure::FaultyReplies
                                 : fault.startsWith(QLatin1String("disconnect")) ? TransferFailure::PortWriteFailed
                                                                                 : TransferFailure::NoReply);
    }
    // The dump is read only after the simulator has stopped, and it must hold the full 65536
    // bytes.
    QVERIFY(sim.stop());
    const QByteArray dump = readFileBytes(dumpPath);
    QCOMPARE(dump.size(), 65536);

    switch (code) {
    case OperationCode::ReadConfiguration:
    case OperationCode::ReadEventLog:
        QCOMPARE(dump, memory); // reads change nothing in the module
        if (outcome == OperationOutcome::Completed)
            QCOMPARE(result.data,
                     code == OperationCode::ReadConfiguration ? memory.left(8192) : memory.mid(0x4000, 16384));
        else
            QVERIFY(result.data.isEmpty());
        break;
    case OperationCode::WriteConfiguration:
        // A completed write leaves the image in 0x0000 to 0x1FFF and the identification block in
        // the 64 bytes at 0x3FC0.
        if (outcome == OperationOutcome::Completed) {
            QCOMPARE(dump.left(8192), request.image);
            QCOMPARE(dump.mid(0x3FC0, 64), identificationBlock());
        } else if (outcome == OperationOutcome::ModuleNotFound) {
            // When no module is found, its memory stays the same byte for byte.
            QCOMPARE(dump, memory);
        } else {
            QCOMPARE(result.stateText, OperationText::WriteFailed);
            QCOMPARE(dump.mid(0x3FC0, 64), memory.mid(0x3FC0, 64)); // never marked as written
        }
        // Whatever the outcome, the bytes from 0x2000 to 0x3FBF and from 0x4000 on stay as they
        // were.
        QCOMPARE(dump.mid(0x2000, 0x1FC0), memory.mid(0x2000, 0x1FC0));
        QCOMPARE(dump.mid(0x4000), memory.mid(0x4000));
        break;
    case OperationCode::WriteIdentificationCode:
        // Only the 64 bytes at 0x3FC0 change; everything below them is untouched.
        QCOMPARE(dump.mid(0x3FC0, 64), identificationBlock());
        QCOMPARE(dump.left(0x3FC0), memory.left(0x3FC0));
        break;
    case OperationCode::WriteProgramCode:
        // Parts 3 and 4 went to the same addresses as parts 1 and 2.
        QCOMPARE(dump, request.programCode.mid(65536));
        break;
    }
}

QTEST_GUILESS_MAIN(TestPtyLink)
#include "tst_pty_link.moc"
