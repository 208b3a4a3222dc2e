#include "editors/key_filters.h"

#include "model/cp1251.h"

namespace {

bool isHexLetter(QChar c)
{
    return (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The decimal value of a digit string; nullopt when it is too long to matter
// (any limit of the numeric fields is far below it).
std::optional<qint64> decimalValue(const QString &digits)
{
    qint64 value = 0;
    int significant = 0;
    for (QChar c : digits) {
        if (!isDigit(c))
            return std::nullopt;
        if (value == 0 && c == u'0')
            continue;
        if (++significant > 15)
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

NumericFieldRule numericFieldRule(NumericField field)
{
    switch (field) {
    case NumericField::UserPassword:
        return {0, -1, 4, false};
    case NumericField::UserAccessCode:
        return {0, -1, 14, true};
    case NumericField::Timer:
    case NumericField::SirenDelay:
    case NumericField::KeypadSoundTime:
        return {0, 255, -1, false};
    case NumericField::SirenRunTime:
    case NumericField::DiallerAttempts:
        return {0, 15, -1, false};
    case NumericField::RelayUserNumber:
        return {0, 99, -1, false};
    case NumericField::DiallerSeries:
        return {0, 3, -1, false};
    case NumericField::DiallerAccount:
        return {0, 9999, 4, false};
    case NumericField::LogPartition:
        return {0, 32, -1, false};
    case NumericField::LogZone:
        return {0, 80, -1, false};
    case NumericField::NetworkUnitAddress:
        return {1, 99, -1, false};
    case NumericField::RadioNetworkNumber:
        return {0, 255, 3, false};
    case NumericField::PhoneNumber:
        return {0, -1, 16, false};
    }
    return {};
}

bool acceptNumericKey(const NumericFieldRule &rule, const QString &text, QChar key)
{
    if (key == BackspaceKey)
        return true;
    const QString next = text + key;
    if (isHexLetter(key))
        return rule.hexLetters && text.size() < rule.maxLength;
    if (!isDigit(key))
        return false;
    if (rule.maxLength >= 0 && next.size() > rule.maxLength)
        return false;
    if (rule.maxValue < 0)
        return true;
    // Letters already in a hex field make it a code, not a value.
    const std::optional<qint64> value = decimalValue(next);
    return value && *value >= rule.minValue && *value <= rule.maxValue;
}

bool acceptNumericKey(NumericField field, const QString &text, QChar key)
{
    return acceptNumericKey(numericFieldRule(field), text, key);
}

QString applyKey(const QString &text, QChar key)
{
    if (key == BackspaceKey)
        return text.left(text.size() - 1);
    return text + key;
}

UserMessage notRussianTextMessage()
{
    return infoMessage(QStringLiteral("Текст должен быть на русском языке."), QStringLiteral("Ошибка ввода..."));
}

TextKeyResult filterTextKey(const QString &text, QChar key)
{
    TextKeyResult result;
    if (key == BackspaceKey) {
        result.accepted = true;
        result.key = key;
        return result;
    }
    const int byte = cp1251Byte(key);
    const bool russianLetter = byte >= 192; // "А".."я"
    const bool plain = byte >= 32 && byte <= 64;
    if (!russianLetter && !plain) {
        result.message = notRussianTextMessage();
        return result;
    }
    if (text.size() > DescriptionTextLength - 1)
        return result;
    result.accepted = true;
    result.key = byte >= 224 ? key.toUpper() : key;
    return result;
}

QString padDescriptionText(const QString &text)
{
    return text.size() >= DescriptionTextLength ? text : text.leftJustified(DescriptionTextLength, u' ');
}

QString timerTextAfterTyping(const QString &text)
{
    const std::optional<qint64> value = decimalValue(text);
    if (!text.isEmpty() && value && *value == 0)
        return QStringLiteral("1");
    return text;
}

QString timerTextOnLeave(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("1") : text;
}

QString oneWhenEmptyOrZero(const QString &text)
{
    if (text.isEmpty() || text == u"0")
        return QStringLiteral("1");
    return text;
}

QString padDiallerAccount(const QString &text)
{
    return text.size() >= 4 ? text : text.leftJustified(4, u'1');
}

bool acceptInstallerPasswordKey(const QString &text, QChar key)
{
    if (key == BackspaceKey)
        return true;
    return isDigit(key) && text.size() < 6;
}
