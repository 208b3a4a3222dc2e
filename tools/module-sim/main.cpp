// velnar-module-sim: a memory module on a pseudo-terminal.
//
//   velnar-module-sim [--memory FILE] [--dump FILE] [--paced] [--link PATH]
//                     [--fault KIND[@N[-M]]]...
//
// Prints the terminal's device path on the first line of stdout, then serves
// requests until SIGTERM or SIGINT, and writes the memory to the dump file on
// the way out. --paced delivers every reply no earlier than a real 57600-baud
// line would (10 bits a byte, request and reply). Faults: silent, noise,
// drop@N, badcrc@N, start39@N, probe-reply@TYPE, disconnect@N, corrupt@N (N counts the
// requests from 0, probes included; N-M gives a range).

#include "module_responder.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void onStopSignal(int)
{
    stopRequested = 1;
}

using Clock = std::chrono::steady_clock;
constexpr auto ByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 57600);

int usage()
{
    std::fprintf(stderr, "usage: velnar-module-sim [--memory FILE] [--dump FILE] [--paced] [--link PATH] "
                         "[--fault KIND[@N[-M]]]...\n");
    return 2;
}

bool dumpMemory(const QString &path, const QByteArray &memory)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(memory) == memory.size() && file.commit();
}

void writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    QString memoryPath, dumpPath, linkPath;
    bool paced = false;
    ModuleFaults faults;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--paced"))
            paced = true;
        else if (a == QLatin1String("--memory") && hasValue)
            memoryPath = args.at(++i);
        else if (a == QLatin1String("--dump") && hasValue)
            dumpPath = args.at(++i);
        else if (a == QLatin1String("--link") && hasValue)
            linkPath = args.at(++i);
        else if (a == QLatin1String("--fault") && hasValue) {
            if (!faults.add(args.at(++i))) {
                std::fprintf(stderr, "velnar-module-sim: unknown fault %s\n", qPrintable(args.at(i)));
                return 2;
            }
        } else
            return usage();
    }

    ModuleResponder module(faults);
    if (!memoryPath.isEmpty()) {
        QFile file(memoryPath);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "velnar-module-sim: cannot read %s\n", qPrintable(memoryPath));
            return 1;
        }
        const QByteArray content = file.read(ModuleResponder::MemorySize);
        module.memory().replace(0, content.size(), content);
    }

    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::perror("velnar-module-sim: pseudo-terminal");
        return 1;
    }
    const char *slaveName = ptsname(master);
    // Holding the slave open keeps the terminal alive between the
    // configurator's opens; raw mode so that no byte is translated or echoed.
    int slave = ::open(slaveName, O_RDWR | O_NOCTTY);
    if (slave < 0) {
        std::perror("velnar-module-sim: slave");
        return 1;
    }
    termios tio{};
    tcgetattr(slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave, TCSANOW, &tio);
    if (!linkPath.isEmpty()) {
        ::unlink(qPrintable(linkPath));
        if (::symlink(slaveName, qPrintable(linkPath)) != 0)
            std::perror("velnar-module-sim: link");
    }

    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGPIPE, SIG_IGN);
    std::printf("%s\n", slaveName);
    std::fflush(stdout);

    Clock::time_point requestStart = Clock::now();
    bool lineOpen = true;
    while (!stopRequested) {
        if (!lineOpen) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0 || !(p.revents & POLLIN))
            continue;
        char buf[256];
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0)
            continue;
        const Clock::time_point arrived = Clock::now();
        for (ssize_t i = 0; i < n; ++i) {
            if (module.betweenRequests())
                requestStart = arrived;
            const int before = int(module.requests().size());
            const QByteArray reply = module.receive(QByteArray(buf + i, 1));
            if (module.disconnected()) {
                // The module is pulled out: the terminal vanishes.
                ::close(master);
                ::close(slave);
                lineOpen = false;
                break;
            }
            if (reply.isEmpty() || int(module.requests().size()) == before)
                continue;
            if (paced) {
                const int requestBytes = module.requests().back().size;
                std::this_thread::sleep_until(requestStart + ByteTime * (requestBytes + reply.size()));
            }
            writeAll(master, reply);
        }
    }
    if (lineOpen) {
        ::close(master);
        ::close(slave);
    }
    if (!linkPath.isEmpty())
        ::unlink(qPrintable(linkPath));
    if (!dumpPath.isEmpty() && !dumpMemory(dumpPath, module.memory())) {
        std::fprintf(stderr, "velnar-module-sim: cannot write %s\n", qPrintable(dumpPath));
        return 1;
    }
    return 0;
}
