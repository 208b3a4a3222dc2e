#include "ipunit/network_unit_entry_rules.h"

namespace NetworkUnitEntry {

namespace {

constexpr QChar Backspace(0x08);

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool centralUnitAddressAcceptsKey(const QString &text, QChar key)
{
    if (key == Backspace)
        return true;
    if (!isAsciiDigit(key))
        return false;
    const QString candidate = text + key;
    bool ok = false;
    const int value = candidate.toInt(&ok);
    return ok && value >= 1 && value <= 99;
}

QString normalizedCentralUnitAddress(const QString &text)
{
    return text < QLatin1String("1") ? QStringLiteral("1") : text;
}

bool digitFieldAcceptsKey(QChar key)
{
    return key == Backspace || isAsciiDigit(key);
}

QString paddedAccount(const QString &text)
{
    return text.size() < AccountLength ? text.leftJustified(AccountLength, QLatin1Char('1')) : text;
}

} // namespace NetworkUnitEntry
