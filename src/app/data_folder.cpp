#include "data_folder.h"

#include "default_image_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool writeNewFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size() && file.flush())
        return true;
    if (error)
        *error = QStringLiteral("Не удалось создать файл \"%1\": %2").arg(QDir::toNativeSeparators(path),
                                                                         file.errorString());
    file.remove();
    return false;
}

} // namespace

QString dataFolder()
{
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
    for (const QString &folder : {dataFolder(), configurationFolder(), eventLogFolder()}) {
        if (QFileInfo(folder).isDir())
            continue;
        if (!QDir().mkpath(folder)) {
            if (error)
                *error = QStringLiteral("Не удалось создать папку \"%1\"").arg(QDir::toNativeSeparators(folder));
            return false;
        }
    }
    // The object list's first line is never an object path; it only names the file.
    if (!QFileInfo::exists(objectListPath())
        && !writeNewFile(objectListPath(), QByteArrayLiteral("[Velnar-A objects]\n"), error))
        return false;
    if (!QFileInfo::exists(defaultImagePath()) && !writeNewFile(defaultImagePath(), embeddedDefaultImage(), error))
        return false;
    return true;
}
