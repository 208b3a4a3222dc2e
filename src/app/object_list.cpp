#include "app/object_list.h"

#include "model/configuration_image.h"
#include "model/cp1251.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// The list was written in code page 1251; paths outside it (possible off
// Windows) are kept in UTF-8, which is read back first.
QString decodeList(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromCp1251(bytes);
}

QByteArray encodeList(const QString &text)
{
    return isCp1251Encodable(text) ? toCp1251(text) : text.toUtf8();
}

constexpr int ScanBytes = 4096;

} // namespace

bool ObjectList::load(const QString &path, QString *error)
{
    firstLine_.clear();
    paths_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QString text = decodeList(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast(); // the final line break
    firstLine_ = lines.takeFirst();
    for (const QString &line : lines)
        if (!line.isEmpty())
            paths_.append(line);
    return true;
}

bool ObjectList::save(const QString &path, QString *error) const
{
    // The first line is always written, even when empty, so that no object
    // path ever lands on it.
    QString text = firstLine_ + QStringLiteral("\r\n");
    for (const QString &p : paths_)
        text += p + QStringLiteral("\r\n");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeList(text)) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

UserMessage objectListUnreadableMessage()
{
    return infoMessage(QStringLiteral("Файл списка объектов Configurator.ini не найден !!!"),
                       QStringLiteral("Ошибка чтения..."));
}

ObjectScan scanObjectList(ObjectList &list)
{
    ObjectScan scan;
    QStringList kept;
    for (const QString &path : list.paths()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        kept.append(path);
        const QByteArray head = file.read(ScanBytes);
        if (head.size() != ScanBytes) {
            scan.messages.append(
                infoMessage(QStringLiteral("Неудалось прочитать файл !!!"), QStringLiteral("Ошибка чтения...")));
            continue;
        }
        QByteArray padded = head;
        padded.append(QByteArray(ConfigurationImage::Size - ScanBytes, '\0'));
        const ConfigurationImage image = ConfigurationImage::fromByteArray(padded);
        if (image.isDescribed())
            scan.offered.append({image.objectName(), path});
    }
    list.setPaths(kept);
    return scan;
}
