#include "app/object_list.h"

#include "common/atomic_file.h"
#include "common/input_file.h"
#include "model/configuration_image.h"
#include "model/cp1251.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

const QByteArray utf8Mark("\xEF\xBB\xBF");

// Bytes as UTF-8 when they are valid UTF-8. A mark inside the text is text.
std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// One part of the list (its first line, or the paths after it), without the
// file's leading mark. The configurator writes the list in code page 1251.
// Off Windows a path may hold characters outside it, or the file may have
// been edited as UTF-8: bytes that are valid UTF-8 are read as UTF-8. Each
// part is judged alone, so a first line in one encoding does not decide how
// the paths are read.
QString decodePart(const QByteArray &bytes)
{
    if (std::optional<QString> text = strictUtf8(bytes))
        return *text;
    return fromCp1251(bytes);
}

// A first line with a UTF-8 mark, or with letters beyond ASCII in valid
// UTF-8: the file is a UTF-8 one and its paths stay UTF-8.
bool isUtf8Head(const QByteArray &head)
{
    if (head.startsWith(utf8Mark))
        return true;
    if (std::all_of(head.begin(), head.end(), [](char c) { return uchar(c) < 0x80; }))
        return false;
    return strictUtf8(head).has_value();
}

// The paths in code page 1251 when that reads back as the same text (and
// the file is not a UTF-8 one), in UTF-8 otherwise.
QByteArray encodePaths(const QString &text, bool utf8File)
{
    if (!utf8File && isCp1251Encodable(text)) {
        const QByteArray cp1251 = toCp1251(text);
        if (decodePart(cp1251) == text)
            return cp1251;
    }
    return text.toUtf8();
}

constexpr int ScanBytes = 4096;

} // namespace

bool ObjectList::load(const QString &path, QString *error)
{
    *this = ObjectList();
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
    const qsizetype lineEnd = bytes.indexOf('\n');
    list.firstLineBytes_ = lineEnd < 0 ? bytes : bytes.left(lineEnd + 1);
    QByteArray first = list.firstLineBytes_;
    if (first.startsWith(utf8Mark))
        first.remove(0, utf8Mark.size());
    if (first.endsWith('\n')) {
        first.chop(1);
        if (first.endsWith('\r'))
            first.chop(1);
    }
    list.firstLine_ = decodePart(first);

    QString rest = decodePart(lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1));
    rest.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString &line : rest.split(u'\n'))
        if (!line.isEmpty())
            list.paths_.append(line);
    return list;
}

QByteArray ObjectList::toBytes() const
{
    // The first line goes back as it came; a line break is always there
    // before the paths, so that no object path ever lands on the first line.
    QByteArray bytes = firstLineBytes_;
    if (!paths_.isEmpty() && !bytes.endsWith('\n'))
        bytes += "\r\n";
    QString text;
    for (const QString &p : paths_)
        text += p + QStringLiteral("\r\n");
    return bytes + encodePaths(text, isUtf8Head(firstLineBytes_));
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

QStringList objectChoiceLabels(const QList<KnownObject> &objects)
{
    const auto count = [&objects](auto same) { return std::count_if(objects.begin(), objects.end(), same); };
    QStringList labels;
    for (const KnownObject &o : objects) {
        if (count([&o](const KnownObject &other) { return other.name == o.name; }) < 2) {
            labels.append(o.name);
            continue;
        }
        const QFileInfo file(o.path);
        const bool sharedFileName
            = count([&o, &file](const KnownObject &other) {
                  return other.name == o.name && QFileInfo(other.path).fileName() == file.fileName();
              })
              > 1;
        const QString where = sharedFileName ? QDir::toNativeSeparators(file.absoluteFilePath()) : file.fileName();
        const QDateTime written = file.lastModified();
        labels.append(o.name + u'\n' + where
                      + (written.isValid() ? QStringLiteral(", ") + written.toString(QStringLiteral("dd.MM.yyyy hh:mm"))
                                           : QString()));
    }
    return labels;
}
