/*
 * A Prompter built from Qt's stock dialogs. Each dialog is created on the stack, run modally with
 * exec over parent_, and turned into the interface's answer. Message boxes get their buttons added
 * by text with a role, and the answer is read by comparing clickedButton with the button pointers
 * kept. File choices share runFileDialog. Text and list choices go through QInputDialog's static
 * helpers, whose ok flag maps a cancel to nullopt.
 */
#include "stand_in_prompter.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

std::optional<QString> runFileDialog(QWidget *parent, const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setAcceptMode(mode);
    // Opening requires an existing file; saving accepts any name, including one that does not
    // exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    // An out-of-range selectedFilter, such as -1, leaves the choice of filter to the dialog.
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.selectedFilter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The procedures ask before replacing a file themselves.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A cancel, or an accept that yields no file, gives nullopt; otherwise the first selected file
    // is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

void StandInPrompter::inform(const UserMessage &message)
{
    QMessageBox box(QMessageBox::Information, message.title, message.text, QMessageBox::NoButton, parent_);
    box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
    box.exec();
}

bool StandInPrompter::confirm(const UserMessage &question)
{
    QMessageBox box(QMessageBox::Question, question.title, question.text, QMessageBox::NoButton, parent_);
    QPushButton *yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.exec();
    // Any way of closing the box other than clicking the yes button counts as false.
    return box.clickedButton() == yes;
}

std::optional<QString> StandInPrompter::openFileName(const FileDialogRequest &request)
{
    return runFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

std::optional<QString> StandInPrompter::saveFileName(const FileDialogRequest &request)
{
    return runFileDialog(parent_, request, QFileDialog::AcceptSave);
}

std::optional<QStringList> StandInPrompter::describeObject(DescriptionMode, const QString &title,
                                                           const QStringList &values)
{
    // Only the object name; the other six values are kept as they were.
    bool ok = false;
    const QString name = QInputDialog::getText(parent_, title, QStringLiteral("Наименование объекта"),
                                               QLineEdit::Normal, values.value(0), &ok);
    if (!ok)
        return std::nullopt;
    QStringList out = values;
    // The list is padded to seven entries so that out[0] exists and callers always get the full
    // set. For example, an empty values list gives the new name followed by six empty strings.
    while (out.size() < 7)
        out.append(QString());
    out[0] = name;
    return out;
}

std::optional<int> StandInPrompter::chooseObject(const QStringList &names)
{
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent_, QStringLiteral("Выбор объекта"), QString(), names, 0,
                                                 false, &ok);
    if (!ok)
        return std::nullopt;
    // With duplicate names, the first entry with the chosen text is returned, because indexOf
    // finds the first match.
    return int(names.indexOf(chosen));
}

SaveChangesAnswer StandInPrompter::askSaveChanges(const UserMessage &question)
{
    QMessageBox box(QMessageBox::Question, question.title, question.text, QMessageBox::NoButton, parent_);
    QPushButton *save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    // Escape maps to Отмена. Any close that clicks neither save nor discard also ends as Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChangesAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveChangesAnswer::Discard;
    return SaveChangesAnswer::Cancel;
}

std::optional<QString> StandInPrompter::inputText(const QString &title, const QString &label, bool masked)
{
    bool ok = false;
    // The input starts empty, unlike describeObject, which pre-fills the current name. A cancel
    // gives nullopt, while an accepted empty text gives an empty string.
    const QString text = QInputDialog::getText(parent_, title, label, masked ? QLineEdit::Password : QLineEdit::Normal,
                                               QString(), &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}
