#pragma once

// What a path given to read holds, found without reading it: a FIFO or a
// device must never be opened, since its read may block or never end.

#include <QString>

struct InputFileState {
    enum class Kind {
        Missing,    // nothing at the path
        Directory,  // a folder
        NotRegular, // a device, a FIFO, a socket
        Unreadable, // a regular file that cannot be opened for reading
        Readable,
    };
    Kind kind = Kind::Missing;
    qint64 size = 0;    // Readable only
    QString systemError; // Unreadable only: why the open failed
};

InputFileState checkInputFile(const QString &path);
