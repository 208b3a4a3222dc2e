// velnar show / velnar resave: open a .cnf as the configurator does, and
// print it section by section as the report shows it (passwords and access
// codes masked unless asked for), or save it again.

#include "cli_common.h"

#include "app/configuration_sections.h"
#include "app/workspace.h"
#include "model/image_encoder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// QList::value() gives a default cell when the row has fewer cells than the section has columns,
// so a short row reads as empty text rather than indexing past its end.
SectionCell cellAt(const SectionRow &row, qsizetype column)
{
    return row.cells.value(column);
}

// A text the keypad shows as one line is quoted, so its blanks show.
QString cellText(const SectionCell &cell)
{
    const QString text = visibleText(cell.text);
    // An empty text is never quoted, so rowLine still sees it as empty and can print "-" or leave
    // the cell out; a one-line " 12" becomes "\" 12\"".
    return cell.oneLine && !text.isEmpty() ? QLatin1Char('"') + text + QLatin1Char('"') : text;
}

// One row on one line: "Время входа, с: 30" in a section of single values,
// "Зона 5: Тип зоны: Пожарная; Разделы: 1, 3" otherwise (empty cells left
// out, as the page shows nothing there).
QString rowLine(const ConfigurationSection &section, const SectionRow &row)
{
    const QString key = visibleText(row.key) + QStringLiteral(": ");
    // A section with one column prints only the key and the value, with no column name; an empty
    // value becomes "Время входа, с: -".
    if (section.columns.size() == 1) {
        const QString value = cellText(cellAt(row, 0));
        return key + (value.isEmpty() ? QStringLiteral("-") : value);
    }
    QStringList parts;
    // The loop runs over the section's columns, not the row's cells, so missing trailing cells are
    // filled by cellAt; with columns "Тип зоны" and "Разделы" and cells "Пожарная" and "", only
    // "Тип зоны: Пожарная" is kept.
    for (qsizetype c = 0; c < section.columns.size(); ++c) {
        const QString value = cellText(cellAt(row, c));
        // Cells of blanks only are dropped here, but a quoted one-line text is never blank after
        // quoting and so always stays.
        if (!value.trimmed().isEmpty())
            parts << section.columns.at(c) + QStringLiteral(": ") + value;
    }
    // A row whose cells are all empty still gets its line, as "Зона 5: -".
    return key + (parts.isEmpty() ? QStringLiteral("-") : parts.join(QStringLiteral("; ")));
}

// The object's description heads the output, as it heads the report:
// only the lines that were filled in.
bool leftOut(const ConfigurationSection &section, const SectionRow &row)
{
    // A row of the description section is left out only when it has a first cell, that cell is not
    // secret, and its text is blank; a secret cell keeps its row even when blank.
    return section.id == QLatin1String("description") && !row.cells.isEmpty() && !row.cells.first().secret
           && row.cells.first().text.trimmed().isEmpty();
}

void printText(const QString &objectName, const QList<ConfigurationSection> &sections)
{
    QTextStream &out = cliOut();
    out << "Объект: " << visibleText(objectName) << '\n';
    for (const ConfigurationSection &section : sections) {
        out << '\n' << section.title << '\n';
        // The "Нет записей." line is printed only when the section has no rows at all; a
        // description section whose every row is left out prints its title alone.
        if (section.rows.isEmpty())
            out << "  Нет записей.\n";
        for (const SectionRow &row : section.rows)
            if (!leftOut(section, row))
                out << "  " << rowLine(section, row) << '\n';
    }
}

QJsonObject sectionJson(const ConfigurationSection &section)
{
    QJsonArray rows;
    for (const SectionRow &row : section.rows) {
        QJsonArray cells;
        // Each row gets exactly one cell per column, padded by cellAt, so every "cells" array is
        // as long as "columns". The raw texts go out unquoted, and rows that printText leaves out
        // are kept here.
        for (qsizetype c = 0; c < section.columns.size(); ++c)
            cells.append(cellAt(row, c).text);
        rows.append(QJsonObject{{QStringLiteral("key"), row.key}, {QStringLiteral("cells"), cells}});
    }
    return {{QStringLiteral("id"), section.id},
            {QStringLiteral("title"), section.title},
            {QStringLiteral("keyColumn"), section.keyColumn},
            {QStringLiteral("columns"), QJsonArray::fromStringList(section.columns)},
            {QStringLiteral("rows"), rows}};
}

