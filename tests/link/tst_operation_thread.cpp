// The operation thread and its controller: one operation at a time, queued
// reports, the disk-change handshake and a prompt cancel.

#include "fake_module_channel.h"
#include "link/operation_texts.h"
#include "link/operation_thread.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(OperationOutcome)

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
private Q_SLOTS:
    void oneOperationAtATime();
    void diskChangeHandshake();
    void staleDiskAnswersAreDropped_data();
    void staleDiskAnswersAreDropped();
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

void TestOperationThread::staleDiskAnswersAreDropped_data()
{
    // answers: for the prompt of disk 2, 3 and 4 in turn, the window's calls
    // in order: "+" / "-" answer whatever prompt is open, "3+" answers disk 3 only.
    QTest::addColumn<bool>("answerBeforeAnyPrompt"); // a "-" while part 1 is written
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<int>>("disks");
    QTest::addColumn<OperationOutcome>("outcome");

    QTest::newRow("an unrequested answer is not kept for disk 2")
        << true << QStringList{"+", "+", "+"} << QList<int>{2, 3, 4} << OperationOutcome::Completed;
    QTest::newRow("a repeated answer is not kept for disk 3")
        << false << QStringList{"+ +", "-"} << QList<int>{2, 3} << OperationOutcome::Cancelled;
    QTest::newRow("an answer for another disk is ignored")
        << false << QStringList{"3- 2+", "2+ 3-"} << QList<int>{2, 3} << OperationOutcome::Cancelled;
}

void TestOperationThread::staleDiskAnswersAreDropped()
{
    QFETCH(bool, answerBeforeAnyPrompt);
    QFETCH(QStringList, answers);
    QFETCH(QList<int>, disks);
    QFETCH(OperationOutcome, outcome);

    ModuleOperationController controller;
    controller.setChannelFactory(portOne(false));
    QList<int> asked;
    connect(&controller, &ModuleOperationController::diskChangeRequested, this, [&](int disk) {
        asked.append(disk);
        const QString calls = answers.value(int(asked.size()) - 1, QStringLiteral("+"));
        for (const QString &call : calls.split(QLatin1Char(' '))) {
            const bool proceed = call.endsWith(QLatin1Char('+'));
            if (call.size() == 1)
                controller.confirmDiskChange(proceed);
            else
                controller.confirmDiskChange(call.left(1).toInt(), proceed);
        }
    });
    QSignalSpy finished(&controller, &ModuleOperationController::finished);
    OperationRequest request;
    request.code = OperationCode::WriteProgramCode;
    request.programCode = QByteArray(131072, '\x22');
    QVERIFY(controller.start(request));
    if (answerBeforeAnyPrompt)
        controller.confirmDiskChange(false);
    QVERIFY(finished.wait(10000));
    QCOMPARE(asked, disks);
    QCOMPARE(finished.first().first().value<OperationResult>().outcome, outcome);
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
