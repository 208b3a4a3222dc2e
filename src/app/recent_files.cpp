#include "app/recent_files.h"

#include "app/data_folder.h"
#include "app/program_settings.h"

#include <QFileInfo>

#include <functional>

namespace {

// The first line as earlier versions wrote it: a mark, then each file after
// a "|", a character no Windows path may hold.
const QString listMark = QStringLiteral("[Velnar-A objects]");
const QChar separator = u'|';
const QString settingsKey = QStringLiteral("recentFiles");

// At most RecentFileCount distinct, non-empty, single-line paths.
QStringList tidy(QStringList paths)
{
    paths.removeAll(QString());
    paths.removeDuplicates();
    QStringList kept;
    for (const QString &path : paths)
        if (kept.size() < RecentFileCount && !path.contains(u'\n') && !path.contains(u'\r'))
            kept.append(path);
    return kept;
}

// The files carried over from the object list's first line, when the
// settings have never held the list.
QStringList carriedOver()
{
    ObjectList list;
    if (!list.load(objectListPath()))
        return {};
    return recentFilesOf(list);
}

bool changeRecentFiles(const std::function<QStringList(QStringList)> &change)
{
    const std::unique_ptr<QSettings> settings = programSettings();
    settings->setValue(settingsKey, tidy(change(recentFiles())));
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace

QStringList recentFilesOf(const ObjectList &list)
{
    const QString &line = list.firstLine();
    if (!line.startsWith(listMark))
        return {};
    return tidy(line.mid(listMark.size()).split(separator, Qt::SkipEmptyParts));
}

QStringList recentFiles()
{
    const std::unique_ptr<QSettings> settings = programSettings();
    if (!settings->contains(settingsKey))
        return carriedOver();
    return tidy(settings->value(settingsKey).toStringList());
}

bool rememberRecentFile(const QString &path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    return changeRecentFiles([&](QStringList paths) {
        paths.removeAll(full);
        paths.prepend(full);
        return paths;
    });
}

bool forgetRecentFile(const QString &path)
{
    return changeRecentFiles([&](QStringList paths) {
        paths.removeAll(path);
        return paths;
    });
}

bool isEventLogPath(const QString &path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("mag"), Qt::CaseInsensitive) == 0;
}

UserMessage recentFileMissingMessage(const QString &path)
{
    return infoMessage(isEventLogPath(path) ? QStringLiteral("Файл журнала событий не найден !!!")
                                            : QStringLiteral("Файл конфигурации не найден !!!"),
                       QStringLiteral("Ошибка чтения..."));
}
