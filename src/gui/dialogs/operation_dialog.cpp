/*
 * TForm4 runs one module operation at a time: run() resets the labels, asks the controller to
 * start, then sits in the dialog's own event loop until onFinished, the close timer or an early
 * reject closes it. running_ is true only between a successful start and exec() returning, and
 * every report slot checks it, so reports that arrive outside a run are dropped. finished_ marks
 * that the end has arrived; after that, Cancel, Escape and the title bar no longer try to stop the
 * thread. The result that run() returns is whatever onFinished stored in result_.
 */
#include "dialogs/operation_dialog.h"
#include "live_label.h"
#include "named_widget.h"

#include "link/operation_texts.h"
#include "link/operation_thread.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TForm4::TForm4(ModuleOperationController &controller, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , controller_(controller)
    , prompter_(prompter)
{
    setObjectName(QStringLiteral("operationDialog"));
    setModal(true);
    // Takes the "?" button off the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *doneLabel = named(new QLabel(OperationText::DoneLabel), "doneLabel", OperationText::DoneLabel);
    bar_ = named(new QProgressBar, "progressBar", QStringLiteral("Ход операции"));
    // The controller's position goes to the bar unchanged, so it is expected in 0..128; a value
    // outside the range leaves the bar as it was. The percent text comes ready-made in the same
    // report.
    bar_->setRange(0, 128);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(280);
    percent_ = named(new QLabel, "percentLabel", QStringLiteral("Процент выполнения"));
    percent_->setMinimumWidth(40);
    port_ = named(new QLabel, "portLabel", QStringLiteral("Порт"));
    state_ = named(new QLabel, "stateLabel", QStringLiteral("Состояние"));
    makeLiveLabel(percent_, QStringLiteral("Процент выполнения"));
    makeLiveLabel(port_, QStringLiteral("Порт"));
    makeLiveLabel(state_, QStringLiteral("Состояние"));
    cancel_ = named(new QPushButton(OperationText::CancelButton), "cancelButton", OperationText::CancelButton);
    connect(cancel_, &QPushButton::clicked, this, &TForm4::cancelOperation);

    auto *barRow = new QHBoxLayout;
    barRow->addWidget(doneLabel);
    barRow->addWidget(bar_, 1);
    barRow->addWidget(percent_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(barRow);
    layout->addWidget(port_);
    layout->addWidget(state_);
    layout->addLayout(buttons);
    // The window follows its labels' size hints, so longer port or state texts widen it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setLiveText(port_, OperationText::InitialPort);
    setLiveText(percent_, OperationText::InitialPercent);
    setLiveText(state_, OperationText::InitialState);

    // Only onFinished starts this timer, and only for ModuleNotFound. When it fires, the dialog
    // closes as Rejected while keeping the result already stored.
    closeTimer_.setSingleShot(true);
    closeTimer_.setInterval(NotFoundCloseDelayMs);
    connect(&closeTimer_, &QTimer::timeout, this, [this]() { done(QDialog::Rejected); });

    // Reports come from the operation thread, queued by the controller.
    connect(&controller_, &ModuleOperationController::portTextChanged, this, [this](const QString &text) {
        // After run() has returned, running_ is false, so a queued report left over from the last
        // run cannot overwrite the labels of the next one.
        if (running_)
            setLiveText(port_, text);
    });
    connect(&controller_, &ModuleOperationController::stateTextChanged, this, [this](const QString &text) {
        if (running_)
            setLiveText(state_, text);
    });
    connect(&controller_, &ModuleOperationController::progressChanged, this,
            [this](int position, const QString &percent) {
                if (!running_)
                    return;
                bar_->setValue(position);
                setLiveText(percent_, percent);
            });
    // Both slots check running_ themselves.
    connect(&controller_, &ModuleOperationController::diskChangeRequested, this, &TForm4::onDiskChange);
    connect(&controller_, &ModuleOperationController::finished, this, &TForm4::onFinished);
}

void TForm4::resetLabels()
{
    // The port label is not reset; it keeps the last run's text until the first port report. The
    // state label starts at Searching, not InitialState.
    bar_->setValue(0);
    setLiveText(percent_, OperationText::InitialPercent);
    setLiveText(state_, OperationText::Searching);
    // cancelOperation disables Cancel, so each run must enable it again.
    cancel_->setEnabled(true);
}

OperationResult TForm4::run(const OperationRequest &request)
{
    OperationResult declined;
    declined.outcome = OperationOutcome::Cancelled;
    // A nested call, made while exec() of an earlier run is still spinning, returns Cancelled at
    // once and leaves the labels and title alone.
    if (running_)
        return declined;

    setWindowTitle(operationCaption(request.code));
    resetLabels();
    // Only disk 1 is asked for here; later disks are asked for by the thread through onDiskChange.
    if (request.code == OperationCode::WriteProgramCode)
        prompter_.inform(diskChangeMessage(1));

    finished_ = false;
    // Clearing these means a previous run's end or result cannot carry over; the queued finished
    // report is only taken after running_ becomes true below.
    result_ = OperationResult{};
    // On refusal the title and labels have already been reset, but the dialog is never shown.
    if (!controller_.start(request)) {
        prompter_.inform(infoMessage(QStringLiteral("Предыдущая операция с МППЗУ ещё не завершена. Повторите "
                                                    "команду позже."),
                                     QStringLiteral("Информация")));
        return declined;
    }
    // Set only after start succeeded, so the report slots begin to accept reports from this point.
    running_ = true;
    Q_EMIT operationStarted();
    // The end may have been reported already (while a slot of
    // operationStarted ran events); then only the close timer is awaited.
    if (!finished_ || closeTimer_.isActive())
        exec();
    // The dialog closes only once the thread has ended, so the result is in.
    running_ = false;
    // exec() returns only after done() from onFinished or the timer, or after reject() once
    // finished_ is set, so result_ holds the thread's result.
    return result_;
}

void TForm4::onFinished(const OperationResult &result)
{
    // An end reported when no run is active is ignored.
    if (!running_)
        return;
    finished_ = true;
    result_ = result;
    // Any other outcome closes at once: Accepted only when the result counts as succeeded.
    if (result.outcome == OperationOutcome::ModuleNotFound)
        closeTimer_.start(); // "МППЗУ не найдено." stays in sight a moment
    else
        done(result.succeeded() ? QDialog::Accepted : QDialog::Rejected);
}

void TForm4::onDiskChange(int disk)
{
    // The disk box is modal here and blocks this slot until dismissed; the change is then
    // confirmed as true, with no way to decline.
    if (!running_)
        return;
    // The operation thread waits for this box; a cancel meanwhile ends it anyway.
    prompter_.inform(diskChangeMessage(disk));
    controller_.confirmDiskChange(disk, true);
}

void TForm4::cancelOperation()
{
    // Once the end has arrived there is nothing to stop, so Cancel, Escape and close do nothing
    // further.
    if (!running_ || finished_)
        return;
    // Disabled so the installer sees that the stop was asked for; the dialog itself stays open
    // until onFinished.
    cancel_->setEnabled(false);
    controller_.cancel();
}

void TForm4::reject()
{
    // Escape and the title bar's close act as "Отмена"; the dialog closes
    // itself once the thread has ended.
    if (running_ && !finished_) {
        // The dialog stays open; it closes when the thread reports its end.
        cancelOperation();
        return;
    }
    // Reached outside a run or after the end, for example while the ModuleNotFound timer is
    // waiting, where it closes the dialog before the timer does.
    QDialog::reject();
}
