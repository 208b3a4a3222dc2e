#include "event_log_commands.h"

#include <QFileInfo>

namespace {

// A dialog-chosen file that exists is replaced only after "Да".
bool mayWrite(const QString &path, const EventLogPrompts &prompts)
{
    return !QFileInfo::exists(path) || prompts.confirm(overwriteQuestion());
}

void informAll(const UserMessages &messages, const EventLogPrompts &prompts)
{
    for (const UserMessage &m : messages)
        prompts.inform(m);
}

} // namespace

bool openEventLog(EventLogBuffer &buffer, const EventLogPrompts &prompts, const QString &folder)
{
    const std::optional<QString> path = prompts.openFileName(openEventLogDialog(folder));
    if (!path)
        return false;
    informAll(loadEventLogFile(*path, buffer).messages, prompts);
    return true;
}

bool saveEventLog(const EventLogBuffer &buffer, const EventLogPrompts &prompts, const QString &folder)
{
    const std::optional<QString> path = prompts.saveFileName(saveEventLogDialog(folder));
    if (!path || !mayWrite(*path, prompts))
        return false;
    const EventLogLoadResult result = saveEventLogFile(*path, buffer);
    informAll(result.messages, prompts);
    return result.ok;
}

bool printEventLog(const QStringList &textLines, const EventLogPrompts &prompts, const QString &folder)
{
    prompts.inform(printToFileMessage());
    const std::optional<QString> path = prompts.saveFileName(exportTextDialog(folder));
    if (!path || !mayWrite(*path, prompts))
        return false;
    const ExportResult result = exportLogText(*path, textLines);
    // A file that can't be created ends the command silently; a failed write
    // reports the file error.
    if (!result.written && result.created)
        prompts.inform(infoMessage(result.error, QStringLiteral("Ошибка записи...")));
    return result.written;
}
