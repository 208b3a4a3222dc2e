#pragma once

// What a file chosen in "Открыть файл..." (or named on the command line, or
// in "Последние файлы") holds: a configuration image or an event log. The
// window opens it as what it is, whatever view is shown.

#include <QString>

enum class FileKind { Configuration, EventLog };

// By the extension first (.cnf, .mag, any case); a file with another one is
// an event log when it has exactly the log's 16384 bytes, a configuration
// otherwise.
FileKind fileKindOf(const QString &path);
