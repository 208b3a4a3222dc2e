/*
 * Converts decimal text to and from the image's packed digit fields. writeDigitString checks the
 * text with isDecimalDigits, fills the whole field with 0xFF and packs two digits per byte.
 * readDigitString unpacks the digits and skips bytes whose high nibble is above 9, which is how it
 * treats padding.
 */
#include "image_fields.h"

bool isDecimalDigits(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool writeDigitString(ConfigurationImage &image, int offset, int length, const QString &digits)
{
    if (!isDecimalDigits(digits) || digits.size() > 2 * length)
        return false;
    for (int i = 0; i < length; ++i)
        image[offset + i] = 0xFF;
    for (int i = 0; i < digits.size(); i += 2) {
        const int high = digits.at(i).unicode() - '0';
        // An odd count pads the last byte's low nibble with 0xF. For example, "123" in 2 bytes
        // gives 0x12 then 0x3F. An empty text passes the check and leaves every byte 0xFF.
        const int low = i + 1 < digits.size() ? digits.at(i + 1).unicode() - '0' : 0xF;
        image[offset + i / 2] = quint8((high << 4) | low);
    }
    return true;
}

QString readDigitString(const ConfigurationImage &image, int offset, int length)
{
    QString digits;
    for (int i = 0; i < length; ++i) {
        const int high = image[offset + i] >> 4;
        const int low = image[offset + i] & 0xF;
        if (high > 9)
            continue;
        digits += QChar(u'0' + high);
        if (low <= 9)
            digits += QChar(u'0' + low);
    }
    return digits;
}
