// The module search and the five operations against an in-process module,
// on a virtual clock.

#include "fake_module_channel.h"
#include "link/frames.h"
#include "link/module_exchange.h"
#include "link/module_operation.h"
#include "link/operation_texts.h"
#include "link/progress_text.h"
#include "support/test_support.h"

#include <QTest>

#include <atomic>

// Declaring these enums as metatypes lets the data-driven tests put them in QTest columns and read
// them back with QFETCH.
Q_DECLARE_METATYPE(OperationCode)
Q_DECLARE_METATYPE(OperationOutcome)
Q_DECLARE_METATYPE(TransferFailure)

namespace {

// Observer that appends every callback to its own list in call order, so tests can compare the
// exact sequence of port, state, progress and disk-change reports after a run.
struct Recorder : OperationObserver {
    QStringList ports;
    QStringList states;
    QList<QPair<int, QString>> progress;
    QList<int> disks;
    // When set, every disk-change request is refused; programDiskDeclined shows that a refusal
    // ends a program write as Cancelled.
    bool declineDisk = false;
    // Optional hook called with each progress position; tests use it to act in the middle of a
    // transfer, for example setting the cancel flag at position 10.
    std::function<void(int)> onProgress;

    void portTextChanged(const QString &t) override { ports.append(t); }
    void stateTextChanged(const QString &t) override { states.append(t); }
    void progressChanged(int p, const QString &t) override
    {
        progress.append({p, t});
        if (onProgress)
            onProgress(p);
    }
    bool diskChangeRequested(int disk) override
    {
        disks.append(disk);
        return !declineDisk;
    }
};

// Builds a ModuleFaults set from spec strings such as "drop@10-13". Any spec that add() rejects
// aborts the test run, so a mistyped fault cannot quietly leave the module fault-free.
ModuleFaults faults(const QStringList &names)
{
    ModuleFaults f;
    for (const QString &s : names)
        if (!f.add(s))
            qFatal("bad fault %s", qPrintable(s));
    return f;
}

// Reads the 16-bit block address from bytes 2 and 3 of a frame, high byte first; bytes 0x3F and
// 0xC0 give 0x3FC0.
int address(const QByteArray &frame)
{
    return quint8(frame[2]) << 8 | quint8(frame[3]);
}

// Bundles one virtual clock, a fake channel on that clock, the cancel flag and a recorder. Each
// run() builds a new ModuleOperation over the same channel, so the channel's sent frames and open
// attempts add up across runs on one Rig.
struct Rig {
    VirtualClock clock;
    // The channel keeps a reference to the clock, so clock must stay declared above channel and be
    // constructed first.
    FakeModuleChannel channel{clock};
    std::atomic<bool> cancel{false};
    Recorder recorder;

    OperationResult run(const OperationRequest &request)
    {
        ModuleOperation op(channel, clock, cancel, &recorder);
        return op.run(request);
    }
    // Shorthand for operations that need no image or program code.
    OperationResult run(OperationCode code)
    {
        OperationRequest r;
        r.code = code;
        return run(r);
    }
};

} // namespace

class TestOperations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nearest_data();
    void nearest();
    void search_data();
    void search();
    void searchEndsAfterPort255();
    void readConfiguration();
    void readFaults_data();
    void readFaults();
    void readEventLog();
    void writeConfiguration();
    void writeEndingByTimeoutsFails();
    void writeIdentification();
    void writeProgramCode();
    void programDiskDeclined();
    void faultyRepliesEndTheTransfer_data();
    void faultyRepliesEndTheTransfer();
    void refusedWritesAreReported_data();
    void refusedWritesAreReported();
    void babblingLineIsBounded_data();
    void babblingLineIsBounded();
    void cancelStopsAtOnce();
    void texts();
};

// Rounding cases for nearestTiesEven, which rounds num/den to the nearest integer and sends exact
// halves to the even neighbour. The rows match the progress math: block*100/128 for 128-block
// reads, block/2 for the 256-block log bar and block/16 for the 2048-block program bar. For
// example, 4800/128 = 37.5 goes up to 38, but 1600/128 = 12.5 goes down to 12.
void TestOperations::nearest_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("den");
    QTest::addColumn<int>("expected");
    QTest::newRow("16 of 128 blocks: 12.5 -> 12") << 1600 << 128 << 12;
    QTest::newRow("48 of 128 blocks: 37.5 -> 38") << 4800 << 128 << 38;
    QTest::newRow("1 of 128: 0.78 -> 1") << 100 << 128 << 1;
    QTest::newRow("1 of 256: 0.39 -> 0") << 100 << 256 << 0;
    QTest::newRow("log block 1: bar 0.5 -> 0") << 1 << 2 << 0;
    QTest::newRow("log block 3: bar 1.5 -> 2") << 3 << 2 << 2;
    QTest::newRow("log block 5: bar 2.5 -> 2") << 5 << 2 << 2;
    QTest::newRow("program block 8: bar 0.5 -> 0") << 8 << 16 << 0;
    QTest::newRow("program block 24: bar 1.5 -> 2") << 24 << 16 << 2;
    QTest::newRow("exact") << 12800 << 128 << 100;
}

