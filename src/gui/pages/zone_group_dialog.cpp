#include "pages/zone_group_dialog.h"

#include "pages/page_parts.h"
#include "pages/zone_settings_controls.h"

#include "editors/zone_table.h"
#include "model/captions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Runs a modal dialog around one ZoneGroupDialogState. Each widget writes its changes into state_
// through a signal handler, and fill copies state_ back into every widget. chooseType lets
// chooseZoneGroupType adjust the state for the type, then refills, so enabling and choices follow
// the type's rules. "Сохранить" emits saveRequested and then accepts. Because state_ is a member
// and is never reset, the choices carry over from one opening to the next.
ZoneGroupDialog::ZoneGroupDialog(QWidget *parent)
    : QDialog(parent)
{
    const QString title = QStringLiteral("Конфигурирование группы зон");
    setObjectName(QStringLiteral("zoneGroupDialog"));
    setAccessibleName(title);
    setWindowTitle(title);
    setModal(true);

    // Range.
    auto *rangeRow = new QHBoxLayout;
    from_ = named(new QLineEdit(this), QStringLiteral("rangeFrom"), QStringLiteral("С:"));
    to_ = named(new QLineEdit(this), QStringLiteral("rangeTo"), QStringLiteral("По:"));
    for (QLineEdit *field : {from_, to_}) {
        // The validator and the two-character limit restrict what can be typed. The width fits
        // three digits plus 16 pixels of margin.
        field->setValidator(new ZoneRangeValidator(field));
        field->setMaxLength(2);
        field->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    }
    auto *fromLabel = new QLabel(QStringLiteral("С:"), this);
    fromLabel->setBuddy(from_);
    auto *toLabel = new QLabel(QStringLiteral("По:"), this);
    toLabel->setBuddy(to_);
    rangeRow->addWidget(fromLabel);
    rangeRow->addWidget(from_);
    rangeRow->addSpacing(16);
    rangeRow->addWidget(toLabel);
    rangeRow->addWidget(to_);
    rangeRow->addStretch();

    // Type, loop type, delay and the options.
    auto *optionsBox = new QWidget(this);
    // The group boxes are created in the dialog and the option boxes in optionsBox. The button
    // groups belong to the dialog, so they live as long as it does.
    const ZoneSettingsControls controls = buildZoneSettings(this, optionsBox, this);
    types_ = controls.types;
    loops_ = controls.loops;
    delayGroup_ = controls.delayGroup;
    delays_ = controls.delays;
    options_ = controls.options;
    auto *optionsLayout = new QVBoxLayout(optionsBox);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    for (int o = 0; o < options_.size(); ++o) {
        optionsLayout->addWidget(options_.at(o));
        // The choice follows the box however it changes (a click, a screen
        // reader's "Toggle", the type's rules), so Save takes what it shows.
        connect(options_.at(o), &QCheckBox::toggled, this, [this, o](bool on) { state_.options[size_t(o)] = on; });
    }
    optionsLayout->addStretch();

    connect(controls.typeGroup, &QButtonGroup::idClicked, this, [this](int id) { chooseType(ZoneType(id)); });
    // Loop and delay button ids are the value minus one, so id 0 stores LoopType(1) and
    // DelayTimer(1).
    connect(controls.loopGroup, &QButtonGroup::idClicked, this, [this](int id) { state_.loop = LoopType(id + 1); });
    connect(delayGroup_, &QButtonGroup::idClicked, this, [this](int id) { state_.delay = DelayTimer(id + 1); });
    // This also fires when fill or setRange sets the text, so state_ and the fields stay equal.
    connect(from_, &QLineEdit::textChanged, this, [this](const QString &text) { state_.from = text; });
    connect(to_, &QLineEdit::textChanged, this, [this](const QString &text) { state_.to = text; });

    // Buttons.
    save_ = named(new QPushButton(QStringLiteral("Сохранить"), this), QStringLiteral("save"),
                  QStringLiteral("Сохранить"));
    cancel_
        = named(new QPushButton(QStringLiteral("Отмена"), this), QStringLiteral("cancel"), QStringLiteral("Отмена"));
    save_->setDefault(true);
    connect(save_, &QPushButton::clicked, this, [this] {
        // The signal is emitted before accept(), so a receiver can read state() and call setRange
        // while the dialog is still open.
        Q_EMIT saveRequested();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);

    auto *right = new QVBoxLayout;
    right->addWidget(controls.loopBox);
    right->addWidget(controls.delayBox);
    right->addWidget(optionsBox);
    right->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addWidget(controls.typeBox);
    columns->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rangeRow);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // At program start: "Немедленной тревоги" and "Адресный", with the
    // enabling of "Немедленной тревоги".
    chooseType(state_.type);
}

ZoneGroupDialogState ZoneGroupDialog::state() const
{
    return state_;
}

void ZoneGroupDialog::setRange(const QString &from, const QString &to)
{
    state_.from = from;
    state_.to = to;
    fill();
}

void ZoneGroupDialog::chooseType(ZoneType type)
{
    // chooseZoneGroupType may change the loop, delay and options to fit the new type, so the whole
    // dialog is refilled and not just the type buttons.
    chooseZoneGroupType(state_, type);
    fill();
}

void ZoneGroupDialog::fill()
{
    from_->setText(state_.from);
    to_->setText(state_.to);
    const ZoneGroupEnabling enabling = zoneGroupEnabling(state_.type);
    // types_ is indexed by the type's value, which matches the type button ids.
    types_.at(int(state_.type))->setChecked(true);
    for (QRadioButton *loop : loops_)
        loop->setEnabled(enabling.loopTypes);
    // LoopType::None has no button, so the loop buttons keep whatever check they had.
    if (state_.loop != LoopType::None)
        loopButton(state_.loop)->setChecked(true);
    // One enabling flag is applied to each of the first four delay buttons.
    for (int d = 0; d < 4; ++d)
        delays_.at(d)->setEnabled(enabling.delays[size_t(d)]);
    // A delay maps to its button id, its value minus 1 (DelayTimer value 2 gives id 1). None gives
    // -1, which makes checkOnly clear every delay button.
    checkOnly(delayGroup_, state_.delay == DelayTimer::None ? -1 : int(state_.delay) - 1);
    for (int o = 0; o < ZoneOptionCount; ++o) {
        options_.at(o)->setEnabled(enabling.options[size_t(o)]);
        // setChecked emits toggled, whose handler writes the same value back into state_.
        options_.at(o)->setChecked(state_.options[size_t(o)]);
    }
}
