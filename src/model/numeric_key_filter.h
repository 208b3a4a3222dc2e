#pragma once

// The one numeric key filter of every numeric field (editors, the event-log
// selection edits, the ГН-12 settings): given the field's current text and the
// key typed, it says whether the key is taken. A refused key leaves the field
// as it was. Backspace is passed as QChar(u'\b').

#include <QString>

#include <optional>

inline constexpr QChar BackspaceKey = QChar(u'\b');

// The numeric fields and their limits (value checked with the typed digit
// appended to the current text).
enum class NumericField {
    UserPassword,       // user table password column: four digits, no letters
    UserAccessCode,     // user table access code column and "Карта:": 14 hex digits
    Timer,              // timers T1..T6: below 256
    SirenDelay,         // "Задержка перед включением, сек:": below 256
    SirenRunTime,       // "Время работы, мин:": at most 15
    KeypadSoundTime,    // "Время работы зв. инд.:": below 256
    RelayUserNumber,    // relay page user number: below 100
    DiallerAttempts,    // "Кол-во потыток дозвона на номер:": at most 15
    DiallerSeries,      // "Кол-во серий дозвона на номера:": at most 3
    DiallerAccount,     // "Идентификатор Ademco:": at most 9999, four digits
    LogPartition,       // event-log sort "По разделу:": at most 32
    LogZone,            // event-log sort "По зоне:": at most 80
    NetworkUnitAddress, // "Адрес ГН-1:": 1..99
    RadioNetworkNumber, // ГН-4.2 "Номер сети": below 256, at most 3 characters
    PhoneNumber,        // telephone numbers: up to 16 digits
};

struct NumericFieldRule {
    qint64 minValue = 0;
    qint64 maxValue = -1;    // -1: no value limit
    int maxLength = -1;      // -1: no length limit
    bool hexLetters = false; // A..F and a..f accepted
};

NumericFieldRule numericFieldRule(NumericField field);

// The shared numeric filter: backspace always, letters A..F only where the
// rule allows them, digits while the value and length stay within the rule.
bool acceptNumericKey(const NumericFieldRule &rule, const QString &text, QChar key);
bool acceptNumericKey(NumericField field, const QString &text, QChar key);

bool isDecimalDigit(QChar c);
// The decimal value of a digit string; nullopt for a non-digit or a value
// too long to matter (every limit of the numeric fields is far below it).
std::optional<qint64> decimalValue(const QString &digits);

// The field's text after an accepted key (backspace removes the last character).
QString applyKey(const QString &text, QChar key);

// "Идентификатор Ademco:" (dialler and ГН-12) on leaving: a shorter value is
// padded at its end with "1" to four characters.
QString padAccountWithOnes(const QString &text);
