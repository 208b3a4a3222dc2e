/*
 * Builds the general-parameters page from helper factories. Each factory creates a control and
 * connects it to edit, so a user change goes straight into the workspace's configuration. refresh
 * fills every control from generalView under a FillGuard and resizes the timers table to fit its
 * contents, and check boxes ignore toggles while the page is filling. The timers table reads and
 * writes through a GridSource, and buttons open the sabotage, system-keypad, installer-password
 * and object-description dialogs.
 */
#include "pages/general_page.h"

#include "app/configuration_procedures.h"
#include "dialogs/flag_list_dialog.h"
#include "editors/general_editor.h"
#include "editors/page_captions.h"
#include "grid/grid_table_view.h"
#include "model/captions.h"

#include "dialogs/installer_password_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

GeneralParametersPage::GeneralParametersPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::General, context, parent)
{
    setObjectName(QStringLiteral("generalView"));
    // A view of a default Configuration, used here only for the group captions; the values come
    // later from refresh.
    const GeneralView view = generalView(Configuration{});

    GridSource source;
    source.view = [this] { return timersGrid(workspace().configuration()); };
    source.traits = [](int row, int column) { return timersGridTraits(row, column); };
    // Grid row 0 is timer 1, so the row goes to typeTimerCell as row + 1 and the column is
    // ignored. Typing in the third row sets timer 3.
    source.commit = [this](int row, int, const QVariant &value) {
        edit([&](Configuration &c, NavigationTree &) { typeTimerCell(c, row + 1, value.toString()); });
    };
    timers_ = new GridTableView(QStringLiteral("timersTable"), source, this);
    timers_->setColumnWidth(0, 80);
    timers_->verticalHeader()->setFixedWidth(170);
    // A first size of seven rows; refresh sizes the table again from its actual header and rows.
    timers_->setFixedHeight(timers_->rowHeight() * 7 + 8);
    timers_->setFixedWidth(170 + 80 + 8);
    timers_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    timers_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *siren
        = named(new QGroupBox(view.sirenCaption, this), QStringLiteral("sirenGroup"), view.sirenCaption.trimmed());
    auto *sirenForm = new QFormLayout(siren);
    sirenDelay_
        = addSpin(siren, QStringLiteral("sirenDelay"), PageCaptions::sirenDelay(), 255, GeneralField::SirenDelay);
    sirenRunTime_
        = addSpin(siren, QStringLiteral("sirenRunTime"), PageCaptions::sirenRunTime(), 15, GeneralField::SirenRunTime);
    triggerLimit_ = addChoice(siren, QStringLiteral("sirenTriggerLimit"), sirenTriggerLimitCaptions(),
                              [](Configuration &c, int i) { setSirenTriggerLimit(c, i); });
    lowPower_ = addFlag(siren, QStringLiteral("sirenLowPower"), PageCaptions::sirenLowPower(),
                        [](Configuration &c, bool on) { c.Siren.LowPowerOperation = on; });
    inverse_ = addFlag(siren, QStringLiteral("sirenInverse"), PageCaptions::sirenInverse(),
                       [](Configuration &c, bool on) { c.Siren.InverseOperation = on; });
    centralRelay_ = addChoice(siren, QStringLiteral("sirenCentralRelay"), sirenCentralRelayModeCaptions(),
                              [](Configuration &c, int i) { setSirenCentralRelayMode(c, i); });
    sirenForm->addRow(PageCaptions::sirenDelay(), sirenDelay_);
    sirenForm->addRow(PageCaptions::sirenRunTime(), sirenRunTime_);
    sirenForm->addRow(PageCaptions::sirenTriggerLimit(), triggerLimit_);
    sirenForm->addRow(lowPower_);
    sirenForm->addRow(inverse_);
    sirenForm->addRow(PageCaptions::sirenCentralRelayMode(), centralRelay_);
    // addChoice does not name its combo boxes for accessibility, so those in form rows take their
    // row captions here.
    triggerLimit_->setAccessibleName(PageCaptions::sirenTriggerLimit());
    centralRelay_->setAccessibleName(PageCaptions::sirenCentralRelayMode());

    auto *keypads = named(new QGroupBox(view.keypadCaption, this), QStringLiteral("keypadGroup"), view.keypadCaption);
    auto *keypadForm = new QFormLayout(keypads);
    soundMode_ = addChoice(keypads, QStringLiteral("keypadSoundMode"), keypadSoundModeCaptions(),
                           [](Configuration &c, int i) { setKeypadSoundMode(c, i); });
    // Named here for the same reason as the siren combo boxes.
    soundMode_->setAccessibleName(PageCaptions::keypadSoundMode());
    soundTime_ = addSpin(keypads, QStringLiteral("keypadSoundTime"), PageCaptions::keypadSoundTime(), 255,
                         GeneralField::KeypadSoundTime);
    textOutput_ = addFlag(keypads, QStringLiteral("keypadTextOutput"), PageCaptions::keypadTextOutput(),
                          [](Configuration &c, bool on) { c.Keypad.TextOutput = on; });
    keypadForm->addRow(PageCaptions::keypadSoundMode(), soundMode_);
    keypadForm->addRow(PageCaptions::keypadSoundTime(), soundTime_);
    keypadForm->addRow(textOutput_);
    QPushButton *systemKeypads
        = addButton(keypads, QStringLiteral("systemKeypads"), QStringLiteral("Список системных клавиатур"));
    systemKeypads->setToolTip(systemKeypadsHint());
    connect(systemKeypads, &QPushButton::clicked, this, &GeneralParametersPage::showSystemKeypadsDialog);
    keypadForm->addRow(systemKeypads);

    auto *modes = named(new QGroupBox(view.modesCaption, this), QStringLiteral("modesGroup"), view.modesCaption);
    auto *modesLayout = new QVBoxLayout(modes);
    armedIndication_ = addFlag(modes, QStringLiteral("armedIndication"), PageCaptions::armedIndicationAfterReport(),
                               [](Configuration &c, bool on) { c.Keypad.ArmedIndicationAfterReport = on; });
    modesLayout->addWidget(armedIndication_);
    QPushButton *sabotage
        = addButton(modes, QStringLiteral("sabotageControl"), QStringLiteral("Контроль саботажа блоков"));
    connect(sabotage, &QPushButton::clicked, this, &GeneralParametersPage::showSabotageDialog);
    modesLayout->addWidget(sabotage);

    QPushButton *describe = addButton(this, QStringLiteral("describeObject"), QStringLiteral("Описание объекта"));
    connect(describe, &QPushButton::clicked, this, [this] { describeObject(workspace(), prompter()); });
    QPushButton *password
        = addButton(this, QStringLiteral("installerPassword"), QStringLiteral("Сменить пароль установщика"));
    connect(password, &QPushButton::clicked, this, &GeneralParametersPage::showInstallerPassword);

    // Two columns of about the same height, so the whole page shows at once.
    auto *timersColumn = new QVBoxLayout;
    timersColumn->addWidget(timers_);
    timersColumn->addWidget(describe);
    timersColumn->addWidget(password);
    timersColumn->addWidget(modes);
    timersColumn->addStretch();
    auto *groupsColumn = new QVBoxLayout;
    groupsColumn->addWidget(siren);
    groupsColumn->addWidget(keypads);
    groupsColumn->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(timersColumn);
    columns->addLayout(groupsColumn, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("<b>Общие параметры</b>"), this));
    layout->addLayout(columns, 1);
}

