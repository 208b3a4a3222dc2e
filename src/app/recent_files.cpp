#include "app/recent_files.h"

#include "app/data_folder.h"
#include "app/program_settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QThreadPool>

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

// Where the list lives, taken when a change is asked for: a write that runs
// later still goes to the data folder of that moment.
struct ListFiles {
    QString settings;
    QString objectList;

    static ListFiles now() { return {programSettingsPath(), objectListPath()}; }
};

// The files carried over from the object list's first line, when the
// settings have never held the list.
QStringList carriedOver(const ListFiles &files)
{
    ObjectList list;
    if (!list.load(files.objectList))
        return {};
    return recentFilesOf(list);
}

QStringList readList(const ListFiles &files)
{
    const QSettings settings(files.settings, QSettings::IniFormat);
    if (!settings.contains(settingsKey))
        return carriedOver(files);
    return tidy(settings.value(settingsKey).toStringList());
}

bool changeList(const ListFiles &files, const std::function<QStringList(QStringList)> &change)
{
    QSettings settings(files.settings, QSettings::IniFormat);
    settings.setValue(settingsKey, tidy(change(readList(files))));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// One thread writes the list, one change after another in the order they
// were asked for; at the program's end it finishes what is queued.
QThreadPool &listWriter()
{
    static QThreadPool pool;
    static const bool oneThread = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(oneThread);
    return pool;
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
    finishRecentFileWrites();
    return readList(ListFiles::now());
}

QStringList withRecentFile(const QStringList &files, const QString &path)
{
    QStringList paths = files;
    paths.removeAll(path);
    paths.prepend(path);
    return tidy(paths);
}

bool rememberRecentFile(const QString &path)
{
    finishRecentFileWrites();
    const QString full = QFileInfo(path).absoluteFilePath();
    return changeList(ListFiles::now(), [&](const QStringList &paths) { return withRecentFile(paths, full); });
}

QString rememberRecentFileLater(const QString &path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    listWriter().start([files = ListFiles::now(), full] {
        changeList(files, [&](const QStringList &paths) { return withRecentFile(paths, full); });
    });
    return full;
}

void finishRecentFileWrites()
{
    listWriter().waitForDone();
}

bool forgetRecentFile(const QString &path)
{
    finishRecentFileWrites();
    return changeList(ListFiles::now(), [&](QStringList paths) {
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
