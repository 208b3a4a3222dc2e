#pragma once

// Edits are never dropped without a word: before "Выход", closing the
// window, "Новая конфигурация", "Выбрать объект...", "Открыть файл..." of a
// configuration and a configuration read from the module, an edited
// configuration asks "Сохранить изменения?" with Save / Discard / Cancel.

#include "app/workspace.h"
#include "common/prompter.h"

UserMessage saveChangesQuestion();

// True when the command may go on: nothing was edited, the installer
// discarded the edits, or saved them ("Сохранить в файл..."). False on
// Cancel and when the save did not go through (cancelled or failed), so
// nothing is lost.
bool settleUnsavedChanges(Workspace &workspace, Prompter &prompter);
