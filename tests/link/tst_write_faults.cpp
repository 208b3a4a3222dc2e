// What a write leaves in the module and what the installer is told, fault by
// fault, against the in-process module on a virtual clock: the read-back
// after a configuration write, a write cut off by timeouts or "Отмена", a
// module that keeps a wrong byte, another device on the port.

#include "fake_module_channel.h"
#include "link/frames.h"
#include "link/module_operation.h"
#include "link/operation_texts.h"
#include "support/test_support.h"

#include <QTest>

#include <atomic>

// Registers the enums so they can serve as data columns.
Q_DECLARE_METATYPE(OperationCode)
Q_DECLARE_METATYPE(OperationOutcome)
Q_DECLARE_METATYPE(TransferFailure)

namespace {

// Cancels when the progress reaches `cancelAt` in the named pass ("write" or
// "verify", told apart by the percent text).
struct Recorder : OperationObserver {
    // Each state text, in the order it was shown.
    QStringList states;
    // Each percent label, from the write pass and the read-back alike.
    QStringList percents;
    QString cancelPass;
    int cancelAt = -1;
    // Must point at the flag before progress arrives that matches the pass and the position; it is
    // dereferenced only then.
    std::atomic<bool> *cancel = nullptr;

    void stateTextChanged(const QString &t) override { states.append(t); }
    void progressChanged(int position, const QString &percent) override
    {
        percents.append(percent);
        // Read-back labels start with the verify prefix. Any pass name other than "verify",
        // "write" included, therefore matches the write pass.
        const bool verifying = percent.startsWith(OperationText::VerifyPercentPrefix);
        if (position == cancelAt && verifying == (cancelPass == QLatin1String("verify")))
            cancel->store(true);
    }
};

// Builds the module's faults from their text form. A name that ModuleFaults::add refuses stops the
// whole run through qFatal instead of failing one row.
ModuleFaults faultsOf(const QStringList &names)
{
    ModuleFaults f;
    for (const QString &s : names)
        if (!f.add(s))
            qFatal("bad fault %s", qPrintable(s));
    return f;
}

// Leading configuration blocks of the module equal to the image.
int blocksMatching(const QByteArray &memory, const QByteArray &image)
{
    // Counts 64-byte blocks from address 0 while they match, up to 128 blocks (8192 bytes). A
    // module whose 10th block differs gives 9.
    int n = 0;
    while (n < 128 && memory.mid(n * 64, 64) == image.mid(n * 64, 64))
        ++n;
    return n;
}

} // namespace

class TestWriteFaults : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void configurationWrite_data();
    void configurationWrite();
    void verifiedWriteReadsEveryBlockBack();
    void otherDeviceOnThePort_data();
    void otherDeviceOnThePort();
    void programWriteCancelled();
    void verifiedScheduleAddsTheRead();
};

