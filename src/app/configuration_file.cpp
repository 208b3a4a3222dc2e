#include "configuration_file.h"

#include "data_folder.h"

#include <QFile>

#include <cstring>

namespace {

UserMessage readError(const QString &text)
{
    return infoMessage(text, QStringLiteral("Ошибка чтения..."));
}

// Reads up to max bytes; an empty result with ok false means the read failed.
QByteArray readUpTo(QFile &file, qint64 max, bool *ok)
{
    QByteArray bytes(int(max), Qt::Uninitialized);
    qint64 total = 0;
    while (total < max) {
        const qint64 n = file.read(bytes.data() + total, max - total);
        if (n < 0) {
            *ok = false;
            return {};
        }
        if (n == 0)
            break;
        total += n;
    }
    *ok = true;
    bytes.truncate(int(total));
    return bytes;
}

} // namespace

LoadResult loadConfigurationFile(const QString &path, ConfigurationImage &image)
{
    LoadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.messages.append(readError(QStringLiteral("Файл конфигурации не найден !!!")));
        return result;
    }
    ConfigurationImage scratch = image;
    if (file.size() != ConfigurationImage::Size) {
        // A file of another size lands on top of the factory defaults; with
        // no default.cnf at hand the built-in copy serves.
        QFile defaults(defaultImagePath());
        if (defaults.open(QIODevice::ReadOnly)) {
            bool ok = false;
            const QByteArray bytes = readUpTo(defaults, ConfigurationImage::Size, &ok);
            if (ok && bytes.size() == ConfigurationImage::Size)
                scratch = ConfigurationImage::fromByteArray(bytes);
            else
                result.messages.append(
                    readError(QStringLiteral("Неудалось прочитать файл заводских установок!!!")));
        } else {
            scratch = ConfigurationImage::fromByteArray(embeddedDefaultImage());
        }
    }
    bool ok = false;
    const QByteArray bytes = readUpTo(file, ConfigurationImage::Size, &ok);
    if (!ok) {
        result.messages.append(readError(QStringLiteral("Неудалось прочитать файл !!!")));
        return result; // the image stays as it was
    }
    std::memcpy(scratch.data(), bytes.constData(), size_t(bytes.size()));
    image = scratch;
    result.ok = true;
    return result;
}