void TestOperations::nearest()
{
    QFETCH(int, num);
    QFETCH(int, den);
    QFETCH(int, expected);
    QCOMPARE(nearestTiesEven(num, den), expected);
}

// Each row names which ports exist and how each one answers, the operation, and the search result.
// Ports are tried from 1 upward. An absent port fails to open and gets no probes. A silent port
// gets three probes before the search moves on. A module answers the first probe. Replies of 49 or
// type 1 end the search as ModuleNotFound for reads and configuration writes, but an
// identification write accepts them.
void TestOperations::search_data()
{
    // Port kinds: "m" module, "s" silent, "o" answers 49, "1" answers type 1,
    // "e" answers the three probes with start byte 39; absent ports do not open.
    QTest::addColumn<QString>("ports"); // "n:kind,..."
    QTest::addColumn<OperationCode>("code");
    QTest::addColumn<OperationOutcome>("outcome");
    QTest::addColumn<int>("foundPort");
    QTest::addColumn<QList<int>>("probesPerPort"); // by port in order of opening
    QTest::addColumn<int>("lastOpenAttempt");

    QTest::newRow("module on the first port; later ports never opened")
        << "1:m,2:m" << OperationCode::ReadEventLog << OperationOutcome::Completed << 1 << QList<int>{1} << 1;
    // Port 1 is absent, port 2 stays silent for three probes, and port 3 answers the first one.
    // That gives probe counts {3, 1}, two ports opened, and 3 as the last port tried.
    QTest::newRow("closed, silent, then the module") << "2:s,3:m" << OperationCode::WriteIdentificationCode
                                                     << OperationOutcome::Completed << 3 << QList<int>{3, 1} << 3;
    QTest::newRow("other reply ends the search for a read")
        << "1:o,2:m" << OperationCode::ReadConfiguration << OperationOutcome::ModuleNotFound << 0 << QList<int>{1} << 1;
    QTest::newRow("other reply ends the search for a configuration write")
        << "1:1,2:m" << OperationCode::WriteConfiguration << OperationOutcome::ModuleNotFound << 0 << QList<int>{1}
        << 1;
    QTest::newRow("identification write takes a module answering 49")
        << "1:o,2:m" << OperationCode::WriteIdentificationCode << OperationOutcome::Completed << 1 << QList<int>{1}
        << 1;
    QTest::newRow("identification write takes a module answering 1")
        << "4:1" << OperationCode::WriteIdentificationCode << OperationOutcome::Completed << 4 << QList<int>{1} << 4;
    QTest::newRow("faulty probe answers count as nothing")
        << "1:e,2:m" << OperationCode::ReadEventLog << OperationOutcome::Completed << 2 << QList<int>{3, 1} << 2;
    // When nothing is found, open attempts run on to port 255, which is the last one tried.
    QTest::newRow("two silent ports, then nothing opens")
        << "1:s,5:s" << OperationCode::ReadEventLog << OperationOutcome::ModuleNotFound << 0 << QList<int>{3, 3} << 255;
    QTest::newRow("no port opens") << "" << OperationCode::WriteIdentificationCode << OperationOutcome::ModuleNotFound
                                   << 0 << QList<int>{} << 255;
}

// Builds the ports from the row's "n:kind" list, runs the operation, and then groups probe frames
// by consecutive port to count the probes each opened port got.
void TestOperations::search()
{
    QFETCH(QString, ports);
    QFETCH(OperationCode, code);
    QFETCH(OperationOutcome, outcome);
    QFETCH(int, foundPort);
    QFETCH(QList<int>, probesPerPort);
    QFETCH(int, lastOpenAttempt);

    Rig rig;
    for (const QString &p : ports.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int n = p.section(QLatin1Char(':'), 0, 0).toInt();
        const QString kind = p.section(QLatin1Char(':'), 1);
        if (kind == QLatin1String("m"))
            rig.channel.addModule(n);
        else if (kind == QLatin1String("s"))
            rig.channel.addPort(n);
        else if (kind == QLatin1String("o"))
            rig.channel.addModule(n, faults({"probe-reply@49"}));
        else if (kind == QLatin1String("1"))
            rig.channel.addModule(n, faults({"probe-reply@1"}));
        else if (kind == QLatin1String("e"))
            rig.channel.addModule(n, faults({"start39@0-2"}));
    }
    OperationRequest request;
    request.code = code;
    // A blank 8192-byte image is supplied so the configuration-write row has something to send if
    // a module is found.
    request.image = QByteArray(8192, '\0');
    const OperationResult result = rig.run(request);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.portNumber, foundPort);
    // The last port whose opening was attempted shows where the search stopped: the found port, or
    // 255 when none was found.
    QCOMPARE(rig.channel.openAttempts().last(), lastOpenAttempt);

    QList<int> probes;
    int lastPort = -1;
    // Only probe frames are counted. A new group starts whenever the port changes, so {3, 1} means
    // three probes on the first opened port and one on the next.
    for (const auto &s : rig.channel.sent()) {
        if (quint8(s.frame[1]) != Frame::TypeProbe)
            continue;
        QCOMPARE(s.frame, probeFrame());
        if (s.port != lastPort)
            probes.append(0);
        ++probes.last();
        lastPort = s.port;
    }
    QCOMPARE(probes, probesPerPort);
    // portsOpened must equal the number of probe groups, which also checks that every opened port
    // was probed at least once.
    QCOMPARE(result.portsOpened, int(probesPerPort.size()));
    // A failed search must not start a transfer: no read or write frame may go out.
    if (outcome == OperationOutcome::ModuleNotFound) {
        QCOMPARE(result.stateText, OperationText::NotFound);
        QVERIFY(!result.transferRan);
        QCOMPARE(rig.channel.sentOfType(Frame::TypeRead).size() + rig.channel.sentOfType(Frame::TypeWrite).size(), 0);
    }
}

