/*
 * Typing and normalisation rules for the ГН-12 fields, delegated to shared numeric filtering and
 * account padding helpers.
 */
#include "ipunit/network_unit_entry_rules.h"

#include "model/numeric_key_filter.h"

namespace NetworkUnitEntry {

bool centralUnitAddressAcceptsKey(const QString &text, QChar key)
{
    return acceptNumericKey(NumericField::NetworkUnitAddress, text, key);
}

QString normalizedCentralUnitAddress(const QString &text)
{
    // A plain string comparison: "", "0" and "05" sort before "1" and become "1"; "9" and "12" are
    // kept.
    return text < QLatin1String("1") ? QStringLiteral("1") : text;
}

bool digitFieldAcceptsKey(QChar key)
{
    return key == BackspaceKey || isDecimalDigit(key);
}

QString paddedAccount(const QString &text)
{
    return padAccountWithOnes(text);
}

} // namespace NetworkUnitEntry
