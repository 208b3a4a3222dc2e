#pragma once

// The "МППЗУ" menu's starters and what follows each operation, and the
// About box's hidden program-code write. Each starter runs the operation
// dialog and returns when it has closed; the window supplies what it alone
// can do (show a page, show the log, mark itself busy, settle unsaved edits).

#include "common/prompter.h"
#include "app/workspace.h"
#include "link/access_sequence.h"
#include "link/module_operation.h"

#include <QObject>
#include <QPointer>

#include <functional>

class ModuleOperationController;
class TForm4;

struct ModuleCommandHooks {
    std::function<void(Page)> showPage;
    // The log buffer was read from the module: decode it with mode 1 into
    // the log page (the mode selector as it is).
    std::function<void()> logReplaced;
    // A module operation runs: the window disables its commands meanwhile.
    std::function<void(bool)> setBusy;
    // "Сохранить изменения?" before a read replaces edits; false stops.
    std::function<bool()> settleUnsavedChanges;
};

class ModuleCommands : public QObject
{
    Q_OBJECT

public:
    ModuleCommands(Workspace &workspace, Prompter &prompter, ModuleOperationController &controller,
                   ModuleCommandHooks hooks, QWidget *window, QObject *parent = nullptr);
    ~ModuleCommands() override;

    // The operation dialog, built the first time it is needed.
    TForm4 *dialog();
    const AccessSequenceMatcher &accessSequence() const { return sequence_; }

    // The starters, checks included: a read asks about unsaved edits first; a
    // write encodes, demands the description, validates and, refused, shows
    // "Проверка конфигурации прошла с ошибками!" and the page of errors.
    void readConfiguration();
    void writeConfiguration();
    void readEventLog();
    void writeIdentification();

    // The operation dialog and the afterwards alone, for a window that made
    // the checks itself. Reports a failure with its cause.
    OperationResult run(OperationCode code);

    // Feeds every key-down of the About box (the box and its controls) to the
    // access sequence; the complete sequence starts writeProgramCode().
    void watchAboutBox(QWidget *box);
    // "Открыть файл" for the HEX file, the checked load (a refused file is
    // named with its line; nothing is sent), the question naming the file,
    // then operation 5 with its disk-change boxes. True when it was written.
    bool writeProgramCode();

    // One key-down of the About box; keypad digits are not the digits of the
    // main keyboard and break the sequence.
    void feedAboutKey(int key, Qt::KeyboardModifiers modifiers);

signals:
    // After every operation, with its result (tests, the status bar).
    void operationEnded(OperationCode code, const OperationResult &result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OperationResult runRequest(const OperationRequest &request, std::optional<int> changedSettings = std::nullopt);
    void afterConfigurationRead(const OperationResult &result);
    // Keeps the workspace's idea of what the module holds up to date.
    void rememberModuleImage(const OperationRequest &request, const OperationResult &result);

    Workspace &workspace_;
    Prompter &prompter_;
    ModuleOperationController &controller_;
    ModuleCommandHooks hooks_;
    QWidget *window_;
    TForm4 *dialog_ = nullptr;
    AccessSequenceMatcher sequence_;
    QPointer<QWidget> aboutBox_;
    bool programRunning_ = false;
};