// Only port 255 exists and it never answers. All 255 ports are attempted, only the silent one is
// probed (three times at 200 ms each, 600 ms of virtual time), and only that port's text is
// reported.
void TestOperations::searchEndsAfterPort255()
{
    Rig rig;
    rig.channel.addPort(255);
    const OperationResult result = rig.run(OperationCode::ReadConfiguration);
    QCOMPARE(result.outcome, OperationOutcome::ModuleNotFound);
    QCOMPARE(rig.channel.openAttempts().size(), 255);
    QCOMPARE(rig.channel.sentOfType(Frame::TypeProbe).size(), 3);
    QCOMPARE(rig.clock.nowMs(), 3 * 200); // three probes of 200 ms each
    QCOMPARE(rig.recorder.ports, QStringList{"Порт: COM255"});
}

// The configuration is 8192 bytes, read as 128 blocks of 64 from address 0. Progress is reported
// once at 0 and then after each block, giving 129 reports. After block 16 the text is 16*100/128 =
// 12.5, which rounds to 12%. After block 48 it is 37.5, which rounds to 38%. The module answers at
// once, so virtual time is just the 10 ms pause after each block.
void TestOperations::readConfiguration()
{
    Rig rig;
    ModuleResponder &module = rig.channel.addModule(1);
    const QByteArray content = patternBytes(8192, 3);
    module.memory().replace(0, 8192, content);

    const OperationResult result = rig.run(OperationCode::ReadConfiguration);
    QCOMPARE(result.outcome, OperationOutcome::Completed);
    QCOMPARE(result.data, content);
    QVERIFY(result.transferRan);

    const QList<QByteArray> reads = rig.channel.sentOfType(Frame::TypeRead);
    QCOMPARE(reads.size(), 128);
    for (int i = 0; i < reads.size(); ++i)
        QCOMPARE(reads[i], readBlockRequest(quint16(64 * i)));
    QCOMPARE(rig.recorder.states,
             (QStringList{OperationText::Searching, OperationText::Loading, OperationText::LoadDone}));
    QCOMPARE(rig.recorder.ports, QStringList{"Порт: COM1"});
    QCOMPARE(rig.recorder.progress.size(), 129);
    QCOMPARE(rig.recorder.progress[0], qMakePair(0, QString("0%")));
    QCOMPARE(rig.recorder.progress[16], qMakePair(16, QString("12%")));
    QCOMPARE(rig.recorder.progress[48], qMakePair(48, QString("38%")));
    QCOMPARE(rig.recorder.progress.last(), qMakePair(128, QString("100%")));
    QCOMPARE(rig.clock.nowMs(), 128 * 10); // the pause after every block
}

// Timeout rows cost 300 ms per unanswered read. The configuration read survives 4 timeouts in a
// row and fails on the fifth. For example, drops at requests 10..14 hit the read of block 9 five
// times, giving 14 reads and 9*10 + 5*300 ms. Faulty replies are resent at once with no time cost,
// so 20 of them give 148 reads in 1280 ms. The event log allows 29 timeouts in a row, and there a
// complete but faulty reply restarts the count: 20 drops, one faulty reply and 20 more drops still
// finish, in 256 + 41 reads.
void TestOperations::readFaults_data()
{
    QTest::addColumn<OperationCode>("code");
    QTest::addColumn<QStringList>("faultList"); // request 0 is the probe, request 1 the first read
    QTest::addColumn<OperationOutcome>("outcome");
    QTest::addColumn<int>("readRequests");
    QTest::addColumn<int>("virtualMs");

    const auto cfg = OperationCode::ReadConfiguration;
    const auto log = OperationCode::ReadEventLog;
    QTest::newRow("configuration: 4 timeouts in a row are survived")
        << cfg << QStringList{"drop@10-13"} << OperationOutcome::Completed << 132 << 1280 + 4 * 300;
    QTest::newRow("configuration: 5 timeouts in a row end the read")
        << cfg << QStringList{"drop@10-14"} << OperationOutcome::TransferFailed << 14 << 9 * 10 + 5 * 300;
    QTest::newRow("configuration: a bad crc is a timeout")
        << cfg << QStringList{"badcrc@3-7"} << OperationOutcome::TransferFailed << 7 << 2 * 10 + 5 * 300;
    QTest::newRow("configuration: faulty replies are asked again at once")
        << cfg << QStringList{"start39@5-24"} << OperationOutcome::Completed << 148 << 1280;
    QTest::newRow("configuration: 31 faulty replies in a row are survived")
        << cfg << QStringList{"start39@5-35"} << OperationOutcome::Completed << 159 << 1280;
    QTest::newRow("configuration: a faulty reply does not reset the timeout count")
        << cfg << QStringList{"drop@10-12", "start39@13", "drop@14-15"} << OperationOutcome::TransferFailed << 15
        << 9 * 10 + 5 * 300;
    QTest::newRow("configuration: noise between frames")
        << cfg << QStringList{"noise"} << OperationOutcome::Completed << 128 << 1280;
    // From request 60 on nothing answers. Block 59's read is tried five times (60..64), after 59
    // good blocks at 10 ms each.
    QTest::newRow("configuration: module pulled out mid-transfer")
        << cfg << QStringList{"disconnect@60"} << OperationOutcome::TransferFailed << 64 << 59 * 10 + 5 * 300;
    QTest::newRow("log: 29 timeouts in a row are survived")
        << log << QStringList{"drop@100-128"} << OperationOutcome::Completed << 285 << 2560 + 29 * 300;
    QTest::newRow("log: 30 timeouts in a row end the read")
        << log << QStringList{"drop@100-129"} << OperationOutcome::TransferFailed << 129 << 99 * 10 + 30 * 300;
    QTest::newRow("log: any complete reply resets the timeout count")
        << log << QStringList{"drop@10-29", "start39@30", "drop@31-50"} << OperationOutcome::Completed << 297
        << 2560 + 40 * 300;
}

