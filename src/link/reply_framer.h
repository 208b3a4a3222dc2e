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

    State state() const { return m_state; }
    // Forces Idle, as after every exchange; a half-assembled frame is dropped.
    void resetToIdle() { m_state = State::Idle; }
    // Clears the reply-complete flag before a new request.
    void clearComplete() { m_complete = false; }

    bool replyComplete() const { return m_complete; }
    // 1 when the frame began with start byte 39, or a check of it failed.
    bool replyError() const { return m_error; }
    quint8 replyType() const { return m_buffer[0]; }
    quint8 at(int index) const { return m_buffer[index]; }
    int fillCount() const { return m_fill; }
    // The 64 data bytes of a complete long reply (buffer indexes 3..66).
    QByteArray longReplyData() const;

private:
    void accumulate(quint8 byte);

    State m_state = State::Idle;
    std::array<quint8, BufferSize> m_buffer{};
    int m_fill = 0;
    bool m_complete = false;
    bool m_error = false;
};