// Every valueChanged writes the new value as decimal text through setGeneralField for the given
// field. The label becomes the box's accessible name.
OneWhenEmptySpinBox *GeneralParametersPage::addSpin(QWidget *parent, const QString &name, const QString &label,
                                                    int maximum, GeneralField field)
{
    auto *spin = named(new OneWhenEmptySpinBox(maximum, parent), name, label);
    connect(spin, &QSpinBox::valueChanged, this, [this, field](int value) {
        edit([&](Configuration &c, NavigationTree &) { setGeneralField(c, field, QString::number(value)); });
    });
    return spin;
}

QCheckBox *GeneralParametersPage::addFlag(QWidget *parent, const QString &name, const QString &label,
                                          const std::function<void(Configuration &, bool)> &set)
{
    auto *box = named(new QCheckBox(label, parent), name, label);
    // toggled, so a screen reader's "Toggle" counts as a click; filling
    // the page sets the boxes without writing.
    connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
        if (isFilling())
            return;
        edit([&](Configuration &c, NavigationTree &) { set(c, on); });
    });
    return box;
}

// activated fires only on a user choice, not on setCurrentIndex, so refresh can set the index
// without writing back. The chosen row index goes to the setter.
QComboBox *GeneralParametersPage::addChoice(QWidget *parent, const QString &name, const QStringList &items,
                                            const std::function<void(Configuration &, int)> &set)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    connect(box, &QComboBox::activated, this,
            [this, set](int index) { edit([&](Configuration &c, NavigationTree &) { set(c, index); }); });
    return box;
}

