/*
 * Opens a file for reading and sorts failures into not found, not a regular file and unreadable,
 * each with a Russian message that names the path in native separators. The Unix branch checks the
 * encoded path with stat, open and fstat and hands the descriptor to QFile; elsewhere QFileInfo
 * and QFile decide. On success the size is the one read when the file was opened.
 */
#include "input_file.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

InputFileCheck notFound(const QString &path)
{
    return {InputFileStatus::NotFound, -1, QStringLiteral("Файл \"%1\" не найден").arg(shown(path))};
}

InputFileCheck notRegular(const QString &path)
{
    return {InputFileStatus::NotRegular, -1, QStringLiteral("\"%1\" не является обычным файлом").arg(shown(path))};
}

InputFileCheck unreadable(const QString &path, const QString &reason)
{
    return {InputFileStatus::Unreadable, -1,
            QStringLiteral("Файл \"%1\" не удалось открыть для чтения (%2)").arg(shown(path), reason)};
}

} // namespace

#ifdef Q_OS_UNIX

// The type is looked at before anything is opened (opening a FIFO waits for
// a writer, opening a serial device may raise its lines); the open itself is
// non-blocking and checked again, in case the file was swapped meanwhile.
InputFileCheck openInputFile(QFile &file, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {
    };
    // An empty path counts as not found and stat is not called. ENOENT or ENOTDIR also mean not
    // found; any other stat error is reported as unreadable with the system's text.
    if (path.isEmpty() || ::stat(native.constData(), &st) != 0) {
        if (path.isEmpty() || errno == ENOENT || errno == ENOTDIR)
            return notFound(path);
        return unreadable(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!S_ISREG(st.st_mode))
        return notRegular(path);
    // O_NONBLOCK keeps this open from waiting if the path has become a FIFO since the stat.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return notFound(path);
        return unreadable(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    // The opened descriptor is checked again, so a swap to a non-regular file is refused; st now
    // holds the opened file's size.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular(path);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle the QFile closes fd later; when the open fails, fd is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable(path, file.errorString());
    }
    return {InputFileStatus::Ok, qint64(st.st_size), QString()};
}

#else

InputFileCheck openInputFile(QFile &file, const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return notFound(path);
    if (!info.isFile())
        return notRegular(path);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(path, file.errorString());
    return {InputFileStatus::Ok, file.size(), QString()};
}

#endif

QString fileSizeWarning(const QString &path, qint64 size, qint64 expected)
{
    return QStringLiteral("Размер файла \"%1\": %2 байт вместо %3.").arg(shown(path)).arg(size).arg(expected);
}
