// Any bytes as a .mag buffer, decoded in any view mode down to the export
// bytes; the first bytes pick the selection.

#include "eventlog/decoded_log.h"
#include "eventlog/event_log_file.h"
#include "eventlog/log_view_rules.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first twelve bytes pick the selection, and only the rest becomes buffer content.
    if (size < 12)
        return 0;
    LogSelection selection;
    // Maps any byte onto modes 1 to 5.
    selection.mode = LogViewMode(data[0] % 5 + 1);
    selection.partition = data[1];
    selection.zone = data[2];
    // Month and day are reduced to 1..12 and 1..28, so both picker dates are valid. "From" also
    // carries an hour, to exercise the date-only comparison.
    const QDate from = QDate(2000 + data[3], data[4] % 12 + 1, data[5] % 28 + 1);
    const QDate to = QDate(2000 + data[6], data[7] % 12 + 1, data[8] % 28 + 1);
    selection.from = QDateTime(from, QTime(data[9] % 24, 0));
    selection.to = QDateTime(to, QTime(0, 0));
    for (std::size_t i = 0; i < EventCatalogueSize; ++i)
        selection.checkedKinds.set(i, (data[10 + i / 8 % 2] >> (i % 8)) & 1);

    EventLogBuffer buffer;
    // A short input leaves the rest of the buffer as all-0xFF records.
    buffer.fill(0xFF);
    buffer.overwriteFrom(QByteArray(reinterpret_cast<const char *>(data + 12), qsizetype(size - 12)));

    const DecodedLog log = decodeEventLog(buffer, selection);
    // Rows and text lines must be empty together, and a non-empty decode must give exactly two
    // more text lines than rows.
    if (log.rows.isEmpty() != log.textLines.isEmpty())
        __builtin_trap();
    if (!log.rows.isEmpty() && log.textLines.size() != log.rows.size() + 2)
        __builtin_trap();
    const QByteArray bytes = logExportBytes(log.textLines);
    // Every text line must give at least one CR LF in the export bytes.
    if (bytes.count("\r\n") < log.textLines.size())
        __builtin_trap();

    // The edits' key filter with whatever text the input spells.
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data + 12),
                                             qsizetype(std::min<std::size_t>(size - 12, 24)));
    acceptsZoneKey(text, QChar(data[11]));
    return 0;
}