// The module holds 64 KiB of pattern bytes. A finished configuration read must return the first
// 8192 bytes. A finished log read must return the 16384 bytes from 0x4000. A failed read returns
// no data at all.
void TestOperations::readFaults()
{
    QFETCH(OperationCode, code);
    QFETCH(QStringList, faultList);
    QFETCH(OperationOutcome, outcome);
    QFETCH(int, readRequests);
    QFETCH(int, virtualMs);

    Rig rig;
    ModuleResponder &module = rig.channel.addModule(1, faults(faultList));
    module.memory() = patternBytes(65536, 11);
    const OperationResult result = rig.run(code);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(rig.channel.sentOfType(Frame::TypeRead).size(), readRequests);
    QCOMPARE(rig.clock.nowMs(), qint64(virtualMs));
    const bool config = code == OperationCode::ReadConfiguration;
    if (outcome == OperationOutcome::Completed) {
        QCOMPARE(result.data, config ? module.memory().left(8192) : module.memory().mid(0x4000, 16384));
        QCOMPARE(result.stateText, OperationText::LoadDone);
    } else {
        // Nothing is handed out: the caller's image or log stays whole.
        QVERIFY(result.data.isEmpty());
        QVERIFY(result.transferRan);
        QCOMPARE(result.stateText, OperationText::LoadFailed);
    }
}

// The log is 256 blocks from 0x4000 to 0x4000 + 255*64 = 0x7FC0. The percent text is counted over
// the 256 blocks, separately from the bar. After block 3 the bar is 1.5, which rounds to 2, while
// the percent is 300/256 = 1.17, which rounds to 1%. After block 5 the bar is 2.5, which rounds to
// 2, and the percent is 500/256 = 1.95, which rounds to 2%.
void TestOperations::readEventLog()
{
    Rig rig;
    ModuleResponder &module = rig.channel.addModule(1);
    module.memory() = patternBytes(65536, 7);
    const OperationResult result = rig.run(OperationCode::ReadEventLog);
    QCOMPARE(result.outcome, OperationOutcome::Completed);
    QCOMPARE(result.data, module.memory().mid(0x4000, 16384));
    const QList<QByteArray> reads = rig.channel.sentOfType(Frame::TypeRead);
    QCOMPARE(reads.size(), 256);
    QCOMPARE(address(reads.first()), 0x4000);
    QCOMPARE(address(reads.last()), 0x7FC0);
    // The bar (0..128) moves every second block, halves going to even.
    const auto &p = rig.recorder.progress;
    QCOMPARE(p.size(), 257);
    QCOMPARE(p[1], qMakePair(0, QString("0%")));
    QCOMPARE(p[2], qMakePair(1, QString("1%")));
    QCOMPARE(p[3], qMakePair(2, QString("1%")));
    QCOMPARE(p[5], qMakePair(2, QString("2%")));
    QCOMPARE(p[128], qMakePair(64, QString("50%")));
    QCOMPARE(p.last(), qMakePair(128, QString("100%")));
}

