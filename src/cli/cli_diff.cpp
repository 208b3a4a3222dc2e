// velnar diff: what differs between two configuration files, in the
// editors' terms, grouped by section.

#include "cli_common.h"

#include "app/configuration_diff.h"
#include "app/workspace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Only consecutive differences with the same sectionId share a heading. A section that appears
// again after another one gets a second heading. A blank line goes before every heading except the
// first, and each difference is indented two spaces and passed through visibleText.
void printText(const QList<ConfigurationDifference> &differences)
{
    QTextStream &out = cliOut();
    if (differences.isEmpty()) {
        out << "Конфигурации совпадают.\n";
        return;
    }
    QString section;
    for (const ConfigurationDifference &d : differences) {
        if (d.sectionId != section) {
            if (!section.isEmpty())
                out << '\n';
            section = d.sectionId;
            out << d.sectionTitle << '\n';
        }
        out << "  " << visibleText(d.text) << '\n';
    }
}

// Emits an object with "equal", which is true when the list is empty, and a "differences" array of
// section id, title and text. The text is not passed through visibleText as in the printed form.
void printJson(const QList<ConfigurationDifference> &differences)
{
    QJsonArray list;
    for (const ConfigurationDifference &d : differences)
        list.append(QJsonObject{{QStringLiteral("section"), d.sectionId},
                                {QStringLiteral("title"), d.sectionTitle},
                                {QStringLiteral("text"), d.text}});
    const QJsonObject root{{QStringLiteral("equal"), differences.isEmpty()}, {QStringLiteral("differences"), list}};
    cliOut() << QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented));
}

} // namespace

CliSyntax diffSyntax()
{
    return {QStringLiteral("diff A.cnf B.cnf [--json]"),
            QStringLiteral("Сравнивает две конфигурации; код выхода 0, если они совпадают, 1, если различаются."),
            {{{QStringLiteral("json")}, QString(), QStringLiteral("вывод в формате JSON")}}};
}

// Exactly two positional arguments are required; too few and too many give different messages. If
// either file fails to open, the command returns ExitBadInput before comparing. In both output
// formats the exit code is ExitOk for no differences and ExitFailure otherwise, so scripts can
// test equality from the code alone.
int runDiff(const QStringList &arguments)
{
    const CliSyntax syntax = diffSyntax();
    QCommandLineParser parser;
    if (const auto code = parseCommandLine(parser, syntax, arguments))
        return *code;
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2)
        return usageFail(syntax, args.size() < 2 ? QStringLiteral("нужны два файла конфигурации")
                                                 : QStringLiteral("лишние аргументы: ") + args.mid(2).join(u' '));
    Workspace before, after;
    // Short-circuit order: the second file is not opened when the first one fails.
    if (!openConfigurationInput(args.at(0), before) || !openConfigurationInput(args.at(1), after))
        return ExitBadInput;
    const QList<ConfigurationDifference> differences = compareConfigurations(
        {before.configuration(), before.tree(), before.image()}, {after.configuration(), after.tree(), after.image()});
    if (parser.isSet(QStringLiteral("json")))
        printJson(differences);
    else
        printText(differences);
    return differences.isEmpty() ? ExitOk : ExitFailure;
}
