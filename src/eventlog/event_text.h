#pragma once

// Turning one event record into the five texts of a log row, as the panel's
// log page shows them.

#include "event_log_buffer.h"

#include <QDate>
#include <QString>

#include <optional>

// The record's date after the panel's normalisation: a 0 day or month makes
// both 1, then a 255 day or month makes both 1 (an erased record reads as
// 1.1.2255). The result need not be a calendar date.
struct EventDate {
    int day = 1;
    int month = 1;
    int year = 2000; // 2000 + the stored byte

    // The calendar date, or an invalid QDate (say 31.2) that no date
    // selection can compare.
    QDate toQDate() const { return QDate(year, month, day); }
};

EventDate normalisedDate(const EventRecord &record);

// Name of a device type code as inserted in device events, or empty.
QString deviceTypeName(quint8 typeCode);

// Decimal text of a byte, from a shared table.
const QString &decimalText(quint8 value);

// True when the code has an event text; every other code yields no row.
bool hasEventText(quint8 code);

struct DecodedRow {
    QString event;
    QString partition; // decimal p or "-"
    QString zone;      // decimal z or "-"
    QString time;      // "9:5": hour and minute without leading zeros
    QString date;      // "5.3.2007": normalised, without leading zeros

    friend bool operator==(const DecodedRow &, const DecodedRow &) = default;
};

// The row of a record, or nothing when its code has no text.
std::optional<DecodedRow> decodeRecord(const EventRecord &record);
