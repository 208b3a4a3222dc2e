#pragma once

// The window's dialogs until the full set of dialogs is in: plain message
// boxes, file dialogs and input dialogs with the same titles, texts and
// answers. MainWindow makes one when it is given no Prompter.

#include "common/prompter.h"

class QWidget;

class StandInPrompter : public Prompter
{
public:
    explicit StandInPrompter(QWidget *parent) : parent_(parent) {}

    void inform(const UserMessage &message) override;
    bool confirm(const UserMessage &question) override;
    std::optional<QString> openFileName(const FileDialogRequest &request) override;
    std::optional<QString> saveFileName(const FileDialogRequest &request) override;
    std::optional<QStringList> describeObject(DescriptionMode mode, const QString &title,
                                              const QStringList &values) override;
    std::optional<int> chooseObject(const QStringList &names) override;
    SaveChangesAnswer askSaveChanges(const UserMessage &question) override;
    std::optional<QString> inputText(const QString &title, const QString &label, bool masked) override;

private:
    QWidget *parent_;
};
