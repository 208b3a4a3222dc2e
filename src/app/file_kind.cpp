/*
 * Decides how a file is opened: the extension first, ignoring case, then the file's size.
 */
#include "app/file_kind.h"

#include "eventlog/event_log_buffer.h"

#include <QFileInfo>

FileKind fileKindOf(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    if (suffix.compare(QStringLiteral("mag"), Qt::CaseInsensitive) == 0)
        return FileKind::EventLog;
    if (suffix.compare(QStringLiteral("cnf"), Qt::CaseInsensitive) == 0)
        return FileKind::Configuration;
    // A missing path, a folder or a file of any other size counts as a configuration; "log.bak" of
    // 16384 bytes opens as an event log.
    return info.isFile() && info.size() == EventLogBuffer::Size ? FileKind::EventLog : FileKind::Configuration;
}
