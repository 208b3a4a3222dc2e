/*
 * A modal dialog for changing the installer password. It has three password-echo fields that share
 * one digit validator. "Запомнить" passes the three texts to the workspace. The result's message
 * is shown whether or not the password was stored. Only a stored password closes the dialog;
 * otherwise the fields keep their text for correction. Every way out ends in done, which clears
 * all three fields and puts the focus back on the first.
 */
#include "dialogs/installer_password_dialog.h"

#include "app/installer_password.h"
#include "app/workspace.h"
#include "common/prompter.h"
#include "named_widget.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

// Digits only, at most six, whether typed anywhere in the field or pasted.
class PasswordDigitsValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        // Returning Invalid, never Intermediate, makes the edit refuse any keystroke or paste that
        // fails the check, so the field keeps its previous text.
        return acceptInstallerPasswordText(input) ? Acceptable : Invalid;
    }
};

} // namespace

InstallerPasswordDialog::InstallerPasswordDialog(Workspace &workspace, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , workspace_(workspace)
    , prompter_(prompter)
{
    setObjectName(QStringLiteral("installerPasswordDialog"));
    setModal(true);
    setWindowTitle(QStringLiteral("Пароль установщика"));

    // One validator, owned by the dialog, serves all three fields.
    auto *validator = new PasswordDigitsValidator(this);
    auto field = [validator](const char *name, const QString &caption) {
        auto *edit = named(new QLineEdit, name, caption);
        edit->setEchoMode(QLineEdit::Password);
        edit->setValidator(validator);
        return edit;
    };
    old_ = field("oldPasswordEdit", QStringLiteral("Старый пароль:"));
    new_ = field("newPasswordEdit", QStringLiteral("Новый пароль:"));
    confirmation_ = field("confirmationEdit", QStringLiteral("Подтверждение пароля:"));

    auto *form = new QFormLayout;
    for (QLineEdit *edit : {old_, new_, confirmation_}) {
        // The visible caption is taken from the edit's accessible name, so the two always match.
        // The buddy link ties the label to its edit.
        auto *label = new QLabel(edit->accessibleName());
        label->setBuddy(edit);
        form->addRow(label, edit);
    }

    auto *remember = named(new QPushButton(QStringLiteral("Запомнить")), "rememberButton", QStringLiteral("Запомнить"));
    auto *cancel = named(new QPushButton(QStringLiteral("Отмена")), "cancelButton", QStringLiteral("Отмена"));
    // As the default button, "Запомнить" takes Enter from any field.
    remember->setDefault(true);
    connect(remember, &QPushButton::clicked, this, &InstallerPasswordDialog::remember);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(remember);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

void InstallerPasswordDialog::remember()
{
    // The old, new and confirmation texts are passed in that order.
    const InstallerPasswordResult result
        = workspace_.rememberInstallerPassword({old_->text(), new_->text(), confirmation_->text()});
    // The message is shown before the check below, so a refusal is explained too.
    prompter_.inform(result.message);
    // When nothing was stored, the dialog stays open with the typed texts.
    if (result.stored)
        accept();
}

void InstallerPasswordDialog::done(int result)
{
    // "Отмена", Escape, the close button and a stored password all end here.
    for (QLineEdit *edit : {old_, new_, confirmation_})
        edit->clear();
    // Focus returns to the old-password field, so the emptied dialog starts again at the first
    // field.
    old_->setFocus();
    QDialog::done(result);
}

void showInstallerPasswordDialog(QWidget *parent, Workspace &workspace, Prompter &prompter)
{
    // The dialog lives only for this call; its parent is passed as given, not as the parent's
    // window.
    InstallerPasswordDialog dialog(workspace, prompter, parent);
    dialog.exec();
}
