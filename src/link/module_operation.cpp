/*
 * Runs one memory-module operation over the serial link. run checks the request, then searchModule
 * probes port numbers in turn until a module answers. run then dispatches to a block read or write
 * loop and finally closes the port. Each loop sends one frame per exchange and passes every result
 * to judge, which updates that loop's Budget; giveUp turns a spent budget into TransferFailed and
 * records why in failure_. failure_ and blocksDone_ are reset before each transfer and copied into
 * the result by run; percentPrefix_ is set only by the verify pass.
 */
#include "link/module_operation.h"

#include "link/frames.h"
#include "link/module_exchange.h"
#include "link/operation_texts.h"
#include "link/port_names.h"
#include "link/progress_text.h"
#include "link/serial_channel.h"

namespace {

// One block is the 64 data bytes carried by a single long frame.
constexpr int Block = Frame::DataSize;

// mid returns fewer bytes, or none, when the offset lies within 64 bytes of the end or past it.
QByteArray blockOf(const QByteArray &buffer, qsizetype offset)
{
    return buffer.mid(offset, Block);
}

} // namespace

// The limits of one transfer loop.
struct ModuleOperation::Budget {
    // The number of consecutive Failed verdicts this loop tolerates; it differs per operation,
    // while the faulty-reply limit is shared.
    int failureBudget;
    int failures = 0;  // consecutive timeouts and refused writes
    int faultyRun = 0; // faulty complete replies since the last good one
    TransferFailure lastFailure = TransferFailure::NoReply;

    bool spent() const { return failures >= failureBudget || faultyRun >= FaultyReplyBudget; }
};

// Cancelled passes through and leaves the budget untouched. A timeout or refused write counts as a
// failure and records its kind. A complete reply that is flagged or of the wrong type only extends
// faultyRun and leaves failures as they were. Only a good reply clears both counters.
ModuleOperation::Verdict ModuleOperation::judge(const ExchangeResult &reply, quint8 expectedType, Budget &budget)
{
    switch (reply.outcome) {
    case ExchangeResult::Outcome::Cancelled:
        return Verdict::Cancelled;
    case ExchangeResult::Outcome::Timeout:
        ++budget.failures;
        budget.lastFailure = TransferFailure::NoReply;
        return Verdict::Failed;
    case ExchangeResult::Outcome::WriteFailed:
        ++budget.failures;
        budget.lastFailure = TransferFailure::PortWriteFailed;
        return Verdict::Failed;
    case ExchangeResult::Outcome::Reply:
        break;
    }
    if (!reply.good(expectedType)) {
        ++budget.faultyRun;
        return Verdict::Faulty;
    }
    budget.failures = 0;
    budget.faultyRun = 0;
    return Verdict::Good;
}

OperationOutcome ModuleOperation::giveUp(const Budget &budget)
{
    // A reached faulty-reply limit wins over the recorded timeout kind, so a run of bad replies
    // reports FaultyReplies even if the last failure was NoReply.
    failure_ = budget.faultyRun >= FaultyReplyBudget ? TransferFailure::FaultyReplies : budget.lastFailure;
    return OperationOutcome::TransferFailed;
}

ModuleOperation::ModuleOperation(SerialChannel &channel, LinkClock &clock, const std::atomic<bool> &cancel,
                                 OperationObserver *observer)
    : channel_(channel)
    , clock_(clock)
    , cancel_(cancel)
    , observer_(observer)
{ }

void ModuleOperation::setState(OperationResult &result, const QString &text)
{
    // The text is kept in the result as well, so stateText ends up holding the last state set
    // during the run.
    result.stateText = text;
    if (observer_)
        observer_->stateTextChanged(text);
}

void ModuleOperation::setProgress(int position, const QString &percent)
{
    // percentPrefix_ is empty except while the verify pass reads back.
    if (observer_)
        observer_->progressChanged(position, percentPrefix_ + percent);
}

// For example, 50 ms sleeps 20, 20 and then 10 ms. With 0 ms it only reports the cancel flag, and
// false means cancelled.
bool ModuleOperation::sleep(int ms)
{
    // In slices, so that a cancel does not wait out a long pause.
    for (int left = ms; left > 0; left -= ModuleExchange::PollSliceMs) {
        if (cancelled())
            return false;
        clock_.sleepMs(qMin(left, ModuleExchange::PollSliceMs));
    }
    return !cancelled();
}

