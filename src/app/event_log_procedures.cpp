#include "app/event_log_procedures.h"

#include "app/configuration_procedures.h"
#include "app/data_folder.h"
#include "app/object_list.h"
#include "eventlog/event_log_commands.h"

namespace {

EventLogPrompts promptsOf(Prompter &prompter)
{
    EventLogPrompts p;
    p.inform = [&prompter](const UserMessage &m) { prompter.inform(m); };
    p.confirm = [&prompter](const UserMessage &m) { return prompter.confirm(m); };
    p.openFileName = [&prompter](const FileDialogRequest &r) { return prompter.openFileName(r); };
    p.saveFileName = [&prompter](const FileDialogRequest &r) { return prompter.saveFileName(r); };
    return p;
}

} // namespace

bool openEventLogFile(Workspace &workspace, Prompter &prompter)
{
    return openEventLog(workspace.eventLog(), promptsOf(prompter), eventLogFolder());
}

bool saveEventLogFile(Workspace &workspace, Prompter &prompter)
{
    ObjectList list;
    if (!loadObjectList(list, prompter))
        return false;
    return saveEventLog(workspace.eventLog(), promptsOf(prompter), eventLogFolder());
}

bool printEventLogFile(const QStringList &textLines, Prompter &prompter)
{
    return printEventLog(textLines, promptsOf(prompter), dataFolder());
}
