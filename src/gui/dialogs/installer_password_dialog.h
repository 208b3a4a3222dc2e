#pragma once

// "Пароль установщика": old password, new password and its confirmation,
// masked. "Запомнить" checks them and writes the new password straight
// into the image; every close empties the three fields.

#include <QDialog>

class Prompter;
class QLineEdit;
class Workspace;

class InstallerPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    InstallerPasswordDialog(Workspace &workspace, Prompter &prompter, QWidget *parent = nullptr);

    void done(int result) override;

private:
    void remember();

    Workspace &workspace_;
    Prompter &prompter_;
    QLineEdit *old_ = nullptr;
    QLineEdit *new_ = nullptr;
    QLineEdit *confirmation_ = nullptr;
};

// Opens the dialog modally over parent ("Сменить пароль установщика" of the
// general parameters page).
void showInstallerPasswordDialog(QWidget *parent, Workspace &workspace, Prompter &prompter);
