/*
 * Decides whether a command that would replace the loaded configuration may go on. Pending edits
 * are committed first, and only an edited configuration asks the save question. A Save counts only
 * if it succeeds and leaves nothing edited.
 */
#include "app/unsaved_changes.h"

#include "app/configuration_procedures.h"

UserMessage saveChangesQuestion()
{
    return question(QStringLiteral("Сохранить изменения?"), QStringLiteral("Предупреждение..."));
}

bool settleUnsavedChanges(Workspace &workspace, Prompter &prompter)
{
    // A value still being typed is an unsaved change too.
    workspace.commitPendingEdits();
    if (!workspace.isLoaded() || !workspace.isEdited())
        return true;
    switch (prompter.askSaveChanges(saveChangesQuestion())) {
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Save:
        return saveConfiguration(workspace, prompter, SaveKind::Save) && !workspace.isEdited();
    case SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}
