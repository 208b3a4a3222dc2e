// velnar check: the programming-error check of a .cnf file.
// velnar new: a new configuration from default.cnf under an object name.

#include "cli_common.h"

#include "app/configuration_procedures.h"
#include "app/data_folder.h"
#include "app/object_description.h"
#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "editors/validation.h"
#include "model/configuration_image.h"

#include <QFile>
#include <QFileInfo>

CliSyntax checkSyntax()
{
    // The empty options list leaves check with only the -h/--help that parseCommandLine adds.
    return {QStringLiteral("check FILE.cnf"),
            QStringLiteral("Проверяет конфигурацию на ошибки программирования; код выхода 1, если ошибки есть."),
            {}};
}

CliSyntax newSyntax()
{
    return {QStringLiteral("new OUT.cnf --name NAME [--force]"),
            QStringLiteral("Создает конфигурацию из заводских установок (default.cnf) и вносит ее в список объектов."),
            {{{QStringLiteral("name")}, QStringLiteral("NAME"), QStringLiteral("наименование объекта (обязательно)")},
             {{QStringLiteral("force")}, QString(), QStringLiteral("переписать существующий OUT.cnf")}}};
}

int runCheck(const QStringList &arguments)
{
    const CliSyntax syntax = checkSyntax();
    QCommandLineParser parser;
    const auto parsed = parseSingleConfiguration(parser, syntax, arguments);
    // An int means the command must end at once (help printed or a usage error); otherwise the
    // variant holds the one file path.
    if (const int *code = std::get_if<int>(&parsed))
        return *code;
    const QString &file = std::get<QString>(parsed);
    Workspace workspace;
    if (!openConfigurationInput(file, workspace))
        return ExitBadInput;

    // validate() encodes first, so a field that cannot be converted shows up here as the single
    // error line.
    const QStringList lines = workspace.validate();
    for (const QString &line : lines)
        cliOut() << visibleText(line) << '\n';
    // The lines are printed either way; only the exit code tells whether errors were found.
    return validationPassed(lines) ? ExitOk : ExitFailure;
}

int runNew(const QStringList &arguments)
{
    const CliSyntax syntax = newSyntax();
    QCommandLineParser parser;
    if (const auto code = parseCommandLine(parser, syntax, arguments))
        return *code;
    const QStringList args = parser.positionalArguments();
    if (args.size() != 1)
        return usageFail(syntax, args.isEmpty() ? QStringLiteral("не указан файл для записи (.cnf)")
                                                : QStringLiteral("лишние аргументы: ") + args.mid(1).join(u' '));
    if (!parser.isSet(QStringLiteral("name")))
        return usageFail(syntax, QStringLiteral("нужен --name NAME"));
    const QString name = parser.value(QStringLiteral("name"));
    if (const auto error = objectNameError(name))
        return cliFail(*error);
    const QString out = QFileInfo(args.first()).absoluteFilePath();
    const bool force = parser.isSet(QStringLiteral("force"));
    if (const auto code = checkOutputPath(out, {}, force))
        return *code;
    // Recorded before anything is written, so a failed read-back below deletes the file only when
    // this run created it.
    const bool existed = QFileInfo::exists(out);

    QString error;
    if (!ensureDataFolder(&error))
        return cliFail(error, ExitFailure);

    // One blank value per description line with the object name as value 0, the same shape
    // objectNameError checked.
    QStringList values(ConfigurationImage::DescriptionLineCount);
    values[0] = name;
    Workspace workspace;
    ScriptedPrompter prompter;
    prompter.descriptions.append(values);
    // The description is queued for creating the configuration; the file name and the overwrite
    // answer are queued afterwards for the save.
    const bool created = newConfiguration(workspace, prompter);
    prompter.fileNames.append(out);
    prompter.confirmations.append(force); // "Файл с таким именем существует. Переписать ?"
    // When creation failed no save is attempted and saved stays false.
    const bool saved = created && saveConfiguration(workspace, prompter, SaveKind::Save);
    cliReport(prompter.messages);
    if (!saved) {
        // A failure that produced messages has just reported them above; this generic line covers
        // one that said nothing.
        if (prompter.messages.isEmpty())
            cliFileFail(out, QStringLiteral("Файл конфигурации не сохранен !!!"));
        return ExitFailure;
    }
    // A save cut short by a full disk must not pass for a configuration.
    QFile written(out);
    // The file is read back and compared byte for byte with the image; a file that cannot be
    // opened or differs in any byte counts as not saved.
    if (!written.open(QIODevice::ReadOnly) || written.readAll() != workspace.image().toByteArray()) {
        written.close();
        if (!existed)
            QFile::remove(out);
        return cliFileFail(out, QStringLiteral("Файл конфигурации не сохранен !!! (записан не полностью)"),
                           ExitFailure);
    }
    // On success the absolute path of the new file is the only line on stdout.
    cliOut() << out << '\n';
    return ExitOk;
}
