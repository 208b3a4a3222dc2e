/*
 * Runs the log view's file commands through the callbacks in EventLogPrompts, so every dialog and
 * message passes through one injected interface. Each command first asks for a file name and stops
 * on cancel. Save and print also confirm before replacing an existing file. The work is then
 * handed to the file-level functions, whose messages are passed on to the user.
 */
#include "event_log_commands.h"

#include "common/input_file.h"

#include <QFileInfo>

namespace {

// A dialog-chosen file that exists is replaced only after "Да".
bool mayWrite(const QString &path, const EventLogPrompts &prompts)
{
    // Short-circuits, so a path that does not exist never raises the question.
    return !QFileInfo::exists(path) || prompts.confirm(overwriteQuestion());
}

void informAll(const UserMessages &messages, const EventLogPrompts &prompts)
{
    for (const UserMessage &m : messages)
        prompts.inform(m);
}

} // namespace

UserMessage eventLogSizeWarning(const QString &path, qint64 size)
{
    // A short file leaves its trailing records zero; a long one is cut to its first Size bytes.
    const QString rest = size < EventLogBuffer::Size
                             ? QStringLiteral("Записи за концом файла показаны пустыми.")
                             : QStringLiteral("Прочитаны только первые %1 байт.").arg(EventLogBuffer::Size);
    return infoMessage(fileSizeWarning(path, size, EventLogBuffer::Size) + u' ' + rest,
                       QStringLiteral("Предупреждение..."));
}

bool openEventLog(EventLogBuffer &buffer, const EventLogPrompts &prompts, const QString &folder)
{
    const std::optional<QString> path = prompts.openFileName(openEventLogDialog(folder));
    if (!path)
        return false;
    const EventLogLoadResult loaded = loadEventLogFile(*path, buffer);
    // Read errors are reported first; the size warning follows only after a successful read.
    informAll(loaded.messages, prompts);
    if (loaded.ok && loaded.wrongSize())
        prompts.inform(eventLogSizeWarning(*path, loaded.input.size));
    // Returns true even when the read failed, because a file was chosen.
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
    // The announcement comes before the file dialog and shows even if the user then cancels.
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
