#pragma once

// Starts the memory-module simulator on a pseudo-terminal for a test and
// stops it again (which makes it write its memory dump).

#include "support/test_support.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

class SimProcess
{
public:
    static QString binary(const QString &name) { return builtBinary(name); }

    // Returns the terminal's device path, or an empty string on failure.
    QString start(const QStringList &args)
    {
        process_.setProgram(binary(QStringLiteral("velnar-module-sim")));
        process_.setArguments(args);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        if (!process_.waitForStarted(5000))
            return {};
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(5000))
                return {};
        device_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
        return device_;
    }

    bool stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return false;
        process_.terminate();
        return process_.waitForFinished(5000) && process_.exitStatus() == QProcess::NormalExit
               && process_.exitCode() == 0;
    }

    ~SimProcess()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }

    const QString &device() const { return device_; }

private:
    QProcess process_;
    QString device_;
};
