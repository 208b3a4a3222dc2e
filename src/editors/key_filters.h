#pragma once

// Key filters of the editors' input fields, as pure functions: given the
// field's current text and the key typed, they say whether the key is taken.
// The pages call them on every key press; a refused key leaves the field as
// it was. Backspace is passed as QChar(u'\b').

#include "common/user_message.h"
#include "model/numeric_key_filter.h"

#include <QString>

#include <optional>

// Text descriptions of zones and partitions: 16 characters of code page 1251
// letters "А".."я" (upper-cased) and the characters from blank to "@".
constexpr int DescriptionTextLength = 16;

struct TextKeyResult {
    bool accepted = false;
    QChar key;                          // the character to insert (upper-cased)
    std::optional<UserMessage> message; // shown when the key is not Russian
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

// The whole text of a field as it would become after any change: a key typed
// anywhere in it, a deletion, a paste. The window's validators wrap these, so
// the field refuses what the per-key filters above would refuse, wherever
// the cursor stands. For a key appended at the end they agree with them.
enum class TextState {
    Invalid,      // refused: the field keeps its text
    Intermediate, // taken, but no value yet (an empty number field)
    Acceptable,   // taken
};

struct TextCheck {
    TextState state = TextState::Invalid;
    QString text;                       // the text to show (upper-cased, a timer's 0 made 1)
    std::optional<UserMessage> message; // shown when the text is refused for a non-Russian character
};

// Numeric fields: digits (A..F where the field takes them) within the field's
// length and value limits. An empty value field is intermediate; a timer
// reading 0 becomes "1" at once.
TextCheck checkNumericText(NumericField field, const QString &text);
// Text descriptions: the characters filterTextKey takes, upper-cased, at most 16.
TextCheck checkDescriptionText(const QString &text);

// The six-digit fields of the installer password dialog: digits and backspace,
// at most six characters.
bool acceptInstallerPasswordKey(const QString &text, QChar key);
