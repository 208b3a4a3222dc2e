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
        m_process.setProgram(binary(QStringLiteral("velnar-module-sim")));
        m_process.setArguments(args);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return {};
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(5000))
                return {};
        m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        return m_device;
    }

    bool stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return false;
        m_process.terminate();
        return m_process.waitForFinished(5000) && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
    }

    ~SimProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    const QString &device() const { return m_device; }

private:
    QProcess m_process;
    QString m_device;
};
