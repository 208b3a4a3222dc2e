#pragma once

// "Выбор объекта": the described objects of the object list, by name.

#include <QDialog>

class QListWidget;

class ChooseObjectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChooseObjectDialog(QWidget *parent = nullptr);

    // Shows these names in list order, none selected. A name may carry a
    // second line (the file and its date, for objects of the same name).
    void setNames(const QStringList &names);
    // The selected name's row at "Выбрать", else the focused one's (moved
    // to by the keyboard); -1 when there is neither.
    int chosenRow() const;

private:
    QListWidget *list_ = nullptr;
};
