#include "app/object_list.h"

#include "common/atomic_file.h"
#include "common/input_file.h"
#include "model/configuration_image.h"
#include "model/cp1251.h"

#include <QFile>
#include <QStringDecoder>

#include <optional>

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// The configurator writes the list in code page 1251. Off Windows a path
// may hold characters outside it, or the file may have been edited as
// UTF-8: a UTF-8 mark, or bytes that are valid UTF-8, are read as UTF-8.
QString decodeList(const QByteArray &bytes)
{
    if (bytes.startsWith(utf8Mark))
        return strictUtf8(bytes.mid(utf8Mark.size())).value_or(fromCp1251(bytes.mid(utf8Mark.size())));
    return strictUtf8(bytes).value_or(fromCp1251(bytes));
}

// Code page 1251 when that reads back as the same text, UTF-8 with its mark otherwise.
QByteArray encodeList(const QString &text)
{
    if (isCp1251Encodable(text)) {
        const QByteArray cp1251 = toCp1251(text);
        if (decodeList(cp1251) == text)
            return cp1251;
    }
    return utf8Mark + text.toUtf8();
}

constexpr int ScanBytes = 4096;

} // namespace

bool ObjectList::load(const QString &path, QString *error)
{
    firstLine_.clear();
    paths_.clear();
    QFile file;
    const InputFileCheck input = openInputFile(file, path);
    if (!input.ok()) {
        if (error)
            *error = input.error;
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    *this = fromBytes(bytes);
    return true;
}

bool ObjectList::save(const QString &path, QString *error) const
{
    const FileWriteResult written = writeFileAtomically(path, toBytes());
    if (!written.ok() && error)
        *error = written.error;
    return written.ok();
}

ObjectList ObjectList::fromBytes(const QByteArray &bytes)
{
    ObjectList list;
    QString text = decodeList(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast(); // the final line break
    list.firstLine_ = lines.takeFirst();
    for (const QString &line : lines)
        if (!line.isEmpty())
            list.paths_.append(line);
    return list;
}

QByteArray ObjectList::toBytes() const
{
    // The first line is always written, even when empty, so that no object
    // path ever lands on it.
    QString text = firstLine_ + QStringLiteral("\r\n");
    for (const QString &p : paths_)
        text += p + QStringLiteral("\r\n");
    return encodeList(text);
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
        // A listed FIFO or device is never opened, so the pass can't hang on it.
        QFile file;
        if (!openInputFile(file, path).ok())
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
