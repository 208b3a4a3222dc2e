/*
 * Builds the dialler composition page: the ГН-9 address boxes next to a settings group. The group
 * holds three phone numbers, protocol, account, wait tone, attempts, series, retry delay, dial
 * type and an exclusion-list button. Box clicks, combo choices and the wait-tone box write through
 * edit() at once. Text fields go through commitField, which writes the value and shows back the
 * text the editor returns. refresh() fills everything from diallerView and diallerEnabling under a
 * fill guard, and commitEdits() reports any text still being typed.
 */
#include "pages/dialler_page.h"

#include "dialogs/event_list_dialog.h"
#include "editors/general_editor.h"
#include "editors/page_captions.h"
#include "editors/relay_editor.h"
#include "model/captions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DiallerCompositionPage::DiallerCompositionPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::CompositionDialler, context, parent)
{
    setObjectName(QStringLiteral("diallerView"));
    // Two boxes per column.
    diallers_ = new ModuleBoxGroup(ModuleKind::Dialler, 2, this);
    connect(diallers_, &ModuleBoxGroup::clicked, this, [this](ModuleKind k, int address, bool checked) {
        edit([&](Configuration &c, NavigationTree &t) { setModulePresent(c, t, k, address, checked); });
    });

    settings_ = named(new QGroupBox(QStringLiteral("Настройки режима работы ГН-9"), this),
                      QStringLiteral("diallerSettings"), QStringLiteral("Настройки режима работы ГН-9"));
    auto *form = new QFormLayout(settings_);
    form->addRow(new QLabel(PageCaptions::diallerPhones(), settings_));
    for (int n = 1; n <= 3; ++n) {
        auto *field = named(new CommitLineEdit(settings_), QStringLiteral("diallerPhone%1").arg(n),
                            QStringLiteral("Номер для дозвона %1:").arg(n));
        field->setNumericField(NumericField::PhoneNumber);
        // Phone n maps to DiallerPhone1 + n - 1, so the three phone fields rely on consecutive
        // GeneralField values.
        const auto which = GeneralField(int(GeneralField::DiallerPhone1) + n - 1);
        // Phones are written on every keystroke, unlike the account, attempts and series fields,
        // which write only when committed.
        connect(field, &QLineEdit::textEdited, this,
                [this, which, field](const QString &text) { commitField(which, field, text); });
        phones_[size_t(n - 1)] = field;
        form->addRow(QStringLiteral("%1:").arg(n), field);
    }
    protocol_ = named(new QComboBox(settings_), QStringLiteral("diallerProtocol"), PageCaptions::diallerProtocol());
    protocol_->addItems(diallerProtocolCaptions());
    connect(protocol_, &QComboBox::activated, this, [this](int index) {
        edit([&](Configuration &c, NavigationTree &) { setDiallerProtocol(c, DiallerProtocol(index)); });
    });
    form->addRow(PageCaptions::diallerProtocol(), protocol_);

    account_ = named(new CommitLineEdit(settings_), QStringLiteral("diallerAccount"), PageCaptions::diallerAccount());
    account_->setNumericField(NumericField::DiallerAccount);
    // Written only when the field commits, on focus out or Enter.
    connect(account_, &CommitLineEdit::committed, this,
            [this](const QString &text) { commitField(GeneralField::DiallerAccount, account_, text); });
    // A separate label lets refresh disable it together with the field.
    accountLabel_ = new QLabel(PageCaptions::diallerAccount(), settings_);
    accountLabel_->setBuddy(account_);
    form->addRow(accountLabel_, account_);

    waitTone_ = named(new QCheckBox(PageCaptions::diallerWaitTone(), settings_), QStringLiteral("diallerWaitTone"),
                      PageCaptions::diallerWaitTone());
    connect(waitTone_, &QCheckBox::toggled, this, [this](bool on) {
        // toggled also fires when refresh sets the box; while filling, that change is not written
        // back.
        if (isFilling())
            return;
        edit([&](Configuration &c, NavigationTree &) { c.Dialler.WaitTone = on; });
    });
    form->addRow(waitTone_);

    attempts_
        = named(new CommitLineEdit(settings_), QStringLiteral("diallerAttempts"), PageCaptions::diallerAttempts());
    attempts_->setNumericField(NumericField::DiallerAttempts);
    connect(attempts_, &CommitLineEdit::committed, this,
            [this](const QString &text) { commitField(GeneralField::DiallerAttempts, attempts_, text); });
    form->addRow(PageCaptions::diallerAttempts(), attempts_);
    series_ = named(new CommitLineEdit(settings_), QStringLiteral("diallerSeries"), PageCaptions::diallerSeries());
    series_->setNumericField(NumericField::DiallerSeries);
    connect(series_, &CommitLineEdit::committed, this,
            [this](const QString &text) { commitField(GeneralField::DiallerSeries, series_, text); });
    form->addRow(PageCaptions::diallerSeries(), series_);

    retryDelay_
        = named(new QComboBox(settings_), QStringLiteral("diallerRetryDelay"), PageCaptions::diallerRetryDelay());
    retryDelay_->addItems(retryDelayCaptions());
    // The combo index is passed to the editor as it is.
    connect(retryDelay_, &QComboBox::activated, this,
            [this](int index) { edit([&](Configuration &c, NavigationTree &) { setDiallerRetryDelay(c, index); }); });
    form->addRow(PageCaptions::diallerRetryDelay(), retryDelay_);
    dialType_ = named(new QComboBox(settings_), QStringLiteral("diallerDialType"), PageCaptions::diallerDialType());
    dialType_->addItems(dialTypeCaptions());
    connect(dialType_, &QComboBox::activated, this, [this](int index) {
        edit([&](Configuration &c, NavigationTree &) { setDiallerDialType(c, DialType(index)); });
    });
    form->addRow(PageCaptions::diallerDialType(), dialType_);

    exclusion_ = named(new QPushButton(PageCaptions::diallerExclusions(), settings_),
                       QStringLiteral("diallerExclusions"), PageCaptions::diallerExclusions());
    exclusion_->setToolTip(diallerExclusionHint());
    connect(exclusion_, &QPushButton::clicked, this, &DiallerCompositionPage::editExclusions);
    form->addRow(exclusion_);

    links_ = new PageLinkRow(Page::CompositionDialler, context, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>Состав прибора</b>"), this));
    auto *row = new QHBoxLayout;
    row->addWidget(diallers_, 0, Qt::AlignTop);
    row->addWidget(settings_);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    layout->addWidget(links_);
}

void DiallerCompositionPage::commitField(GeneralField field, CommitLineEdit *editor, const QString &text)
{
    QString shown;
    edit([&](Configuration &c, NavigationTree &) { shown = setGeneralField(c, field, text); });
    // An empty result leaves the field alone; a different result replaces the typed text with the
    // one the editor returned.
    if (!shown.isEmpty() && editor->text() != shown)
        editor->setText(shown);
}

void DiallerCompositionPage::commitEdits()
{
    // The phone numbers went in as they were typed; committing them only
    // marks their text as no longer being typed.
    for (CommitLineEdit *field : {phones_[0], phones_[1], phones_[2], account_, attempts_, series_})
        field->commitTyped();
}

void DiallerCompositionPage::editExclusions()
{
    std::optional<EventListView> dialog
        = openEventListDialog(workspace().configuration(), EventListTarget::DiallerExclusion);
    // No dialog view means no dialog. The configuration changes only when the dialog run returns
    // true.
    if (dialog && runEventListDialog(this, prompter(), *dialog))
        edit([&](Configuration &c, NavigationTree &) { saveEventListDialog(c, *dialog); });
}

void DiallerCompositionPage::refresh()
{
    FillGuard guard(this);
    const Configuration &config = workspace().configuration();
    diallers_->refresh(config);
    links_->refresh(config);
    const DiallerView view = diallerView(config);
    const DiallerEnabling enabling = diallerEnabling(config);
    // The whole settings group follows enabling.group, and the account field and its label
    // additionally follow enabling.account.
    settings_->setEnabled(enabling.group);
    // showValue keeps a phone number that is still being typed instead of overwriting it.
    for (int n = 0; n < 3; ++n)
        phones_[size_t(n)]->showValue(view.phones[size_t(n)]);
    // setCurrentIndex emits no activated, so filling these combos writes nothing back.
    protocol_->setCurrentIndex(view.protocol);
    account_->showValue(view.account);
    account_->setEnabled(enabling.account);
    accountLabel_->setEnabled(enabling.account);
    waitTone_->setChecked(view.waitTone);
    attempts_->showValue(view.attempts);
    series_->showValue(view.series);
    retryDelay_->setCurrentIndex(view.retryDelay);
    dialType_->setCurrentIndex(view.dialType);
}
