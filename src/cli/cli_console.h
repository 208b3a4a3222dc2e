#pragma once

// The command line's output streams. Text goes out as UTF-8 bytes (a file,
// a pipe, a terminal), with "\n" line ends on every platform, so the output
// of a command is the same file everywhere. A Windows console instead gets
// wide characters, so Russian shows in cmd.exe and PowerShell whatever the
// console's code page; what is typed there is read the same way.

#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

// A text stream writing to stream (stdout or stderr).
std::unique_ptr<QTextStream> makeConsoleStream(FILE *stream);

// One line from standard input, without its line end; nullopt at the end of
// input. Piped input is UTF-8 (the system's 8-bit code page when it is not).
std::optional<QString> readInputLine();