// Request indexes of the module: 0 the probe, 1..128 the configuration
// blocks, 129 the identification block, 130..257 the read-back.
void TestWriteFaults::configurationWrite_data()
{
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<QString>("cancelPass"); // "write", "verify" or empty
    QTest::addColumn<int>("cancelAt");       // progress position of the cancel
    QTest::addColumn<OperationOutcome>("outcome");
    QTest::addColumn<QString>("state");       // the last state text
    QTest::addColumn<QStringList>("message"); // parts of the message box; none when empty
    QTest::addColumn<int>("moduleBlocks");    // leading blocks of the module that are the image

    const QString incomplete = QStringLiteral("МППЗУ содержит неполную конфигурацию: запишите конфигурацию ещё раз, "
                                              "прежде чем устанавливать МППЗУ в прибор.");
    // With no fault and no cancel, the full image is written and no message box is shown, with or
    // without the read-back.
    QTest::newRow("verified write") << QStringList{} << true << QString() << -1 << OperationOutcome::Completed
                                    << OperationText::WriteDone << QStringList{} << 128;
    QTest::newRow("write without the read-back")
        << QStringList{} << false << QString() << -1 << OperationOutcome::Completed << OperationText::WriteDone
        << QStringList{} << 128;
    // Block 10 starts at (10 - 1) * 64 = 576 = 0x0240, and the nine blocks before it match.
    QTest::newRow("a block kept wrong is caught")
        << QStringList{"corrupt@10"} << true << QString() << -1 << OperationOutcome::TransferFailed
        << OperationText::VerifyFailed
        << QStringList{"Проверка записи: блок 10 из 128 (адрес 0x0240) в МППЗУ отличается от записанного.",
                       "Запись не выполнена!!!", "МППЗУ содержит искажённую конфигурацию"}
        << 9;
    // The faults are listed out of order, yet block 3, at 0x0080, is the one reported, and only
    // two blocks lead the module.
    QTest::newRow("the first of two wrong blocks is named")
        << QStringList{"corrupt@100", "corrupt@3"} << true << QString() << -1 << OperationOutcome::TransferFailed
        << OperationText::VerifyFailed << QStringList{"блок 3 из 128 (адрес 0x0080)"} << 2;
    QTest::newRow("a block kept wrong passes unseen without the read-back")
        << QStringList{"corrupt@10"} << false << QString() << -1 << OperationOutcome::Completed
        << OperationText::WriteDone << QStringList{} << 9;
    // Indexes 65 to 69 go unanswered. Block 65 of 129 (128 configuration blocks plus the
    // identification block) is the first failure.
    QTest::newRow("no answer half-way")
        << QStringList{"drop@65-69"} << true << QString() << -1 << OperationOutcome::TransferFailed
        << OperationText::WriteFailed
        << QStringList{"МППЗУ не отвечает. Сбой на блоке 65 из 129. Запись не завершена!!!", incomplete}
        << 65; // the module stored the block it never acknowledged
    // The cancel arrives at write position 64 and no block is sent after it, which leaves 64
    // blocks of the image.
    QTest::newRow("cancelled half-way") << QStringList{} << true << QStringLiteral("write") << 64
                                        << OperationOutcome::Cancelled << OperationText::Cancelled
                                        << QStringList{"Запись конфигурации отменена. Запись не завершена!!!",
                                                       incomplete}
                                        << 64;
    // Even one written block leaves the configuration incomplete, so the warning is still shown.
    QTest::newRow("cancelled after the first block")
        << QStringList{} << false << QStringLiteral("write") << 1 << OperationOutcome::Cancelled
        << OperationText::Cancelled << QStringList{"Запись не завершена!!!", incomplete} << 1;
    // Read-back requests begin at index 130, so index 140 is block 11 of 128. The write itself had
    // finished, so all 128 blocks match.
    QTest::newRow("no answer during the read-back")
        << QStringList{"drop@140-144"} << true << QString() << -1 << OperationOutcome::TransferFailed
        << OperationText::WriteFailed
        << QStringList{"МППЗУ не отвечает. Проверка записи прервана на блоке 11 из 128. Запись не подтверждена!!!",
                       "Конфигурация в МППЗУ не проверена"}
        << 128;
    // A cancel during the read-back leaves the complete image in the module; the message says only
    // that it is unchecked.
    QTest::newRow("cancelled during the read-back")
        << QStringList{} << true << QStringLiteral("verify") << 20 << OperationOutcome::Cancelled
        << OperationText::Cancelled
        << QStringList{"Проверка записи отменена: конфигурация записана в МППЗУ, но не проверена."} << 128;
}