OperationResult ModuleOperation::run(const OperationRequest &request)
{
    OperationResult result;
    setProgress(0, OperationText::InitialPercent);
    setState(result, OperationText::Searching);

    // Only the two writes that carry a buffer are size-checked; a read ignores image and
    // programCode.
    const bool sizesRight
        = (request.code != OperationCode::WriteConfiguration || request.image.size() == ImageSize)
          && (request.code != OperationCode::WriteProgramCode || request.programCode.size() == ProgramCodeSize);
    Q_ASSERT(sizesRight);
    // Where Q_ASSERT does nothing, a wrong size ends the run here, before any port is opened.
    if (!sizesRight) {
        result.outcome = OperationOutcome::TransferFailed;
        return result;
    }
    // A cancel before the search opens no port, so there is nothing to close.
    if (cancelled()) {
        result.outcome = OperationOutcome::Cancelled;
        setState(result, OperationText::Cancelled);
        return result;
    }

    ModuleExchange exchange(channel_, clock_, cancel_);
    const Search search = searchModule(request.code, exchange, result);
    // A cancel during a probe leaves the current port open, so it is closed here. NotFound has
    // already closed every port the search opened.
    if (search == Search::Cancelled) {
        channel_.close();
        result.outcome = OperationOutcome::Cancelled;
        setState(result, OperationText::Cancelled);
        return result;
    }
    if (search == Search::NotFound) {
        result.outcome = OperationOutcome::ModuleNotFound;
        setState(result, OperationText::NotFound);
        return result;
    }

    // Set once a module is found, even if the transfer that follows fails.
    result.transferRan = true;
    const bool reading = isReadOperation(request.code);
    setState(result, reading ? OperationText::Loading : OperationText::Writing);
    // Only the read operations fill scratch, and it reaches the result only on Completed, so a
    // failed or cancelled read returns no partial data.
    QByteArray scratch;
    failure_ = TransferFailure::None;
    blocksDone_ = 0;
    OperationOutcome outcome = OperationOutcome::TransferFailed;
    switch (request.code) {
    case OperationCode::ReadConfiguration:
        scratch = QByteArray(ImageSize, '\0');
        outcome = readBlocks(exchange, ModuleMap::ConfigurationAddress, ModuleMap::ConfigurationBlocks,
                             ConfigurationTimeoutBudget, false, scratch);
        break;
    case OperationCode::ReadEventLog:
        scratch = QByteArray(EventLogSize, '\0');
        // The event-log read passes true, so a faulty reply also clears its timeout count; the
        // configuration read does not.
        outcome = readBlocks(exchange, ModuleMap::EventLogAddress, ModuleMap::EventLogBlocks, EventLogTimeoutBudget,
                             true, scratch);
        break;
    case OperationCode::WriteConfiguration:
        outcome = writeConfiguration(exchange, request.image);
        // The read-back runs only after all blocks were acknowledged, and its outcome replaces
        // that of the write.
        if (outcome == OperationOutcome::Completed && request.verify)
            outcome = verifyConfiguration(exchange, request.image, result);
        break;
    case OperationCode::WriteIdentificationCode:
        outcome = writeIdentification(exchange);
        break;
    case OperationCode::WriteProgramCode:
        outcome = writeProgramCode(exchange, request.programCode);
        break;
    }
    // The port is closed after every transfer outcome, including a cancel.
    channel_.close();

    // Cleared so that a later run's progress text does not carry the verify prefix.
    percentPrefix_.clear();
    result.outcome = outcome;
    result.blocksDone = blocksDone_;
    // failure is meaningful only for TransferFailed; other outcomes leave the result's default.
    if (outcome == OperationOutcome::TransferFailed)
        result.failure = failure_;
    if (outcome == OperationOutcome::Completed && reading)
        result.data = scratch;
    // A cancel takes precedence, then reads, then a verify mismatch, which has its own text and is
    // otherwise a write failure.
    if (outcome == OperationOutcome::Cancelled)
        setState(result, OperationText::Cancelled);
    else if (reading)
        setState(result, outcome == OperationOutcome::Completed ? OperationText::LoadDone : OperationText::LoadFailed);
    else if (result.failure == TransferFailure::VerifyMismatch)
        setState(result, OperationText::VerifyFailed);
    else
        setState(result,
                 outcome == OperationOutcome::Completed ? OperationText::WriteDone : OperationText::WriteFailed);
    return result;
}

