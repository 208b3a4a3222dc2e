#pragma once

// "Выбор объекта": the described objects of the object list, by name.

#include <QDialog>

class QListWidget;

class ChooseObjectDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChooseObjectDialog(QWidget *parent = nullptr);

    // Shows these names in list order, none selected.
    void setNames(const QStringList &names);
    // The selected name's row at "Выбрать"; -1 when none is selected.
    int chosenRow() const;

private:
    QListWidget *list_ = nullptr;
};