void TestWriteFaults::configurationWrite()
{
    QFETCH(QStringList, faults);
    QFETCH(bool, verify);
    QFETCH(QString, cancelPass);
    QFETCH(int, cancelAt);
    QFETCH(OperationOutcome, outcome);
    QFETCH(QString, state);
    QFETCH(QStringList, message);
    QFETCH(int, moduleBlocks);

    VirtualClock clock;
    FakeModuleChannel channel(clock);
    // The module sits on port 1 with the row's faults.
    ModuleResponder &module = channel.addModule(1, faultsOf(faults));
    // The module held another configuration before: a blend shows.
    const QByteArray before = patternBytes(8192, 9);
    module.memory().replace(0, 8192, before);
    std::atomic<bool> cancel{false};
    Recorder recorder;
    recorder.cancel = &cancel;
    recorder.cancelPass = cancelPass;
    recorder.cancelAt = cancelAt;

    OperationRequest request;
    request.code = OperationCode::WriteConfiguration;
    request.image = patternBytes(8192, 4);
    request.verify = verify;
    ModuleOperation operation(channel, clock, cancel, &recorder);
    const OperationResult result = operation.run(request);

    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.stateText, state);
    QCOMPARE(blocksMatching(module.memory(), request.image), moduleBlocks);
    if (moduleBlocks < 128 && outcome == OperationOutcome::Cancelled)
        QCOMPARE(module.memory().mid(8191 - 63, 64), before.mid(8191 - 63, 64)); // the old second part stays
    const std::optional<UserMessage> shown = operationOutcomeMessage(request.code, result);
    // A message box is expected exactly when the row lists message parts, and each part must
    // appear in its text.
    QCOMPARE(shown.has_value(), !message.isEmpty());
    for (const QString &part : message)
        QVERIFY2(shown->text.contains(part), qPrintable(shown->text));
    if (shown)
        QVERIFY(shown->title == QStringLiteral("Ошибка записи...") || shown->title == QStringLiteral("Предупреждение"));
    // The read-back is seen in the dialog as its own pass.
    const bool readBack = verify && result.verifyRan;
    // Verifying appears among the states, and read frames are sent, only when the read-back was
    // asked for and actually ran.
    QCOMPARE(recorder.states.contains(OperationText::Verifying), readBack);
    QCOMPARE(channel.sentOfType(Frame::TypeRead).isEmpty(), !readBack);
}

void TestWriteFaults::verifiedWriteReadsEveryBlockBack()
{
    VirtualClock clock;
    FakeModuleChannel channel(clock);
    // A fault-free module on port 1.
    channel.addModule(1);
    std::atomic<bool> cancel{false};
    Recorder recorder;
    recorder.cancel = &cancel;
    OperationRequest request;
    request.code = OperationCode::WriteConfiguration;
    request.image = patternBytes(8192, 2);
    request.verify = true;
    ModuleOperation operation(channel, clock, cancel, &recorder);
    const OperationResult result = operation.run(request);
    QVERIFY(result.succeeded());
    QVERIFY(result.verifyRan);
    QCOMPARE(result.mismatchBlock, -1);

    const QList<QByteArray> reads = channel.sentOfType(Frame::TypeRead);
    // There is one read per block, at 0, 64 and so on up to 8128, in address order.
    QCOMPARE(reads.size(), 128);
    for (int i = 0; i < 128; ++i)
        QCOMPARE(reads.at(i), readBlockRequest(quint16(64 * i)));
    // Every read follows the whole write, identification block included.
    const QList<FakeModuleChannel::Sent> &sent = channel.sent();
    // The identification write is the frame just before the final 128, so every read comes after
    // it.
    QCOMPARE(sent.at(sent.size() - 129).frame, writeBlockRequest(0x3FC0, identificationBlock()));
    QCOMPARE(recorder.states.last(), OperationText::WriteDone);
    // The read-back's Verifying state comes before the final WriteDone.
    QVERIFY(recorder.states.indexOf(OperationText::Verifying) < recorder.states.indexOf(OperationText::WriteDone));
    // The percent label starts the second pass at 0 and ends it at 100.
    const qsizetype firstCheck = recorder.percents.indexOf(QStringLiteral("Проверка: 0%"));
    // A positive index shows that the write pass's labels come first; the last of them is "100%".
    QVERIFY(firstCheck > 0);
    QCOMPARE(recorder.percents.at(firstCheck - 1), QStringLiteral("100%"));
    QCOMPARE(recorder.percents.last(), QStringLiteral("Проверка: 100%"));
    QVERIFY(recorder.percents.contains(QStringLiteral("Проверка: 50%")));
}

