#include "decoded_log.h"

#include <algorithm>

namespace {

constexpr int EventFieldWidth = 70;
constexpr int PartitionFieldWidth = 8;
constexpr int ZoneFieldWidth = 4;
constexpr QChar Tab = u'\t';

QString padded(const QString &text, int width)
{
    return text.leftJustified(width, u' ', false);
}

// "%2.2d:%2.2d " from the hour and minute of a time text such as "8:0".
QString printedTime(const QString &time)
{
    const qsizetype colon = time.indexOf(u':');
    const int hour = time.left(colon).toInt();
    const int minute = time.mid(colon + 1).toInt();
    return QStringLiteral("%1:%2 ").arg(hour, 2, 10, QChar(u'0')).arg(minute, 2, 10, QChar(u'0'));
}

} // namespace

LogColumnWidths logColumnWidths(const QList<DecodedRow> &rows)
{
    LogColumnWidths w;
    qsizetype longest = 20;
    for (const DecodedRow &row : rows) {
        longest = std::max(longest, row.event.size());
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
    if (rows.isEmpty())
        return lines;
    lines.reserve(rows.size() + 2);

    QString header = padded(QStringLiteral("Извещение прибора:"), EventFieldWidth) + Tab;
    if (partitionShown)
        header += QStringLiteral("Раздел") + Tab;
    if (zoneShown)
        header += QStringLiteral("Зона ") + Tab;
    header += QStringLiteral("Время ") + Tab + QStringLiteral("  Дата  ");
    lines.append(header);
    lines.append(QString());

    for (const DecodedRow &row : rows) {
        QString line = padded(row.event, EventFieldWidth) + Tab;
        if (partitionShown)
            line += QStringLiteral("  ") + padded(row.partition, PartitionFieldWidth) + Tab;
        if (zoneShown)
            line += padded(row.zone, ZoneFieldWidth) + Tab;
        line += printedTime(row.time) + Tab + row.date;
        lines.append(line);
    }
    return lines;
}

DecodedLog decodeEventLog(const EventLogBuffer &buffer, const LogSelection &selection)
{
    DecodedLog log;
    const RecordSelector selected(selection);
    for (int k = 0; k < EventLogBuffer::RecordCount; ++k) {
        const EventRecord record = buffer.record(k);
        if (!selected(record))
            continue;
        if (std::optional<DecodedRow> row = decodeRecord(record))
            log.rows.append(std::move(*row));
    }
    log.widths = logColumnWidths(log.rows);
    log.textLines = logTextLines(log.rows, log.partitionShown(), log.zoneShown());
    return log;
}
