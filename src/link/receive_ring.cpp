/*
 * A fixed byte ring: push copies bytes in until count_ reaches Capacity, and drainInto empties
 * them into the framer in arrival order, with write_ and read_ wrapping through advance.
 */
#include "link/receive_ring.h"

#include "link/reply_framer.h"

void ReceiveRing::reset()
{
    write_ = read_ = count_ = 0;
}

int ReceiveRing::push(const QByteArray &chunk)
{
    int taken = 0;
    for (char c : chunk) {
        if (count_ == Capacity)
            break;
        bytes_[write_] = quint8(c);
        write_ = advance(write_);
        ++count_;
        ++taken;
    }
    return taken;
}

void ReceiveRing::drainInto(ReplyFramer &framer)
{
    while (count_ > 0) {
        framer.feed(bytes_[read_]);
        read_ = advance(read_);
        --count_;
    }
}
