// The operation thread and its controller: one operation at a time, queued
// reports, the disk-change handshake and a prompt cancel.

#include "fake_module_channel.h"
#include "link/operation_texts.h"
#include "link/operation_thread.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QWaitCondition>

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

// Holds the operation thread before its next frame while closed, so that what
// the window does between two of the thread's steps happens in a known order
// however the threads are scheduled.
class FrameGate
{
public:
    void close()
    {
        QMutexLocker lock(&mutex_);
        open_ = false;
    }
    void open()
    {
        QMutexLocker lock(&mutex_);
        open_ = true;
        opened_.wakeAll();
    }
    // Bounded, so a failed check cannot leave the thread (and the test) hanging.
    void pass()
    {
        QMutexLocker lock(&mutex_);
        const QDeadlineTimer limit(10000);
        while (!open_ && !limit.hasExpired())
            opened_.wait(&mutex_, limit);
    }

private:
    QMutex mutex_;
    QWaitCondition opened_;
    bool open_ = true;
};

class GatedChannel : public SerialChannel
{
public:
    GatedChannel(std::unique_ptr<SerialChannel> inner, std::shared_ptr<FrameGate> gate)
        : inner_(std::move(inner))
        , gate_(std::move(gate))
    { }
    bool open(int n) override { return inner_->open(n); }
    void close() override { inner_->close(); }
    QString portName(int n) const override { return inner_->portName(n); }
    bool send(const QByteArray &frame) override
    {
        gate_->pass();
        return inner_->send(frame);
    }
    QByteArray receive(int maxBytes, int waitMs) override { return inner_->receive(maxBytes, waitMs); }

private:
    std::unique_ptr<SerialChannel> inner_;
    std::shared_ptr<FrameGate> gate_;
};

TOperationComPortThread::ChannelFactory gatedPortOne(std::shared_ptr<FrameGate> gate)
{
    return [gate]() { return std::unique_ptr<SerialChannel>(new GatedChannel(portOne(false)(), gate)); };
}

// Time that stands still: a silent port is never given up by its reply
// timeout, so only a cancel can end the search.
class FrozenClock : public LinkClock
{
public:
    qint64 nowMs() const override { return 0; }
    void sleepMs(int ms) override { QThread::msleep(ulong(ms)); }
};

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

    // The gate keeps the thread from moving on to the next disk (or, before
    // the first prompt, past its first frame) until all of the window's calls
    // of one step are made.
    auto gate = std::make_shared<FrameGate>();
    ModuleOperationController controller;
    controller.setChannelFactory(gatedPortOne(gate));
    QList<int> asked;
    connect(&controller, &ModuleOperationController::diskChangeRequested, this, [&](int disk) {
        asked.append(disk);
        const QString calls = answers.value(int(asked.size()) - 1, QStringLiteral("+"));
        gate->close();
        for (const QString &call : calls.split(QLatin1Char(' '))) {
            const bool proceed = call.endsWith(QLatin1Char('+'));
            if (call.size() == 1)
                controller.confirmDiskChange(proceed);
            else
                controller.confirmDiskChange(call.left(1).toInt(), proceed);
        }
        gate->open();
    });
    QSignalSpy finished(&controller, &ModuleOperationController::finished);
    OperationRequest request;
    request.code = OperationCode::WriteProgramCode;
    request.programCode = QByteArray(131072, '\x22');
    gate->close();
    QVERIFY(controller.start(request));
    if (answerBeforeAnyPrompt)
        controller.confirmDiskChange(false);
    gate->open();
    QVERIFY(finished.wait(10000));
    QCOMPARE(asked, disks);
    QCOMPARE(finished.first().first().value<OperationResult>().outcome, outcome);
}

void TestOperationThread::cancelIsPrompt()
{
    // A silent port and a clock that stands still: the search never ends by
    // itself, so the operation finishes only if the cancel reaches it.
    ModuleOperationController controller;
    controller.setChannelFactory(portOne(true));
    controller.setClockFactory([]() { return std::unique_ptr<LinkClock>(new FrozenClock); });
    QSignalSpy finished(&controller, &ModuleOperationController::finished);
    QSignalSpy ports(&controller, &ModuleOperationController::portTextChanged);
    OperationRequest request;
    request.code = OperationCode::ReadEventLog;
    QVERIFY(controller.start(request));
    QVERIFY(ports.wait(10000)); // port 1 is open and probed
    controller.cancel();
    QVERIFY(finished.wait(10000));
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
