#pragma once

// "Последние файлы": the .cnf and .mag files opened or saved last, newest
// first, kept in the program's own settings. Earlier versions kept them in
// the first line of "Configurator.ini"; that line is now only read, once,
// to carry them over, and is never written.

#include "app/object_list.h"
#include "common/user_message.h"

#include <QStringList>

constexpr int RecentFileCount = 6;

// The files an earlier version kept in a list's first line; none when the
// line is not such a one.
QStringList recentFilesOf(const ObjectList &list);

// Reading gives none when the settings can't be read; changing returns false
// when they can't be written. Each waits first for the changes still being
// written by rememberRecentFileLater.
QStringList recentFiles();
bool rememberRecentFile(const QString &path);
bool forgetRecentFile(const QString &path);

// The list `files` with `path` (as given) on top, as remembering it leaves a
// list that held `files`.
QStringList withRecentFile(const QStringList &files, const QString &path);

// rememberRecentFile on a thread of its own, so the window never waits for
// the disk (the settings file is written safely, which takes a flush to the
// disk); the changes keep their order. Returns the path as it is listed.
// finishRecentFileWrites() waits until every change asked for is written.
QString rememberRecentFileLater(const QString &path);
void finishRecentFileWrites();

// A listed file that no longer exists: the message of its kind's open
// command ("Файл конфигурации не найден !!!" or "Файл журнала событий не
// найден !!!").
bool isEventLogPath(const QString &path);
UserMessage recentFileMissingMessage(const QString &path);
