/*
 * Checks typed keys and whole field texts against the rules of the editors' numeric fields,
 * description fields and installer password fields. It also supplies the values that fields take
 * when they are left empty or zero. The whole-text checks feed the per-key filter one character at
 * a time, so pasted text and typed keys obey the same character rules.
 */
#include "editors/key_filters.h"

#include "model/cp1251.h"

UserMessage notRussianTextMessage()
{
    return infoMessage(QStringLiteral("Текст должен быть на русском языке."), QStringLiteral("Ошибка ввода..."));
}

TextKeyResult filterTextKey(const QString &text, QChar key)
{
    TextKeyResult result;
    // Backspace is taken before the length check, so a full field can still be shortened.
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
    // A seventeenth character is refused without a message; only a non-Russian key explains
    // itself.
    if (text.size() > DescriptionTextLength - 1)
        return result;
    result.accepted = true;
    // Bytes from 224 up are the lower-case half of the letter range, so they are stored
    // upper-cased.
    result.key = byte >= 224 ? key.toUpper() : key;
    return result;
}

TextCheck checkNumericText(NumericField field, const QString &text)
{
    const NumericFieldRule rule = numericFieldRule(field);
    TextCheck check;
    check.text = text;
    // A negative maxLength means the field has no length limit.
    if (rule.maxLength >= 0 && text.size() > rule.maxLength)
        return check;
    bool letters = false;
    for (QChar c : text) {
        if (isDecimalDigit(c))
            continue;
        const bool hexLetter = (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
        if (!hexLetter || !rule.hexLetters)
            return check;
        letters = true;
    }
    if (text.isEmpty()) {
        // An empty field with a value limit has no value yet, so it is intermediate. One without a
        // limit holds a code and may stay empty.
        check.state = rule.maxValue >= 0 ? TextState::Intermediate : TextState::Acceptable;
        return check;
    }
    // Letters in a hex field make it a code, not a value.
    if (rule.maxValue >= 0 && !letters) {
        const std::optional<qint64> value = decimalValue(text);
        if (!value || *value < rule.minValue || *value > rule.maxValue)
            return check;
    }
    check.state = TextState::Acceptable;
    if (field == NumericField::Timer)
        check.text = timerTextAfterTyping(text);
    return check;
}

TextCheck checkDescriptionText(const QString &text)
{
    TextCheck check;
    check.text.reserve(text.size());
    for (QChar c : text) {
        // Passing an empty text keeps filterTextKey's own length rule from firing. The length is
        // checked once below, after every character has passed.
        const TextKeyResult key = filterTextKey(QString(), c);
        if (!key.accepted || c == BackspaceKey) {
            check.message = notRussianTextMessage();
            check.text = text;
            return check;
        }
        check.text += key.key;
    }
    if (text.size() > DescriptionTextLength) {
        check.text = text;
        return check;
    }
    check.state = TextState::Acceptable;
    return check;
}

QString padDescriptionText(const QString &text)
{
    return text.size() >= DescriptionTextLength ? text : text.leftJustified(DescriptionTextLength, u' ');
}

QString timerTextAfterTyping(const QString &text)
{
    const std::optional<qint64> value = decimalValue(text);
    // Any all-zero text, such as "00", becomes "1". The empty text stays empty here and is filled
    // only on leaving.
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
    // Only the exact text "0" is replaced; "00" stays as it is.
    if (text.isEmpty() || text == u"0")
        return QStringLiteral("1");
    return text;
}

bool acceptInstallerPasswordKey(const QString &text, QChar key)
{
    if (key == BackspaceKey)
        return true;
    return isDecimalDigit(key) && text.size() < 6;
}
