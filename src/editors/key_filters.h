#pragma once

// Key filters of the editors' input fields, as pure functions: given the
// field's current text and the key typed, they say whether the key is taken.
// The pages call them on every key press; a refused key leaves the field as
// it was. Backspace is passed as QChar(u'\b').

#include "editors/user_message.h"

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
    qint64 maxValue = -1;   // -1: no value limit
    int maxLength = -1;     // -1: no length limit
    bool hexLetters = false; // A..F and a..f accepted
};

NumericFieldRule numericFieldRule(NumericField field);

// The shared numeric filter: backspace always, letters A..F only where the
// rule allows them, digits while the value and length stay within the rule.
bool acceptNumericKey(const NumericFieldRule &rule, const QString &text, QChar key);
bool acceptNumericKey(NumericField field, const QString &text, QChar key);

// The field's text after an accepted key (backspace removes the last character).
QString applyKey(const QString &text, QChar key);

// Text descriptions of zones and partitions: 16 characters of code page 1251
// letters "А".."я" (upper-cased) and the characters from blank to "@".
constexpr int DescriptionTextLength = 16;

struct TextKeyResult {
    bool accepted = false;
    QChar key;                           // the character to insert (upper-cased)
    std::optional<UserMessage> message;  // shown when the key is not Russian
};

TextKeyResult filterTextKey(const QString &text, QChar key);
UserMessage notRussianTextMessage();
// On leaving the text table every text is padded with blanks to 16.
QString padDescriptionText(const QString &text);

// Fields that may not stay empty.
// Timer cell right after typing: a value of 0 becomes "1" at once.
QString timerTextAfterTyping(const QString &text);
// Timer cell when the table loses focus: empty becomes "1".
QString timerTextOnLeave(const QString &text);
// Siren delay, siren run time and keypad sound time on leaving: empty or "0" becomes "1".
QString oneWhenEmptyOrZero(const QString &text);
// "Идентификатор Ademco:" on leaving: padded at its end with "1" to four characters.
QString padDiallerAccount(const QString &text);

// The six-digit fields of the installer password dialog: digits and backspace,
// at most six characters.
bool acceptInstallerPasswordKey(const QString &text, QChar key);
