#include "ipunit/reply_assembler.h"

#include "ipunit/network_unit_protocol.h"

std::optional<QByteArray> ReplyAssembler::next()
{
    // Every start byte is a candidate. A complete candidate with a good
    // checksum is the reply; an incomplete one may still become one, so the
    // earliest of those bounds what must be kept.
    qsizetype firstIncomplete = -1;
    QList<QPair<qsizetype, qsizetype>> broken; // start and end of complete candidates that failed
    const qsizetype size = buffer_.size();
    for (qsizetype p = 0; p < size; ++p) {
        if (quint8(buffer_.at(p)) != Gn12::ReplyStart)
            continue;
        if (p + 1 >= size) {
            if (firstIncomplete < 0)
                firstIncomplete = p;
            break;
        }
        const int l = quint8(buffer_.at(p + 1));
        if (l < Gn12::MinReplyLength)
            continue;
        if (p + l + 2 > size) {
            if (firstIncomplete < 0)
                firstIncomplete = p;
            continue;
        }
        if (Gn12::checksumMatches(buffer_.constData() + p, l)) {
            const QByteArray frame = buffer_.mid(p, l + 2);
            countBroken(broken, p);
            buffer_.remove(0, p + l + 2);
            return frame;
        }
        broken.append({p, p + l + 2});
    }
    const qsizetype keep = firstIncomplete < 0 ? size : firstIncomplete;
    countBroken(broken, keep);
    buffer_.remove(0, keep);
    return std::nullopt;
}

void ReplyAssembler::countBroken(const QList<QPair<qsizetype, qsizetype>> &broken, qsizetype discardedUpTo)
{
    qsizetype coveredUntil = 0;
    for (const auto &[start, end] : broken) {
        if (start >= discardedUpTo)
            break;
        if (start < coveredUntil)
            continue;
        ++broken_;
        coveredUntil = end;
    }
}
