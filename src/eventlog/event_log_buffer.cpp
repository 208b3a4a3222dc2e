/*
 * Converts between the log's fixed-size raw byte array and per-record fields. Each record is eight
 * consecutive bytes, and a byte's position within the record fixes its field. fromBytes and
 * toBytes use the same order, so writing back a record that was read yields the same bytes.
 * Whole-buffer conversion goes through QByteArray for file use.
 */
#include "event_log_buffer.h"

#include <algorithm>
#include <cstring>

EventRecord EventRecord::fromBytes(const quint8 *b)
{
    EventRecord r;
    r.p = b[0];
    r.z = b[1];
    r.code = b[2];
    r.minute = b[3];
    r.hour = b[4];
    r.day = b[5];
    r.month = b[6];
    r.year = b[7];
    return r;
}

void EventRecord::toBytes(quint8 *b) const
{
    b[0] = p;
    b[1] = z;
    b[2] = code;
    b[3] = minute;
    b[4] = hour;
    b[5] = day;
    b[6] = month;
    b[7] = year;
}

QByteArray EventLogBuffer::toByteArray() const
{
    // Copies all Size bytes into a new QByteArray.
    return QByteArray(reinterpret_cast<const char *>(bytes_.data()), Size);
}

EventLogBuffer EventLogBuffer::fromByteArray(const QByteArray &bytes, bool *ok)
{
    EventLogBuffer buffer;
    const bool sizeOk = bytes.size() == Size;
    // Only an array of exactly Size bytes is copied; otherwise the buffer keeps its zeros.
    if (sizeOk)
        std::memcpy(buffer.bytes_.data(), bytes.constData(), Size);
    if (ok)
        *ok = sizeOk;
    return buffer;
}

void EventLogBuffer::overwriteFrom(const QByteArray &bytes)
{
    const qsizetype n = std::min<qsizetype>(bytes.size(), Size);
    // Bytes past n keep whatever they held before.
    if (n > 0)
        std::memcpy(bytes_.data(), bytes.constData(), std::size_t(n));
}

EventRecord EventLogBuffer::record(int index) const
{
    Q_ASSERT(index >= 0 && index < RecordCount);
    // Record k starts at byte 8k; e.g. record 3 starts at byte 24.
    return EventRecord::fromBytes(bytes_.data() + std::size_t(index) * EventRecord::Size);
}

void EventLogBuffer::setRecord(int index, const EventRecord &record)
{
    Q_ASSERT(index >= 0 && index < RecordCount);
    record.toBytes(bytes_.data() + std::size_t(index) * EventRecord::Size);
}
