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

    ModuleBoxGroup *diallers() const { return diallers_; }
    QGroupBox *settingsGroup() const { return settings_; }
    CommitLineEdit *phone(int n) const { return phones_.at(size_t(n - 1)); }
    QComboBox *protocolBox() const { return protocol_; }
    CommitLineEdit *accountField() const { return account_; }
    QCheckBox *waitToneBox() const { return waitTone_; }
    CommitLineEdit *attemptsField() const { return attempts_; }
    CommitLineEdit *seriesField() const { return series_; }
    QComboBox *retryDelayBox() const { return retryDelay_; }
    QComboBox *dialTypeBox() const { return dialType_; }
    QPushButton *exclusionButton() const { return exclusion_; }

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
