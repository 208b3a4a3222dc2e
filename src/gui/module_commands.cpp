/*
 * Runs each memory-module command of the window through a procedure of src/app, handing it a
 * runner that shows the operation dialog and wraps every operation in the window's busy hook. The
 * procedure's result picks what the window shows next through the hooks: an accepted configuration
 * read shows the general page, a refused write the errors page, an accepted log read the log. Key
 * presses in the About box feed the access-sequence matcher, and a complete sequence starts the
 * program-code write, during which further keys are dropped.
 */
#include "module_commands.h"

#include "app/program_settings.h"
#include "dialogs/operation_dialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

ModuleCommands::ModuleCommands(Workspace &workspace, Prompter &prompter, ModuleOperationController &controller,
                               ModuleCommandHooks hooks, QWidget *window, QObject *parent)
    : QObject(parent)
    , workspace_(workspace)
    , prompter_(prompter)
    , controller_(controller)
    , hooks_(std::move(hooks))
    , window_(window)
{ }

ModuleCommands::~ModuleCommands() = default;

TForm4 *ModuleCommands::dialog()
{
    if (!dialog_)
        dialog_ = new TForm4(controller_, prompter_, window_);
    return dialog_;
}

ModuleOperationRunner ModuleCommands::runner()
{
    // The runner captures this, so it must not outlive the object; setBusy(true) before the
    // dialog's run and setBusy(false) after keeps the window's commands disabled for just that
    // operation.
    return [this](const OperationRequest &request) {
        if (hooks_.setBusy)
            hooks_.setBusy(true);
        const OperationResult result = dialog()->run(request);
        if (hooks_.setBusy)
            hooks_.setBusy(false);
        return result;
    };
}

void ModuleCommands::readConfiguration()
{
    // Only an accepted read shows the general page; otherwise the page stays as it is.
    if (readConfigurationFromModule(workspace_, prompter_, runner()).accepted && hooks_.showPage)
        hooks_.showPage(Page::General);
}

void ModuleCommands::writeConfiguration()
{
    const ModuleCommandResult result = writeConfigurationToModule(workspace_, prompter_, runner(), verifyAfterWrite());
    // Only the Refused end shows the errors page; every other end leaves the current page.
    if (result.end == ModuleCommandEnd::Refused && hooks_.showPage)
        hooks_.showPage(Page::Errors);
}

void ModuleCommands::readEventLog()
{
    if (readEventLogFromModule(workspace_, prompter_, runner()).accepted && hooks_.logReplaced)
        hooks_.logReplaced();
}

void ModuleCommands::writeIdentification()
{
    writeIdentificationToModule(prompter_, runner());
}

void ModuleCommands::watchAboutBox(QWidget *box)
{
    if (aboutBox_)
        aboutBox_->removeEventFilter(this);
    aboutBox_ = box;
    // Resetting the matcher means keys typed into an earlier box never count toward a sequence in
    // the new one.
    sequence_.reset();
    if (!box)
        return;
    box->installEventFilter(this);
    // The children get the filter too because a key reaches the focused control first; only
    // children that exist at this call are watched.
    for (QWidget *child : box->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool ModuleCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && aboutBox_) {
        // A key the focused control ignores travels on to the box: count it
        // once, where it was delivered first.
        QWidget *focus = aboutBox_->focusWidget();
        // With no focused control the box itself receives the key first. If a focused button
        // ignores a key, both filters see it, but only the button's call counts it.
        const QObject *first = focus ? static_cast<QObject *>(focus) : static_cast<QObject *>(aboutBox_.data());
        if (watched == first) {
            const auto *key = static_cast<QKeyEvent *>(event);
            feedAboutKey(key->key(), key->modifiers());
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModuleCommands::feedAboutKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The write runs the dialog, so keys can still arrive meanwhile; they are dropped rather than
    // restarting the write.
    if (programRunning_)
        return;
    // The keypad's digits have key codes of their own on the panel's
    // keyboard handling: they match no digit of the sequence.
    const int code = modifiers.testFlag(Qt::KeypadModifier) ? 0 : key;
    if (sequence_.feed(code))
        writeProgramCode();
}

void ModuleCommands::writeProgramCode()
{
    programRunning_ = true;
    writeProgramCodeToModule(workspace_, prompter_, runner());
    // Resetting after the write means the whole sequence has to be typed again to start another.
    sequence_.reset();
    programRunning_ = false;
}