// A faulty reply at request 7 and four timeouts at requests 20..23 force resends of the same
// block. Each resend repeats the previous frame, so std::unique leaves one frame per block. Write
// timeouts cost 200 ms each and there are no pauses between blocks, so the clock ends at 4*200 ms.
void TestOperations::writeConfiguration()
{
    Rig rig;
    ModuleResponder &module = rig.channel.addModule(1, faults({"start39@7", "drop@20-23"}));
    OperationRequest request;
    request.code = OperationCode::WriteConfiguration;
    request.image = patternBytes(8192, 5);
    const OperationResult result = rig.run(request);
    QCOMPARE(result.outcome, OperationOutcome::Completed);
    QCOMPARE(result.stateText, OperationText::WriteDone);

    // Distinct frames in order: 128 image blocks, then the identification block.
    QList<QByteArray> frames = rig.channel.sentOfType(Frame::TypeWrite);
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    QCOMPARE(frames.size(), 129);
    for (int i = 0; i < 128; ++i) {
        QCOMPARE(address(frames[i]), 64 * i);
        QCOMPARE(frames[i], writeBlockRequest(quint16(64 * i), request.image.mid(64 * i, 64)));
    }
    // The identification block goes to 0x3FC0 after the image. It adds no progress report: there
    // are 129 reports and the last one is block 128.
    QCOMPARE(frames[128], writeBlockRequest(0x3FC0, identificationBlock()));
    QCOMPARE(module.memory().left(8192), request.image);
    QCOMPARE(module.memory().mid(0x3FC0, 64), identificationBlock());

    const auto &p = rig.recorder.progress;
    QCOMPARE(p.size(), 129); // 0, then once for each image block
    QCOMPARE(p.last(), qMakePair(128, QString("100%")));
    QCOMPARE(rig.clock.nowMs(), 4 * 200); // no pauses besides the timeouts
}

// Requests 50..54 go unanswered, so the write of block 49 (request 50) times out five times and
// the write fails. Progress stops at 49, the count of blocks already written.
void TestOperations::writeEndingByTimeoutsFails()
{
    Rig rig;
    rig.channel.addModule(1, faults({"drop@50-54"}));
    OperationRequest request;
    request.code = OperationCode::WriteConfiguration;
    request.image = patternBytes(8192, 1);
    const OperationResult result = rig.run(request);
    QCOMPARE(result.outcome, OperationOutcome::TransferFailed);
    QCOMPARE(result.stateText, OperationText::WriteFailed);
    QCOMPARE(rig.recorder.progress.last().first, 49);
    QCOMPARE(transferFailedMessage(OperationCode::WriteConfiguration).title, QString("Ошибка записи..."));
}

// Four timeouts (requests 1..4) are survived, and the fifth try writes the block, giving five
// write frames. Memory below 0x3FC0 stays 0xFF, and a single-block write still ends the bar at
// 128. The second rig drops five in a row, which ends the write as failed.
void TestOperations::writeIdentification()
{
    Rig rig;
    ModuleResponder &module = rig.channel.addModule(2, faults({"drop@1-4"}));
    const OperationResult result = rig.run(OperationCode::WriteIdentificationCode);
    QCOMPARE(result.outcome, OperationOutcome::Completed);
    QCOMPARE(rig.channel.sentOfType(Frame::TypeWrite).size(), 5);
    QCOMPARE(module.memory().mid(0x3FC0, 64), identificationBlock());
    QCOMPARE(module.memory().left(0x3FC0), QByteArray(0x3FC0, char(0xFF))); // nothing else touched
    QCOMPARE(rig.recorder.progress.last(), qMakePair(128, QString("100%")));

    Rig dead;
    dead.channel.addModule(1, faults({"drop@1-5"}));
    QCOMPARE(dead.run(OperationCode::WriteIdentificationCode).outcome, OperationOutcome::TransferFailed);
}

// The 128 KiB program is 2048 blocks written in four parts of 512. A disk change is requested
// before parts 2, 3 and 4. The address is 64*i cut to 16 bits, so frame 1023 goes to 0xFFC0 and
// frame 1024 wraps to 0. That makes the last two parts overwrite the first two.
void TestOperations::writeProgramCode()
{
    Rig rig;
    ModuleResponder &module = rig.channel.addModule(1);
    QList<QByteArray> disks; // the module's memory when each disk change was asked
    // Takes a copy of the module's memory each time a disk change is requested, which is after one
    // part ends and before the next begins, and then defers to Recorder for the answer.
    struct DiskRecorder : Recorder {
        ModuleResponder *module = nullptr;
        QList<QByteArray> *snapshots = nullptr;
        bool diskChangeRequested(int disk) override
        {
            snapshots->append(module->memory());
            return Recorder::diskChangeRequested(disk);
        }
    } recorder;
    recorder.module = &module;
    recorder.snapshots = &disks;

    OperationRequest request;
    request.code = OperationCode::WriteProgramCode;
    request.programCode = patternBytes(131072, 9);
    // The operation is built directly rather than through rig.run, so that this DiskRecorder
    // receives the callbacks instead of the rig's own recorder.
    ModuleOperation op(rig.channel, rig.clock, rig.cancel, &recorder);
    const OperationResult result = op.run(request);
    QCOMPARE(result.outcome, OperationOutcome::Completed);
    QCOMPARE(recorder.disks, (QList<int>{2, 3, 4}));

    const QList<QByteArray> frames = rig.channel.sentOfType(Frame::TypeWrite);
    QCOMPARE(frames.size(), 2048);
    // Every 97th frame is spot-checked against the 64-byte slice at the same offset of the program
    // code.
    for (int i = 0; i < 2048; i += 97)
        QCOMPARE(frames[i], writeBlockRequest(quint16(64 * i), request.programCode.mid(64 * i, 64)));
    QCOMPARE(address(frames[1023]), 0xFFC0);
    QCOMPARE(address(frames[1024]), 0x0000); // parts 3 and 4 go to the same addresses again
    // The prompts come after 512, 1024 and 1536 blocks.
    QCOMPARE(disks[0].left(32768), request.programCode.left(32768));
    QCOMPARE(disks[0].mid(32768), QByteArray(32768, char(0xFF)));
    QCOMPARE(disks[1], request.programCode.left(65536));
    QCOMPARE(disks[2].left(32768), request.programCode.mid(65536, 32768));
    QCOMPARE(module.memory(), request.programCode.mid(65536));

    const auto &p = recorder.progress;
    // Percent is counted over 2048 blocks: block 24 gives 2400/2048 = 1.17, which rounds to 1%,
    // while the bar rounds 1.5 up to 2.
    QCOMPARE(p[8], qMakePair(0, QString("0%")));         // 8 / 16 = 0.5 -> 0
    QCOMPARE(p[24], qMakePair(2, QString("1%")));        // 24 / 16 = 1.5 -> 2
    QCOMPARE(p.last(), qMakePair(128, QString("100%"))); // block 2047
    QCOMPARE(p.size(), 1 + 4 * 511);                     // never at a part's last block
}