ModuleOperation::Search ModuleOperation::searchModule(OperationCode code, ModuleExchange &exchange,
                                                      OperationResult &result)
{
    // The port counter is not reset between passes: each pass opens the next
    // port number that opens at all.
    int n = 0;
    bool found = false;
    bool otherReply = false;
    // Each pass opens the next port number that opens. The search ends when a module answers, when
    // any other device answers, or when the numbers run out.
    while (!found && !otherReply) {
        bool opened = false;
        // For example, if ports 1 and 2 fail to open and 3 opens, n is 3, and the next pass starts
        // trying at 4.
        while (!opened && n < MaxPortNumber) {
            if (cancelled())
                return Search::Cancelled;
            ++n;
            opened = channel_.open(n);
        }
        if (!opened)
            return Search::NotFound; // every port number was tried
        ++result.portsOpened;
        // Clears the ring and framer, so bytes from the previously probed port cannot complete a
        // reply here.
        exchange.reset();
        if (observer_)
            observer_->portTextChanged(portLabelText(channel_.portName(n)));

        // Each port gets up to ProbeAttempts probes. A timeout or an error-flagged reply just
        // moves on to the next attempt.
        for (int attempt = 0; attempt < ProbeAttempts && !found && !otherReply; ++attempt) {
            const ExchangeResult reply = exchange.exchange(probeFrame());
            if (reply.outcome == ExchangeResult::Outcome::Cancelled)
                return Search::Cancelled;
            if (!reply.complete() || reply.error)
                continue;
            if (reply.type == Frame::TypeModuleFound) {
                found = true;
            } else {
                // Some other device, or a module of another kind: the search
                // stops here. Writing the identification code is the way to
                // make such a module known, so that operation takes it.
                otherReply = true;
                found = code == OperationCode::WriteIdentificationCode;
                if (!found)
                    result.otherDevicePort = channel_.portName(n);
            }
        }
        if (!found) {
            // Every port that yields no module is closed before the next one is tried, and the
            // search stops after the highest port number.
            channel_.close();
            if (n >= MaxPortNumber)
                break;
        }
    }
    if (!found)
        return Search::NotFound;
    // The found port stays open for the transfer, which run closes.
    result.portNumber = n;
    return Search::Found;
}

OperationOutcome ModuleOperation::readBlocks(ModuleExchange &exchange, quint16 firstAddress, int blocks,
                                             int timeoutBudget, bool anyReplyResetsFailures, QByteArray &scratch)
{
    // The address advances by 64 only on a good reply, so each retry asks for the same block
    // again.
    quint16 address = firstAddress;
    int i = 0;
    Budget budget{timeoutBudget};
    while (i < blocks && !budget.spent()) {
        const ExchangeResult reply = exchange.exchange(readBlockRequest(address));
        switch (judge(reply, Frame::TypeRead, budget)) {
        case Verdict::Cancelled:
            return OperationOutcome::Cancelled;
        case Verdict::Good:
            // Block i lands at offset i * 64 in the buffer.
            scratch.replace(qsizetype(i) * Block, Block, reply.data);
            address = quint16(address + Block);
            ++i;
            blocksDone_ = i;
            // The position is on a 0 to 128 scale, i * 128 over blocks. For the 256-block event
            // log at i = 3 that is 384 / 256 = 1.5 before nearestTiesEven.
            setProgress(nearestTiesEven(qint64(i) * 128, blocks), percentText(i, blocks));
            if (!sleep(SleepAfterBlockMs))
                return OperationOutcome::Cancelled;
            break;
        case Verdict::Faulty:
            // Asked again at once, not counted as a timeout.
            if (anyReplyResetsFailures)
                budget.failures = 0;
            break;
        case Verdict::Failed:
            // A failed exchange pauses before resending the same request. A faulty reply resends
            // at once.
            if (!sleep(SleepAfterTimeoutMs))
                return OperationOutcome::Cancelled;
            break;
        }
    }
    // Fewer than all blocks means the budget was spent.
    return i == blocks ? OperationOutcome::Completed : giveUp(budget);
}

