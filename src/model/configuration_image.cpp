/*
 * Wraps a fixed 8192-byte array and gives it two things: whole-image conversion to and from
 * QByteArray, and typed access to two areas, the seven cp1251 description lines and the three-byte
 * installer password. The readers never fail. A password byte above 99 gives an empty string, and
 * a first line without "=" gives a fixed name. Each writer touches only its own area, so all other
 * bytes pass through unchanged.
 */
#include "configuration_image.h"

#include "cp1251.h"

#include <QStringList>

#include <cstring>

QByteArray ConfigurationImage::toByteArray() const
{
    // Copies all Size bytes with an explicit length, so embedded zero bytes are kept.
    return QByteArray(reinterpret_cast<const char *>(bytes_.data()), Size);
}

ConfigurationImage ConfigurationImage::fromByteArray(const QByteArray &bytes, bool *ok)
{
    ConfigurationImage image;
    // The length must match exactly; any shorter or longer input leaves the default all-zero image
    // rather than a partial copy.
    const bool fits = bytes.size() == Size;
    if (fits)
        std::memcpy(image.bytes_.data(), bytes.constData(), Size);
    if (ok)
        *ok = fits;
    return image;
}

QString ConfigurationImage::descriptionLine(int i) const
{
    if (i < 0 || i >= DescriptionLineCount)
        return {};
    const char *line = reinterpret_cast<const char *>(bytes_.data()) + DescriptionOffset + i * DescriptionLineLength;
    // A line that fills all 64 bytes has no terminating zero, so the length is capped at the line
    // length.
    const int length = int(qstrnlen(line, DescriptionLineLength));
    return fromCp1251(QByteArray(line, length));
}

QString ConfigurationImage::objectName() const
{
    const quint8 *line = bytes_.data() + DescriptionOffset;
    // Only the first line is scanned; the name runs from after its first '=' to the first zero
    // byte or byte 64, e.g. "Key=Shop" followed by zeros gives "Shop".
    for (int i = 0; i < DescriptionLineLength; ++i) {
        if (line[i] != '=')
            continue;
        int end = i + 1;
        while (end < DescriptionLineLength && line[end] != 0)
            ++end;
        return fromCp1251(QByteArray(reinterpret_cast<const char *>(line + i + 1), end - i - 1));
    }
    return QStringLiteral("Без имени");
}

const QStringList &ConfigurationImage::descriptionKeys()
{
    static const QStringList keys{QStringLiteral("Наименование объекта"),
                                  QStringLiteral("Описание объекта"),
                                  QStringLiteral("Адрес объекта"),
                                  QStringLiteral("ФИО Хозоргана"),
                                  QStringLiteral("Телефон Хозоргана"),
                                  QStringLiteral("Примечание"),
                                  QStringLiteral("Доп. информация об объекте")};
    return keys;
}

void ConfigurationImage::writeDescription(const QStringList &values)
{
    // Clearing first leaves zero padding after each shorter line, which is the end marker the
    // readers stop at.
    std::memset(bytes_.data() + DescriptionOffset, 0, DescriptionLineCount * DescriptionLineLength);
    for (int i = 0; i < DescriptionLineCount; ++i) {
        // A missing value still writes the bare key and '='.
        const QString value = i < values.size() ? values.at(i) : QString();
        // The cut is counted in encoded bytes; cp1251 is single-byte, so one character takes one
        // byte.
        const QByteArray line
            = toCp1251(descriptionKeys().at(i) + QLatin1Char('=') + value).left(DescriptionLineLength);
        std::memcpy(bytes_.data() + DescriptionOffset + i * DescriptionLineLength, line.constData(),
                    size_t(line.size()));
    }
}

QString ConfigurationImage::installerPassword() const
{
    QString text;
    for (int i = 0; i < 3; ++i) {
        // E.g. bytes 12, 34, 5 give "123405"; any byte above 99 makes the whole password empty.
        const int pair = bytes_[size_t(InstallerPasswordOffset + i)];
        if (pair > 99)
            return {};
        text += QStringLiteral("%1").arg(pair, 2, 10, QLatin1Char('0'));
    }
    return text;
}

bool ConfigurationImage::setInstallerPassword(const QString &sixDigits)
{
    if (sixDigits.size() != 6)
        return false;
    for (QChar c : sixDigits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    // Digits are taken in pairs, so "123405" stores 12, 34 and 5; validation above runs first, so
    // a rejected string writes nothing.
    for (int i = 0; i < 3; ++i)
        bytes_[size_t(InstallerPasswordOffset + i)] = quint8(sixDigits.mid(2 * i, 2).toInt());
    return true;
}
