#pragma once

// .mag files (the 16384-byte event-log buffer, byte for byte, no header) and
// the text export of the log text lines, with the dialogs and messages the
// configurator shows for them.

#include "common/file_dialog_request.h"
#include "common/input_file.h"
#include "common/user_message.h"
#include "event_log_buffer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The folders are the data folder's "Журнал событий" and the data folder
// itself for the export; the caller knows them.
FileDialogRequest openEventLogDialog(const QString &folder = QString()); // "Открыть журнал событий"
FileDialogRequest saveEventLogDialog(const QString &folder = QString()); // "Сохранить журнал событий"
FileDialogRequest exportTextDialog(const QString &folder = QString()); // "Сохранить в текстовый файл "

// Asked before a dialog-chosen file that exists is overwritten.
UserMessage overwriteQuestion();

struct EventLogLoadResult {
    bool ok = false;
    UserMessages messages;
    // Reading: how the file fared (not found, not a regular file,
    // unreadable, or opened with its size), for the command line to warn and
    // refuse. A file of another size than 16384 bytes is still read.
    InputFileCheck input;
    // Saving: what went wrong, naming the file, the system's error in
    // parentheses; empty on success.
    QString writeError;

    bool wrongSize() const { return input.ok() && input.size != EventLogBuffer::Size; }
};

// Reads up to 16384 bytes of the file over the start of the buffer: a
// shorter file replaces only its own length and the rest stays as it was.
// A failed read leaves the buffer untouched. The log is decoded afterwards
// in every case. A FIFO or a device is refused before it is opened.
EventLogLoadResult loadEventLogFile(const QString &path, EventLogBuffer &buffer);

// Writes the whole buffer; the file is replaced only when every byte has been
// written. Success has no message.
EventLogLoadResult saveEventLogFile(const QString &path, const EventLogBuffer &buffer);

// "Печать..." in the log view, shown before the export dialog.
UserMessage printToFileMessage();

// The export file's bytes: every line in code page 1251 followed by CR LF;
// no lines give no bytes.
QByteArray logExportBytes(const QStringList &lines);

struct ExportResult {
    bool written = false;
    // False when the file could not be created at all: the window then ends
    // the command without a message.
    bool created = false;
    // Why the file was not written, naming it, the system's error in
    // parentheses; empty on success.
    QString error;
};

// Writes the log text lines as the export file, replacing it only when
// complete.
ExportResult exportLogText(const QString &path, const QStringList &lines);
