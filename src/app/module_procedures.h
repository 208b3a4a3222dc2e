#pragma once

// The "МППЗУ" commands as procedures, for the window and the command line
// alike: the checks and questions before an operation, and what follows it
// (the image read taken over or declined, the log replaced, what the module
// holds now, the message after a failed or broken-off transfer). They ask
// and tell through a Prompter, as the file procedures do. The operation
// itself runs through a ModuleOperationRunner: the window's operation dialog
// (with its disk-change boxes and "Отмена"), or the console's progress and
// Ctrl+C.

#include "app/workspace.h"
#include "common/prompter.h"
#include "link/module_operation.h"

#include <functional>
#include <optional>

// Runs one operation to its end and returns its result.
using ModuleOperationRunner = std::function<OperationResult(const OperationRequest &)>;

// How a module command ended.
enum class ModuleCommandEnd {
    Stopped, // before anything was sent: a question declined, a dialog cancelled, edits kept
    Refused, // before anything was sent: the configuration check or the HEX file refused (and said why)
    Ran,     // the operation ran; its result tells the rest
};

struct ModuleCommandResult {
    ModuleCommandEnd end = ModuleCommandEnd::Stopped;
    OperationResult operation; // when Ran
    // A read whose data were accepted: taken over by the workspace, or, for
    // a read into a file, to be written (operation.data).
    bool accepted = false;
};

// "Считать конфигурацию": "Сохранить изменения?" for an edited
// configuration, "Данные в компьютере будут перезаписаны. Продолжить?"
// unless nothing is loaded, the read, then the image taken over with the
// prompter's decode progress (asked first when the module holds no
// configuration). A read that reached the module and broke off clears the
// file name; a decode cancelled leaves the workspace whole.
ModuleCommandResult readConfigurationFromModule(Workspace &workspace, Prompter &prompter,
                                                const ModuleOperationRunner &run);

// "Считать журнал событий": the read, then the log buffer replaced only when
// every block arrived (accepted); the view then decodes it.
ModuleCommandResult readEventLogFromModule(Workspace &workspace, Prompter &prompter, const ModuleOperationRunner &run);

// A read for a file (code ReadConfiguration or ReadEventLog): nothing is
// loaded, so nothing is asked before; a configuration area that holds no
// configuration is accepted only when the installer says so.
ModuleCommandResult readModuleIntoFile(OperationCode code, Prompter &prompter, const ModuleOperationRunner &run);

// "Запись конфигурации": encode, validate, demand a description (Refused:
// "Проверка конфигурации прошла с ошибками!", the window then shows the
// error page), "Данные МППЗУ будут перезаписаны..." with the number of
// settings it changes when the module's configuration is known, the write
// (read back when `verify`).
ModuleCommandResult writeConfigurationToModule(Workspace &workspace, Prompter &prompter,
                                               const ModuleOperationRunner &run, bool verify);

// "Запись кода идентификации".
ModuleCommandResult writeIdentificationToModule(Prompter &prompter, const ModuleOperationRunner &run);

// The hidden program-code write: "Открыть файл" for the HEX file, the
// checked load (a refused file is named with its line), the question naming
// the file, then the write with its disk-change boxes.
FileDialogRequest programCodeDialog();
ModuleCommandResult writeProgramCodeToModule(Workspace &workspace, Prompter &prompter,
                                             const ModuleOperationRunner &run);

// What this run knows the module holds after an operation: the image read or
// written in full; unknown after a configuration or program transfer that
// broke off, or the program code over the configuration area. Other
// operations leave the configuration area, and what is known of it, alone.
void noteModuleImage(Workspace &workspace, const OperationRequest &request, const OperationResult &result);