void TestWriteFaults::otherDeviceOnThePort_data()
{
    QTest::addColumn<OperationCode>("code");
    QTest::newRow("configuration read") << OperationCode::ReadConfiguration;
    QTest::newRow("configuration write") << OperationCode::WriteConfiguration;
    QTest::newRow("log read") << OperationCode::ReadEventLog;
}

void TestWriteFaults::otherDeviceOnThePort()
{
    QFETCH(OperationCode, code);
    VirtualClock clock;
    FakeModuleChannel channel(clock);
    // Port 1 gives no answer. Port 3 holds a module whose probe reply looks like another device's.
    channel.addPort(1); // silent
    channel.addModule(3, faultsOf({"probe-reply@49"}));
    std::atomic<bool> cancel{false};
    OperationRequest request;
    request.code = code;
    request.image = patternBytes(8192, 1);
    ModuleOperation operation(channel, clock, cancel);
    const OperationResult result = operation.run(request);
    QCOMPARE(result.outcome, OperationOutcome::ModuleNotFound);
    // The result names the port where the other device answered, and the message leads with that
    // port instead of the no-answer text.
    QCOMPARE(result.otherDevicePort, QStringLiteral("COM3"));
    const std::optional<UserMessage> shown = operationOutcomeMessage(code, result);
    QVERIFY(shown);
    QVERIFY2(shown->text.startsWith(QStringLiteral("На порту COM3 ответило другое устройство, а не МППЗУ.")),
             qPrintable(shown->text));
    QVERIFY(!shown->text.contains(QStringLiteral("не ответил ни один")));

    // Silent ports alone are still told as such.
    FakeModuleChannel silent(clock);
    // A channel with only the silent port.
    silent.addPort(1);
    const OperationResult none = ModuleOperation(silent, clock, cancel).run(request);
    QVERIFY(none.otherDevicePort.isEmpty());
    QVERIFY(operationOutcomeMessage(code, none)->text.contains(QStringLiteral("не ответил ни один")));
}

void TestWriteFaults::programWriteCancelled()
{
    VirtualClock clock;
    FakeModuleChannel channel(clock);
    channel.addModule(1);
    std::atomic<bool> cancel{false};
    Recorder recorder;
    recorder.cancel = &cancel;
    recorder.cancelPass = QStringLiteral("write");
    // Cancels at position 10 of the program-code write pass.
    recorder.cancelAt = 10;
    OperationRequest request;
    request.code = OperationCode::WriteProgramCode;
    request.programCode = patternBytes(ModuleOperation::ProgramCodeSize, 3);
    const OperationResult result = ModuleOperation(channel, clock, cancel, &recorder).run(request);
    QCOMPARE(result.outcome, OperationOutcome::Cancelled);
    const std::optional<UserMessage> shown = operationOutcomeMessage(request.code, result);
    QVERIFY(shown);
    QVERIFY(shown->text.startsWith(QStringLiteral("Запись кода программы отменена. Запись не завершена!!!")));
    // The message warns that the module holds incomplete program code.
    QVERIFY(shown->text.contains(QStringLiteral("МППЗУ содержит неполный код программы")));

    // A cancel before the search found the module leaves it untouched: no warning.
    OperationResult early;
    // A Cancelled result with every other field at its default gives no message for either write.
    early.outcome = OperationOutcome::Cancelled;
    QVERIFY(!operationOutcomeMessage(OperationCode::WriteConfiguration, early));
    QVERIFY(!operationOutcomeMessage(OperationCode::WriteProgramCode, early));
}

void TestWriteFaults::verifiedScheduleAddsTheRead()
{
    // This probe term is 100000 / 57600, about 1.736 ms.
    const double probe = 2 * 5 * 10.0 * 1000.0 / 57600.0;
    // The verified write's schedule is the write's plus the read's, less the probe term once;
    // QCOMPARE on doubles compares with a relative tolerance.
    QCOMPARE(verifiedWriteScheduleMs(), operationScheduleMs(OperationCode::WriteConfiguration)
                                            + operationScheduleMs(OperationCode::ReadConfiguration) - probe);
}

QTEST_GUILESS_MAIN(TestWriteFaults)
#include "tst_write_faults.moc"
