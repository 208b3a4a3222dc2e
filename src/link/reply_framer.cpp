/*
 * A byte-driven state machine. A start byte moves it to StartSeen, and the following type byte
 * picks a short (4-byte) or long (69-byte) frame. accumulate then fills buffer_ until the frame's
 * check passes. Callers read replyComplete, replyError and the buffer after feeding, and reset the
 * state and flags between exchanges.
 */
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
    const bool inFrame = state_ == State::ShortFrame || state_ == State::LongFrame;
    if (inFrame) {
        // Inside a frame every byte is data, start and type values included.
        accumulate(b);
        return;
    }
    if (b == Frame::Start || b == Frame::ErrorStart) {
        error_ = b == Frame::ErrorStart;
        state_ = State::StartSeen;
        complete_ = false;
        return;
    }
    if (state_ != State::StartSeen)
        return; // between frames: discarded
    switch (b) {
    case 1:
    case 3:
    case 33:
    case 49:
        state_ = State::ShortFrame;
        buffer_[0] = b;
        fill_ = 1;
        break;
    case 2:
        state_ = State::LongFrame;
        buffer_[0] = b;
        fill_ = 1;
        break;
    default:
        state_ = State::Idle; // the start byte was noise
        break;
    }
}

void ReplyFramer::accumulate(quint8 b)
{
    if (state_ == State::ShortFrame) {
        buffer_[fill_] = b;
        if (fill_ < 3) {
            ++fill_;
            return;
        }
        // The check byte is the XOR of type and both address bytes. On a mismatch fill_ stays at
        // 3, so the next byte overwrites buffer_[3] and is tested again.
        if (quint8(buffer_[0] ^ buffer_[1] ^ buffer_[2]) == buffer_[3]) {
            complete_ = true;
            state_ = State::Idle;
        } else {
            error_ = true;
        }
        return;
    }
    // LongFrame
    buffer_[fill_] = b;
    if (fill_ < BufferSize - 1) {
        ++fill_;
        return;
    }
    // CRC over data indexes 3..66, compared with index 67 as the high byte and 68 as the low byte.
    const quint16 crc = frameCrc(buffer_.data() + 3, Frame::DataSize);
    if (crc == quint16(buffer_[67] << 8 | buffer_[68])) {
        complete_ = true;
        state_ = State::Idle;
    } else {
        error_ = true;
    }
}

QByteArray ReplyFramer::longReplyData() const
{
    return QByteArray(reinterpret_cast<const char *>(buffer_.data()) + 3, Frame::DataSize);
}
