/*
 * Milliseconds since construction, taken from the steady clock, so nowMs starts near 0 and does
 * not jump with wall-clock changes; sleepMs blocks the calling thread.
 */
#include "link/serial_channel.h"

#include <QThread>

#include <chrono>

namespace {
qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

SteadyLinkClock::SteadyLinkClock()
    : origin_(steadyMs())
{ }

qint64 SteadyLinkClock::nowMs() const
{
    return steadyMs() - origin_;
}

void SteadyLinkClock::sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(ulong(ms));
}
