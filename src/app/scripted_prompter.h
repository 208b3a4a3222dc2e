#pragma once

// A Prompter that answers from a script given in advance and records what it
// was shown. When the script has no answer left it cancels, says No, and
// notes the unanswered question, so a procedure can never hang or guess.

#include "common/prompter.h"

#include <QList>

class ScriptedPrompter : public Prompter
{
public:
    // Answers, taken in order per kind.
    QList<bool> confirmations;
    QList<std::optional<QString>> fileNames;
    QList<std::optional<QStringList>> descriptions;
    QList<std::optional<int>> choices;
    QList<SaveChangesAnswer> saveChangesAnswers;
    QList<std::optional<QString>> textInputs;

    // What the procedure showed.
    UserMessages messages; // inform() and confirm(), in order
    QList<FileDialogRequest> fileDialogs;
    QList<DescriptionMode> descriptionDialogs;
    QStringList descriptionTitles;
    QList<QStringList> descriptionValues; // the values each description dialog showed
    QList<QStringList> offeredNames;
    QStringList unanswered; // questions the script did not cover
    QStringList textInputTitles;
    struct PrintPreview {
        QString title;
        QString html;
    };
    QList<PrintPreview> printPreviews;

    void inform(const UserMessage &message) override;
    bool confirm(const UserMessage &question) override;
    std::optional<QString> openFileName(const FileDialogRequest &request) override;
    std::optional<QString> saveFileName(const FileDialogRequest &request) override;
    std::optional<QStringList> describeObject(DescriptionMode mode, const QString &title,
                                              const QStringList &values) override;
    std::optional<int> chooseObject(const QStringList &names) override;
    SaveChangesAnswer askSaveChanges(const UserMessage &question) override;
    std::optional<QString> inputText(const QString &title, const QString &label, bool masked) override;
    void showPrintPreview(const QString &title, const QString &html) override;

private:
    std::optional<QString> nextFileName(const FileDialogRequest &request);
};
