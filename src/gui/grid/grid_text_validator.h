#pragma once

// A QValidator over one of the editors' whole-text checks: a field takes a
// change (a key anywhere, a deletion, a paste) only when the check takes the
// text it would become, and shows the check's text (upper-cased, a timer's 0
// made 1).

#include "editors/key_filters.h"

#include <QValidator>

#include <functional>

class GridTextValidator : public QValidator
{
    Q_OBJECT

public:
    using Check = std::function<TextCheck(const QString &text)>;

    GridTextValidator(Check check, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

Q_SIGNALS:
    // A refused text whose check carries a message for the installer.
    void refused(const UserMessage &message) const;

private:
    Check check_;
};
