#pragma once

// Typing rules of the ГН-12 settings kept in the configuration: "Адрес ГН-1:",
// the dial-up numbers and "Идентификатор Ademco:".

#include <QChar>
#include <QString>

namespace NetworkUnitEntry {

constexpr int CentralUnitAddressMaxLength = 2;
constexpr int PhoneMaxLength = 16;
constexpr int AccountLength = 4;

// "Адрес ГН-1:": a digit is taken only when the text with the digit appended
// is a number 1..99; backspace always; nothing else.
bool centralUnitAddressAcceptsKey(const QString &text, QChar key);

// Applied on every change of "Адрес ГН-1:": a text that sorts before "1"
// (empty, or beginning with "0") becomes "1".
QString normalizedCentralUnitAddress(const QString &text);

// Phone numbers and the account identifier: digits and backspace only.
bool digitFieldAcceptsKey(QChar key);

// On leaving "Идентификатор Ademco:" a shorter value is padded with "1" at its
// end to four characters.
QString paddedAccount(const QString &text);

} // namespace NetworkUnitEntry
