#include "app/recent_files.h"

#include "app/data_folder.h"

#include <QFileInfo>

#include <functional>

namespace {

// The first line as the configurator writes it: the list's mark, then each
// file after a "|", a character no Windows path may hold.
const QString listMark = QStringLiteral("[Velnar-A objects]");
const QChar separator = u'|';

bool changeRecentFiles(const std::function<QStringList(QStringList)> &change)
{
    ensureDataFolder();
    ObjectList list;
    if (!list.load(objectListPath()))
        return false;
    setRecentFiles(list, change(recentFilesOf(list)));
    return list.save(objectListPath());
}

} // namespace

QStringList recentFilesOf(const ObjectList &list)
{
    const QString &line = list.firstLine();
    if (!line.startsWith(listMark))
        return {};
    QStringList paths = line.mid(listMark.size()).split(separator, Qt::SkipEmptyParts);
    paths.removeDuplicates();
    return paths.mid(0, RecentFileCount);
}

void setRecentFiles(ObjectList &list, const QStringList &paths)
{
    QString line = listMark;
    int kept = 0;
    for (const QString &path : paths) {
        if (kept == RecentFileCount)
            break;
        if (path.isEmpty() || path.contains(separator) || path.contains(u'\n') || path.contains(u'\r'))
            continue;
        line += separator + path;
        ++kept;
    }
    list.setFirstLine(line);
}

QStringList recentFiles()
{
    ObjectList list;
    if (!list.load(objectListPath()))
        return {};
    return recentFilesOf(list);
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
