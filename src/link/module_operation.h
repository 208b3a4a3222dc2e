#pragma once

// One memory-module operation from start to end: the module search over the
// port numbers, then the transfer loop of the operation code. It runs
// synchronously on the calling thread (the operation thread in the program,
// the test itself against an in-process module).
//
// Data read from the module is collected in a scratch buffer and handed out
// only when every block arrived, so a failed or cancelled read never touches
// the current image or event log.

#include "link/operation_code.h"
#include "model/configuration_image.h"

#include <QByteArray>
#include <QString>

#include <atomic>

class SerialChannel;
class LinkClock;
class ModuleExchange;
struct ExchangeResult;

class OperationObserver
{
public:
    virtual ~OperationObserver() = default;
    virtual void portTextChanged(const QString &) { }
    virtual void stateTextChanged(const QString &) { }
    // position 0..128 of the progress bar and the percent label text.
    virtual void progressChanged(int, const QString &) { }
    // Between the parts of the program code: returns once the installer has
    // closed "Вставте диск N"; false stops the write.
    virtual bool diskChangeRequested(int) { return true; }
};

enum class OperationOutcome {
    Completed,
    ModuleNotFound,
    TransferFailed, // the loop gave up; OperationResult::failure says why
    Cancelled,
};

// Why a transfer loop gave up.
enum class TransferFailure {
    None,
    NoReply,         // its run of consecutive reply timeouts
    FaultyReplies,   // a run of complete but faulty replies with no good one between
    PortWriteFailed, // the port refused the requests (adapter unplugged)
    VerifyMismatch,  // the read-back of a written configuration differs from what was sent
};

struct OperationRequest {
    OperationCode code = OperationCode::ReadConfiguration;
    QByteArray image;       // WriteConfiguration: the 8192-byte image
    QByteArray programCode; // WriteProgramCode: the 131072-byte program buffer
    // WriteConfiguration: read the configuration blocks back after the write
    // and compare them with what was sent.
    bool verify = false;
};

struct OperationResult {
    OperationOutcome outcome = OperationOutcome::ModuleNotFound;
    // ReadConfiguration: 8192 bytes, ReadEventLog: 16384 bytes; only when Completed.
    QByteArray data;
    int portNumber = 0;  // where the module answered, 0 when none did
    int portsOpened = 0; // how many port numbers opened during the search
    // The module was found and the transfer loop ran: a configuration read
    // then clears the current file name, whatever the loop's end.
    bool transferRan = false;
    QString stateText;                               // the last state label text
    TransferFailure failure = TransferFailure::None; // set when TransferFailed
    // Blocks acknowledged or received before the loop ended (the
    // identification block counts as one); a failed transfer names it.
    int blocksDone = 0;
    // The search ended because something other than a module answered the
    // probe on this port (its name); empty otherwise.
    QString otherDevicePort;
    // A configuration write reached its read-back: every block was
    // acknowledged, and a failure or cancel from here on is the check's.
    bool verifyRan = false;
    // VerifyMismatch: the first configuration block (0..127) that differs.
    int mismatchBlock = -1;

    bool succeeded() const { return outcome == OperationOutcome::Completed; }
};

class ModuleOperation
{
public:
    static constexpr int ProbeAttempts = 3;
    static constexpr int ConfigurationTimeoutBudget = 5;
    static constexpr int EventLogTimeoutBudget = 30;
    static constexpr int WriteTimeoutBudget = 5;
    // A faulty reply (wrong type, error start, a check passed only on a
    // later byte) is asked again at once; this many in a row with no good
    // reply between end the transfer, so a foreign device or a line that
    // always answers wrongly cannot keep it going forever.
    static constexpr int FaultyReplyBudget = 32;
    static constexpr int SleepAfterBlockMs = 10;
    static constexpr int SleepAfterTimeoutMs = 100;
    static constexpr int ImageSize = ConfigurationImage::Size;
    static constexpr int EventLogSize = 16384;
    static constexpr int ProgramCodeSize = 131072;
    static constexpr int ProgramPartBlocks = 512;
    static constexpr int ProgramParts = 4;

    ModuleOperation(SerialChannel &channel, LinkClock &clock, const std::atomic<bool> &cancel,
                    OperationObserver *observer = nullptr);

    OperationResult run(const OperationRequest &request);

private:
    enum class Search { Found, NotFound, Cancelled };
    Search searchModule(OperationCode code, ModuleExchange &exchange, OperationResult &result);
    struct Budget;
    // Applies one exchange's result to the loop's budget.
    enum class Verdict { Good, Faulty, Failed, Cancelled };
    static Verdict judge(const ExchangeResult &reply, quint8 expectedType, Budget &budget);
    OperationOutcome giveUp(const Budget &budget);
    OperationOutcome readBlocks(ModuleExchange &exchange, quint16 firstAddress, int blocks, int timeoutBudget,
                                bool anyReplyResetsFailures, QByteArray &scratch);
    OperationOutcome writeConfiguration(ModuleExchange &exchange, const QByteArray &image);
    OperationOutcome verifyConfiguration(ModuleExchange &exchange, const QByteArray &image, OperationResult &result);
    OperationOutcome writeIdentification(ModuleExchange &exchange);
    OperationOutcome writeProgramCode(ModuleExchange &exchange, const QByteArray &program);
    bool sleep(int ms); // false when cancelled
    bool cancelled() const { return cancel_.load(std::memory_order_relaxed); }

    void setState(OperationResult &result, const QString &text);
    void setProgress(int position, const QString &percent);

    SerialChannel &channel_;
    LinkClock &clock_;
    const std::atomic<bool> &cancel_;
    OperationObserver *observer_;
    TransferFailure failure_ = TransferFailure::None;
    int blocksDone_ = 0;
    QString percentPrefix_; // "Проверка: " while a write is read back
};

// Wire time at 57600 baud (10 bits a byte) of every request and reply of an
// operation that runs without a fault on the first port, plus its sleeps.
double operationScheduleMs(OperationCode code);
// The same for a configuration write followed by its read-back.
double verifiedWriteScheduleMs();
