#include "app/configuration_report.h"

#include "app/object_description.h"
#include "editors/validation.h"
#include "model/image_encoder.h"

namespace {

// Texts come from files: a control character would reach the paper as
// nothing or as a box, so it is shown as \xHH, as the command line shows it.
QString escaped(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            shown += c.unicode() < 0x100
                ? QStringLiteral("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0')
                : QStringLiteral("\\u{") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0') + u'}';
            break;
        default:
            shown += c;
        }
    }
    return shown.toHtmlEscaped();
}

// A cell keeps at least a blank, so an empty one still draws its borders.
QString cellText(const QString &text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("&nbsp;") : escaped(text);
}

void appendTable(QString &html, const ConfigurationSection &section)
{
    html += QStringLiteral("<h2>") + escaped(section.title) + QStringLiteral("</h2>\n");
    if (section.rows.isEmpty()) {
        html += QStringLiteral("<p>Нет записей.</p>\n");
        return;
    }
    // The header row repeats at the top of every page the table runs onto.
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                           "style=\"border-collapse: collapse; border-color: #808080;\">\n<thead><tr>");
    html += QStringLiteral("<th bgcolor=\"#e4e4e4\">&nbsp;</th>");
    for (const QString &column : section.columns)
        html += QStringLiteral("<th bgcolor=\"#e4e4e4\">") + cellText(column) + QStringLiteral("</th>");
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (const SectionRow &row : section.rows) {
        html += QStringLiteral("<tr><td><b>") + cellText(row.key) + QStringLiteral("</b></td>");
        for (int c = 0; c < section.columns.size(); ++c)
            html += QStringLiteral("<td>") + cellText(c < row.cells.size() ? row.cells.at(c).text : QString()) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</tbody></table>\n");
}

QList<QPair<QString, QString>> descriptionOf(const ConfigurationImage &image)
{
    const QStringList keys = ConfigurationImage::descriptionKeys();
    const QStringList values = initialDescriptionValues(image, DescriptionMode::Description);
    QList<QPair<QString, QString>> lines;
    for (int i = 0; i < keys.size() && i < values.size(); ++i)
        if (!values.at(i).trimmed().isEmpty())
            lines.append({keys.at(i), values.at(i)});
    if (lines.isEmpty())
        lines.append({keys.first(), image.objectName()});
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
    content.description = descriptionOf(view.image);
    content.printedAt = options.printedAt;
    SectionOptions sectionOptions;
    sectionOptions.showPasswords = options.showPasswords;
    content.sections = configurationSections(view, sectionOptions);
    content.checkLines = checkLinesOf(view);
    return reportHtml(content);
}