OperationOutcome ModuleOperation::writeConfiguration(ModuleExchange &exchange, const QByteArray &image)
{
    const int imageBlocks = ModuleMap::ConfigurationBlocks;
    QByteArray frame = writeBlockRequest(ModuleMap::ConfigurationAddress, blockOf(image, 0));
    int c = 0;
    Budget budget{WriteTimeoutBudget};
    // It takes 129 acknowledged writes, the 128 configuration blocks followed by the
    // identification block. c counts them, and each acknowledgement prepares the next frame. At c
    // = 127 the frame is block 127 at 0x1FC0; at c = 128 it is the identification block at 0x3FC0.
    while (c < imageBlocks + 1 && !budget.spent()) {
        const Verdict verdict = judge(exchange.exchange(frame), Frame::TypeWrite, budget);
        if (verdict == Verdict::Cancelled)
            return OperationOutcome::Cancelled;
        // Faulty and failed verdicts resend the same frame at once, with no pause as in
        // readBlocks.
        if (verdict != Verdict::Good)
            continue;
        ++c;
        blocksDone_ = c;
        if (c < imageBlocks)
            frame = writeBlockRequest(quint16(ModuleMap::ConfigurationAddress + c * Block),
                                      blockOf(image, qsizetype(c) * Block));
        else
            frame = writeBlockRequest(ModuleMap::IdentificationAddress, identificationBlock());
        // Progress is reported up to c = 128, which is full scale; the identification block's
        // acknowledgement adds none.
        if (c < imageBlocks + 1)
            setProgress(c, percentText(c, imageBlocks));
    }
    return c == imageBlocks + 1 ? OperationOutcome::Completed : giveUp(budget);
}

OperationOutcome ModuleOperation::verifyConfiguration(ModuleExchange &exchange, const QByteArray &image,
                                                      OperationResult &result)
{
    // The module acknowledges a block when it arrives, not when it is
    // stored: only reading it back shows what the panel will load.
    result.verifyRan = true;
    setState(result, OperationText::Verifying);
    // Prefixes every percent text of the read-back, so it reads as verification.
    percentPrefix_ = OperationText::VerifyPercentPrefix;
    // Resets the display to zero before the read-back starts.
    setProgress(0, percentText(0, 1));
    QByteArray readBack(ImageSize, '\0');
    const OperationOutcome outcome
        = readBlocks(exchange, ModuleMap::ConfigurationAddress, ModuleMap::ConfigurationBlocks,
                     ConfigurationTimeoutBudget, false, readBack);
    // A cancel or spent budget during the read-back is returned as is, with failure_ already set
    // by giveUp.
    if (outcome != OperationOutcome::Completed)
        return outcome;
    // Only the first differing block is reported.
    for (int block = 0; block < ModuleMap::ConfigurationBlocks; ++block) {
        if (blockOf(readBack, qsizetype(block) * Block) != blockOf(image, qsizetype(block) * Block)) {
            result.mismatchBlock = block;
            failure_ = TransferFailure::VerifyMismatch;
            return OperationOutcome::TransferFailed;
        }
    }
    return OperationOutcome::Completed;
}

OperationOutcome ModuleOperation::writeIdentification(ModuleExchange &exchange)
{
    const QByteArray frame = writeBlockRequest(ModuleMap::IdentificationAddress, identificationBlock());
    Budget budget{WriteTimeoutBudget};
    // The single frame is resent until it is acknowledged or the budget is spent.
    while (!budget.spent()) {
        const Verdict verdict = judge(exchange.exchange(frame), Frame::TypeWrite, budget);
        if (verdict == Verdict::Cancelled)
            return OperationOutcome::Cancelled;
        if (verdict == Verdict::Good) {
            blocksDone_ = 1;
            setProgress(128, percentText(1, 1));
            return OperationOutcome::Completed;
        }
    }
    return giveUp(budget);
}

