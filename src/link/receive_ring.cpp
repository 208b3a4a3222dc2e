#include "link/receive_ring.h"

#include "link/reply_framer.h"

void ReceiveRing::reset()
{
    m_write = m_read = m_count = 0;
}

int ReceiveRing::push(const QByteArray &chunk)
{
    int taken = 0;
    for (char c : chunk) {
        if (m_count == Capacity)
            break;
        m_bytes[m_write] = quint8(c);
        m_write = advance(m_write);
        ++m_count;
        ++taken;
    }
    return taken;
}

void ReceiveRing::drainInto(ReplyFramer &framer)
{
    while (m_count > 0) {
        framer.feed(m_bytes[m_read]);
        m_read = advance(m_read);
        --m_count;
    }
}
