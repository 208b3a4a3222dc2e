#pragma once

// The configuration commands of the main window as procedures over the
// workspace: "Новая конфигурация", "Выбрать объект...", "Описание объекта",
// "Открыть файл..." and "Сохранить в файл..." / "Сохранить как ..." of the
// configuration view, and the checks before "Запись конфигурации". They ask
// through a Prompter and report every failure as a message through it.

#include "app/workspace.h"
#include "common/prompter.h"

class ObjectList;

// Loads "Configurator.ini" (created empty when missing), as every save does
// first; false, after telling the installer, when it can't be read.
bool loadObjectList(ObjectList &list, Prompter &prompter);

// A .cnf file of another size than 8192 bytes opens laid over the factory
// image, and the installer is told so, with its size.
UserMessage configurationSizeWarning(const QString &path, qint64 size);

// "Конфигурация/default.cnf", the template of every new configuration: no
// save ever replaces it (the next new configuration would inherit the site's
// users and passwords).
bool isDefaultImagePath(const QString &path);
UserMessage defaultImageRefusedMessage();

// The file dialogs of the configuration view.
FileDialogRequest openConfigurationDialog();
FileDialogRequest saveConfigurationDialog();

// Each returns true when the command went through to its end. A load and a
// save leave the configuration unedited; a new configuration, saved nowhere
// yet, counts as edited.
bool newConfiguration(Workspace &workspace, Prompter &prompter);
bool chooseObject(Workspace &workspace, Prompter &prompter);
bool openConfiguration(Workspace &workspace, Prompter &prompter);
// The same for a file chosen elsewhere ("Последние файлы", the command line).
bool openConfigurationFile(Workspace &workspace, Prompter &prompter, const QString &path);

enum class SaveKind {
    Save,   // "Сохранить в файл...": the current file name without asking
    SaveAs, // "Сохранить как ...": always asks for a name
};
bool saveConfiguration(Workspace &workspace, Prompter &prompter, SaveKind kind);

// "Описание объекта": every "ОК" writes the description and sets the
// caption, the dialog stays open until "Отмена".
void describeObject(Workspace &workspace, Prompter &prompter);

// The description demanded by a save or a module write of an image that
// carries none; false when the installer cancelled.
bool ensureDescribedForSave(Workspace &workspace, Prompter &prompter);

// Before "Запись конфигурации": encode, validate, demand a description;
// refused with "Проверка конфигурации прошла с ошибками!" when the first
// validation line is not "Нет ошибок." (the window then shows the error page).
enum class WriteCheck { Proceed, Cancelled, Refused };
WriteCheck prepareConfigurationWrite(Workspace &workspace, Prompter &prompter);