OperationOutcome ModuleOperation::writeProgramCode(ModuleExchange &exchange, const QByteArray &program)
{
    // The program goes out in ProgramParts parts of ProgramPartBlocks each, with a disk change
    // asked for between parts. q and address advance only while another block remains, b counts
    // acknowledgements within the current part, and p is the zero-based part index.
    constexpr int totalBlocks = ProgramPartBlocks * ProgramParts;
    qsizetype q = 0;     // buffer offset of the prepared frame
    quint16 address = 0; // wraps from 0xFFC0 to 0 between parts 2 and 3
    QByteArray frame = writeBlockRequest(address, blockOf(program, q));
    int p = 0;
    int b = 0;
    Budget budget{WriteTimeoutBudget};
    while ((b < ProgramPartBlocks + 1 || p < ProgramParts) && !budget.spent()) {
        const Verdict verdict = judge(exchange.exchange(frame), Frame::TypeWrite, budget);
        if (verdict == Verdict::Cancelled)
            return OperationOutcome::Cancelled;
        if (verdict != Verdict::Good)
            continue;
        ++b;
        // After the last block the frame is not rebuilt; the loop ends on the final part's branch
        // anyway.
        if (q + Block < program.size()) {
            q += Block;
            address = quint16(address + Block);
            frame = writeBlockRequest(address, blockOf(program, q));
        }
        const int done = ProgramPartBlocks * p + b;
        blocksDone_ = done;
        if (b < ProgramPartBlocks) {
            setProgress(nearestTiesEven(done * 128, totalBlocks), percentText(done, totalBlocks));
        } else if (p < ProgramParts - 1) {
            // The operation thread waits here until the disk was changed.
            const bool proceed = observer_ ? observer_->diskChangeRequested(p + 2) : true;
            if (!proceed || cancelled())
                return OperationOutcome::Cancelled;
            b = 0;
            ++p;
        } else {
            // These values make the loop condition false, and p == ProgramParts marks completion
            // below.
            b = ProgramPartBlocks + 1;
            p = ProgramParts;
        }
    }
    return p == ProgramParts ? OperationOutcome::Completed : giveUp(budget);
}

double operationScheduleMs(OperationCode code)
{
    // Ten bit times per byte at 57600 baud, about 0.174 ms. A probe is a 5-byte request plus a
    // 5-byte reply; a block exchange is 5 plus 70 bytes, about 13 ms.
    constexpr double byteMs = 10.0 * 1000.0 / 57600.0;
    constexpr double probe = 2 * Frame::ShortSize * byteMs;
    constexpr double block = (Frame::ShortSize + Frame::LongSize) * byteMs;
    switch (code) {
    case OperationCode::ReadConfiguration:
        // Reads add SleepAfterBlockMs per block; writes have no pause. None of these estimates
        // includes retries or the wait for a disk change.
        return probe + ModuleMap::ConfigurationBlocks * (block + ModuleOperation::SleepAfterBlockMs);
    case OperationCode::ReadEventLog:
        return probe + ModuleMap::EventLogBlocks * (block + ModuleOperation::SleepAfterBlockMs);
    case OperationCode::WriteConfiguration:
        return probe + (ModuleMap::ConfigurationBlocks + 1) * block;
    case OperationCode::WriteIdentificationCode:
        return probe + block;
    case OperationCode::WriteProgramCode:
        return probe + ModuleOperation::ProgramPartBlocks * ModuleOperation::ProgramParts * block;
    }
    // Reached only for a value outside the listed codes.
    return 0;
}

double verifiedWriteScheduleMs()
{
    // The read-back needs no second probe: it runs on the port already found.
    constexpr double byteMs = 10.0 * 1000.0 / 57600.0;
    constexpr double probe = 2 * Frame::ShortSize * byteMs;
    // Each of the two estimates counts a probe, so one is taken off again.
    return operationScheduleMs(OperationCode::WriteConfiguration)
           + operationScheduleMs(OperationCode::ReadConfiguration) - probe;
}