// Refusing the first disk change ends the run as Cancelled after part 1's 512 writes. No further
// prompt is made, and the upper 32 KiB of memory stays 0xFF.
void TestOperations::programDiskDeclined()
{
    Rig rig;
    ModuleResponder &module = rig.channel.addModule(1);
    rig.recorder.declineDisk = true;
    OperationRequest request;
    request.code = OperationCode::WriteProgramCode;
    request.programCode = patternBytes(131072, 2);
    const OperationResult result = rig.run(request);
    QCOMPARE(result.outcome, OperationOutcome::Cancelled);
    QCOMPARE(rig.recorder.disks, QList<int>{2});
    QCOMPARE(rig.channel.sentOfType(Frame::TypeWrite).size(), 512);
    QCOMPARE(module.memory().mid(32768), QByteArray(32768, char(0xFF)));
}

namespace {

// A module that answers the probe and then every request with the given
// reply; the transfer can never get a good one.
FakeModuleChannel::Answerer foreignDevice(const QByteArray &reply)
{
    // Byte 1 of a frame is its type. Only the probe gets the module-found answer at 0x3FC0, and
    // every other request gets the fixed reply.
    return [reply](const QByteArray &request) {
        if (quint8(request[1]) == Frame::TypeProbe)
            return shortFrame(Frame::Start, Frame::TypeModuleFound, 0x3FC0);
        return reply;
    };
}

// Fills both the image and the program code, so one request works for any operation code.
OperationRequest requestFor(OperationCode code)
{
    OperationRequest request;
    request.code = code;
    request.image = patternBytes(8192, 4);
    request.programCode = patternBytes(131072, 6);
    return request;
}

// Counts only read and write frames, leaving out probes.
int transferRequests(const FakeModuleChannel &channel)
{
    return int(channel.sentOfType(Frame::TypeRead).size() + channel.sentOfType(Frame::TypeWrite).size());
}

} // namespace

// Each row feeds faulty replies until the transfer gives up after FaultyReplyBudget of them in a
// row. The answerer indexes every request, with the probe at 0. Indexes up to goodFirst get the
// module's real reply, so goodFirst 10 means the probe plus ten good writes. Listed indexes get no
// reply at all.
void TestOperations::faultyRepliesEndTheTransfer_data()
{
    QTest::addColumn<OperationCode>("code");
    QTest::addColumn<QByteArray>("reply"); // answered to every request after the probe
    QTest::addColumn<int>("goodFirst");    // requests answered well before the faulty run
    QTest::addColumn<QList<int>>("drops"); // requests (by index, probe = 0) left unanswered
    QTest::addColumn<int>("requests");     // read or write requests sent in all

    const int run = ModuleOperation::FaultyReplyBudget;
    const QByteArray errorFrame = shortFrame(Frame::ErrorStart, Frame::TypeWrite, 0);
    const QByteArray wrongType = shortFrame(Frame::Start, 49, 0);
    QTest::newRow("read configuration, error frames")
        << OperationCode::ReadConfiguration << errorFrame << 0 << QList<int>{} << run;
    QTest::newRow("read configuration, wrong type")
        << OperationCode::ReadConfiguration << wrongType << 0 << QList<int>{} << run;
    QTest::newRow("read event log, error frames")
        << OperationCode::ReadEventLog << errorFrame << 0 << QList<int>{} << run;
    // In the log read a complete reply resets the timeout count, so faulty
    // replies between timeouts would otherwise go on for ever; timeouts do
    // not break the faulty run, only a good reply does.
    QList<int> everyOther;
    // Request indexes 2, 4, 6, ... are dropped and the odd ones get faulty replies. The run-th
    // faulty reply is then request 2*run - 1, which is the expected transfer-request count.
    for (int i = 2; i < 400; i += 2)
        everyOther.append(i);
    QTest::newRow("read event log, faulty replies between timeouts")
        << OperationCode::ReadEventLog << errorFrame << 0 << everyOther << 2 * run - 1;
    QTest::newRow("write configuration after 10 good blocks")
        << OperationCode::WriteConfiguration << errorFrame << 10 << QList<int>{} << 10 + run;
    QTest::newRow("write identification, wrong type")
        << OperationCode::WriteIdentificationCode << wrongType << 0 << QList<int>{} << run;
    QTest::newRow("write program code, error frames")
        << OperationCode::WriteProgramCode << errorFrame << 0 << QList<int>{} << run;
}

