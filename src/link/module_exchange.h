#pragma once

// One request/reply step: send a frame, then collect bytes until the framer
// holds a reply that passed its check or 200 ms have passed since the frame
// was handed to the port. Received bytes go through the receive ring in
// chunks of at most 128, in arrival order. The framer is forced back to Idle
// after every exchange, whatever its outcome.
//
// Both waits are bounded in bytes as well as in time, so that a line that
// never stops talking (a foreign device, a shorted line on a fast adapter)
// cannot hold an exchange forever.

#include "link/receive_ring.h"
#include "link/reply_framer.h"

#include <QByteArray>

#include <atomic>

class SerialChannel;
class LinkClock;

struct ExchangeResult {
    // WriteFailed: the port refused the request (adapter unplugged).
    enum class Outcome { Reply, Timeout, Cancelled, WriteFailed };
    Outcome outcome = Outcome::Timeout;
    quint8 type = 0;
    bool error = false; // start byte 39, or a check failed before a later byte passed
    QByteArray data;    // the 64 data bytes of a long reply

    bool complete() const { return outcome == Outcome::Reply; }
    // A reply the operations accept: complete, of the expected type, error flag 0.
    bool good(quint8 expectedType) const { return complete() && !error && type == expectedType; }
};

class ModuleExchange
{
public:
    static constexpr int ReplyTimeoutMs = 200;
    // Longest single wait, so that a cancel is noticed promptly.
    static constexpr int PollSliceMs = 20;
    // Late bytes taken in before a request at most; what is left waits for
    // the exchange itself.
    static constexpr int MaxLateBytes = 8 * ReceiveRing::Capacity;
    // Bytes taken in while waiting for one reply at most: 200 ms at 57600
    // baud carry 1152 bytes; more than this is a line that never stops
    // talking, and the exchange ends as a timeout.
    static constexpr int MaxReplyWaitBytes = 32 * ReceiveRing::Capacity;

    ModuleExchange(SerialChannel &channel, LinkClock &clock, const std::atomic<bool> &cancel);

    // On every port open: empty ring, framer Idle.
    void reset();
    ExchangeResult exchange(const QByteArray &frame);

    const ReplyFramer &framer() const { return framer_; }

private:
    void takeIn(const QByteArray &chunk);

    SerialChannel &channel_;
    LinkClock &clock_;
    const std::atomic<bool> &cancel_;
    ReceiveRing ring_;
    ReplyFramer framer_;
};
