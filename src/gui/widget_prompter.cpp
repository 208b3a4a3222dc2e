/*
 * Answers the Prompter interface with message boxes, file dialogs and text dialogs built for each
 * call, and with three longer-lived dialogs kept in QPointer members. The message box methods
 * share prepareBox for the name, title, text and icon, then add Russian buttons through addButton,
 * which passes each one to named with an object name. The answer comes from comparing
 * clickedButton with the kept buttons. describeObject, chooseObject and decodeProgress reuse the
 * dialogs their getters create on first use, reconfiguring them on each call.
 */
#include "widget_prompter.h"

#include "dialogs/choose_object_dialog.h"
#include "dialogs/decode_progress_dialog.h"
#include "dialogs/object_description_dialog.h"
#include "dialogs/print_preview.h"
#include "named_widget.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The desktop's own file dialog where there is a desktop; Qt's dialog on
// the offscreen and minimal platforms, where tests drive it.
bool nativeFileDialogs()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QMessageBox::Icon iconFor(const UserMessage &message)
{
    // A yes/no message always gets the question icon. Otherwise the icon follows the start of the
    // title: "Ошибка чтения" gets the critical icon, and any unmatched title gets the information
    // icon.
    if (message.buttons == UserMessage::Buttons::YesNo)
        return QMessageBox::Question;
    if (message.title.startsWith(QStringLiteral("Ошибка")))
        return QMessageBox::Critical;
    if (message.title.startsWith(QStringLiteral("Предупреждение")))
        return QMessageBox::Warning;
    return QMessageBox::Information;
}

// Button texts are set here, not taken from Qt's translations, which an
// installation may lack.
QPushButton *addButton(QMessageBox &box, const QString &text, QMessageBox::ButtonRole role, const char *objectName)
{
    QPushButton *button = box.addButton(text, role);
    named(button, objectName, text);
    return button;
}

void prepareBox(QMessageBox &box, const UserMessage &message)
{
    box.setObjectName(QStringLiteral("messageBox"));
    box.setIcon(iconFor(message));
    box.setWindowTitle(message.title);
    box.setText(message.text);
    // Plain text keeps characters such as < and & in message texts from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setAccessibleName(message.title);
}

} // namespace

WidgetPrompter::WidgetPrompter(QWidget *window)
    : window_(window)
{ }

void WidgetPrompter::inform(const UserMessage &message)
{
    // A message with yes/no buttons is shown as a confirmation, but its answer is dropped.
    if (message.buttons == UserMessage::Buttons::YesNo) {
        confirm(message);
        return;
    }
    QMessageBox box(window_);
    prepareBox(box, message);
    QPushButton *ok = addButton(box, QStringLiteral("ОК"), QMessageBox::AcceptRole, "okButton");
    // The single button is both the default and the escape button, so Enter and Escape both close
    // the box.
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool WidgetPrompter::confirm(const UserMessage &question)
{
    QMessageBox box(window_);
    prepareBox(box, question);
    QPushButton *yes = addButton(box, QStringLiteral("Да"), QMessageBox::YesRole, "yesButton");
    QPushButton *no = addButton(box, QStringLiteral("Нет"), QMessageBox::NoRole, "noButton");
    // Enter answers yes and Escape answers no. Any close that does not click yes returns false.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

SaveChangesAnswer WidgetPrompter::askSaveChanges(const UserMessage &question)
{
    QMessageBox box(window_);
    prepareBox(box, question);
    // The icon is forced to a question after prepareBox, whatever the title starts with.
    box.setIcon(QMessageBox::Question);
    QPushButton *save = addButton(box, QStringLiteral("Сохранить"), QMessageBox::AcceptRole, "saveButton");
    QPushButton *discard
        = addButton(box, QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole, "discardButton");
    QPushButton *cancel = addButton(box, QStringLiteral("Отмена"), QMessageBox::RejectRole, "cancelButton");
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChangesAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveChangesAnswer::Discard;
    return SaveChangesAnswer::Cancel;
}

std::optional<QString> WidgetPrompter::askFileName(const FileDialogRequest &request, bool save)
{
    QFileDialog dialog(window_, request.title, request.folder);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setAccessibleName(request.title);
    // On offscreen or minimal platforms, Qt's widget-based dialog is forced.
    if (!nativeFileDialogs())
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The procedures ask "Файл с таким именем существует. Переписать ?" themselves.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    // A selectedFilter outside 0 to filters.size()-1 leaves the choice of filter to the dialog.
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size())
        dialog.selectNameFilter(request.filters.at(request.selectedFilter));
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Тип файлов:"));
    dialog.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Сохранить") : QStringLiteral("Открыть"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    // A rejection, or an accept that yields no file, gives nullopt. Otherwise the first selected
    // file is returned, since the file mode allows only one.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}

std::optional<QString> WidgetPrompter::openFileName(const FileDialogRequest &request)
{
    return askFileName(request, false);
}

std::optional<QString> WidgetPrompter::saveFileName(const FileDialogRequest &request)
{
    return askFileName(request, true);
}

std::optional<QString> WidgetPrompter::inputText(const QString &title, const QString &label, bool masked)
{
    QInputDialog dialog(window_);
    dialog.setObjectName(QStringLiteral("textInputDialog"));
    dialog.setAccessibleName(title);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(QStringLiteral("ОК"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

ObjectDescriptionDialog *WidgetPrompter::descriptionDialog()
{
    // The dialog is created with window_ as its parent. If it is destroyed along with that window,
    // the QPointer reads null and the next call builds a new one.
    if (!description_)
        description_ = new ObjectDescriptionDialog(window_);
    return description_;
}

ChooseObjectDialog *WidgetPrompter::chooseObjectDialog()
{
    if (!chooseObject_)
        chooseObject_ = new ChooseObjectDialog(window_);
    return chooseObject_;
}

DecodeProgressDialog *WidgetPrompter::decodeProgressDialog()
{
    if (!decodeProgress_)
        decodeProgress_ = new DecodeProgressDialog(window_);
    return decodeProgress_;
}

std::optional<QStringList> WidgetPrompter::describeObject(DescriptionMode, const QString &title,
                                                          const QStringList &values)
{
    ObjectDescriptionDialog *dialog = descriptionDialog();
    // The dialog is reused, so its content is set again from title and values before each exec.
    dialog->setContent(title, values);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->values();
}

std::optional<int> WidgetPrompter::chooseObject(const QStringList &names)
{
    ChooseObjectDialog *dialog = chooseObjectDialog();
    dialog->setNames(names);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog->chosenRow();
}

DecodeProgressCallback WidgetPrompter::decodeProgress()
{
    // The callback comes from the single long-lived progress dialog, so every decoding run reports
    // into the same dialog.
    return decodeProgressDialog()->progressCallback();
}

void WidgetPrompter::showPrintPreview(const QString &title, const QString &html)
{
    // The preview is handed this prompter by reference. It runs modally here and is destroyed on
    // return, so it never outlives the prompter.
    PrintPreview preview(title, html, *this, window_);
    preview.exec();
}
