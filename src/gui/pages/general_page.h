#pragma once

// Page "Общие параметры": the timers T1..T6, the siren, the keypads and the
// panel modes, with the buttons "Описание объекта", "Сменить пароль
// установщика", "Контроль саботажа блоков" and "Список системных клавиатур".
// The window shows it after every load.

#include "editors/general_editor.h"
#include "pages/composition_widgets.h"

class GridTableView;
class QCheckBox;
class QComboBox;
class QPushButton;

class GeneralParametersPage : public PageWidget
{
    Q_OBJECT

public:
    GeneralParametersPage(PageContext &context, QWidget *parent = nullptr);
    void refresh() override;
    void hideEditors() override;
    void commitEdits() override;

private:
    OneWhenEmptySpinBox *addSpin(QWidget *parent, const QString &name, const QString &label, int maximum,
                                 GeneralField field);
    QCheckBox *addFlag(QWidget *parent, const QString &name, const QString &label,
                       const std::function<void(Configuration &, bool)> &set);
    QComboBox *addChoice(QWidget *parent, const QString &name, const QStringList &items,
                         const std::function<void(Configuration &, int)> &set);
    QPushButton *addButton(QWidget *parent, const QString &name, const QString &text);
    void showSabotageDialog();
    void showSystemKeypadsDialog();
    void showInstallerPassword();

    GridTableView *timers_;
    OneWhenEmptySpinBox *sirenDelay_;
    OneWhenEmptySpinBox *sirenRunTime_;
    OneWhenEmptySpinBox *soundTime_;
    QComboBox *triggerLimit_;
    QComboBox *centralRelay_;
    QComboBox *soundMode_;
    QCheckBox *lowPower_;
    QCheckBox *inverse_;
    QCheckBox *textOutput_;
    QCheckBox *armedIndication_;
};
