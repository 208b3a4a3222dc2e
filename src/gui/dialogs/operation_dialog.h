#pragma once

// The memory-module operation dialog: caption per operation, "Выполнено:",
// the bar 0..128 with its percent, "Порт: ...", "Состояние: ..." and
// "Отмена". It starts the operation thread
// through the controller and shows its queued reports; the window's event
// loop keeps running meanwhile. "Отмена" stops the thread (it ends within a
// few tens of milliseconds, port closed) and the dialog closes when it has.
// After "МППЗУ не найдено." the dialog closes itself 10 ms later.

#include "common/prompter.h"
#include "link/module_operation.h"

#include <QDialog>
#include <QTimer>

#include <optional>

class ModuleOperationController;
class QLabel;
class QProgressBar;
class QPushButton;

class TForm4 : public QDialog
{
    Q_OBJECT

public:
    TForm4(ModuleOperationController &controller, Prompter &prompter, QWidget *parent = nullptr);

    // Runs one operation and returns once the dialog has closed; the
    // questions before it were asked already. The program code starts with
    // "Вставте диск 1". Another operation still running gives Cancelled
    // with nothing sent.
    OperationResult run(const OperationRequest &request);
    bool isRunning() const { return running_; }

    // "Отмена", for the screenshot tool.
    QPushButton *cancelButton() const { return cancel_; }

    void reject() override;

Q_SIGNALS:
    // The operation thread was started (the dialog is about to show).
    void operationStarted();

private:
    void resetLabels();
    void onFinished(const OperationResult &result);
    void onDiskChange(int disk);
    void cancelOperation();

    ModuleOperationController &controller_;
    Prompter &prompter_;
    QProgressBar *bar_;
    QLabel *percent_;
    QLabel *port_;
    QLabel *state_;
    QPushButton *cancel_;
    QTimer closeTimer_;
    bool running_ = false;
    bool finished_ = false;
    OperationResult result_;
};
