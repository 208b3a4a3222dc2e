// Runs every memory-module operation against the paced simulator and
// compares its duration with its wire schedule: the time at 57600 baud of
// every request and reply plus the pauses the operation makes. A configuration
// write followed by its read-back must stay within 1.05 of the write's and
// the read's schedules together. Also times the search of a port that never
// answers (three 200 ms probes).
//
//   link_schedule --sim PATH/velnar-module-sim [--skip-program]

#include "link/module_operation.h"
#include "link/serial_port_channel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <atomic>
#include <cstdio>

namespace {

// Runs the simulator as a child process. The first line it prints is taken as the device to open.
struct Sim {
    QProcess process;
    QString device;

    // Waits up to 5 s for the process to start, then up to 5 s per read until a whole line is
    // available. Any timeout returns false and leaves device empty.
    bool start(const QString &binary, const QStringList &args)
    {
        process.start(binary, args);
        if (!process.waitForStarted(5000))
            return false;
        while (!process.canReadLine())
            if (!process.waitForReadyRead(5000))
                return false;
        device = QString::fromLocal8Bit(process.readLine()).trimmed();
        return true;
    }
    // Stops the simulator when the Sim leaves scope. In main both simulators stay alive until main
    // returns, and silent is destroyed first.
    ~Sim()
    {
        process.terminate();
        process.waitForFinished(5000);
    }
};

// Counts the time spent opening and closing the port (lock file, line
// settings), which no wire schedule covers.
class TimedChannel : public SerialChannel
{
public:
    // Holds the inner channel by reference, so it must outlive this wrapper, as port does in
    // timeOperation.
    explicit TimedChannel(SerialChannel &inner)
        : inner_(inner)
    { }
    // Adds each open's duration in ms (nanoseconds / 1e6) to portMs. The sum covers every open the
    // operation makes, for example one per probe.
    bool open(int n) override
    {
        QElapsedTimer t;
        t.start();
        const bool ok = inner_.open(n);
        portMs += double(t.nsecsElapsed()) / 1e6;
        return ok;
    }
    void close() override
    {
        QElapsedTimer t;
        t.start();
        inner_.close();
        portMs += double(t.nsecsElapsed()) / 1e6;
    }
    // Name lookup, send and receive are forwarded untimed, since the wire schedule already covers
    // them.
    QString portName(int n) const override { return inner_.portName(n); }
    bool send(const QByteArray &frame) override { return inner_.send(frame); }
    QByteArray receive(int maxBytes, int waitMs) override { return inner_.receive(maxBytes, waitMs); }

    // Port time summed over the whole operation, read by timeOperation after run.
    double portMs = 0;

private:
    SerialChannel &inner_;
};

// Builds a fresh port, wrapper, clock and cancel flag on each call. The request always carries an
// 8192-byte image and a 131072-byte program, whatever the code. Only run() is inside the timer.
// The function returns elapsed ms and writes the outcome and port time through the pointers.
double timeOperation(const QString &device, OperationCode code, OperationOutcome *outcome, double *portMs,
                     bool verify = false)
{
    OperationRequest request;
    request.code = code;
    request.verify = verify;
    request.image = QByteArray(8192, '\x5A');
    request.programCode = QByteArray(131072, '\x3C');
    SerialPortChannel port({device});
    TimedChannel channel(port);
    SteadyLinkClock clock;
    // Never set, so the operation runs to its own end.
    std::atomic<bool> cancel{false};
    ModuleOperation operation(channel, clock, cancel);
    QElapsedTimer timer;
    timer.start();
    *outcome = operation.run(request).outcome;
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    *portMs = channel.portMs;
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Missing --sim or a missing path after it exits with 2. A simulator that does not start exits
    // with 1.
    const int simIndex = args.indexOf("--sim");
    if (simIndex < 0 || simIndex + 1 >= args.size()) {
        std::fprintf(stderr, "usage: link_schedule --sim PATH [--skip-program]\n");
        return 2;
    }
    const QString simBinary = args.at(simIndex + 1);
    const bool skipProgram = args.contains("--skip-program");

    Sim paced;
    if (!paced.start(simBinary, {"--paced"})) {
        std::fprintf(stderr, "link_schedule: simulator did not start\n");
        return 1;
    }
    // Every case allows 1.10 times its schedule. Only write+verify sets the stricter 1.05.
    struct Case {
        const char *name;
        OperationCode code;
        bool verify = false;
        double limit = 1.10;
    };
    QList<Case> cases{{"read-config", OperationCode::ReadConfiguration},
                      {"write-config", OperationCode::WriteConfiguration},
                      {"write+verify", OperationCode::WriteConfiguration, true, 1.05},
                      {"read-log", OperationCode::ReadEventLog},
                      {"write-id", OperationCode::WriteIdentificationCode}};
    // With --skip-program the 131072-byte program write is not run.
    if (!skipProgram)
        cases.append({"write-program", OperationCode::WriteProgramCode});

    int failures = 0;
    // ratio: the whole operation; on wire: without opening and closing the port.
    std::printf("%-16s %12s %12s %7s %9s\n", "operation", "schedule ms", "measured ms", "ratio", "on wire");
    for (const Case &c : cases) {
        OperationOutcome outcome;
        double portMs = 0;
        const double measured = timeOperation(paced.device, c.code, &outcome, &portMs, c.verify);
        // A verified write is compared with the combined write and read-back schedule, not with
        // the write's own.
        const double schedule = c.verify ? verifiedWriteScheduleMs() : operationScheduleMs(c.code);
        // For example, 1050 ms against a 1000 ms schedule gives 1.050, which passes write+verify's
        // 1.05. 1051 ms gives 1.051 and fails.
        const double ratio = measured / schedule;
        // Printed only. It leaves out port opening and closing and is never checked against the
        // limit.
        const double wireRatio = (measured - portMs) / schedule;
        const bool ok = outcome == OperationOutcome::Completed && ratio <= c.limit;
        failures += ok ? 0 : 1;
        // The suffix is empty for a pass. A completed operation over its limit shows the limit it
        // broke. An operation that did not complete shows FAILED.
        std::printf("%-16s %12.1f %12.1f %7.3f %9.3f%s\n", c.name, schedule, measured, ratio, wireRatio,
                    outcome == OperationOutcome::Completed ? (ok              ? ""
                                                              : c.limit < 1.1 ? "  over 1.05"
                                                                              : "  over 1.10")
                                                           : "  FAILED");
    }

    // A simulator that never answers, so the search should run out its probes and report
    // ModuleNotFound.
    Sim silent;
    if (!silent.start(simBinary, {"--paced", "--fault", "silent"}))
        return 1;
    OperationOutcome outcome;
    double portMs = 0;
    const double search = timeOperation(silent.device, OperationCode::ReadEventLog, &outcome, &portMs);
    // 600 ms is the three 200 ms probes. Its ratio is printed but not checked against any limit.
    std::printf("%-16s %12.1f %12.1f %7.3f %9.3f%s\n", "silent search", 600.0, search, search / 600.0,
                (search - portMs) / 600.0, outcome == OperationOutcome::ModuleNotFound ? "" : "  FAILED");
    // Succeeds only if every case passed and the silent search ended with ModuleNotFound, however
    // long that search took.
    return failures == 0 && outcome == OperationOutcome::ModuleNotFound ? 0 : 1;
}
