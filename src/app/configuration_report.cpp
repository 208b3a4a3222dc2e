#include "app/configuration_report.h"

#include "common/visible_text.h"
#include "editors/validation.h"
#include "model/image_encoder.h"

namespace {

// Texts come from files: a control character would reach the paper as
// nothing or as a box, so it is shown as \xHH, as the command line shows it.
QString escaped(const QString &text)
{
    return visibleText(text).toHtmlEscaped();
}

// A cell keeps at least a blank, so an empty one still draws its borders.
// A row of dashes (the zone table's "off") prints as one dash: a dozen of
// them cannot wrap and would push a wide table past the page.
QString cellText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("&nbsp;");
    if (trimmed.size() > 1 && trimmed.count(u'-') == trimmed.size())
        return QStringLiteral("&mdash;");
    return escaped(text);
}

// Tables with many columns get a smaller type and less room around the
// texts, so the settings fit a portrait page with their words whole.
constexpr int WideTableColumns = 8;

// Under the heading "Зона" the key "Зона 5" is just "5": the narrow first
// column leaves the page's width to the settings.
QString keyText(const ConfigurationSection &section, const QString &key)
{
    const QString prefix = section.keyColumn + QLatin1Char(' ');
    return !section.keyColumn.isEmpty() && key.startsWith(prefix) ? key.mid(prefix.size()) : key;
}

void appendTable(QString &html, const ConfigurationSection &section)
{
    html += QStringLiteral("<h2>") + escaped(section.title) + QStringLiteral("</h2>\n");
    if (section.rows.isEmpty()) {
        html += QStringLiteral("<p>Нет записей.</p>\n");
        return;
    }
    // The header row repeats at the top of every page the table runs onto.
    // Thin solid borders around every cell: collapsed borders would look the
    // same but take QTextDocument several times longer to lay out and draw.
    const bool wide = section.columns.size() + 1 >= WideTableColumns;
    html += QStringLiteral("<table border=\"0.5\" cellspacing=\"0\" cellpadding=\"%1\" width=\"100%\" "
                           "style=\"border-style: solid; border-color: #707070; font-size: %2pt;\">\n<thead><tr>")
                .arg(wide ? 1 : 2)
                .arg(wide ? 7 : 8);
    html += QStringLiteral("<th bgcolor=\"#e4e4e4\">") + cellText(section.keyColumn) + QStringLiteral("</th>");
    for (const QString &column : section.columns)
        html += QStringLiteral("<th bgcolor=\"#e4e4e4\">") + cellText(column) + QStringLiteral("</th>");
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (const SectionRow &row : section.rows) {
        html += QStringLiteral("<tr><td><b>") + cellText(keyText(section, row.key)) + QStringLiteral("</b></td>");
        for (int c = 0; c < section.columns.size(); ++c) {
            static const SectionCell none;
            const SectionCell &cell = c < row.cells.size() ? row.cells.at(c) : none;
            // "ЗОНА  ......32" split over two lines reads as two texts.
            html += (cell.oneLine ? QStringLiteral("<td style=\"white-space: pre;\">") : QStringLiteral("<td>"))
                    + cellText(cell.text) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</tbody></table>\n");
}

// The section of the object's description heads the report as lines of
// text rather than as a table; empty values are left out.
constexpr QLatin1StringView DescriptionSectionId("description");

QList<QPair<QString, QString>> descriptionOf(const ConfigurationSection &section)
{
    QList<QPair<QString, QString>> lines;
    for (const SectionRow &row : section.rows) {
        const QString value = row.cells.isEmpty() ? QString() : row.cells.first().text;
        if (!value.trimmed().isEmpty())
            lines.append({row.key, value});
    }
    return lines;
}

// The lines the page "Ошибки программирования" would show now: the check
// runs on what the image would receive, so a value the image cannot take is
// reported as the window reports it.
QStringList checkLinesOf(const ConfigurationView &view)
{
    ConfigurationImage scratch = view.image;
    QString error;
    if (!encodeConfiguration(view.config, view.tree, scratch, &error))
        return {error};
    return validateConfiguration(view.config);
}

} // namespace

QString reportTitle()
{
    return QStringLiteral("Конфигурация ППКОП Велнар-А");
}

QString reportHtml(const ReportContent &content)
{
    QString html;
    html.reserve(256 * 1024);
    html += QStringLiteral("<!DOCTYPE html>\n<html><head>"
                           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                           "<title>")
            + escaped(reportTitle()) + QStringLiteral("</title></head>\n<body>\n");
    html += QStringLiteral("<h1>") + escaped(reportTitle()) + QStringLiteral("</h1>\n");
    for (const auto &[key, value] : content.description)
        html += QStringLiteral("<p><b>") + escaped(key) + QStringLiteral(":</b> ") + escaped(value)
                + QStringLiteral("</p>\n");
    const QDateTime printed = content.printedAt.isValid() ? content.printedAt : QDateTime::currentDateTime();
    html += QStringLiteral("<p><b>Дата печати:</b> ") + printed.toString(QStringLiteral("dd.MM.yyyy HH:mm"))
            + QStringLiteral("</p>\n");
    for (const ConfigurationSection &section : content.sections)
        appendTable(html, section);
    html += QStringLiteral("<h2>Результат проверки</h2>\n");
    for (const QString &line : content.checkLines)
        html += QStringLiteral("<p>") + escaped(line) + QStringLiteral("</p>\n");
    html += QStringLiteral("</body></html>\n");
    return html;
}

QString configurationReportHtml(const ConfigurationView &view, const ReportOptions &options)
{
    ReportContent content;
    content.printedAt = options.printedAt;
    SectionOptions sectionOptions;
    sectionOptions.showPasswords = options.showPasswords;
    for (ConfigurationSection &section : configurationSections(view, sectionOptions)) {
        if (section.id == DescriptionSectionId)
            content.description = descriptionOf(section);
        else
            content.sections.append(std::move(section));
    }
    content.checkLines = checkLinesOf(view);
    return reportHtml(content);
}
