#include "atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThread>

namespace {

FileWriteResult failed(FileWriteResult::Failure failure, const QString &path, const QString &reason)
{
    const QString what = failure == FileWriteResult::Failure::NotCreated ? QStringLiteral("Не удалось создать файл")
                                                                         : QStringLiteral("Не удалось записать файл");
    return {failure, QStringLiteral("%1 \"%2\" (%3)").arg(what, QDir::toNativeSeparators(path), reason), reason};
}

// Every write is checked: a file-size limit or a full disk shows as a short
// count on one write and an error on the next.
bool writeAll(QFileDevice &file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

QString withSystemReason(const QString &message, const FileWriteResult &result)
{
    if (result.reason.isEmpty())
        return message;
    return message + QStringLiteral(" (") + result.reason + QLatin1Char(')');
}

namespace {

// One attempt; *replaceRefused tells that every byte was written but the
// complete copy could not take the file's place.
FileWriteResult writeOnce(const QString &path, const QByteArray &bytes, bool *replaceRefused)
{
    *replaceRefused = false;
    QSaveFile file(path);
    // Unbuffered, so a short write shows in write()'s count: buffered, the
    // save file takes every byte and commits a cut-off file even after its
    // flush failed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(FileWriteResult::Failure::NotCreated, path, file.errorString());
    if (!writeAll(file, bytes) || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting(); // the temporary copy goes, the old file stays
        return failed(FileWriteResult::Failure::NotWritten, path, reason);
    }
    if (!file.commit()) {
        *replaceRefused = true;
        return failed(FileWriteResult::Failure::NotWritten, path, file.errorString());
    }
    return {};
}

// Windows refuses to replace a file that someone is reading at that moment
// ("Access denied"): the window's own list writer reading Configurator.ini,
// a virus scanner, the search indexer. Such readers let go within
// milliseconds, so the write is tried again for about a second. Elsewhere
// a rename replaces the file whoever reads it.
#ifdef Q_OS_WIN
constexpr int replaceAttempts = 10;
#else
constexpr int replaceAttempts = 1;
#endif

} // namespace

FileWriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    for (int attempt = 1;; ++attempt) {
        bool replaceRefused = false;
        FileWriteResult result = writeOnce(path, bytes, &replaceRefused);
        if (!replaceRefused || attempt >= replaceAttempts)
            return result;
        QThread::msleep(20 * attempt);
    }
}

FileWriteResult createFileExclusively(const QString &path, const QByteArray &bytes, bool *existed)
{
    if (existed)
        *existed = false;
    if (QFileInfo::exists(path)) {
        if (existed)
            *existed = true;
        return {};
    }
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return failed(FileWriteResult::Failure::NotCreated, path, file.errorString());
    if (!writeAll(file, bytes) || !file.flush() || file.size() != bytes.size())
        return failed(FileWriteResult::Failure::NotWritten, path, file.errorString());
    // The temporary file's own rename never replaces an existing file and
    // never falls back to copying over it.
    if (file.rename(path)) {
        file.setAutoRemove(false);
        return {};
    }
    if (QFileInfo::exists(path)) { // created by someone else meanwhile: theirs stays
        if (existed)
            *existed = true;
        return {};
    }
    return failed(FileWriteResult::Failure::NotCreated, path, file.errorString());
}
