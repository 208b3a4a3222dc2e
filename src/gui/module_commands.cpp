#include "module_commands.h"

#include "app/configuration_comparison.h"
#include "app/configuration_procedures.h"
#include "app/data_folder.h"
#include "app/module_image_content.h"
#include "app/program_settings.h"
#include "app/object_description.h"
#include "dialogs/operation_dialog.h"
#include "link/operation_texts.h"
#include "link/operation_thread.h"
#include "link/program_code.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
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
{
}

TForm4 *ModuleCommands::dialog()
{
    if (!dialog_)
        dialog_ = new TForm4(controller_, prompter_, window_);
    return dialog_;
}

ModuleCommands::~ModuleCommands() = default;

void ModuleCommands::readConfiguration()
{
    if (hooks_.settleUnsavedChanges && !hooks_.settleUnsavedChanges())
        return;
    run(OperationCode::ReadConfiguration);
}

void ModuleCommands::writeConfiguration()
{
    switch (prepareConfigurationWrite(workspace_, prompter_)) {
    case WriteCheck::Proceed:
        run(OperationCode::WriteConfiguration);
        break;
    case WriteCheck::Refused:
        if (hooks_.showPage)
            hooks_.showPage(Page::Errors);
        break;
    case WriteCheck::Cancelled:
        break;
    }
}

void ModuleCommands::readEventLog()
{
    run(OperationCode::ReadEventLog);
}

void ModuleCommands::writeIdentification()
{
    run(OperationCode::WriteIdentificationCode);
}

OperationResult ModuleCommands::run(OperationCode code)
{
    OperationRequest request;
    request.code = code;
    std::optional<int> changedSettings;
    if (code == OperationCode::WriteConfiguration) {
        request.image = workspace_.image().toByteArray();
        request.verify = verifyAfterWrite();
        changedSettings = settingsChangedByWrite(workspace_, request.image);
    }
    return runRequest(request, changedSettings);
}

OperationResult ModuleCommands::runRequest(const OperationRequest &request, std::optional<int> changedSettings)
{
    if (hooks_.setBusy)
        hooks_.setBusy(true);
    const OperationResult result = dialog()->run(request, !workspace_.isLoaded(), changedSettings);
    if (hooks_.setBusy)
        hooks_.setBusy(false);
    rememberModuleImage(request, result);

    switch (request.code) {
    case OperationCode::ReadConfiguration:
        afterConfigurationRead(result);
        break;
    case OperationCode::ReadEventLog:
        // A failed or cancelled read leaves the buffer as it was: the log
        // shown stays the previous one.
        if (result.succeeded()) {
            workspace_.eventLog().overwriteFrom(result.data);
            if (hooks_.logReplaced)
                hooks_.logReplaced();
        }
        break;
    case OperationCode::WriteConfiguration:
    case OperationCode::WriteIdentificationCode:
    case OperationCode::WriteProgramCode:
        break;
    }
    if (const std::optional<UserMessage> message = operationOutcomeMessage(request.code, result))
        prompter_.inform(*message);
    emit operationEnded(request.code, result);
    return result;
}

void ModuleCommands::rememberModuleImage(const OperationRequest &request, const OperationResult &result)
{
    switch (request.code) {
    case OperationCode::ReadConfiguration:
    case OperationCode::WriteConfiguration:
    case OperationCode::WriteProgramCode:
        break;
    case OperationCode::ReadEventLog:
    case OperationCode::WriteIdentificationCode:
        return; // the configuration area is not touched
    }
    if (result.succeeded() && request.code == OperationCode::ReadConfiguration)
        workspace_.setModuleImage(ConfigurationImage::fromByteArray(result.data));
    else if (result.succeeded() && request.code == OperationCode::WriteConfiguration)
        workspace_.setModuleImage(ConfigurationImage::fromByteArray(request.image));
    else if (result.transferRan)
        // Broken off half-way, or the program code over the configuration:
        // what the module holds now is not known.
        workspace_.setModuleImage(std::nullopt);
}

void ModuleCommands::afterConfigurationRead(const OperationResult &result)
{
    // An erased module, or one holding something other than a configuration,
    // replaces the window's data only when the installer says so.
    if (result.succeeded()) {
        const ModuleImageContent content = moduleImageContent(ConfigurationImage::fromByteArray(result.data));
        if (const std::optional<UserMessage> ask = noConfigurationQuestion(content); ask && !prompter_.confirm(*ask))
            return;
    }
    // A read that reached the module and broke off no longer stands for the
    // file last opened or saved.
    if (!result.succeeded()) {
        if (result.transferRan)
            workspace_.setCurrentFileName(QString());
        return;
    }
    // The image read is decoded aside; image, model, tree, caption, file
    // name and edited state change only when the decode finished, so a
    // cancelled one leaves the window's configuration whole.
    const ConfigurationImage image = ConfigurationImage::fromByteArray(result.data);
    const QString name = imageHasObjectName(image) ? image.objectName() : QStringLiteral("Без имени");
    if (workspace_.takeOverImage(image, prompter_.decodeProgress()) == DecodeOutcome::Cancelled)
        return;
    workspace_.setCurrentFileName(QString());
    workspace_.enterLoadedState(name);
    workspace_.setEdited(false);
    if (hooks_.showPage)
        hooks_.showPage(Page::General);
}

void ModuleCommands::watchAboutBox(QWidget *box)
{
    if (aboutBox_)
        aboutBox_->removeEventFilter(this);
    aboutBox_ = box;
    sequence_.reset();
    if (!box)
        return;
    box->installEventFilter(this);
    for (QWidget *child : box->findChildren<QWidget *>())
        child->installEventFilter(this);
}

bool ModuleCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && aboutBox_) {
        // A key the focused control ignores travels on to the box: count it
        // once, where it was delivered first.
        QWidget *focus = aboutBox_->focusWidget();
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
    if (programRunning_)
        return;
    // The keypad's digits have key codes of their own on the panel's
    // keyboard handling: they match no digit of the sequence.
    const int code = modifiers.testFlag(Qt::KeypadModifier) ? 0 : key;
    if (sequence_.feed(code))
        writeProgramCode();
}

bool ModuleCommands::writeProgramCode()
{
    programRunning_ = true;
    struct Reset {
        ModuleCommands *self;
        ~Reset()
        {
            self->sequence_.reset();
            self->programRunning_ = false;
        }
    } reset{this};

    FileDialogRequest open;
    open.title = QStringLiteral("Открыть файл");
    open.filters = {QStringLiteral("Hex-файл (*.hex)"), QStringLiteral("Все (*.*)")};
    open.folder = dataFolder();
    const std::optional<QString> path = prompter_.openFileName(open);
    if (!path)
        return false;

    QFile file(*path);
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        prompter_.inform(infoMessage(QStringLiteral("Неудалось прочитать файл !!!"), QStringLiteral("Ошибка чтения...")));
        return false;
    }
    OperationRequest request;
    request.code = OperationCode::WriteProgramCode;
    const HexLoadResult loaded = loadIntelHex(text, request.programCode);
    if (!loaded.ok) {
        prompter_.inform(loaded.message());
        return false;
    }
    if (!prompter_.confirm(programCodeQuestion(QFileInfo(*path).fileName())))
        return false;
    return runRequest(request).succeeded();
}
