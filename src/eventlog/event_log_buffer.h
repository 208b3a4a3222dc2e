#pragma once

// The panel's event log as the memory module holds it: 16384 bytes, 2048
// records of 8 bytes, record k at bytes 8k..8k+7 in module address order.
// Filled by the module read and by .mag files, byte for byte; the program
// never reorders records and keeps no head or tail pointer.

#include <QByteArray>
#include <QtGlobal>

#include <array>

// One 8-byte record as stored; every field is an unsigned byte.
struct EventRecord {
    quint8 p = 0;    // partition, or device type code for device events
    quint8 z = 0;    // zone, or device / unit address
    quint8 code = 0; // event code
    quint8 minute = 0;
    quint8 hour = 0;
    quint8 day = 0;
    quint8 month = 0;
    quint8 year = 0; // year - 2000

    static constexpr int Size = 8;

    static EventRecord fromBytes(const quint8 *bytes);
    void toBytes(quint8 *bytes) const;

    friend bool operator==(const EventRecord &, const EventRecord &) = default;
};

class EventLogBuffer
{
public:
    static constexpr int Size = 16384;
    static constexpr int RecordCount = Size / EventRecord::Size; // 2048

    // A fresh buffer holds zeros: code 0 has no text, so it shows no rows.
    EventLogBuffer() { bytes_.fill(0); }

    quint8 *data() { return bytes_.data(); }
    const quint8 *data() const { return bytes_.data(); }
    static constexpr int size() { return Size; }

    quint8 &operator[](int offset) { return bytes_[std::size_t(offset)]; }
    quint8 operator[](int offset) const { return bytes_[std::size_t(offset)]; }

    QByteArray toByteArray() const;
    // Exactly Size bytes are required; anything else leaves *ok false and
    // returns a zero buffer.
    static EventLogBuffer fromByteArray(const QByteArray &bytes, bool *ok = nullptr);
    // Copies bytes over the start of the buffer: a shorter block replaces only
    // its own length, a longer one contributes its first Size bytes.
    void overwriteFrom(const QByteArray &bytes);
    void fill(quint8 value) { bytes_.fill(value); }

    EventRecord record(int index) const;
    void setRecord(int index, const EventRecord &record);

    friend bool operator==(const EventLogBuffer &, const EventLogBuffer &) = default;

private:
    std::array<quint8, Size> bytes_;
};
