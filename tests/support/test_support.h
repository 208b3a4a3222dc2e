#pragma once

// Small helpers the test suites share: whole-file reads and writes, the
// velnar binary, and Intel HEX record lines.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Makes a FIFO at path, as a file kind the programs must refuse without
// opening it. Windows has none: the test skips there.
#ifdef Q_OS_UNIX
#define VELNAR_MAKE_FIFO(path) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0)
#else
#define VELNAR_MAKE_FIFO(path) QSKIP("FIFOs are POSIX special files")
#endif

inline QByteArray readFileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A built program of the project (velnar, the simulators).
inline QString builtBinary(const QString &name)
{
    const QString dir = qEnvironmentVariable("VELNAR_BIN_DIR", QStringLiteral(VELNAR_BINARY_DIR "/bin"));
#ifdef Q_OS_WIN
    return dir + u'/' + name + QStringLiteral(".exe");
#else
    return dir + u'/' + name;
#endif
}

struct CliRun {
    int code = -1; // -1: did not finish in time, -2: crashed
    QString out;
    QString err;
};

// Runs velnar in `process` (its output already routed by the caller) with
// args and extra environment, writes input to its standard input and closes
// it, so nobody answers a question there. The calling thread's event loop
// keeps running meanwhile, so in-process simulators go on answering.
inline CliRun runVelnarIn(QProcess &process, const QStringList &args, const QProcessEnvironment &extraEnv,
                          const QByteArray &input, int timeoutMs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extraEnv);
    process.setProcessEnvironment(env);
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(builtBinary(QStringLiteral("velnar")), args);
    CliRun run;
    if (!process.waitForStarted(5000))
        return run;
    process.write(input);
    process.closeWriteChannel();
    if (!finished.wait(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return run;
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline CliRun runVelnar(const QStringList &args, const QProcessEnvironment &extraEnv = {}, int timeoutMs = 30000)
{
    QProcess process;
    return runVelnarIn(process, args, extraEnv, {}, timeoutMs);
}

// Test data in which every 64-byte block differs from the blocks around it,
// so a block sent to or stored at the wrong address shows up.
inline QByteArray patternBytes(int size, int seed)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i + 5 * (i >> 6) + 3 * (i >> 14) + seed) & 0xFF);
    return b;
}

// One Intel HEX record line with a correct checksum.
inline QByteArray hexRecord(int type, int address, const QByteArray &data, const QByteArray &lineEnd = "\r\n")
{
    QByteArray bytes;
    bytes.append(char(data.size()));
    bytes.append(char(address >> 8));
    bytes.append(char(address & 0xFF));
    bytes.append(char(type));
    bytes.append(data);
    quint8 sum = 0;
    for (char b : bytes)
        sum = quint8(sum + quint8(b));
    bytes.append(char(quint8(-sum)));
    return ':' + bytes.toHex().toUpper() + lineEnd;
}