// The shared module sees every request, even those answered badly or dropped, so its state follows
// the sent frames. The lambda captures index and drops by reference, and they live until the test
// returns. Every row must end with FaultyReplies, no data, the read or write failure state, and
// the faulty-reply message.
void TestOperations::faultyRepliesEndTheTransfer()
{
    QFETCH(OperationCode, code);
    QFETCH(QByteArray, reply);
    QFETCH(int, goodFirst);
    QFETCH(QList<int>, drops);
    QFETCH(int, requests);

    Rig rig;
    auto module = std::make_shared<ModuleResponder>();
    int index = 0;
    rig.channel.addPort(1, [&, module](const QByteArray &request) {
        const int i = index++;
        const QByteArray good = module->receive(request);
        if (drops.contains(i))
            return QByteArray();
        return i <= goodFirst ? good : reply;
    });
    const OperationResult result = rig.run(requestFor(code));
    QCOMPARE(result.outcome, OperationOutcome::TransferFailed);
    QCOMPARE(result.failure, TransferFailure::FaultyReplies);
    QCOMPARE(transferRequests(rig.channel), requests);
    QCOMPARE(result.stateText, isReadOperation(code) ? OperationText::LoadFailed : OperationText::WriteFailed);
    QVERIFY(result.data.isEmpty());
    QVERIFY(transferFailedMessage(code, result.failure).text.startsWith(QString("МППЗУ отвечает с ошибками.")));

    // The same reply from a device that answers the probe is no better.
    Rig foreign;
    foreign.channel.addPort(1, foreignDevice(reply));
    QCOMPARE(foreign.run(requestFor(code)).failure, TransferFailure::FaultyReplies);
}

// sendsBefore counts the frames the port accepts, with the probe as the first. The times split
// into good and refused reads. The configuration row is ten good reads at 10 ms each, then five
// refused reads at 100 ms each. The log row is two good reads, then thirty refused ones. The write
// rows spend no time.
void TestOperations::refusedWritesAreReported_data()
{
    QTest::addColumn<OperationCode>("code");
    QTest::addColumn<int>("sendsBefore"); // frames the port takes before the adapter is gone
    QTest::addColumn<int>("virtualMs");

    // Refused writes cost no reply timeout; the read loops still pause after each.
    QTest::newRow("read configuration") << OperationCode::ReadConfiguration << 11 << 10 * 10 + 5 * 100;
    QTest::newRow("read event log") << OperationCode::ReadEventLog << 3 << 2 * 10 + 30 * 100;
    QTest::newRow("write configuration") << OperationCode::WriteConfiguration << 40 << 0;
    QTest::newRow("write program code") << OperationCode::WriteProgramCode << 700 << 0;
}

// After sendsBefore frames the channel stops accepting data. Refused frames are not counted as
// sent, so the transfer-request count is sendsBefore minus the probe. The check is on both the
// port-write message and the default timeout message.
void TestOperations::refusedWritesAreReported()
{
    QFETCH(OperationCode, code);
    QFETCH(int, sendsBefore);
    QFETCH(int, virtualMs);

    Rig rig;
    rig.channel.addModule(1);
    rig.channel.unplugAfterSends(sendsBefore);
    const OperationResult result = rig.run(requestFor(code));
    QCOMPARE(result.outcome, OperationOutcome::TransferFailed);
    QCOMPARE(result.failure, TransferFailure::PortWriteFailed);
    QCOMPARE(rig.clock.nowMs(), qint64(virtualMs));
    QCOMPARE(transferRequests(rig.channel), sendsBefore - 1); // the probe took one
    const UserMessage m = transferFailedMessage(code, result.failure);
    QVERIFY2(m.text.startsWith(QString("Порт не принимает данные")), qPrintable(m.text));

    // A timeout run still reads as the module not answering.
    QVERIFY(transferFailedMessage(code).text.startsWith(QString("МППЗУ не отвечает.")));
}

namespace {

// After the module was found, the line never stops delivering bytes that
// form no frame, faster than anyone can read them.
class BabblingChannel : public FakeModuleChannel
{
public:
    using FakeModuleChannel::FakeModuleChannel;
    int receives = 0;
    std::function<void()> onReceive;

    QByteArray receive(int maxBytes, int waitMs) override
    {
        if (sentOfType(Frame::TypeRead).isEmpty())
            return FakeModuleChannel::receive(maxBytes, waitMs);
        ++receives;
        if (onReceive)
            onReceive();
        return QByteArray(maxBytes, '\x5A');
    }
};

} // namespace

// A value of 0 lets the read run to its end. A value of 35 falls inside the draining at the start
// of the second exchange.
void TestOperations::babblingLineIsBounded_data()
{
    QTest::addColumn<int>("cancelAtReceive"); // 0 = never
    QTest::newRow("ends as a failed read") << 0;
    // Receives 1..32 wait for the first reply; the second exchange drains first.
    QTest::newRow("cancel while draining late bytes") << 35;
}

