#pragma once

// The third composition page "Состав прибора": the ГН-9 boxes and the
// group "Настройки режима работы ГН-9", enabled while a ГН-9 is present,
// with "Искл. извещ." opening the event-list dialog for the events that are
// not transmitted.

#include "editors/general_editor.h"
#include "pages/composition_widgets.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class DiallerCompositionPage : public PageWidget
{
    Q_OBJECT

public:
    DiallerCompositionPage(PageContext &context, QWidget *parent = nullptr);

    void refresh() override;
    void commitEdits() override;

private:
    void commitField(GeneralField field, CommitLineEdit *edit, const QString &text);
    void editExclusions();

    ModuleBoxGroup *diallers_;
    QGroupBox *settings_;
    std::array<CommitLineEdit *, 3> phones_{};
    QComboBox *protocol_;
    QLabel *accountLabel_;
    CommitLineEdit *account_;
    QCheckBox *waitTone_;
    CommitLineEdit *attempts_;
    CommitLineEdit *series_;
    QComboBox *retryDelay_;
    QComboBox *dialType_;
    QPushButton *exclusion_;
    PageLinkRow *links_;
};
