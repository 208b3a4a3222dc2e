#pragma once

// Test helpers: event records written as their eight bytes
// (p, z, code, minute, hour, day, month, year - 2000).

#include "eventlog/event_log_buffer.h"

#include <QByteArray>

#include <initializer_list>

inline QByteArray recordBytes(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b.append(char(v));
    return b;
}

inline EventRecord toRecord(const QByteArray &bytes)
{
    Q_ASSERT(bytes.size() == EventRecord::Size);
    return EventRecord::fromBytes(reinterpret_cast<const quint8 *>(bytes.constData()));
}

// A buffer of erased memory with the given records from slot 0 on.
inline EventLogBuffer bufferWith(std::initializer_list<QByteArray> records, quint8 fill = 0xFF)
{
    EventLogBuffer buffer;
    buffer.fill(fill);
    int k = 0;
    for (const QByteArray &r : records)
        buffer.setRecord(k++, toRecord(r));
    return buffer;
}
