/*
 * Shows the network unit's settings from the workspace configuration and writes each change back
 * through edit() into the NetworkUnitEditor setters. The constructor builds the connection, mode
 * and dial-up groups and wires each control to its setter. It then calls refresh once, and refresh
 * sets each control from the configuration. Phone and account edits listen to textEdited, so
 * refresh's own writes never come back as edits. The address listens to textChanged and is
 * normalised and compared with the stored value before anything is written. The account is padded
 * only when the installer leaves a field they typed in, on focus-out or in hideEditors.
 */
#include "pages/network_unit_settings_page.h"
#include "named_widget.h"

#include "editors/key_filters.h"
#include "grid/grid_text_validator.h"
#include "ipunit/network_unit_entry_rules.h"
#include "ipunit/network_unit_settings_captions.h"
#include "ipunit/network_unit_settings_editor.h"
#include "model/captions.h"
#include "pages/composition_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace P = NetworkUnitSettingsCaptions;
namespace E = NetworkUnitEditor;

// The validator runs checkNumericText for the given field on each change of the text. The field is
// captured by value, so each edit keeps its own field.
QLineEdit *numberEdit(NumericField field, const QString &objectName, const QString &caption)
{
    auto *edit = named(new QLineEdit, objectName, caption);
    edit->setValidator(
        new GridTextValidator([field](const QString &text) { return checkNumericText(field, text); }, edit));
    return edit;
}

QComboBox *choiceBox(const QStringList &items, const QString &objectName, const QString &caption)
{
    auto *box = named(new QComboBox, objectName, caption);
    box->addItems(items);
    return box;
}

// QLineEdit::setText moves the cursor to the end and clears the modified flag. Skipping it for
// equal text leaves a field being typed in undisturbed and keeps the account's modified flag for
// leaveAccount.
void setTextKeepingCursor(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// QComboBox emits no currentIndexChanged for an index it already has, and this skip keeps refresh
// from calling setCurrentIndex at all in that case.
void setIndex(QComboBox *box, int index)
{
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
}

} // namespace

