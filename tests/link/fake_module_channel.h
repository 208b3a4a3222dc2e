#pragma once

// An in-process serial line for the operation tests: numbered ports that may
// or may not open, each optionally holding a module (or any scripted
// answerer), and a virtual clock that jumps over every wait, so a 200 ms
// reply timeout costs nothing.

#include "link/serial_channel.h"
#include "module_responder.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QThread>

#include <functional>
#include <limits>
#include <memory>

class VirtualClock : public LinkClock
{
public:
    qint64 nowMs() const override { return m_now; }
    void sleepMs(int ms) override { m_now += ms; }
    void advance(qint64 ms) { m_now += ms; }

private:
    qint64 m_now = 0;
};

// One virtual clock shared by a channel and an operation that are made on
// the operation thread, so timeouts cost no real time there either.
class SharedClock : public LinkClock
{
public:
    explicit SharedClock(std::shared_ptr<VirtualClock> clock) : m_clock(std::move(clock)) {}
    qint64 nowMs() const override { return m_clock->nowMs(); }
    void sleepMs(int ms) override { m_clock->sleepMs(ms); }

private:
    std::shared_ptr<VirtualClock> m_clock;
};

class FakeModuleChannel : public SerialChannel
{
public:
    using Answerer = std::function<QByteArray(const QByteArray &request)>;

    explicit FakeModuleChannel(VirtualClock &clock) : m_clock(&clock) {}
    // Waits in real time, for use with the steady clock on a real thread.
    FakeModuleChannel() = default;

    // Port n opens; without an answerer it stays silent.
    void addPort(int n, Answerer answerer = {}) { m_ports[n] = std::move(answerer); }
    ModuleResponder &addModule(int n, ModuleFaults faults = {})
    {
        auto module = std::make_shared<ModuleResponder>(std::move(faults));
        m_modules[n] = module;
        addPort(n, [module](const QByteArray &request) { return module->receive(request); });
        return *module;
    }

    bool open(int n) override
    {
        m_openAttempts.append(n);
        m_current = m_ports.contains(n) ? n : 0;
        m_pending.clear();
        return m_current != 0;
    }
    void close() override { m_current = 0; }
    QString portName(int n) const override { return QStringLiteral("COM%1").arg(n); }
    bool send(const QByteArray &frame) override
    {
        if (m_current && m_sendCount++ >= m_sendsBeforeUnplug)
            return false; // the adapter is gone: nothing reaches the line
        m_sent.append({m_current, frame});
        if (m_current && m_ports[m_current])
            m_pending += m_ports[m_current](frame);
        return m_current != 0;
    }
    // From the n-th frame on (0-based, counted over every open port) the
    // port refuses every write, as when the adapter is pulled out.
    void unplugAfterSends(int n) { m_sendsBeforeUnplug = n; }
    QByteArray receive(int maxBytes, int waitMs) override
    {
        if (m_pending.isEmpty()) {
            if (m_clock)
                m_clock->advance(waitMs);
            else if (waitMs > 0)
                QThread::msleep(ulong(waitMs));
            return {};
        }
        const QByteArray chunk = m_pending.left(maxBytes);
        m_pending.remove(0, chunk.size());
        return chunk;
    }

    struct Sent {
        int port;
        QByteArray frame;
    };
    const QList<Sent> &sent() const { return m_sent; }
    const QList<int> &openAttempts() const { return m_openAttempts; }
    // Frames sent with a given type byte, in order.
    QList<QByteArray> sentOfType(quint8 type) const
    {
        QList<QByteArray> frames;
        for (const Sent &s : m_sent)
            if (quint8(s.frame[1]) == type)
                frames.append(s.frame);
        return frames;
    }

private:
    VirtualClock *m_clock = nullptr;
    QMap<int, Answerer> m_ports;
    QMap<int, std::shared_ptr<ModuleResponder>> m_modules;
    int m_current = 0;
    QByteArray m_pending;
    QList<Sent> m_sent;
    QList<int> m_openAttempts;
    int m_sendCount = 0;
    int m_sendsBeforeUnplug = std::numeric_limits<int>::max();
};
