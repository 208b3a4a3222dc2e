#pragma once

// Every file the configurator saves goes through here, so a full disk, a
// file-size limit or a vanished folder never leaves a cut-off file behind a
// reported success: either the complete new file is in place, or the file
// that was there before is untouched.

#include <QByteArray>
#include <QString>

struct FileWriteResult {
    enum class Failure {
        None,
        NotCreated, // the file (or its temporary copy) could not be created
        NotWritten, // created, but not every byte reached the disk
    };

    Failure failure = Failure::None;
    // Russian, names the file, the system's error in parentheses; empty on success.
    QString error;
    // The system's error alone ("Permission denied", "No space left on device").
    QString reason;

    bool ok() const { return failure == Failure::None; }
};

// A failure message of the window ("Файл конфигурации не сохранен !!!")
// with the system's reason in parentheses, as every save error names it.
QString withSystemReason(const QString &message, const FileWriteResult &result);

// Writes bytes to a temporary file beside path and renames it over path only
// when every write, the flush and the commit succeeded.
FileWriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

// Creates path with bytes, but never replaces or deletes a file that is
// already there, even one another program creates meanwhile: the complete
// file is written beside it and moved in only where nothing exists yet.
// An existing file counts as success with *existed set (nothing written).
FileWriteResult createFileExclusively(const QString &path, const QByteArray &bytes, bool *existed = nullptr);
