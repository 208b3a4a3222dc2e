#pragma once

// "Контроль саботажа блоков" (11 block kinds) and "Список системных
// клавиатур" (16 keypads): a list of check boxes showing the stored flags,
// each click stored at once, and a "Выход" button.

#include "editors/grid_view.h"

#include <QDialog>

#include <functional>

class QCheckBox;

class FlagListDialog : public QDialog
{
    Q_OBJECT

public:
    using Toggle = std::function<void(int index, bool on)>;

    FlagListDialog(const QString &title, const QString &hint, const CheckBoxViews &boxes, Toggle toggle,
                   QWidget *parent = nullptr);

private:
    QList<QCheckBox *> boxes_;
};

// Opens the dialog modally over parent; `boxes` reads the flags, `toggle`
// stores one.
void runFlagListDialog(QWidget *parent, const QString &title, const QString &hint, const CheckBoxViews &boxes,
                       const FlagListDialog::Toggle &toggle);
