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

UserMessage configurationOpenFailedMessage(const InputFileCheck &input, const QString &notFoundText)
{
    return readError(input.status == InputFileStatus::NotFound ? notFoundText : input.error);
}

LoadResult loadConfigurationFile(const QString &path, ConfigurationImage &image)
{
    LoadResult result;
    QFile file;
    result.input = openInputFile(file, path);
    if (!result.input.ok()) {
        result.messages.append(configurationOpenFailedMessage(result.input));
        return result;
    }
    ConfigurationImage scratch = image;
    if (result.wrongSize()) {
        // A file of another size lands on top of the factory defaults; a
        // missing or damaged default.cnf gives way to the built-in copy, and
        // only a damaged one is reported.
        const DefaultImage defaults = readDefaultImage();
        if (defaults.state == DefaultImage::Damaged)
            result.messages.append(readError(QStringLiteral("Неудалось прочитать файл заводских установок!!!")));
        scratch = defaults.image;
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
