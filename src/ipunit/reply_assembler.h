#pragma once

// Cuts the byte stream from the ГН-12 into reply frames by their length byte.
// A TCP read may hold part of a reply or two replies; bytes before a start
// byte, and candidates whose checksum fails, are skipped.

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

class ReplyAssembler
{
public:
    void append(const QByteArray &bytes) { buffer_.append(bytes); }
    // The next complete reply with a valid checksum, or nullopt when more
    // bytes are needed. Keeps at most one maximal frame of pending bytes.
    std::optional<QByteArray> next();
    // Candidates thrown away for a bad checksum since the last call (a broken
    // reply counts once, not every start byte inside it).
    int takeBroken()
    {
        const int n = broken_;
        broken_ = 0;
        return n;
    }
    void clear()
    {
        buffer_.clear();
        broken_ = 0;
    }
    qsizetype pending() const { return buffer_.size(); }

private:
    void countBroken(const QList<QPair<qsizetype, qsizetype>> &broken, qsizetype discardedUpTo);

    QByteArray buffer_;
    int broken_ = 0;
};
