/*
 * Resolves the data folder and the paths below it, creates whatever of them is missing, and reads
 * the factory default image. Every path is built from dataFolder, so setting VELNAR_HOME moves all
 * of them together. ensureDataFolder makes the three folders before the two files inside them.
 * readDefaultImage falls back to the embedded bytes whenever default.cnf can't be used, and says
 * why in problem.
 */
#include "data_folder.h"

#include "default_image_data.h"

#include "common/atomic_file.h"
#include "common/input_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

QString dataFolder()
{
    // An unset and an empty variable both fall through to the platform default; a set one is
    // cleaned, so "/tmp/x/" becomes "/tmp/x".
    const QString home = qEnvironmentVariable("VELNAR_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
#ifdef Q_OS_WIN
    return QStringLiteral("C:/Конфигуратор Велнар-А");
#else
    return QDir::homePath() + QStringLiteral("/Конфигуратор Велнар-А");
#endif
}

QString configurationFolder()
{
    return dataFolder() + QStringLiteral("/Конфигурация");
}

QString eventLogFolder()
{
    return dataFolder() + QStringLiteral("/Журнал событий");
}

QString objectListPath()
{
    return dataFolder() + QStringLiteral("/Configurator.ini");
}

QString defaultImagePath()
{
    return configurationFolder() + QStringLiteral("/default.cnf");
}

QByteArray embeddedDefaultImage()
{
    return QByteArray(reinterpret_cast<const char *>(defaultImageData), DefaultImageDataSize);
}

bool ensureDataFolder(QString *error)
{
    // Parents come before children; an existing folder is skipped, and the first one that can't be
    // made ends the call before any file is attempted.
    for (const QString &folder : {dataFolder(), configurationFolder(), eventLogFolder()}) {
        if (QFileInfo(folder).isDir())
            continue;
        if (!QDir().mkpath(folder)) {
            if (error)
                *error = QStringLiteral("Не удалось создать папку \"%1\"").arg(QDir::toNativeSeparators(folder));
            return false;
        }
    }
    // The object list's first line is never an object path; it only names
    // the file. Both files are created whole and never over a file another
    // program created meanwhile.
    for (const auto &[path, bytes] : {std::pair{objectListPath(), QByteArrayLiteral("[Velnar-A objects]\n")},
                                      std::pair{defaultImagePath(), embeddedDefaultImage()}}) {
        // The object list is tried first; a failure on either file returns that file's own message
        // and leaves default.cnf uncreated if the list failed.
        const FileWriteResult created = createFileExclusively(path, bytes);
        if (!created.ok()) {
            if (error)
                *error = created.error;
            return false;
        }
    }
    return true;
}

DefaultImage readDefaultImage()
{
    DefaultImage result;
    // Filled with the built-in image first, so each early return below still carries a usable
    // image alongside its state.
    result.image = ConfigurationImage::fromByteArray(embeddedDefaultImage());
    QFile file;
    const InputFileCheck input = openInputFile(file, defaultImagePath());
    if (!input.ok()) {
        result.state = input.status == InputFileStatus::NotFound ? DefaultImage::Missing : DefaultImage::Damaged;
        result.problem = input.error;
        return result;
    }
    // Asking for one byte past Size tells a longer file from an exact one: a 9000-byte file yields
    // 8193 bytes and fails the check, as does a short file or a read cut off by an error.
    const QByteArray bytes = file.read(ConfigurationImage::Size + 1);
    if (bytes.size() != ConfigurationImage::Size) {
        result.state = DefaultImage::Damaged;
        // A read error is reported as such; otherwise the size was wrong, reported with the size
        // found when the file was opened.
        result.problem = file.error() != QFileDevice::NoError
                             ? QStringLiteral("Файл \"%1\" не удалось прочитать (%2)")
                                   .arg(QDir::toNativeSeparators(defaultImagePath()), file.errorString())
                             : fileSizeWarning(defaultImagePath(), input.size, ConfigurationImage::Size);
        return result;
    }
    result.image = ConfigurationImage::fromByteArray(bytes);
    result.state = DefaultImage::Read;
    return result;
}
