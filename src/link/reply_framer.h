#pragma once

// Assembles the module's reply frames byte by byte. The start byte is not
// stored: buffer index 0 is the reply type, then address high, address low,
// and either the check byte (short reply) or 64 data bytes and the CRC (long
// reply). A frame that fails its check stays open: every further byte replaces
// the check byte and is checked again, so a reply may still complete late,
// with the error flag kept at 1.

#include <QByteArray>
#include <QtGlobal>

#include <array>

class ReplyFramer
{
public:
    enum class State : quint8 { Idle = 0, StartSeen = 1, ShortFrame = 2, LongFrame = 3 };
    static constexpr int BufferSize = 69;

    void feed(quint8 byte);
    void feed(const QByteArray &bytes);

    State state() const { return state_; }
    // Forces Idle, as after every exchange; a half-assembled frame is dropped.
    void resetToIdle() { state_ = State::Idle; }
    // Clears the reply-complete flag before a new request.
    void clearComplete() { complete_ = false; }

    bool replyComplete() const { return complete_; }
    // 1 when the frame began with start byte 39, or a check of it failed.
    bool replyError() const { return error_; }
    quint8 replyType() const { return buffer_[0]; }
    quint8 at(int index) const { return buffer_[index]; }
    int fillCount() const { return fill_; }
    // The 64 data bytes of a complete long reply (buffer indexes 3..66).
    QByteArray longReplyData() const;

private:
    void accumulate(quint8 byte);

    State state_ = State::Idle;
    std::array<quint8, BufferSize> buffer_{};
    int fill_ = 0;
    bool complete_ = false;
    bool error_ = false;
};
