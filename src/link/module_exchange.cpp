#include "link/module_exchange.h"

#include "link/serial_channel.h"

ModuleExchange::ModuleExchange(SerialChannel &channel, LinkClock &clock, const std::atomic<bool> &cancel)
    : channel_(channel)
    , clock_(clock)
    , cancel_(cancel)
{ }

void ModuleExchange::reset()
{
    ring_.reset();
    framer_ = ReplyFramer();
}

void ModuleExchange::takeIn(const QByteArray &chunk)
{
    // Chunks are at most the ring's size and are drained at once, so push
    // always takes the whole chunk.
    ring_.push(chunk);
    ring_.drainInto(framer_);
}

ExchangeResult ModuleExchange::exchange(const QByteArray &frame)
{
    ExchangeResult result;
    // Bytes that came in since the last exchange (a late reply, noise) reach
    // the framer first, in arrival order, as a free-running receiver would
    // have fed them.
    for (int taken = 0; taken < MaxLateBytes;) {
        if (cancel_.load(std::memory_order_relaxed)) {
            result.outcome = ExchangeResult::Outcome::Cancelled;
            return result;
        }
        const QByteArray late = channel_.receive(ReceiveRing::Capacity, 0);
        if (late.isEmpty())
            break;
        takeIn(late);
        taken += int(late.size());
    }

    framer_.clearComplete();
    if (!channel_.send(frame)) {
        framer_.resetToIdle();
        result.outcome = ExchangeResult::Outcome::WriteFailed;
        return result;
    }
    const qint64 deadline = clock_.nowMs() + ReplyTimeoutMs;

    int taken = 0;
    for (;;) {
        if (cancel_.load(std::memory_order_relaxed)) {
            result.outcome = ExchangeResult::Outcome::Cancelled;
            break;
        }
        const qint64 left = deadline - clock_.nowMs();
        const QByteArray chunk
            = channel_.receive(ReceiveRing::Capacity, int(qBound(qint64(0), left, qint64(PollSliceMs))));
        takeIn(chunk);
        taken += int(chunk.size());
        if (framer_.replyComplete()) {
            result.outcome = ExchangeResult::Outcome::Reply;
            result.type = framer_.replyType();
            result.error = framer_.replyError();
            if (result.type == 2)
                result.data = framer_.longReplyData();
            break;
        }
        if (left <= 0 || taken >= MaxReplyWaitBytes) {
            result.outcome = ExchangeResult::Outcome::Timeout;
            break;
        }
    }
    framer_.resetToIdle();
    return result;
}
