/*
 * Builds the printable log view as one HTML string: a heading, the selection lines, the count
 * line, then a table. The table's columns follow logColumnTitles, minus the partition or zone
 * column when the decode hides it. Every text goes through cell(), which HTML-escapes it, so
 * characters such as < and & in event texts and selection values print literally.
 * logSelectionLines gets the mode's caption back from logModeItems through logItemOfMode.
 */
#include "log_table_html.h"

#include "log_view_rules.h"

namespace {

QString cell(const QString &tag, const QString &text, const QString &attributes = {})
{
    // Only the text is escaped, and attributes are inserted as given: cell("td", "a<b", "
    // align=\"center\"") gives <td align="center">a&lt;b</td>.
    return QStringLiteral("<%1%2>%3</%1>").arg(tag, attributes, text.toHtmlEscaped());
}

QString dateText(const QDateTime &value)
{
    // Only the date part is printed, matching the date-only range comparison.
    return value.date().toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QString shownRecordsText(int shown, int total)
{
    return QStringLiteral("Показано %1 из %2 записей").arg(shown).arg(total);
}

QStringList logColumnTitles()
{
    return {QStringLiteral("№"),      QStringLiteral("Извещение прибора"),
            QStringLiteral("Раздел"), QStringLiteral("Зона"),
            QStringLiteral("Время"),  QStringLiteral("Дата")};
}

QStringList logSelectionLines(const LogSelection &selection)
{
    // The first line is the mode's selector item text. value() gives an empty string for an index
    // out of range.
    QStringList lines{logModeItems().value(logItemOfMode(selection.mode))};
    if (selection.mode == LogViewMode::All)
        return lines;
    lines.append(QStringLiteral("С: %1 по: %2").arg(dateText(selection.from), dateText(selection.to)));
    switch (selection.mode) {
    case LogViewMode::ByPartition:
        lines.append(QStringLiteral("По разделу: %1").arg(selection.partition));
        break;
    case LogViewMode::ByZone:
        lines.append(QStringLiteral("По зоне: %1").arg(selection.zone));
        break;
    case LogViewMode::ByEventKind: {
        const QStringList names = eventKindNames();
        QStringList checked;
        // Stops at the shorter of the names list and the bitset, so the loop never tests a bit
        // past EventCatalogueSize.
        for (int i = 0; i < names.size() && i < EventCatalogueSize; ++i)
            if (selection.checkedKinds.test(size_t(i)))
                checked.append(names.at(i));
        lines.append(QStringLiteral("По извещению: ")
                     + (checked.isEmpty() ? QStringLiteral("ничего не выбрано") : checked.join(QStringLiteral(", "))));
        break;
    }
    case LogViewMode::All:
    case LogViewMode::ByDate:
        break;
    }
    return lines;
}

QString logTableHtml(const DecodedLog &log, const LogSelection &selection, int total)
{
    const QStringList titles = logColumnTitles();
    // Columns: number, event, partition, zone, time, date.
    const bool shown[] = {true, true, log.partitionShown(), log.zoneShown(), true, true};

    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>");
    html += cell(QStringLiteral("h2"), QStringLiteral("Журнал событий"));
    for (const QString &line : logSelectionLines(selection))
        html += cell(QStringLiteral("p"), line);
    html += cell(QStringLiteral("p"), shownRecordsText(int(log.rows.size()), total));
    if (log.rows.isEmpty())
        return html + QStringLiteral("</body></html>");

    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><thead><tr>");
    for (int c = 0; c < titles.size(); ++c)
        if (shown[c])
            html += cell(QStringLiteral("th"), titles.at(c));
    html += QStringLiteral("</tr></thead><tbody>");
    for (int r = 0; r < log.rows.size(); ++r) {
        const DecodedRow &row = log.rows.at(r);
        // The number is the position among shown rows, so printed numbers run 1, 2, 3 even where
        // the selection skipped records.
        const QString texts[] = {QString::number(r + 1), row.event, row.partition, row.zone, row.time, row.date};
        html += QStringLiteral("<tr>");
        for (int c = 0; c < titles.size(); ++c)
            if (shown[c])
                html += cell(QStringLiteral("td"), texts[c], c == 1 ? QString() : QStringLiteral(" align=\"center\""));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</tbody></table></body></html>");
}
