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
    qint64 nowMs() const override { return now_; }
    void sleepMs(int ms) override { now_ += ms; }
    void advance(qint64 ms) { now_ += ms; }

private:
    qint64 now_ = 0;
};

// One virtual clock shared by a channel and an operation that are made on
// the operation thread, so timeouts cost no real time there either.
class SharedClock : public LinkClock
{
public:
    explicit SharedClock(std::shared_ptr<VirtualClock> clock)
        : clock_(std::move(clock))
    { }
    qint64 nowMs() const override { return clock_->nowMs(); }
    void sleepMs(int ms) override { clock_->sleepMs(ms); }

private:
    std::shared_ptr<VirtualClock> clock_;
};

class FakeModuleChannel : public SerialChannel
{
public:
    using Answerer = std::function<QByteArray(const QByteArray &request)>;

    explicit FakeModuleChannel(VirtualClock &clock)
        : clock_(&clock)
    { }
    // Waits in real time, for use with the steady clock on a real thread.
    FakeModuleChannel() = default;

    // Port n opens; without an answerer it stays silent.
    void addPort(int n, Answerer answerer = {}) { ports_[n] = std::move(answerer); }
    ModuleResponder &addModule(int n, ModuleFaults faults = {})
    {
        auto module = std::make_shared<ModuleResponder>(std::move(faults));
        modules_[n] = module;
        addPort(n, [module](const QByteArray &request) { return module->receive(request); });
        return *module;
    }

    bool open(int n) override
    {
        openAttempts_.append(n);
        current_ = ports_.contains(n) ? n : 0;
        pending_.clear();
        return current_ != 0;
    }
    void close() override { current_ = 0; }
    QString portName(int n) const override { return QStringLiteral("COM%1").arg(n); }
    bool send(const QByteArray &frame) override
    {
        if (current_ && sendCount_++ >= sendsBeforeUnplug_)
            return false; // the adapter is gone: nothing reaches the line
        sent_.append({current_, frame});
        if (current_ && ports_[current_])
            pending_ += ports_[current_](frame);
        return current_ != 0;
    }
    // From the n-th frame on (0-based, counted over every open port) the
    // port refuses every write, as when the adapter is pulled out.
    void unplugAfterSends(int n) { sendsBeforeUnplug_ = n; }
    QByteArray receive(int maxBytes, int waitMs) override
    {
        if (pending_.isEmpty()) {
            if (clock_)
                clock_->advance(waitMs);
            else if (waitMs > 0)
                QThread::msleep(ulong(waitMs));
            return {};
        }
        const QByteArray chunk = pending_.left(maxBytes);
        pending_.remove(0, chunk.size());
        return chunk;
    }

    struct Sent {
        int port;
        QByteArray frame;
    };
    const QList<Sent> &sent() const { return sent_; }
    const QList<int> &openAttempts() const { return openAttempts_; }
    // Frames sent with a given type byte, in order.
    QList<QByteArray> sentOfType(quint8 type) const
    {
        QList<QByteArray> frames;
        for (const Sent &s : sent_)
            if (quint8(s.frame[1]) == type)
                frames.append(s.frame);
        return frames;
    }

private:
    VirtualClock *clock_ = nullptr;
    QMap<int, Answerer> ports_;
    QMap<int, std::shared_ptr<ModuleResponder>> modules_;
    int current_ = 0;
    QByteArray pending_;
    QList<Sent> sent_;
    QList<int> openAttempts_;
    int sendCount_ = 0;
    int sendsBeforeUnplug_ = std::numeric_limits<int>::max();
};
