#include "link/module_exchange.h"

#include "link/serial_channel.h"

ModuleExchange::ModuleExchange(SerialChannel &channel, LinkClock &clock, const std::atomic<bool> &cancel)
    : m_channel(channel), m_clock(clock), m_cancel(cancel)
{
}

void ModuleExchange::reset()
{
    m_ring.reset();
    m_framer = ReplyFramer();
}

void ModuleExchange::takeIn(const QByteArray &chunk)
{
    // Chunks are at most the ring's size and are drained at once, so push
    // always takes the whole chunk.
    m_ring.push(chunk);
    m_ring.drainInto(m_framer);
}

ExchangeResult ModuleExchange::exchange(const QByteArray &frame)
{
    ExchangeResult result;
    // Bytes that came in since the last exchange (a late reply, noise) reach
    // the framer first, in arrival order, as a free-running receiver would
    // have fed them.
    for (int taken = 0; taken < MaxLateBytes;) {
        if (m_cancel.load(std::memory_order_relaxed)) {
            result.outcome = ExchangeResult::Outcome::Cancelled;
            return result;
        }
        const QByteArray late = m_channel.receive(ReceiveRing::Capacity, 0);
        if (late.isEmpty())
            break;
        takeIn(late);
        taken += int(late.size());
    }

    m_framer.clearComplete();
    if (!m_channel.send(frame)) {
        m_framer.resetToIdle();
        result.outcome = ExchangeResult::Outcome::WriteFailed;
        return result;
    }
    const qint64 deadline = m_clock.nowMs() + ReplyTimeoutMs;

    int taken = 0;
    for (;;) {
        if (m_cancel.load(std::memory_order_relaxed)) {
            result.outcome = ExchangeResult::Outcome::Cancelled;
            break;
        }
        const qint64 left = deadline - m_clock.nowMs();
        const QByteArray chunk = m_channel.receive(ReceiveRing::Capacity, int(qBound(qint64(0), left, qint64(PollSliceMs))));
        takeIn(chunk);
        taken += int(chunk.size());
        if (m_framer.replyComplete()) {
            result.outcome = ExchangeResult::Outcome::Reply;
            result.type = m_framer.replyType();
            result.error = m_framer.replyError();
            if (result.type == 2)
                result.data = m_framer.longReplyData();
            break;
        }
        if (left <= 0 || taken >= MaxReplyWaitBytes) {
            result.outcome = ExchangeResult::Outcome::Timeout;
            break;
        }
    }
    m_framer.resetToIdle();
    return result;
}
