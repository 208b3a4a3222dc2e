#pragma once

// What a grid cell lets the installer do, as the editors decide it: the
// window's one table model and one delegate read these instead of asking
// each page which cells may be edited.

#include "model/numeric_key_filter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

enum class CellKind {
    ReadOnly, // shown only
    Toggle,   // a click (or the space key) flips it; the page's commit decides what it means
    Choice,   // a drop-down of `choices`; commits the chosen index
    Number,   // a number field filtered by `numericField`, committed when it loses focus
    Text,     // a text typed in place, at most `maxLength` characters (0 = no limit)
    Button,   // a "..." button that opens a dialog
};

// The whole-text filter of a Text cell.
enum class TextFilter {
    None,        // any text up to `maxLength`
    Description, // code page 1251 letters (upper-cased) and blank to "@", at most 16
};

struct CellTraits {
    CellKind kind = CellKind::ReadOnly;
    QStringList choices;                      // Choice: the entries in list order
    int currentChoice = -1;                   // Choice: the entry shown, -1 none
    std::optional<NumericField> numericField; // Number: the field's key filter
    int maxLength = 0;                        // Text
    TextFilter textFilter = TextFilter::None; // Text
    // Number and Text: also committed while typing, as soon as the text has
    // this many characters or is emptied; the cursor then moves a row down
    // (the user table's password). 0: committed only on leaving the cell.
    int commitAtLength = 0;
    // Number and Text: the text the field opens with when it is not the
    // cell's own (the relay table's number field opens on "5", not on
    // "Алгоритм 5"), and a caption shown before it ("  Алгоритм:").
    std::optional<QString> editText;
    QString editCaption;

    bool editable() const { return kind != CellKind::ReadOnly; }
    friend bool operator==(const CellTraits &, const CellTraits &) = default;
};