NetworkUnitSettingsPage::NetworkUnitSettingsPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::NetworkUnit, context, parent)
{
    setObjectName(QStringLiteral("networkUnitSettingsPage"));
    setAccessibleName(QStringLiteral("гн-12 исп.2"));

    // "Параметры соединения с ГН-12"
    auto *connection = named(new QGroupBox(P::connectionGroupCaption()), QStringLiteral("connectionGroup"),
                             P::connectionGroupCaption());
    enabled_ = named(new QCheckBox(P::enabledCaption()), QStringLiteral("enabledBox"), P::enabledCaption());
    addressLabel_ = named(new QLabel(P::centralUnitAddressCaption()), QStringLiteral("addressLabel"),
                          P::centralUnitAddressCaption());
    address_
        = numberEdit(NumericField::NetworkUnitAddress, QStringLiteral("addressEdit"), P::centralUnitAddressCaption());
    address_->setMaximumWidth(50);
    // The label's mnemonic moves focus to the address edit.
    addressLabel_->setBuddy(address_);
    remote_ = named(new QCheckBox(P::remoteProgrammingCaption()), QStringLiteral("remoteProgrammingBox"),
                    P::remoteProgrammingCaption());
    auto *connectionLayout = new QGridLayout(connection);
    // The enabled and remote-programming boxes span both columns; the address label and edit share
    // row 1.
    connectionLayout->addWidget(enabled_, 0, 0, 1, 2);
    connectionLayout->addWidget(addressLabel_, 1, 0);
    connectionLayout->addWidget(address_, 1, 1);
    connectionLayout->addWidget(remote_, 2, 0, 1, 2);

    auto *modeGroup = named(new QGroupBox(P::modeCaption()), QStringLiteral("modeGroup"), P::modeCaption());
    mode_ = choiceBox(networkUnitModeCaptions(), QStringLiteral("modeBox"), P::modeCaption());
    (new QVBoxLayout(modeGroup))->addWidget(mode_);

    // "Настройки автодозвона ГН-12 исп.2"
    auto *dialUp
        = named(new QGroupBox(P::dialUpGroupCaption()), QStringLiteral("dialUpGroup"), P::dialUpGroupCaption());
    auto *dialLayout = new QFormLayout(dialUp);
    // Twelve rows: set a little closer than the style's spacing, so the page
    // and its link row fit the window's default height without scrolling.
    dialLayout->setVerticalSpacing(3);
    auto *phonesCaption = named(new QLabel(P::phonesCaption()), QStringLiteral("phonesLabel"), P::phonesCaption());
    dialLayout->addRow(phonesCaption);
    // n runs 1..4 for captions and the setter, while the array slot is n - 1, so phone 1 lives in
    // phones_[0].
    for (int n = 1; n <= 4; ++n) {
        QLineEdit *phone = numberEdit(NumericField::PhoneNumber, QStringLiteral("phoneEdit%1").arg(n),
                                      P::phonesCaption() + QLatin1Char(' ') + P::phoneCaption(n));
        phone->setMaxLength(NetworkUnitEntry::PhoneMaxLength);
        phones_[size_t(n - 1)] = phone;
        dialLayout->addRow(P::phoneCaption(n), phone);
        // textEdited fires only for typing, not for refresh's setText, so filling the page writes
        // no phone back.
        connect(phone, &QLineEdit::textEdited, this, [this, n](const QString &text) {
            edit([n, text](Configuration &c, NavigationTree &) { E::setPhone(c, n, text); });
        });
    }
    account_ = numberEdit(NumericField::DiallerAccount, QStringLiteral("accountEdit"), P::accountCaption());
    account_->setMaxLength(NetworkUnitEntry::AccountLength);
    // The page watches the account edit's events so a focus-out can pad it; see eventFilter.
    account_->installEventFilter(this);
    dialLayout->addRow(P::accountCaption(), account_);
    attempts_ = choiceBox(P::attemptsItems(), QStringLiteral("attemptsBox"), P::attemptsCaption());
    dialLayout->addRow(P::attemptsCaption(), attempts_);
    seriesCount_ = choiceBox(P::seriesCountItems(), QStringLiteral("seriesCountBox"), P::seriesCountCaption());
    dialLayout->addRow(P::seriesCountCaption(), seriesCount_);
    retryDelay_ = choiceBox(retryDelayCaptions(), QStringLiteral("retryDelayBox"), P::retryDelayCaption());
    dialLayout->addRow(P::retryDelayCaption(), retryDelay_);
    seriesDelay_ = choiceBox(seriesDelayCaptions(), QStringLiteral("seriesDelayBox"), P::seriesDelayCaption());
    dialLayout->addRow(P::seriesDelayCaption(), seriesDelay_);
    testPeriod_ = choiceBox(testPeriodCaptions(), QStringLiteral("testPeriodBox"), P::testPeriodCaption());
    dialLayout->addRow(P::testPeriodCaption(), testPeriod_);

    auto *lines = new QHBoxLayout;
    // Lines are numbered 1 and 2 for captions and setters and stored at line - 1.
    for (int line = 1; line <= 2; ++line) {
        auto *group
            = named(new QGroupBox(P::lineCaption(line)), QStringLiteral("lineGroup%1").arg(line), P::lineCaption(line));
        auto *dial = choiceBox(dialTypeCaptions(), QStringLiteral("dialTypeBox%1").arg(line),
                               P::lineCaption(line) + QLatin1Char(' ') + P::dialTypeCaption());
        auto *wait = named(new QCheckBox(P::waitToneCaption()), QStringLiteral("waitToneBox%1").arg(line),
                           P::lineCaption(line) + QLatin1Char(' ') + P::waitToneCaption());
        dialType_[size_t(line - 1)] = dial;
        waitTone_[size_t(line - 1)] = wait;
        auto *form = new QFormLayout(group);
        form->addRow(P::dialTypeCaption(), dial);
        form->addRow(wait);
        lines->addWidget(group);
        // Unlike textEdited, currentIndexChanged and toggled also fire when refresh changes the
        // control; setIndex and setChecked only change it when the value differs.
        connect(dial, &QComboBox::currentIndexChanged, this, [this, line](int index) {
            edit([line, index](Configuration &c, NavigationTree &) { E::setDialType(c, line, index); });
        });
        connect(wait, &QCheckBox::toggled, this, [this, line](bool on) {
            edit([line, on](Configuration &c, NavigationTree &) { E::setWaitTone(c, line, on); });
        });
    }
    dialLayout->addRow(lines);

    // Parentless until laid out, like the groups above, so the tab order
    // stays that of the layout.
    auto *chain = new PageLinkRow(Page::NetworkUnit, context, nullptr, QStringLiteral("Button"));

    auto *top = new QHBoxLayout;
    top->addWidget(connection);
    // The mode group takes the spare width of the top row.
    top->addWidget(modeGroup, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(dialUp);
    // The stretch keeps the link row at the bottom of the page.
    layout->addStretch();
    layout->addWidget(chain);

    connect(enabled_, &QCheckBox::toggled, this,
            [this](bool on) { edit([on](Configuration &c, NavigationTree &) { E::setEnabled(c, on); }); });
    connect(remote_, &QCheckBox::toggled, this,
            [this](bool on) { edit([on](Configuration &c, NavigationTree &) { E::setRemoteProgramming(c, on); }); });
    // textChanged, not textEdited: onAddressEdited sees every change, including its own
    // normalising setText and refresh's. The value check there keeps refresh's text from being
    // written back.
    connect(address_, &QLineEdit::textChanged, this, &NetworkUnitSettingsPage::onAddressEdited);
    connect(account_, &QLineEdit::textEdited, this, [this](const QString &text) {
        edit([text](Configuration &c, NavigationTree &) { E::setAccount(c, text); });
    });
    // Both the constructor and refresh use choiceBoxes, so a box added there is both wired and
    // filled. The init-capture copies choice because a structured binding cannot be captured
    // directly before C++20.
    for (const auto &[box, choice] : choiceBoxes()) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, choice = choice](int index) {
            // A box with no current item reports -1, and that writes nothing.
            if (index >= 0)
                edit([choice, index](Configuration &c, NavigationTree &) { E::setChoice(c, choice, index); });
        });
    }

    // Fills every control once all of them are wired.
    refresh();
}