void printJson(const QString &objectName, const QList<ConfigurationSection> &sections)
{
    QJsonArray list;
    for (const ConfigurationSection &section : sections)
        list.append(sectionJson(section));
    const QJsonObject root{{QStringLiteral("objectName"), objectName}, {QStringLiteral("sections"), list}};
    // toJson gives UTF-8 bytes, which are turned back into a QString for the text stream.
    cliOut() << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace

CliSyntax showSyntax()
{
    return {QStringLiteral("show FILE.cnf [--json] [--show-passwords]"),
            QStringLiteral("Показывает конфигурацию из файла .cnf по разделам, как в отчете."),
            {{{QStringLiteral("json")}, QString(), QStringLiteral("вывод в формате JSON")},
             {{QStringLiteral("show-passwords")},
              QString(),
              QStringLiteral("показать пароли и коды доступа (иначе они скрыты)")}}};
}

CliSyntax resaveSyntax()
{
    return {QStringLiteral("resave IN.cnf OUT.cnf [--name NAME] [--force]"),
            QStringLiteral("Открывает файл .cnf и сохраняет его заново, как программа конфигурации."),
            {{{QStringLiteral("name")},
              QStringLiteral("NAME"),
              QStringLiteral("наименование объекта, если в файле нет описания объекта")},
             {{QStringLiteral("force")}, QString(), QStringLiteral("переписать существующий OUT.cnf")}}};
}

int runShow(const QStringList &arguments)
{
    const CliSyntax syntax = showSyntax();
    QCommandLineParser parser;
    // The parse gives either an exit code to return at once or the one configuration path.
    const auto parsed = parseSingleConfiguration(parser, syntax, arguments);
    if (const int *code = std::get_if<int>(&parsed))
        return *code;
    Workspace workspace;
    if (!openConfigurationInput(std::get<QString>(parsed), workspace))
        return ExitBadInput;
    SectionOptions options;
    // Passwords and access codes are masked by configurationSections unless --show-passwords is
    // given; both text and JSON output use the same sections.
    options.showPasswords = parser.isSet(QStringLiteral("show-passwords"));
    const QList<ConfigurationSection> sections
        = configurationSections({workspace.configuration(), workspace.tree(), workspace.image()}, options);
    const QString objectName = workspace.image().objectName();
    if (parser.isSet(QStringLiteral("json")))
        printJson(objectName, sections);
    else
        printText(objectName, sections);
    return ExitOk;
}

int runResave(const QStringList &arguments)
{
    const CliSyntax syntax = resaveSyntax();
    QCommandLineParser parser;
    if (const auto code = parseCommandLine(parser, syntax, arguments))
        return *code;
    const QStringList args = parser.positionalArguments();
    // Exactly two positional arguments are accepted; any past the second are named in the usage
    // error.
    if (args.size() != 2)
        return usageFail(syntax, args.size() < 2 ? QStringLiteral("нужны входной и выходной файлы")
                                                 : QStringLiteral("лишние аргументы: ") + args.mid(2).join(u' '));
    const QString in = args.at(0), out = args.at(1);
    const bool hasName = parser.isSet(QStringLiteral("name"));
    const QString name = parser.value(QStringLiteral("name"));
    // The name is checked before any file is looked at, so a bad --name fails even when the input
    // is missing.
    if (hasName)
        if (const auto error = objectNameError(name))
            return cliFail(*error);
    if (const auto code = checkOutputPath(out, {in}, parser.isSet(QStringLiteral("force"))))
        return *code;
    Workspace workspace;
    if (!openConfigurationInput(in, workspace))
        return ExitBadInput;
    // A copy of the loaded image is re-encoded from the configuration and tree, so what is saved
    // is the configurator's own encoding and not the input bytes.
    ConfigurationImage image = workspace.image();
    QString error;
    if (!encodeConfiguration(workspace.configuration(), workspace.tree(), image, &error))
        return cliFail(error, ExitFailure);
    // Without a description the save needs --name to write one; with a description already present
    // --name only draws a warning and the save goes on.
    if (!image.isDescribed()) {
        if (!hasName)
            return cliFail(QStringLiteral("в конфигурации нет описания объекта; укажите --name NAME"));
        image.writeDescription({name});
    } else if (hasName) {
        cliWarn(QStringLiteral("описание объекта уже есть, --name не используется"));
    }
    QString reason;
    if (!writeWholeFile(out, image.toByteArray(), &reason))
        return cliFileFail(out, withReason(QStringLiteral("Файл конфигурации не сохранен !!!"), reason), ExitFailure);
    cliOut() << "Записано: " << out << " (объект: " << visibleText(image.objectName()) << ")\n";
    return ExitOk;
}
