/*
 * Binds the event-log file commands to the workspace's log buffer and the Prompter. promptsOf
 * forwards every prompt to the Prompter, and each command then replaces the file-name prompt where
 * it must record a choice or supply a fixed path. Open and save dialogs start in the event-log
 * folder, the print export in the data folder.
 */
#include "app/event_log_procedures.h"

#include "app/configuration_procedures.h"
#include "app/data_folder.h"
#include "app/object_list.h"
#include "eventlog/event_log_commands.h"

namespace {

EventLogPrompts promptsOf(Prompter &prompter)
{
    EventLogPrompts p;
    // The lambdas capture the prompter by reference, so the prompts are used only within the call
    // that built them.
    p.inform = [&prompter](const UserMessage &m) { prompter.inform(m); };
    p.confirm = [&prompter](const UserMessage &m) { return prompter.confirm(m); };
    p.openFileName = [&prompter](const FileDialogRequest &r) { return prompter.openFileName(r); };
    p.saveFileName = [&prompter](const FileDialogRequest &r) { return prompter.saveFileName(r); };
    return p;
}

// Notes the file the installer chose in `path`.
std::function<std::optional<QString>(const FileDialogRequest &)> recordingChoice(
    std::function<std::optional<QString>(const FileDialogRequest &)> ask, QString *path)
{
    // A cancelled dialog (nullopt) leaves *path untouched; a null path only passes the choice
    // through.
    return [ask = std::move(ask), path](const FileDialogRequest &request) {
        std::optional<QString> chosen = ask(request);
        if (chosen && path)
            *path = *chosen;
        return chosen;
    };
}

} // namespace

bool openEventLogFile(Workspace &workspace, Prompter &prompter, QString *chosenPath)
{
    EventLogPrompts prompts = promptsOf(prompter);
    prompts.openFileName = recordingChoice(prompts.openFileName, chosenPath);
    return openEventLog(workspace.eventLog(), prompts, eventLogFolder());
}

bool openEventLogPath(Workspace &workspace, Prompter &prompter, const QString &path)
{
    EventLogPrompts prompts = promptsOf(prompter);
    // No dialog appears: every open request is answered with the given path.
    prompts.openFileName = [path](const FileDialogRequest &) { return std::optional<QString>(path); };
    return openEventLog(workspace.eventLog(), prompts, eventLogFolder());
}

bool saveEventLogFile(Workspace &workspace, Prompter &prompter, QString *savedPath)
{
    ObjectList list;
    if (!loadObjectList(list, prompter))
        return false;
    EventLogPrompts prompts = promptsOf(prompter);
    // Recorded into a local so that savedPath changes only after a successful write, not when a
    // file was chosen and the save then failed.
    QString chosen;
    prompts.saveFileName = recordingChoice(prompts.saveFileName, &chosen);
    const bool saved = saveEventLog(workspace.eventLog(), prompts, eventLogFolder());
    if (saved && savedPath)
        *savedPath = chosen;
    return saved;
}

bool printEventLogFile(const QStringList &textLines, Prompter &prompter)
{
    return printEventLog(textLines, promptsOf(prompter), dataFolder());
}
