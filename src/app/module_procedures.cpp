#include "app/module_procedures.h"

#include "app/configuration_comparison.h"
#include "app/configuration_procedures.h"
#include "app/data_folder.h"
#include "app/module_image_content.h"
#include "app/object_description.h"
#include "app/unsaved_changes.h"
#include "link/operation_texts.h"
#include "link/program_code.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Runs the request and keeps the workspace's idea of the module up to date.
ModuleCommandResult runRequest(Workspace *workspace, const ModuleOperationRunner &run, const OperationRequest &request)
{
    ModuleCommandResult result;
    result.end = ModuleCommandEnd::Ran;
    result.operation = run(request);
    if (workspace)
        noteModuleImage(*workspace, request, result.operation);
    return result;
}

// Why the module was not found, where a transfer gave up, what a write
// broken off left in the module; nothing after success.
void tellOutcome(Prompter &prompter, OperationCode code, const OperationResult &result)
{
    if (const std::optional<UserMessage> message = operationOutcomeMessage(code, result))
        prompter.inform(*message);
}

// The question before the operation, when it has one; true to go on.
bool confirmOperation(Prompter &prompter, OperationCode code, bool nothingLoaded,
                      std::optional<int> changedSettings = std::nullopt)
{
    const std::optional<UserMessage> ask = operationConfirmation(code, nothingLoaded, changedSettings);
    return !ask || ask->buttons != UserMessage::Buttons::YesNo || prompter.confirm(*ask);
}

// An image without a configuration (erased, never written, program code)
// goes on only when the installer says so.
bool acceptImageRead(Prompter &prompter, const QByteArray &data, bool intoFile)
{
    const ModuleImageContent content = moduleImageContent(ConfigurationImage::fromByteArray(data));
    const std::optional<UserMessage> ask = noConfigurationQuestion(content, intoFile);
    return !ask || prompter.confirm(*ask);
}

ModuleCommandResult stopped(ModuleCommandEnd end = ModuleCommandEnd::Stopped)
{
    ModuleCommandResult result;
    result.end = end;
    return result;
}

} // namespace

void noteModuleImage(Workspace &workspace, const OperationRequest &request, const OperationResult &result)
{
    switch (request.code) {
    case OperationCode::ReadConfiguration:
        if (result.succeeded())
            workspace.setModuleImage(ConfigurationImage::fromByteArray(result.data));
        break;
    case OperationCode::WriteConfiguration:
        if (result.succeeded())
            workspace.setModuleImage(ConfigurationImage::fromByteArray(request.image));
        break;
    case OperationCode::WriteProgramCode:
        break; // a program written in full covers the configuration area too
    case OperationCode::ReadEventLog:
    case OperationCode::WriteIdentificationCode:
        return; // the configuration area is not touched
    }
    if (result.transferRan && (!result.succeeded() || request.code == OperationCode::WriteProgramCode))
        workspace.setModuleImage(std::nullopt);
}

ModuleCommandResult readConfigurationFromModule(Workspace &workspace, Prompter &prompter,
                                                const ModuleOperationRunner &run)
{
    if (!settleUnsavedChanges(workspace, prompter))
        return stopped();
    if (!confirmOperation(prompter, OperationCode::ReadConfiguration, !workspace.isLoaded()))
        return stopped();
    OperationRequest request;
    request.code = OperationCode::ReadConfiguration;
    ModuleCommandResult result = runRequest(&workspace, run, request);
    const OperationResult &read = result.operation;
    if (!read.succeeded()) {
        // A read that reached the module and broke off no longer stands for
        // the file last opened or saved.
        if (read.transferRan)
            workspace.setCurrentFileName(QString());
        tellOutcome(prompter, request.code, read);
        return result;
    }
    if (!acceptImageRead(prompter, read.data, false))
        return result;
    // The image read is decoded aside; image, model, tree, caption, file
    // name and edited state change only when the decode finished, so a
    // cancelled one leaves the configuration whole.
    const ConfigurationImage image = ConfigurationImage::fromByteArray(read.data);
    const QString name = imageHasObjectName(image) ? image.objectName() : QStringLiteral("Без имени");
    if (workspace.takeOverImage(image, prompter.decodeProgress()) == DecodeOutcome::Cancelled)
        return result;
    workspace.setCurrentFileName(QString());
    workspace.enterLoadedState(name);
    workspace.setEdited(false);
    result.accepted = true;
    return result;
}

