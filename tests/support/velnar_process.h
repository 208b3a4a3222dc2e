#pragma once

// velnar run with what runVelnar leaves out: standard output sent to a file
// (a device such as /dev/full), text on standard input, and a file-size
// limit (RLIMIT_FSIZE with SIGXFSZ ignored, as a full disk appears to a
// program: short writes, then "File too large").

#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QProcess>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

struct VelnarRun {
    QStringList args;
    QProcessEnvironment env;
    QString stdoutFile;        // empty: captured
    QByteArray input;          // written to stdin, which is then closed
    qint64 fileSizeLimit = -1; // bytes; -1: none
    int timeoutMs = 30000;
};

inline CliRun runVelnar(const VelnarRun &run)
{
    QProcess process;
    if (!run.stdoutFile.isEmpty())
        process.setStandardOutputFile(run.stdoutFile, QIODevice::Append);
#ifdef Q_OS_UNIX
    const qint64 limit = run.fileSizeLimit;
    if (limit >= 0)
        process.setChildProcessModifier([limit] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{rlim_t(limit), rlim_t(limit)};
            ::setrlimit(RLIMIT_FSIZE, &r);
        });
#else
    // No file-size limit for a process there: callers skip such runs
    // (VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT).
    if (run.fileSizeLimit >= 0)
        return {};
#endif
    return runVelnarIn(process, run.args, run.env, run.input, run.timeoutMs);
}
