#pragma once

// Cuts the byte stream from the ГН-12 into reply frames by their length byte.
// A TCP read may hold part of a reply or two replies; bytes before a start
// byte, and candidates whose checksum fails, are skipped.

#include <QByteArray>

#include <optional>

class ReplyAssembler {
public:
    void append(const QByteArray &bytes) { m_buffer.append(bytes); }
    // The next complete reply with a valid checksum, or nullopt when more
    // bytes are needed. Keeps at most one maximal frame of pending bytes.
    std::optional<QByteArray> next();
    void clear() { m_buffer.clear(); }
    qsizetype pending() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
};
