#pragma once

// The event-log view's file commands over the workspace: "Открыть файл...",
// "Сохранить в файл..." and "Печать...". They ask through the same Prompter
// as the configuration commands.

#include "app/workspace.h"
#include "common/prompter.h"

// Reads a .mag file over the workspace's log buffer; true when a file was
// chosen (the view then decodes the log with mode 1, read or not).
// `chosenPath` receives the file chosen.
bool openEventLogFile(Workspace &workspace, Prompter &prompter, QString *chosenPath = nullptr);
// The same for a file chosen elsewhere ("Последние файлы", the command line).
bool openEventLogPath(Workspace &workspace, Prompter &prompter, const QString &path);

// Loads "Configurator.ini" first, as a configuration save does, and stops
// when it can't be read; true when the .mag file was written, to `savedPath`.
bool saveEventLogFile(Workspace &workspace, Prompter &prompter, QString *savedPath = nullptr);

// Exports the log text lines of the view's last decode as a .txt file.
bool printEventLogFile(const QStringList &textLines, Prompter &prompter);
