/*
 * Each Prompter call first records what it was shown, then takes the next scripted answer of its
 * kind from the front of that list. With none left, it adds the title or text to unanswered and
 * returns the cancelling answer (nullopt, false or Cancel). Because it records before answering, a
 * test also sees the questions the script did not cover.
 */
#include "app/scripted_prompter.h"

void ScriptedPrompter::inform(const UserMessage &message)
{
    messages.append(message);
}

bool ScriptedPrompter::confirm(const UserMessage &question)
{
    messages.append(question);
    // An empty script answers No, so the procedure takes its declining path.
    if (confirmations.isEmpty()) {
        unanswered.append(question.text);
        return false;
    }
    return confirmations.takeFirst();
}

std::optional<QString> ScriptedPrompter::nextFileName(const FileDialogRequest &request)
{
    // Open and save dialogs share one fileNames queue, answered in the order they are asked.
    fileDialogs.append(request);
    if (fileNames.isEmpty()) {
        unanswered.append(request.title);
        return std::nullopt;
    }
    return fileNames.takeFirst();
}

std::optional<QString> ScriptedPrompter::openFileName(const FileDialogRequest &request)
{
    return nextFileName(request);
}

std::optional<QString> ScriptedPrompter::saveFileName(const FileDialogRequest &request)
{
    return nextFileName(request);
}

std::optional<QStringList> ScriptedPrompter::describeObject(DescriptionMode mode, const QString &title,
                                                            const QStringList &values)
{
    descriptionDialogs.append(mode);
    descriptionTitles.append(title);
    descriptionValues.append(values);
    if (descriptions.isEmpty()) {
        unanswered.append(title);
        return std::nullopt;
    }
    return descriptions.takeFirst();
}

std::optional<int> ScriptedPrompter::chooseObject(const QStringList &names)
{
    offeredNames.append(names);
    if (choices.isEmpty()) {
        // The choice carries no title of its own, so a fixed label names it in unanswered.
        unanswered.append(QStringLiteral("Выбор объекта"));
        return std::nullopt;
    }
    return choices.takeFirst();
}

SaveChangesAnswer ScriptedPrompter::askSaveChanges(const UserMessage &question)
{
    messages.append(question);
    if (saveChangesAnswers.isEmpty()) {
        unanswered.append(question.text);
        return SaveChangesAnswer::Cancel;
    }
    return saveChangesAnswers.takeFirst();
}

// The label and the masking flag are neither recorded nor used.
std::optional<QString> ScriptedPrompter::inputText(const QString &title, const QString &, bool)
{
    textInputTitles.append(title);
    if (textInputs.isEmpty()) {
        unanswered.append(title);
        return std::nullopt;
    }
    return textInputs.takeFirst();
}

void ScriptedPrompter::showPrintPreview(const QString &title, const QString &html)
{
    printPreviews.append({title, html});
}
