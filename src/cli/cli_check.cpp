// velnar check: the programming-error check of a .cnf file.
// velnar new: a new configuration from default.cnf under an object name.

#include "cli_common.h"

#include "app/configuration_procedures.h"
#include "app/data_folder.h"
#include "app/object_description.h"
#include "app/scripted_prompter.h"
#include "editors/validation.h"

#include <QFileInfo>

namespace {

void printMessages(const UserMessages &messages)
{
    for (const UserMessage &m : messages)
        cliErr() << m.title << ": " << m.text << '\n';
}

} // namespace

int runCheck(const QStringList &args)
{
    if (args.size() != 1)
        return cliFail(QStringLiteral("использование: velnar check FILE.cnf"));
    const QString path = args.first();
    if (!QFileInfo(path).isFile())
        return cliFail(QStringLiteral("Файл конфигурации не найден !!! (") + path + QLatin1Char(')'));

    Workspace workspace;
    ScriptedPrompter prompter;
    prompter.fileNames.append(path);
    const bool opened = openConfiguration(workspace, prompter);
    printMessages(prompter.messages);
    if (!opened)
        return ExitBadInput;

    const QStringList lines = workspace.validate();
    for (const QString &line : lines)
        cliOut() << line << '\n';
    return validationPassed(lines) ? ExitOk : ExitFailure;
}

int runNew(const QStringList &argsIn)
{
    QStringList args = argsIn;
    QString name;
    bool missing = false;
    const bool named = takeOption(args, QStringLiteral("--name"), &name, &missing);
    if (!named || missing || args.size() != 1)
        return cliFail(QStringLiteral("использование: velnar new OUT.cnf --name NAME"));
    const QString out = QFileInfo(args.first()).absoluteFilePath();
    if (QFileInfo::exists(out))
        return cliFail(QStringLiteral("Файл с таким именем существует: ") + out, ExitFailure);

    QStringList values(ConfigurationImage::DescriptionLineCount);
    values[0] = name;
    if (!objectNameAccepted(values)) {
        const UserMessage m = objectNameMissingMessage();
        return cliFail(m.title + QStringLiteral(": ") + m.text);
    }
    for (QChar c : name)
        if (!acceptDescriptionKey(0, QString(), c))
            return cliFail(QStringLiteral("недопустимый символ в имени объекта: ") + QString(c));
    if (name.size() + ConfigurationImage::descriptionKeys().first().size() > DescriptionTypingLimit + 1)
        return cliFail(QStringLiteral("имя объекта длиннее строки описания"));

    QString error;
    if (!ensureDataFolder(&error))
        return cliFail(error, ExitFailure);

    Workspace workspace;
    ScriptedPrompter prompter;
    prompter.descriptions.append(values);
    const bool created = newConfiguration(workspace, prompter);
    prompter.fileNames.append(out);
    const bool saved = created && saveConfiguration(workspace, prompter, SaveKind::Save);
    printMessages(prompter.messages);
    if (!saved)
        return ExitFailure;
    cliOut() << out << '\n';
    return ExitOk;
}
