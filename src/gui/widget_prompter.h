#pragma once

// The window's answers to the procedures' questions: message boxes with the
// exact titles and Russian buttons, file dialogs, text input, the object
// description and object choice dialogs and the decoding progress. All of
// them are modal over the main window.

#include "common/prompter.h"

#include <QPointer>
#include <QWidget>

class ChooseObjectDialog;
class DecodeProgressDialog;
class ObjectDescriptionDialog;

class WidgetPrompter : public Prompter
{
public:
    explicit WidgetPrompter(QWidget *window);

    void inform(const UserMessage &message) override;
    bool confirm(const UserMessage &question) override;
    std::optional<QString> openFileName(const FileDialogRequest &request) override;
    std::optional<QString> saveFileName(const FileDialogRequest &request) override;
    std::optional<QStringList> describeObject(DescriptionMode mode, const QString &title,
                                              const QStringList &values) override;
    std::optional<int> chooseObject(const QStringList &names) override;
    SaveChangesAnswer askSaveChanges(const UserMessage &question) override;
    std::optional<QString> inputText(const QString &title, const QString &label, bool masked) override;
    DecodeProgressCallback decodeProgress() override;
    // QPrintPreviewDialog with Russian hints and "Сохранить в PDF".
    void showPrintPreview(const QString &title, const QString &html) override;

    // The dialogs that live for the run, created on first use.
    ObjectDescriptionDialog *descriptionDialog();
    ChooseObjectDialog *chooseObjectDialog();
    DecodeProgressDialog *decodeProgressDialog();

private:
    std::optional<QString> askFileName(const FileDialogRequest &request, bool save);

    QPointer<QWidget> window_;
    QPointer<ObjectDescriptionDialog> description_;
    QPointer<ChooseObjectDialog> chooseObject_;
    QPointer<DecodeProgressDialog> decodeProgress_;
};