QPushButton *GeneralParametersPage::addButton(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = named(new QPushButton(text, parent), name, text);
    return button;
}

// The boxes come from the current configuration. Each box toggled in the dialog is written at once
// through setSabotageControl with its index.
void GeneralParametersPage::showSabotageDialog()
{
    runFlagListDialog(this, sabotageDialogTitle(), QString(), sabotageControlBoxes(workspace().configuration()),
                      [this](int index, bool on) {
                          edit([&](Configuration &c, NavigationTree &) { setSabotageControl(c, index, on); });
                      });
}

// Works like the sabotage dialog, with the same hint as the button's tooltip and setSystemKeypad
// as the writer.
void GeneralParametersPage::showSystemKeypadsDialog()
{
    runFlagListDialog(this, systemKeypadsDialogTitle(), systemKeypadsHint(),
                      systemKeypadBoxes(workspace().configuration()), [this](int index, bool on) {
                          edit([&](Configuration &c, NavigationTree &) { setSystemKeypad(c, index, on); });
                      });
}

void GeneralParametersPage::showInstallerPassword()
{
    showInstallerPasswordDialog(this, workspace(), prompter());
}

void GeneralParametersPage::refresh()
{
    // Held for the whole fill, so the check boxes set below see isFilling and do not write back.
    FillGuard guard(this);
    const GeneralView view = generalView(workspace().configuration());
    // Runs before the sizing so the columns have grown to their texts when their widths are read.
    timers_->refresh();
    // The table shows whole and no more: as wide as its columns have grown
    // to their texts, as high as its header and six rows.
    timers_->setFixedWidth(timers_->verticalHeader()->width() + timers_->columnWidth(0) + 2 * timers_->frameWidth());
    // Example: a 20-pixel header, TimerCount of 6 rows at 22 pixels and 1-pixel frames give 20 +
    // 132 + 2 = 154.
    timers_->setFixedHeight(timers_->horizontalHeader()->sizeHint().height() + timers_->rowHeight() * TimerCount
                            + 2 * timers_->frameWidth());
    // toInt turns the view's texts into numbers; a text that is not a number gives 0.
    sirenDelay_->showValue(view.sirenDelay.toInt());
    sirenRunTime_->showValue(view.sirenRunTime.toInt());
    soundTime_->showValue(view.keypadSoundTime.toInt());
    triggerLimit_->setCurrentIndex(view.sirenTriggerLimit);
    centralRelay_->setCurrentIndex(view.sirenCentralRelayMode);
    soundMode_->setCurrentIndex(view.keypadSoundMode);
    lowPower_->setChecked(view.sirenLowPower);
    inverse_->setChecked(view.sirenInverse);
    textOutput_->setChecked(view.keypadTextOutput);
    armedIndication_->setChecked(view.armedIndicationAfterReport);
}

void GeneralParametersPage::hideEditors()
{
    // The timers table is the only control here with in-place editors to close.
    timers_->hideEditors();
}

void GeneralParametersPage::commitEdits()
{
    // Numbers still being typed into the spin boxes are committed before the table's editors are
    // hidden.
    for (OneWhenEmptySpinBox *spin : {sirenDelay_, sirenRunTime_, soundTime_})
        spin->commitTyped();
    timers_->hideEditors();
}
