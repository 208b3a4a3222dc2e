#pragma once

// Page::NetworkUnit, "гн-12 исп.2": the ГН-12 settings that travel in the
// configuration image, with their entry rules ("Адрес ГН-1:" 1..99 and only
// while the unit is on; digits only in the numbers; the identifier padded
// with "1" to four digits on leaving).

#include "ipunit/network_unit_settings_editor.h"
#include "pages/page_widget.h"

#include <QList>

#include <array>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class NetworkUnitSettingsPage : public PageWidget
{
    Q_OBJECT

public:
    NetworkUnitSettingsPage(PageContext &context, QWidget *parent = nullptr);

    void refresh() override;
    void hideEditors() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The drop-down lists, each with the setting it shows.
    QList<std::pair<QComboBox *, NetworkUnitEditor::Choice>> choiceBoxes() const;
    void onAddressEdited(const QString &text);
    void leaveAccount();

    QCheckBox *enabled_;
    QLabel *addressLabel_;
    QLineEdit *address_;
    QCheckBox *remote_;
    QComboBox *mode_;
    std::array<QLineEdit *, 4> phones_{};
    QLineEdit *account_;
    QComboBox *attempts_;
    QComboBox *seriesCount_;
    QComboBox *retryDelay_;
    QComboBox *seriesDelay_;
    QComboBox *testPeriod_;
    std::array<QComboBox *, 2> dialType_{};
    std::array<QCheckBox *, 2> waitTone_{};
};
