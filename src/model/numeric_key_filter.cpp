/*
 * Implements the numeric key filter. numericFieldRule maps each field to its limits, and
 * acceptNumericKey judges a key against the text as it would be with the key appended, using
 * decimalValue for the range check. applyKey builds the accepted text.
 */
#include "model/numeric_key_filter.h"

#include <optional>

namespace {

bool isHexLetter(QChar c)
{
    return (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

} // namespace

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::optional<qint64> decimalValue(const QString &digits)
{
    qint64 value = 0;
    int significant = 0;
    for (QChar c : digits) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        // Leading zeros are not counted, so "0007" has one significant digit. Beyond 15 digits the
        // result is nullopt, which keeps value * 10 far inside qint64.
        if (value == 0 && c == u'0')
            continue;
        if (++significant > 15)
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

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
    if (!isDecimalDigit(key))
        return false;
    if (rule.maxLength >= 0 && next.size() > rule.maxLength)
        return false;
    if (rule.maxValue < 0)
        return true;
    // Letters already in a hex field make it a code, not a value.
    const std::optional<qint64> value = decimalValue(next);
    // For example, LogZone with text "8" and key '1' gives 81, above 80, so the key is refused;
    // key '0' gives 80 and is taken.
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

QString padAccountWithOnes(const QString &text)
{
    // "12" becomes "1211" and an empty text becomes "1111"; four or more characters are kept as
    // they are.
    return text.size() >= 4 ? text : text.leftJustified(4, u'1');
}
