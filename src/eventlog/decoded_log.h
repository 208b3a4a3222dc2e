#pragma once

// One decode of the event log: the rows the log grid shows, its column
// widths, and the log text lines that "Печать..." exports.

#include "event_log_buffer.h"
#include "event_selection.h"
#include "event_text.h"

#include <QList>
#include <QStringList>

struct LogColumnWidths {
    int event = 160;   // 8 pixels per character of the longest text, at least 20
    int partition = 0; // 60 when some row has a partition, else hidden
    int zone = 0;      // 40 when some row has a zone, else hidden

    friend bool operator==(const LogColumnWidths &, const LogColumnWidths &) = default;
};

struct DecodedLog {
    QList<DecodedRow> rows; // in buffer order, at most 2048
    LogColumnWidths widths;
    QStringList textLines; // empty when no row was produced

    bool partitionShown() const { return widths.partition > 0; }
    bool zoneShown() const { return widths.zone > 0; }
};

// Scans all 2048 records in buffer order and keeps the selected ones that
// have an event text.
DecodedLog decodeEventLog(const EventLogBuffer &buffer, const LogSelection &selection);

LogColumnWidths logColumnWidths(const QList<DecodedRow> &rows);

// The header, an empty line and one tab-separated line per row; nothing at
// all for no rows. Fields are padded with blanks and never cut.
QStringList logTextLines(const QList<DecodedRow> &rows, bool partitionShown, bool zoneShown);