void NetworkUnitSettingsPage::refresh()
{
    // The guard is held for the whole fill.
    FillGuard guard(this);
    const NetworkUnitSettings &s = workspace().configuration().NetworkUnit;
    enabled_->setChecked(s.Enabled);
    // Label and edit are enabled together, as centralUnitAddressEditable decides from the
    // settings.
    const bool addressEditable = P::centralUnitAddressEditable(s);
    addressLabel_->setEnabled(addressEditable);
    address_->setEnabled(addressEditable);
    // The stored int is shown as its decimal text. The resulting textChanged reaches
    // onAddressEdited, which writes nothing when the value equals the stored one.
    setTextKeepingCursor(address_, QString::number(s.CentralUnitAddress));
    remote_->setChecked(s.RemoteProgramming);
    // Each box shows the index E::choiceIndex gives for its own setting.
    for (const auto &[box, choice] : choiceBoxes())
        setIndex(box, E::choiceIndex(s, choice));
    for (int n = 0; n < 4; ++n)
        setTextKeepingCursor(phones_[size_t(n)], s.Phones[size_t(n)]);
    setTextKeepingCursor(account_, s.Account);
    for (int line = 0; line < 2; ++line) {
        // dialTypeIndex counts lines from 1, the arrays from 0.
        setIndex(dialType_[size_t(line)], E::dialTypeIndex(s, line + 1));
        waitTone_[size_t(line)]->setChecked(s.Lines[size_t(line)].WaitTone);
    }
}

QList<std::pair<QComboBox *, NetworkUnitEditor::Choice>> NetworkUnitSettingsPage::choiceBoxes() const
{
    using C = NetworkUnitEditor::Choice;
    return {{mode_, C::Mode},
            {attempts_, C::Attempts},
            {seriesCount_, C::SeriesCount},
            {retryDelay_, C::RetryDelay},
            {seriesDelay_, C::SeriesDelay},
            {testPeriod_, C::TestPeriod}};
}

void NetworkUnitSettingsPage::onAddressEdited(const QString &text)
{
    // When normalising changes the text, the edit gets the normal text and this call ends. The
    // textChanged that follows re-enters with text already normal, passes the check and goes on to
    // the value.
    const QString normal = NetworkUnitEntry::normalizedCentralUnitAddress(text);
    if (normal != text) {
        address_->setText(normal); // comes back here with the normal text
        return;
    }
    // Text that gives no value, or a value equal to the stored one, writes nothing.
    const std::optional<int> value = E::centralUnitAddressValue(normal);
    if (value && *value != workspace().configuration().NetworkUnit.CentralUnitAddress)
        edit([value](Configuration &c, NavigationTree &) { E::setCentralUnitAddress(c, *value); });
}

void NetworkUnitSettingsPage::leaveAccount()
{
    // Only a number the installer typed is padded: a visit writes nothing.
    if (!account_->isModified())
        return;
    // Cleared before the padding check, so a second focus-out with no typing in between returns at
    // once, even when the text was already padded.
    account_->setModified(false);
    const QString padded = NetworkUnitEntry::paddedAccount(account_->text());
    if (padded == account_->text())
        return;
    // setText raises no textEdited, so the padded text reaches the configuration only through the
    // edit below.
    account_->setText(padded);
    edit([padded](Configuration &c, NavigationTree &) { E::setAccount(c, padded); });
}

void NetworkUnitSettingsPage::hideEditors()
{
    // Closing the page's editors counts as leaving the account field, so typed digits are padded
    // then too.
    leaveAccount();
}

bool NetworkUnitSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only a focus-out of the account edit pads. Every event, that one included, then passes on to
    // PageWidget::eventFilter.
    if (watched == account_ && event->type() == QEvent::FocusOut)
        leaveAccount();
    return PageWidget::eventFilter(watched, event);
}
