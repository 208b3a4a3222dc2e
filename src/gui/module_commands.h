#pragma once

// The window's side of the "МППЗУ" menu and of the About box's hidden
// program-code write: the procedures of src/app run each operation through
// the operation dialog, and the window shows what follows (a page, the log)
// through its hooks and disables its commands meanwhile.

#include "app/module_procedures.h"
#include "app/workspace.h"
#include "common/prompter.h"
#include "link/access_sequence.h"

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

    // The starters of the "МППЗУ" menu; a configuration taken over shows
    // "Общие параметры", a write refused by the check the page of errors,
    // a log read the log.
    void readConfiguration();
    void writeConfiguration();
    void readEventLog();
    void writeIdentification();

    // Feeds every key-down of the About box (the box and its controls) to the
    // access sequence; the complete sequence starts the program-code write.
    void watchAboutBox(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One key-down of the About box; keypad digits are not the digits of the
    // main keyboard and break the sequence.
    void feedAboutKey(int key, Qt::KeyboardModifiers modifiers);
    void writeProgramCode();
    ModuleOperationRunner runner();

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