// The babble never forms a reply, so every read counts as unanswered. Five reads end the
// configuration read with NoReply. The receive count must stay within five exchanges' worth of the
// late-byte and reply-wait byte limits, taken in steps of 128 bytes. A cancel set inside a receive
// must end the run with no further receive.
void TestOperations::babblingLineIsBounded()
{
    QFETCH(int, cancelAtReceive);
    VirtualClock clock;
    BabblingChannel channel(clock);
    channel.addModule(1);
    std::atomic<bool> cancel{false};
    channel.onReceive = [&] {
        if (channel.receives == cancelAtReceive)
            cancel.store(true);
    };
    // No observer is passed here, so the run reports to nobody.
    ModuleOperation op(channel, clock, cancel);
    OperationRequest request;
    request.code = OperationCode::ReadConfiguration;
    const OperationResult result = op.run(request);
    if (cancelAtReceive) {
        QCOMPARE(result.outcome, OperationOutcome::Cancelled);
        QCOMPARE(channel.receives, cancelAtReceive);
        return;
    }
    QCOMPARE(result.outcome, OperationOutcome::TransferFailed);
    QCOMPARE(result.failure, TransferFailure::NoReply);
    QCOMPARE(channel.sentOfType(Frame::TypeRead).size(), 5);
    const int perExchange = (ModuleExchange::MaxLateBytes + ModuleExchange::MaxReplyWaitBytes) / 128;
    QVERIFY2(channel.receives <= 5 * perExchange, qPrintable(QString::number(channel.receives)));
}

// The cancel flag is set from the progress report after block 10, and no eleventh read goes out.
// The run returns no data and the Cancelled state text. A flag set before the run stops it before
// even the probe is sent.
void TestOperations::cancelStopsAtOnce()
{
    Rig rig;
    rig.channel.addModule(1);
    rig.recorder.onProgress = [&](int position) {
        if (position == 10)
            rig.cancel.store(true);
    };
    const OperationResult result = rig.run(OperationCode::ReadConfiguration);
    QCOMPARE(result.outcome, OperationOutcome::Cancelled);
    QVERIFY(result.data.isEmpty());
    QCOMPARE(result.stateText, OperationText::Cancelled);
    QCOMPARE(rig.channel.sentOfType(Frame::TypeRead).size(), 10);

    // Before anything is sent.
    Rig early;
    early.channel.addModule(1);
    early.cancel.store(true);
    QCOMPARE(early.run(OperationCode::WriteIdentificationCode).outcome, OperationOutcome::Cancelled);
    QVERIFY(early.channel.sent().isEmpty());
}

// Confirmations: reading the configuration asks only when the second argument is false. A
// configuration write always asks, and when given a count it puts that count in the text,
// including 0; the read ignores the count. The log read and the identification write never ask.
// The program write asks for disk 1 with an Ok button, in the same form as diskChangeMessage.
void TestOperations::texts()
{
    QCOMPARE(operationCaption(OperationCode::ReadConfiguration), QString("Считывание конфигурации"));
    QCOMPARE(operationCaption(OperationCode::WriteProgramCode), QString("Запись кода программы ГН-1"));
    QVERIFY(!operationConfirmation(OperationCode::ReadConfiguration, true));
    const auto readQuestion = operationConfirmation(OperationCode::ReadConfiguration, false);
    QVERIFY(readQuestion);
    QCOMPARE(readQuestion->text, QString("Данные в компьютере будут перезаписаны. Продолжить?"));
    QCOMPARE(readQuestion->buttons, UserMessage::Buttons::YesNo);
    QCOMPARE(operationConfirmation(OperationCode::WriteConfiguration, true)->text,
             QString("Данные МППЗУ будут перезаписаны. Продолжить?"));
    // Once the module's configuration is known, the write names its changes, none included.
    QCOMPARE(operationConfirmation(OperationCode::WriteConfiguration, false, 5)->text,
             QString("Данные МППЗУ будут перезаписаны. Изменится настроек: 5. Продолжить?"));
    QCOMPARE(operationConfirmation(OperationCode::WriteConfiguration, false, 0)->text,
             QString("Данные МППЗУ будут перезаписаны. Изменится настроек: 0. Продолжить?"));
    QCOMPARE(operationConfirmation(OperationCode::WriteConfiguration, false, 5)->title, QString("Предупреждение"));
    QCOMPARE(operationConfirmation(OperationCode::ReadConfiguration, false, 5)->text, readQuestion->text);
    QVERIFY(!operationConfirmation(OperationCode::ReadEventLog, false));
    QVERIFY(!operationConfirmation(OperationCode::WriteIdentificationCode, false));
    const auto disk1 = operationConfirmation(OperationCode::WriteProgramCode, false);
    QCOMPARE(disk1->text, QString("Вставте диск 1"));
    QCOMPARE(disk1->title, QString("Смена дискеты"));
    QCOMPARE(disk1->buttons, UserMessage::Buttons::Ok);
    QCOMPARE(diskChangeMessage(3).text, QString("Вставте диск 3"));
}

// Runs the test class with a non-GUI application object.
QTEST_GUILESS_MAIN(TestOperations)
#include "tst_operations.moc"
