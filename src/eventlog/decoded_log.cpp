/*
 * Turns the raw event log buffer into display rows, grid column widths and the plain-text lines
 * that printing exports. decodeEventLog scans the records in order, filters them with
 * RecordSelector and decodes them with decodeRecord. It then derives the widths from the rows, and
 * the text from the rows plus the widths' shown flags, so widths must be computed first.
 * LineBuilder assembles each text line in one reused UTF-16 buffer.
 */
#include "decoded_log.h"

#include <algorithm>
#include <string>

namespace {

constexpr int EventFieldWidth = 70;
constexpr int PartitionFieldWidth = 8;
constexpr int ZoneFieldWidth = 4;
constexpr char16_t Tab = u'\t';

// Builds one line in a reused buffer, so a full log costs one allocation
// per line.
class LineBuilder
{
public:
    // Reserving up front and clearing without shrinking lets later lines usually append without
    // reallocating.
    LineBuilder() { text_.reserve(160); }

    void clear() { text_.clear(); }
    // Copies the buffer into a new QString, so the builder keeps its storage for the next line.
    QString text() const { return QString(reinterpret_cast<const QChar *>(text_.data()), qsizetype(text_.size())); }

    void add(QStringView text)
    {
        // The view's UTF-16 code units are appended as they are, with no conversion.
        text_.append(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size()));
    }
    void add(char16_t c) { text_.push_back(c); }

    // Text filled with blanks to width; a longer text is kept whole.
    void addPadded(QStringView text, qsizetype width)
    {
        add(text);
        // E.g. a 5-character text at width 8 gets 3 blanks; a 10-character text gets none and is
        // not cut.
        if (text.size() < width)
            text_.append(std::size_t(width - text.size()), u' ');
    }

    // "%2.2d:%2.2d " from the hour and minute of a time text such as "8:0".
    void addPrintedTime(QStringView time)
    {
        // The hour is the part before the colon and the minute the part after; e.g. "8:0" becomes
        // "08:00 ".
        const qsizetype colon = time.indexOf(u':');
        addTwoDigits(time.left(colon).toInt());
        add(u':');
        addTwoDigits(time.mid(colon + 1).toInt());
        add(u' ');
    }

private:
    // "%2.2d": at least two digits.
    void addTwoDigits(int value)
    {
        // Values outside 0..999 are written as plain numbers; e.g. 7 becomes "07", 123 stays
        // "123", and -5 stays "-5".
        if (value < 0 || value > 999) {
            add(QString::number(value));
            return;
        }
        if (value >= 100)
            add(char16_t(u'0' + value / 100));
        add(char16_t(u'0' + value / 10 % 10));
        add(char16_t(u'0' + value % 10));
    }

    std::u16string text_;
};

} // namespace

LogColumnWidths logColumnWidths(const QList<DecodedRow> &rows)
{
    LogColumnWidths w;
    // The event width has a floor of 20 characters; with a longest text of 25 characters the width
    // becomes 200.
    qsizetype longest = 20;
    for (const DecodedRow &row : rows) {
        longest = std::max(longest, row.event.size());
        // One row with a partition other than "-" is enough to show the partition column; zones
        // follow the same rule.
        if (row.partition != u"-")
            w.partition = 60;
        if (row.zone != u"-")
            w.zone = 40;
    }
    w.event = int(8 * longest);
    return w;
}

QStringList logTextLines(const QList<DecodedRow> &rows, bool partitionShown, bool zoneShown)
{
    QStringList lines;
    // No rows produce no header either, so textLines of the decode stays empty.
    if (rows.isEmpty())
        return lines;
    // Room for one line per row plus the header and the blank line.
    lines.reserve(rows.size() + 2);

    LineBuilder line;
    line.addPadded(u"Извещение прибора:", EventFieldWidth);
    line.add(Tab);
    if (partitionShown) {
        line.add(u"Раздел");
        line.add(Tab);
    }
    if (zoneShown) {
        line.add(u"Зона ");
        line.add(Tab);
    }
    line.add(u"Время ");
    line.add(Tab);
    line.add(u"  Дата  ");
    lines.append(line.text());
    lines.append(QString());

    for (const DecodedRow &row : rows) {
        line.clear();
        line.addPadded(row.event, EventFieldWidth);
        line.add(Tab);
        if (partitionShown) {
            // Two blanks precede the padded partition.
            line.add(u"  ");
            line.addPadded(row.partition, PartitionFieldWidth);
            line.add(Tab);
        }
        if (zoneShown) {
            line.addPadded(row.zone, ZoneFieldWidth);
            line.add(Tab);
        }
        // The time is reformatted to two-digit fields, while the date is copied as it stands.
        line.addPrintedTime(row.time);
        line.add(Tab);
        line.add(row.date);
        lines.append(line.text());
    }
    return lines;
}

DecodedLog decodeEventLog(const EventLogBuffer &buffer, const LogSelection &selection)
{
    DecodedLog log;
    log.rows.reserve(EventLogBuffer::RecordCount);
    const RecordSelector selected(selection);
    // All RecordCount records are scanned, so the rows keep buffer order.
    for (int k = 0; k < EventLogBuffer::RecordCount; ++k) {
        const EventRecord record = buffer.record(k);
        if (!selected(record))
            continue;
        // A selected record that decodeRecord turns into no row is dropped.
        if (std::optional<DecodedRow> row = decodeRecord(record))
            log.rows.append(std::move(*row));
    }
    log.widths = logColumnWidths(log.rows);
    // The shown flags come from the widths, so the text has partition and zone fields exactly when
    // the grid shows those columns.
    log.textLines = logTextLines(log.rows, log.partitionShown(), log.zoneShown());
    return log;
}
