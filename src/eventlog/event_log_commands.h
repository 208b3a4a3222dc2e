#pragma once

// The log view's file commands as procedures: "Открыть файл...",
// "Сохранить в файл..." and "Печать..." while the event log is shown. They
// ask and report through EventLogPrompts, which the window answers with its
// dialogs and tests answer from a script.

#include "event_log_file.h"

#include <functional>
#include <optional>

struct EventLogPrompts {
    std::function<void(const UserMessage &)> inform;
    // True for "Да".
    std::function<bool(const UserMessage &)> confirm;
    // The chosen file, or nothing when the dialog was cancelled.
    std::function<std::optional<QString>(const FileDialogRequest &)> openFileName;
    std::function<std::optional<QString>(const FileDialogRequest &)> saveFileName;
};

// Reads a .mag file into the buffer, cleared first; a file of another size
// than 16384 bytes is read and warned about. True when a file was chosen:
// the log is then decoded with mode 1 whether the read succeeded or not.
bool openEventLog(EventLogBuffer &buffer, const EventLogPrompts &prompts, const QString &folder = QString());

// "Размер файла "X": N байт вместо 16384." and what became of the rest.
UserMessage eventLogSizeWarning(const QString &path, qint64 size);

// Saves the buffer as a .mag file, asking before an existing file is
// replaced. The caller loads the object list first and does not call this
// when the list can't be read. True when the file was written.
bool saveEventLog(const EventLogBuffer &buffer, const EventLogPrompts &prompts, const QString &folder = QString());

// "Печать..." in the log view: announces printing to a file, asks for a .txt
// file and writes the log text lines of the last decode into it. True when
// the file was written; no message follows success.
bool printEventLog(const QStringList &textLines, const EventLogPrompts &prompts, const QString &folder = QString());