ModuleCommandResult readEventLogFromModule(Workspace &workspace, Prompter &prompter, const ModuleOperationRunner &run)
{
    OperationRequest request;
    request.code = OperationCode::ReadEventLog;
    ModuleCommandResult result = runRequest(&workspace, run, request);
    // A failed or cancelled read leaves the buffer as it was: the log shown
    // stays the previous one.
    if (result.operation.succeeded()) {
        workspace.eventLog().overwriteFrom(result.operation.data);
        result.accepted = true;
    }
    tellOutcome(prompter, request.code, result.operation);
    return result;
}

ModuleCommandResult readModuleIntoFile(OperationCode code, Prompter &prompter, const ModuleOperationRunner &run)
{
    OperationRequest request;
    request.code = code;
    ModuleCommandResult result = runRequest(nullptr, run, request);
    if (!result.operation.succeeded())
        tellOutcome(prompter, code, result.operation);
    else
        result.accepted
            = code != OperationCode::ReadConfiguration || acceptImageRead(prompter, result.operation.data, true);
    return result;
}

ModuleCommandResult writeConfigurationToModule(Workspace &workspace, Prompter &prompter,
                                               const ModuleOperationRunner &run, bool verify)
{
    switch (prepareConfigurationWrite(workspace, prompter)) {
    case WriteCheck::Proceed:
        break;
    case WriteCheck::Refused:
        return stopped(ModuleCommandEnd::Refused);
    case WriteCheck::Cancelled:
        return stopped();
    }
    OperationRequest request;
    request.code = OperationCode::WriteConfiguration;
    request.image = workspace.image().toByteArray();
    request.verify = verify;
    if (!confirmOperation(prompter, request.code, false, settingsChangedByWrite(workspace, request.image)))
        return stopped();
    ModuleCommandResult result = runRequest(&workspace, run, request);
    tellOutcome(prompter, request.code, result.operation);
    return result;
}

ModuleCommandResult writeIdentificationToModule(Prompter &prompter, const ModuleOperationRunner &run)
{
    OperationRequest request;
    request.code = OperationCode::WriteIdentificationCode;
    ModuleCommandResult result = runRequest(nullptr, run, request);
    tellOutcome(prompter, request.code, result.operation);
    return result;
}

FileDialogRequest programCodeDialog()
{
    FileDialogRequest open;
    open.title = QStringLiteral("Открыть файл");
    open.filters = {QStringLiteral("Hex-файл (*.hex)"), QStringLiteral("Все (*.*)")};
    open.folder = dataFolder();
    return open;
}

ModuleCommandResult writeProgramCodeToModule(Workspace &workspace, Prompter &prompter, const ModuleOperationRunner &run)
{
    const std::optional<QString> path = prompter.openFileName(programCodeDialog());
    if (!path)
        return stopped();

    QFile file(*path);
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        prompter.inform(
            infoMessage(QStringLiteral("Неудалось прочитать файл !!!"), QStringLiteral("Ошибка чтения...")));
        return stopped(ModuleCommandEnd::Refused);
    }
    OperationRequest request;
    request.code = OperationCode::WriteProgramCode;
    const HexLoadResult loaded = loadIntelHex(text, request.programCode);
    if (!loaded.ok) {
        prompter.inform(loaded.message());
        return stopped(ModuleCommandEnd::Refused);
    }
    if (!prompter.confirm(programCodeQuestion(QFileInfo(*path).fileName())))
        return stopped();
    ModuleCommandResult result = runRequest(&workspace, run, request);
    tellOutcome(prompter, request.code, result.operation);
    return result;
}
