#pragma once

// Opening a file the configurator reads (.cnf, .mag, default.cnf, the object
// list): what went wrong is told apart, and a FIFO or a device is refused
// before it is opened, so a read never blocks on one.

#include <QFile>
#include <QString>

enum class InputFileStatus {
    Ok,
    NotFound,   // no such file (or a folder on its path is missing)
    NotRegular, // a folder, a FIFO, a device, a socket
    Unreadable, // there, but it can't be opened for reading (permissions)
};

struct InputFileCheck {
    InputFileStatus status = InputFileStatus::NotFound;
    qint64 size = -1; // the file's size in bytes once opened
    // Russian, names the file, the system's error in parentheses where
    // there is one; empty when the file was opened.
    QString error;

    bool ok() const { return status == InputFileStatus::Ok; }
};

// Opens path read-only into file when it is a regular file that can be read.
InputFileCheck openInputFile(QFile &file, const QString &path);

// "Размер файла "X": N байт вместо 8192." for a file whose size is not the
// size its content always has.
QString fileSizeWarning(const QString &path, qint64 size, qint64 expected);
