#pragma once

// "Последние файлы": the .cnf and .mag files opened or saved last, newest
// first. They live in the first line of "Configurator.ini", the one line
// the object list never reads as an object and always writes back, so the
// object list is not disturbed.

#include "app/object_list.h"
#include "common/user_message.h"

#include <QStringList>

constexpr int RecentFileCount = 6;

// The files kept in a list's first line; none when the line is not ours.
QStringList recentFilesOf(const ObjectList &list);
// Rewrites the first line with these files (at most RecentFileCount; a path
// holding "|", the separator, is not kept).
void setRecentFiles(ObjectList &list, const QStringList &paths);

// The same over "Configurator.ini" of the data folder. Reading gives none
// when the list can't be read; changing returns false when it can't be
// written back (the list on disk is then as it was).
QStringList recentFiles();
bool rememberRecentFile(const QString &path);
bool forgetRecentFile(const QString &path);

// A listed file that no longer exists: the message of its kind's open
// command ("Файл конфигурации не найден !!!" or "Файл журнала событий не
// найден !!!").
bool isEventLogPath(const QString &path);
UserMessage recentFileMissingMessage(const QString &path);
