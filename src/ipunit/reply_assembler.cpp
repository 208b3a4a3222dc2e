#include "ipunit/reply_assembler.h"

#include "ipunit/network_unit_protocol.h"

std::optional<QByteArray> ReplyAssembler::next()
{
    // Every start byte is a candidate. A complete candidate with a good
    // checksum is the reply; an incomplete one may still become one, so the
    // earliest of those bounds what must be kept.
    qsizetype firstIncomplete = -1;
    const qsizetype size = m_buffer.size();
    for (qsizetype p = 0; p < size; ++p) {
        if (quint8(m_buffer.at(p)) != Gn12::ReplyStart)
            continue;
        if (p + 1 >= size) {
            if (firstIncomplete < 0)
                firstIncomplete = p;
            break;
        }
        const int l = quint8(m_buffer.at(p + 1));
        if (l < Gn12::MinReplyLength)
            continue;
        if (p + l + 2 > size) {
            if (firstIncomplete < 0)
                firstIncomplete = p;
            continue;
        }
        const QByteArray candidate = m_buffer.mid(p, l + 2);
        if (Gn12::hasValidChecksum(candidate)) {
            m_buffer.remove(0, p + l + 2);
            return candidate;
        }
    }
    if (firstIncomplete < 0)
        m_buffer.clear();
    else
        m_buffer.remove(0, firstIncomplete);
    return std::nullopt;
}
