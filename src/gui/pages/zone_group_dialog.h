#pragma once

// "Конфигурирование группы зон": a zone range, a type, a loop type, a delay
// and the six options for every zone of the range. The dialog lives as long
// as the zone table page and keeps its choices from one opening to the next;
// "Сохранить" hands them to the page, which applies them.

#include "editors/zone_editor.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ZoneGroupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ZoneGroupDialog(QWidget *parent = nullptr);

    // The choices as they stand (the range fields' texts included).
    ZoneGroupDialogState state() const;
    // After "Сохранить": the range fields as the check left them ("" -> "1").
    void setRange(const QString &from, const QString &to);

    QRadioButton *loopButton(LoopType loop) const { return loops_.at(int(loop) - 1); }
    QRadioButton *delayButton(DelayTimer delay) const { return delays_.at(int(delay) - 1); }

Q_SIGNALS:
    // "Сохранить" was pressed; the dialog is closing.
    void saveRequested();

private:
    void chooseType(ZoneType type);
    void fill();

    ZoneGroupDialogState state_;
    QLineEdit *from_ = nullptr;
    QLineEdit *to_ = nullptr;
    QList<QRadioButton *> types_;
    QList<QRadioButton *> loops_;
    QList<QRadioButton *> delays_;
    QList<QCheckBox *> options_;
    QButtonGroup *delayGroup_ = nullptr;
    QPushButton *save_ = nullptr;
    QPushButton *cancel_ = nullptr;
};
