#pragma once

// How the configuration procedures ask their questions. The window answers
// with dialogs; the tests and the command line answer from a script.

#include "common/decode_progress.h"
#include "common/description_mode.h"
#include "common/file_dialog_request.h"
#include "common/user_message.h"

#include <QString>
#include <QStringList>

#include <optional>

// The answer to "Сохранить изменения?" before edits would be lost.
enum class SaveChangesAnswer { Save, Discard, Cancel };

class Prompter
{
public:
    virtual ~Prompter() = default;

    // A message box with an OK button.
    virtual void inform(const UserMessage &message) = 0;
    // A Yes/No question; true is Yes.
    virtual bool confirm(const UserMessage &question) = 0;
    // nullopt when the dialog was cancelled.
    virtual std::optional<QString> openFileName(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest &request) = 0;
    // The object description dialog, showing title and the seven values;
    // the values at "ОК", nullopt at "Отмена". The procedure checks them
    // and asks again (the dialog stays open) when they are refused.
    virtual std::optional<QStringList> describeObject(DescriptionMode mode, const QString &title,
                                                      const QStringList &values)
        = 0;
    // "Выбор объекта": the index of the chosen name, -1 for "Выбрать" with
    // nothing selected, nullopt for "Отмена".
    virtual std::optional<int> chooseObject(const QStringList &names) = 0;
    // "Сохранить изменения?" with Save / Discard / Cancel, asked before a
    // command would replace or drop an edited configuration.
    virtual SaveChangesAnswer askSaveChanges(const UserMessage &question) = 0;
    // A single-line text input (the ГН-12 unit's password); `masked` hides
    // the characters. nullopt at "Отмена".
    virtual std::optional<QString> inputText(const QString &title, const QString &label, bool masked) = 0;
    // The print preview of an HTML document (the configuration report, the
    // log as shown) under title, with printing and saving as PDF from there.
    virtual void showPrintPreview(const QString &title, const QString &html) = 0;
    // Progress of the decoding that follows a new configuration or an
    // object choice; an empty callback decodes without showing progress.
    virtual DecodeProgressCallback decodeProgress() { return {}; }
};
