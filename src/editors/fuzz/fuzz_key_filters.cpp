// Any sequence of keys typed into a numeric field, a text description or an
// installer password field leaves text the field's rules allow, and the
// whole-text checks the window's validators use take exactly the keys the
// per-key filters take when the key is appended at the end.

#include "editors/key_filters.h"

#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const auto field = NumericField(data[0] % (int(NumericField::PhoneNumber) + 1));
    const NumericFieldRule rule = numericFieldRule(field);
    QString numeric;
    QString text;
    QString password;
    for (size_t i = 1; i + 1 < size; i += 2) {
        const QChar key(char16_t(data[i] | (data[i + 1] << 8)));
        const QChar typed = (data[i + 1] & 0x80) ? key : QChar(char16_t(data[i])); // mostly ASCII and Cyrillic
        const bool numericTaken = acceptNumericKey(rule, numeric, typed);
        if (typed != BackspaceKey) {
            const TextCheck whole = checkNumericText(field, numeric + typed);
            require((whole.state != TextState::Invalid) == numericTaken);
        }
        if (numericTaken)
            numeric = applyKey(numeric, typed);
        const TextKeyResult r = filterTextKey(text, typed);
        require(!(r.accepted && r.message));
        if (typed != BackspaceKey) {
            const TextCheck whole = checkDescriptionText(text + typed);
            require((whole.state == TextState::Acceptable) == r.accepted);
            require(whole.message.has_value() == r.message.has_value());
            if (r.accepted)
                require(whole.text == text + r.key);
        }
        if (r.accepted)
            text = applyKey(text, r.key);
        if (acceptInstallerPasswordKey(password, typed))
            password = applyKey(password, typed);
    }
    if (rule.maxLength >= 0)
        require(numeric.size() <= rule.maxLength);
    bool ok = true;
    const qlonglong value = numeric.toLongLong(&ok);
    if (rule.maxValue >= 0 && !numeric.isEmpty())
        require(ok && value >= rule.minValue && value <= rule.maxValue);
    require(text.size() <= DescriptionTextLength);
    for (QChar c : text)
        require(c == c.toUpper() || c.unicode() < 0x80);
    require(password.size() <= 6);
    for (QChar c : password)
        require(c.isDigit());
    return 0;
}
