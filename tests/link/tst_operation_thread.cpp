// The operation thread and its controller: one operation at a time, queued
// reports, the disk-change handshake and a prompt cancel.

#include "fake_module_channel.h"
#include "link/operation_thread.h"
#include "link/operation_texts.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// A channel factory for a module (or a silent port) on port 1.
TOperationComPortThread::ChannelFactory portOne(bool silent, ModuleFaults faults = {})
{
    return [silent, faults]() {
        auto channel = std::make_unique<FakeModuleChannel>();
        if (silent)
            channel->addPort(1);
        else
            channel->addModule(1, faults);
        return std::unique_ptr<SerialChannel>(std::move(channel));
    };
}

} // namespace

class TestOperationThread : public QObject
{
    Q_OBJECT
private slots:
    void oneOperationAtATime();
    void diskChangeHandshake();
    void cancelIsPrompt();
};

void TestOperationThread::oneOperationAtATime()
{
    ModuleOperationController controller;
    controller.setChannelFactory(portOne(false));
    QSignalSpy finished(&controller, &ModuleOperationController::finished);
    QSignalSpy ports(&controller, &ModuleOperationController::portTextChanged);
    QSignalSpy states(&controller, &ModuleOperationController::stateTextChanged);

    OperationRequest request;
    request.code = OperationCode::ReadConfiguration;
    QVERIFY(controller.start(request));
    QVERIFY(controller.isBusy());
    QVERIFY(!controller.start(request)); // refused while the first runs
    ModuleOperationController other;
    other.setChannelFactory(portOne(false));
    QVERIFY(!other.start(request)); // there is one link, whoever asks
    QVERIFY(ModuleOperationController::anyBusy());
    QVERIFY(finished.wait(5000));
    QVERIFY(!controller.isBusy());
    QVERIFY(!ModuleOperationController::anyBusy());
    const auto result = finished.first().first().value<OperationResult>();
    QCOMPARE(result.outcome, OperationOutcome::Completed);
    QCOMPARE(result.data, QByteArray(8192, char(0xFF)));
    QCOMPARE(ports.first().first().toString(), QString("Порт: COM1"));
    QCOMPARE(states.last().first().toString(), OperationText::LoadDone);

    QVERIFY(controller.start(request)); // free again
    QVERIFY(finished.wait(5000));
}

void TestOperationThread::diskChangeHandshake()
{
    ModuleOperationController controller;
    controller.setChannelFactory(portOne(false));
    QList<int> disks;
    connect(&controller, &ModuleOperationController::diskChangeRequested, this, [&](int disk) {
        disks.append(disk);
        controller.confirmDiskChange(true);
    });
    QSignalSpy finished(&controller, &ModuleOperationController::finished);
    OperationRequest request;
    request.code = OperationCode::WriteProgramCode;
    request.programCode = QByteArray(131072, '\x11');
    QVERIFY(controller.start(request));
    QVERIFY(finished.wait(10000));
    QCOMPARE(disks, (QList<int>{2, 3, 4}));
    QCOMPARE(finished.first().first().value<OperationResult>().outcome, OperationOutcome::Completed);
}

void TestOperationThread::cancelIsPrompt()
{
    // A silent port: the search alone would take three 200 ms probes.
    ModuleOperationController controller;
    controller.setChannelFactory(portOne(true));
    QSignalSpy finished(&controller, &ModuleOperationController::finished);
    OperationRequest request;
    request.code = OperationCode::ReadEventLog;
    QVERIFY(controller.start(request));
    QTest::qWait(30);
    QElapsedTimer timer;
    timer.start();
    controller.cancel();
    QVERIFY(finished.wait(5000));
    // Well before the 600 ms the search of the silent port would take.
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(finished.first().first().value<OperationResult>().outcome, OperationOutcome::Cancelled);

    // Waiting for a disk change is cancelled as well.
    ModuleOperationController writer;
    writer.setChannelFactory(portOne(false));
    QSignalSpy asked(&writer, &ModuleOperationController::diskChangeRequested);
    QSignalSpy done(&writer, &ModuleOperationController::finished);
    request.code = OperationCode::WriteProgramCode;
    request.programCode = QByteArray(131072, '\0');
    QVERIFY(writer.start(request));
    QVERIFY(asked.wait(10000));
    writer.cancel();
    QVERIFY(done.wait(5000));
    QCOMPARE(done.first().first().value<OperationResult>().outcome, OperationOutcome::Cancelled);
}

QTEST_GUILESS_MAIN(TestOperationThread)
#include "tst_operation_thread.moc"
