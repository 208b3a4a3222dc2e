#pragma once

// Runs a piece of code in a child process whose files can't grow beyond a
// limit, as on a full disk: writes past it get a short count, then an error
// (SIGXFSZ is ignored, so the child is not killed). No root and no mount
// needed. The code's answer comes back as bytes through a pipe.

#include <QByteArray>
#include <QTest>

#include <optional>

#ifdef Q_OS_UNIX

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A test that needs the limit starts with this; it skips where there is none.
#define VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT()                                                                          \
    do {                                                                                                               \
    } while (false)

// nullopt when the child could not be run or died.
template<typename Code>
std::optional<QByteArray> runWithFileSizeLimit(rlim_t limit, Code code)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &rl) != 0)
            ::_exit(3);
        const QByteArray answer = code();
        qsizetype done = 0;
        while (done < answer.size()) {
            const ssize_t n = ::write(fds[1], answer.constData() + done, size_t(answer.size() - done));
            if (n <= 0)
                ::_exit(4);
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray answer;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        answer.append(chunk, n);
    }
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return answer;
}

#else

// Windows has no file-size limit for a process, so a full disk cannot be
// played without one; those tests run on POSIX systems only.
using rlim_t = quint64;
#define VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT() QSKIP("a full disk is played with a POSIX file-size limit")

template<typename Code>
std::optional<QByteArray> runWithFileSizeLimit(rlim_t, Code)
{
    return std::nullopt;
}

#endif
