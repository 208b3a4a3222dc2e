/*
 * Lets a field take a text only when the editors' check does, emitting refused with the check's
 * message when it carries one, and showing the check's rewritten text.
 */
#include "grid/grid_text_validator.h"

GridTextValidator::GridTextValidator(Check check, QObject *parent)
    : QValidator(parent)
    , check_(std::move(check))
{ }

QValidator::State GridTextValidator::validate(QString &input, int &pos) const
{
    const TextCheck check = check_(input);
    switch (check.state) {
    case TextState::Invalid:
        if (check.message)
            Q_EMIT refused(*check.message);
        return Invalid;
    case TextState::Intermediate:
    case TextState::Acceptable:
        break;
    }
    if (check.text != input) {
        input = check.text;
        // A shorter rewrite must not leave the cursor past the end: pos 5 on a text cut to 3
        // characters becomes 3.
        pos = qMin(pos, int(input.size()));
    }
    return check.state == TextState::Acceptable ? Acceptable : Intermediate;
}
