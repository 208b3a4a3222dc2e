#include "link/reply_framer.h"

#include "link/frame_crc.h"
#include "link/frames.h"

void ReplyFramer::feed(const QByteArray &bytes)
{
    for (char c : bytes)
        feed(quint8(c));
}

void ReplyFramer::feed(quint8 b)
{
    const bool inFrame = m_state == State::ShortFrame || m_state == State::LongFrame;
    if (inFrame) {
        // Inside a frame every byte is data, start and type values included.
        accumulate(b);
        return;
    }
    if (b == Frame::Start || b == Frame::ErrorStart) {
        m_error = b == Frame::ErrorStart;
        m_state = State::StartSeen;
        m_complete = false;
        return;
    }
    if (m_state != State::StartSeen)
        return; // between frames: discarded
    switch (b) {
    case 1:
    case 3:
    case 33:
    case 49:
        m_state = State::ShortFrame;
        m_buffer[0] = b;
        m_fill = 1;
        break;
    case 2:
        m_state = State::LongFrame;
        m_buffer[0] = b;
        m_fill = 1;
        break;
    default:
        m_state = State::Idle; // the start byte was noise
        break;
    }
}

void ReplyFramer::accumulate(quint8 b)
{
    if (m_state == State::ShortFrame) {
        m_buffer[m_fill] = b;
        if (m_fill < 3) {
            ++m_fill;
            return;
        }
        if (quint8(m_buffer[0] ^ m_buffer[1] ^ m_buffer[2]) == m_buffer[3]) {
            m_complete = true;
            m_state = State::Idle;
        } else {
            m_error = true;
        }
        return;
    }
    // LongFrame
    m_buffer[m_fill] = b;
    if (m_fill < BufferSize - 1) {
        ++m_fill;
        return;
    }
    const quint16 crc = frameCrc(m_buffer.data() + 3, Frame::DataSize);
    if (crc == quint16(m_buffer[67] << 8 | m_buffer[68])) {
        m_complete = true;
        m_state = State::Idle;
    } else {
        m_error = true;
    }
}

QByteArray ReplyFramer::longReplyData() const
{
    return QByteArray(reinterpret_cast<const char *>(m_buffer.data()) + 3, Frame::DataSize);
}
