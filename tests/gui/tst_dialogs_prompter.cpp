// The window's prompter: message boxes with their exact titles and Russian
// buttons, the file dialogs as the procedures request them, text input and
// the decoding progress with its "Отмена".

#include "app/configuration_procedures.h"
#include "app/data_folder.h"
#include "app/workspace.h"
#include "dialog_driver.h"
#include "dialogs/decode_progress_dialog.h"
#include "eventlog/event_log_file.h"
#include "find_control.h"
#include "widget_prompter.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// Selects which prompter method a messageBoxes row calls, so one data table can cover inform,
// confirm and save-changes boxes.
enum class Ask { Inform, Confirm, SaveChanges };

// Returns the whole file, or an empty array when it cannot be opened, so a missing PDF simply
// fails the "%PDF" prefix check.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the list by value and sorts that copy, so button lists compare equal whatever order the
// dialog lays its buttons out in.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Both types serve as QTest data columns read back with QFETCH, which requires them to be
// registered meta-types.
Q_DECLARE_METATYPE(Ask)
Q_DECLARE_METATYPE(FileDialogRequest)

class WidgetPrompterTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home_;
    // One shown top-level window shared by every test: each prompter is built on it, and the tests
    // check that dialogs are parented to it and that its updates are enabled again afterwards.
    QWidget window_;

private Q_SLOTS:
    // Runs once before the first test: points VELNAR_HOME at the temporary directory, prepares the
    // data folder, then shows the window so modal dialogs have an exposed parent.
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        // Set before ensureDataFolder and before any folder lookup, so the files the tests create
        // are expected to land inside the temporary directory.
        qputenv("VELNAR_HOME", home_.path().toUtf8());
        QVERIFY(ensureDataFolder());
        window_.setObjectName(QStringLiteral("mainWindow"));
        window_.resize(640, 480);
        window_.show();
        // Waits until the window is really mapped, so the modality and active-modal-widget checks
        // do not run against an unexposed parent.
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
    }

    // Each row names the prompter call, the title and text it passes, the buttons the box must
    // show, what the handler presses, and the integer result expected.
    void messageBoxes_data()
    {
        QTest::addColumn<Ask>("ask");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("click"); // a button text, or "Esc"
        // Inform rows keep 0 because inform returns nothing and result is never assigned for them.
        QTest::addColumn<int>("answer");    // confirm: 1 yes; save changes: the enum value

        const QStringList ok{QStringLiteral("ОК")};
        const QStringList yesNo{QStringLiteral("Да"), QStringLiteral("Нет")};
        const QStringList saveDiscard{QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"),
                                      QStringLiteral("Отмена")};
        const QString overwrite = QStringLiteral("Файл с таким именем существует. Переписать ?");
        const QString changes = QStringLiteral("Сохранить изменения?");
        // Titles and texts keep their trailing dots, spaces and exclamation marks, and the
        // comparisons below check them verbatim.
        QTest::newRow("error with trailing dots and !!!") << Ask::Inform << "Ошибка чтения..."
                                                          << "Файл конфигурации не найден !!!" << ok << "ОК" << 0;
        QTest::newRow("result of the password dialog") << Ask::Inform << "Результат"
                                                       << "Новый пароль сохранен." << ok << "ОК" << 0;
        QTest::newRow("escape closes an information box") << Ask::Inform << "Информация"
                                                          << "Файл конфигурации сохранен." << ok << "Esc" << 0;
        QTest::newRow("yes") << Ask::Confirm << "Предупреждение..." << overwrite << yesNo << "Да" << 1;
        QTest::newRow("no") << Ask::Confirm << "Предупреждение..." << overwrite << yesNo << "Нет" << 0;
        // On a confirm box Escape must give false (0); on the save-changes box it must map to
        // Cancel, as the last row checks.
        QTest::newRow("escape is no") << Ask::Confirm << "Предупреждение" << overwrite << yesNo << "Esc" << 0;
        QTest::newRow("save") << Ask::SaveChanges << "Предупреждение" << changes << saveDiscard << "Сохранить"
                              << int(SaveChangesAnswer::Save);
        QTest::newRow("discard") << Ask::SaveChanges << "Предупреждение" << changes << saveDiscard << "Не сохранять"
                                 << int(SaveChangesAnswer::Discard);
        QTest::newRow("cancel") << Ask::SaveChanges << "Предупреждение" << changes << saveDiscard << "Отмена"
                                << int(SaveChangesAnswer::Cancel);
        QTest::newRow("escape is cancel") << Ask::SaveChanges << "Предупреждение" << changes << saveDiscard << "Esc"
                                          << int(SaveChangesAnswer::Cancel);
    }
    // Arms a handler for the next QMessageBox before the blocking prompter call, records what the
    // box shows, answers it, and asserts only after the modal call has returned.
    void messageBoxes()
    {
        QFETCH(Ask, ask);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        QFETCH(QString, click);
        QFETCH(int, answer);

        WidgetPrompter prompter(&window_);
        QString shownTitle, shownText;
        QStringList shownButtons;
        QWidget *shownParent = nullptr;
        bool modal = false;
        DialogDriver driver;
        // A null object name matches any QMessageBox; capturing by reference makes the recorded
        // values visible once the prompter call returns.
        driver.on<QMessageBox>(nullptr, [&](QMessageBox *box) {
            shownTitle = box->windowTitle();
            shownText = box->text();
            shownButtons = buttonTexts(box);
            shownParent = box->parentWidget();
            modal = box->isModal();
            // "Esc" is a sentinel rather than a button text, so the key is sent instead of a
            // button lookup.
            if (click == QLatin1String("Esc"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                clickButton(box, click);
        });
        // Started before the prompter call, because that call blocks in the box's own event loop
        // and the handler has to run from inside it.
        driver.start();

        int result = 0;
        // confirm's bool becomes 1 or 0, and askSaveChanges' SaveChangesAnswer is cast to int to
        // match the answer column.
        switch (ask) {
        case Ask::Inform:
            prompter.inform(infoMessage(text, title));
            break;
        case Ask::Confirm:
            result = prompter.confirm(question(text, title)) ? 1 : 0;
            break;
        case Ask::SaveChanges:
            result = int(prompter.askSaveChanges(question(text, title)));
            break;
        }
        // Together, finished and not timed out show that the handler ran and closed the box,
        // rather than the driver giving up.
        QVERIFY(driver.finished());
        QVERIFY(!driver.timedOut());
        QCOMPARE(shownTitle, title);
        QCOMPARE(shownText, text);
        // Sorting both sides means only the set of button texts is checked, not their order.
        QCOMPARE(sorted(shownButtons), sorted(buttons));
        QCOMPARE(shownParent, &window_);
        QVERIFY(modal);
        QCOMPARE(result, answer);
    }

    // Each row gives a request built by the procedures, whether saveFileName or openFileName is
    // called, the name typed, and the expected name relative to the request's folder.
    void fileDialogs_data()
    {
        QTest::addColumn<FileDialogRequest>("request");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");  // empty: cancel
        QTest::addColumn<QString>("answer"); // file name inside the request's folder

        // A hand-built request with two filters, the first preselected by index 0, rooted at the
        // data folder where prog.hex is created.
        const FileDialogRequest hex{QStringLiteral("Открыть файл"),
                                    {QStringLiteral("Hex-файл (*.hex)"), QStringLiteral("Все (*.*)")},
                                    0,
                                    QString(),
                                    dataFolder()};
        QTest::newRow("open configuration") << openConfigurationDialog() << false << "склад.cnf"
                                            << "склад.cnf";
        QTest::newRow("open event log preselects its filter")
            << openEventLogDialog(eventLogFolder()) << false << "журнал.mag"
            << "журнал.mag";
        // "новый" has no suffix, so the expected "новый.cnf" relies on the request's default
        // suffix being appended.
        QTest::newRow("save configuration adds cnf") << saveConfigurationDialog() << true << "новый"
                                                     << "новый.cnf";
        // The file does exist, since the test creates it, yet no overwrite prompt appears: the
        // dialog must carry DontConfirmOverwrite, which the test asserts.
        QTest::newRow("save over an existing file asks nothing here")
            << saveConfigurationDialog() << true << "склад.cnf"
            << "склад.cnf";
        // Example: typing "за май" with the event-log request must return "за май.mag" inside the
        // event log folder, with the space kept.
        QTest::newRow("save event log adds mag") << saveEventLogDialog(eventLogFolder()) << true << "за май"
                                                 << "за май.mag";
        QTest::newRow("intel hex") << hex << false << "prog.hex"
                                   << "prog.hex";
        // An empty typed value makes the handler reject, and an empty answer means the result must
        // be nullopt.
        QTest::newRow("cancel") << saveConfigurationDialog() << true << ""
                                << "";
    }
    void fileDialogs()
    {
        QFETCH(FileDialogRequest, request);
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        // Files an open dialog may pick.
        for (const QString &path :
             {configurationFolder() + QStringLiteral("/склад.cnf"), eventLogFolder() + QStringLiteral("/журнал.mag"),
              dataFolder() + QStringLiteral("/prog.hex")}) {
            // Opening for writing creates the file empty, which is enough for an open dialog to
            // accept its name. This runs for every row, so the files exist whichever row is
            // current.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }

        WidgetPrompter prompter(&window_);
        QFileDialog *shown = nullptr;
        QString title, selectedFilter, suffix, folder, acceptText, rejectText;
        QStringList filters;
        bool ownDialog = false, asksOverwrite = true;
        QFileDialog::AcceptMode mode{};
        DialogDriver driver;
        // Records every property before answering, because answering ends the dialog's exec loop
        // and the prompter call then returns.
        driver.on<QFileDialog>(nullptr, [&](QFileDialog *d) {
            shown = d;
            title = d->windowTitle();
            filters = d->nameFilters();
            selectedFilter = d->selectedNameFilter();
            suffix = d->defaultSuffix();
            folder = d->directory().absolutePath();
            ownDialog = d->testOption(QFileDialog::DontUseNativeDialog);
            asksOverwrite = !d->testOption(QFileDialog::DontConfirmOverwrite);
            mode = d->acceptMode();
            acceptText = d->labelText(QFileDialog::Accept);
            rejectText = d->labelText(QFileDialog::Reject);
            // Rejecting first means the cancel row needs no lookup of the name field.
            if (typed.isEmpty()) {
                d->reject();
                return;
            }
            // Typed into the name field, then the accept button's slot.
            auto *name = findControl<QLineEdit>(d, "fileNameEdit");
            if (name)
                name->setText(typed);
            // DirectConnection runs the slot immediately, inside this handler, before control
            // returns to the dialog's loop.
            QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        });
        driver.start();
        // Both calls block until the handler answers; an empty optional stands for a cancelled
        // dialog.
        const std::optional<QString> result = save ? prompter.saveFileName(request) : prompter.openFileName(request);
        QVERIFY(driver.finished());
        QVERIFY(!driver.timedOut());
        QVERIFY(shown);
        QCOMPARE(title, request.title);
        QCOMPARE(filters, request.filters);
        // selectedFilter is an index into filters; for the hex row, index 0 must show "Hex-файл
        // (*.hex)" as selected.
        QCOMPARE(selectedFilter, request.filters.at(request.selectedFilter));
        QCOMPARE(suffix, request.defaultSuffix);
        // Both sides are compared as absolute paths, so the request's folder may be spelled any
        // equivalent way.
        QCOMPARE(folder, QDir(request.folder).absolutePath());
        QVERIFY(ownDialog);      // the offscreen platform has no desktop dialog
        QVERIFY(!asksOverwrite); // the procedures ask in their own words
        QCOMPARE(mode, save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        QCOMPARE(acceptText, save ? QStringLiteral("Сохранить") : QStringLiteral("Открыть"));
        QCOMPARE(rejectText, QStringLiteral("Отмена"));
        // The expected name is resolved against the request's folder: "новый" in the save row must
        // come back as the configuration folder's absolute path joined with "новый.cnf".
        if (answer.isEmpty())
            QVERIFY(!result);
        else
            QCOMPARE(result.value_or(QString()), QDir(request.folder).absoluteFilePath(answer));
    }

    // Rows choose masked echo, the text typed and the button pressed; the cancel row still types
    // text, so a filled field must be discarded.
    void textInput_data()
    {
        QTest::addColumn<bool>("masked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("click");
        QTest::newRow("masked password") << true << "secret1"
                                         << "ОК";
        QTest::newRow("plain text") << false << "abc"
                                    << "ОК";
        QTest::newRow("cancel") << true << "secret1"
                                << "Отмена";
    }
    void textInput()
    {
        QFETCH(bool, masked);
        QFETCH(QString, typed);
        QFETCH(QString, click);
        WidgetPrompter prompter(&window_);
        QString title, label;
        QStringList buttons;
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        DialogDriver driver;
        // Records the dialog's labels, types into its first QLineEdit key by key, then presses the
        // chosen button.
        driver.on<QInputDialog>(nullptr, [&](QInputDialog *d) {
            title = d->windowTitle();
            label = d->labelText();
            buttons = buttonTexts(d);
            QLineEdit *edit = d->findChild<QLineEdit *>();
            // A failed QVERIFY here only leaves the lambda, but QTest still records the failure
            // for the test.
            QVERIFY(edit);
            echo = edit->echoMode();
            QTest::keyClicks(edit, typed);
            clickButton(d, click);
        });
        driver.start();
        const std::optional<QString> answer
            = prompter.inputText(QStringLiteral("Пароль ГН-12"), QStringLiteral("Введите пароль:"), masked);
        QVERIFY(driver.finished());
        QVERIFY(!driver.timedOut());
        QCOMPARE(title, QStringLiteral("Пароль ГН-12"));
        QCOMPARE(label, QStringLiteral("Введите пароль:"));
        QCOMPARE(sorted(buttons), sorted({QStringLiteral("ОК"), QStringLiteral("Отмена")}));
        // masked true must give Password echo and false must give Normal.
        QCOMPARE(echo, masked ? QLineEdit::Password : QLineEdit::Normal);
        // Only "ОК" yields a value, which must equal exactly what was typed; "Отмена" must give an
        // empty optional.
        if (click == QStringLiteral("ОК"))
            QCOMPARE(answer.value_or(QString()), typed);
        else
            QVERIFY(!answer);
    }

    // The decoder reports at its checkpoints; the dialog follows each report,
    // keeps the window inert and unpainted, and closes itself when done.
    void decodeProgressRunsToTheEnd()
    {
        // Decoding the embedded default image supplies real data with enough checkpoints to
        // produce more than ten reports.
        Workspace ws;
        ws.image() = ConfigurationImage::fromByteArray(embeddedDefaultImage());
        WidgetPrompter prompter(&window_);
        // The dialog is fetched before decoding, so its controls can be inspected from inside the
        // callback while it is shown.
        DecodeProgressDialog *dialog = prompter.decodeProgressDialog();
        auto *bar = findControl<QProgressBar>(dialog, "progressBar");
        auto *percent = findControl<QLabel>(dialog, "percentLabel");
        // The prompter's callback drives the dialog; wrapping it lets the test inspect the dialog
        // and window after each report.
        const DecodeProgressCallback progress = prompter.decodeProgress();
        int reports = 0;
        QStringList faults;
        const DecodeOutcome outcome = ws.decode([&](const DecodeProgress &p) {
            // Called first, so the checks below see the dialog after it has handled this report.
            const bool goOn = progress(p);
            ++reports;
            // Faults are collected as text with the report's offset rather than asserted, so one
            // bad report does not abort the decode mid-way and every fault shows at once.
            if (!dialog->isVisible() || QApplication::activeModalWidget() != dialog)
                faults << QStringLiteral("not modal on top at %1").arg(p.offset);
            if (window_.updatesEnabled())
                faults << QStringLiteral("window repaints at %1").arg(p.offset);
            if (bar->value() != p.barValue || percent->text() != p.percentText)
                faults << QStringLiteral("bar or percent behind at %1").arg(p.offset);
            // Passes the prompter's answer through unchanged; that answer tells the decoder
            // whether to continue.
            return goOn;
        });
        QCOMPARE(outcome, DecodeOutcome::Completed);
        // More than ten reports shows progress arrived step by step, not only at the start and the
        // end.
        QVERIFY(reports > 10);
        QCOMPARE(faults, QStringList());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Декодирование данных"));
        QCOMPARE(bar->minimum(), 0);
        // At completion the bar must sit at its maximum and the label must read 100%.
        QCOMPARE(bar->maximum(), 3378);
        QCOMPARE(bar->value(), 3378);
        QCOMPARE(percent->text(), QStringLiteral("100%"));
        QCOMPARE(findControl<QLabel>(dialog, "statusLabel")->text(), QStringLiteral("Состояние: форма заполнена."));
        QCOMPARE(buttonTexts(dialog), QStringList{QStringLiteral("Отмена")});
        QVERIFY(!dialog->cancelled());
        // QTRY because the dialog hides itself some time after the last report rather than at
        // once; window updates must be back on once it has gone.
        QTRY_VERIFY(!dialog->isVisible());
        QVERIFY(window_.updatesEnabled());
    }

    // "Отмена" pressed while decoding (the click waits in the event queue, as
    // a real one would) stops the decoder at its next checkpoint; a later
    // decode starts afresh.
    void decodeProgressCancel()
    {
        Workspace ws;
        ws.image() = ConfigurationImage::fromByteArray(embeddedDefaultImage());
        WidgetPrompter prompter(&window_);
        DecodeProgressDialog *dialog = prompter.decodeProgressDialog();
        QPushButton *cancel = findControl<QPushButton>(dialog, "cancelButton");
        QVERIFY(cancel);

        DecodeProgressCallback progress = prompter.decodeProgress();
        int reports = 0;
        int reportsAfterCancel = 0;
        // On the fifth report a click is queued, not sent, so it is delivered only while the
        // prompter's callback handles events for that same report, which must then return false.
        DecodeOutcome outcome = ws.decode([&](const DecodeProgress &p) {
            if (dialog->cancelled())
                ++reportsAfterCancel;
            if (++reports == 5 && cancel && cancel->isVisible())
                QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
            return progress(p);
        });
        QCOMPARE(outcome, DecodeOutcome::Cancelled);
        // Exactly five reports and none seen with cancelled() set show that the decoder stopped on
        // the very report whose answer carried the cancel.
        QCOMPARE(reports, 5);
        QCOMPARE(reportsAfterCancel, 0);
        QVERIFY(dialog->cancelled());
        QVERIFY(!dialog->isVisible());
        QVERIFY(window_.updatesEnabled());

        // A fresh callback from the prompter must clear the cancel state, so the second decode
        // runs to the filled-form status.
        progress = prompter.decodeProgress();
        QCOMPARE(ws.decode(progress), DecodeOutcome::Completed);
        QVERIFY(!dialog->cancelled());
        QCOMPARE(findControl<QLabel>(dialog, "statusLabel")->text(), QStringLiteral("Состояние: форма заполнена."));
        QTRY_VERIFY(!dialog->isVisible());
    }

    // Closing the dialog after the last report but before its timer does
    // not count as a cancel: the decoder had already finished.
    void closingAfterTheEndIsNoCancel()
    {
        WidgetPrompter prompter(&window_);
        DecodeProgressDialog *dialog = prompter.decodeProgressDialog();
        const DecodeProgressCallback progress = prompter.decodeProgress();
        // Two hand-made reports, a first one and a final one matching a full bar, each accepted
        // with true, without any decoder.
        QVERIFY(progress({0, 0, QStringLiteral("0%")}));
        QVERIFY(progress({3378, 3378, QStringLiteral("100%")}));
        // Escape closes the dialog before its own timer; since the final report has already
        // arrived, this must leave cancelled() false and restore window updates.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!dialog->cancelled());
        QVERIFY(window_.updatesEnabled());
    }

    // One preview is driven through a chain of handlers: inspect the preview and press save,
    // answer the file dialog that opens, then close the preview.
    void printPreviewSavesPdf()
    {
        // Qt's preview under the report's title, its tool bar named and in
        // Russian, and "Сохранить в PDF" through the file dialog.
        WidgetPrompter prompter(&window_);
        // Removed first, so the "%PDF" check cannot pass on a file left from an earlier run.
        const QString pdf = dataFolder() + QStringLiteral("/отчёт.pdf");
        QFile::remove(pdf);
        QString title;
        QStringList unnamed, hints;
        DialogDriver driver;
        // Handlers are registered in the order the dialogs are expected to appear; the preview is
        // matched a second time to close it after the save.
        driver
            .on<QPrintPreviewDialog>("printPreviewDialog",
                                     [&](QPrintPreviewDialog *d) {
                                         title = d->windowTitle();
                                         auto *bar = findControl<QToolBar>(d, "previewToolBar");
                                         QVERIFY(bar);
                                         for (QWidget *w : bar->findChildren<QWidget *>()) {
                                             // Skips hidden widgets, Qt-internal "qt_" ones and
                                             // those that take no focus; every remaining tool bar
                                             // widget needs both an object name and an accessible
                                             // name.
                                             if (!w->isVisibleTo(bar) || w->objectName().startsWith("qt_")
                                                 || w->focusPolicy() == Qt::NoFocus)
                                                 continue;
                                             if (w->objectName().isEmpty() || w->accessibleName().isEmpty())
                                                 unnamed.append(QString::fromLatin1(w->metaObject()->className()));
                                         }
                                         // Collects the tooltips of real actions, so the Russian
                                         // hints can be checked below.
                                         for (QAction *a : bar->actions())
                                             if (!a->isSeparator() && !a->toolTip().isEmpty())
                                                 hints.append(a->toolTip());
                                         auto *save = findControl<QToolButton>(bar, "savePdfButton");
                                         QVERIFY(save);
                                         // The click opens the save dialog from within this
                                         // handler, and the next registered handler answers it.
                                         save->click();
                                     })
            .on<QFileDialog>(nullptr,
                             [&](QFileDialog *d) {
                                 auto *name = findControl<QLineEdit>(d, "fileNameEdit");
                                 QVERIFY(name);
                                 // A full path is typed, so the folder the dialog opened in does
                                 // not matter.
                                 name->setText(pdf);
                                 QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
                             })
            .on<QPrintPreviewDialog>("printPreviewDialog", [](QPrintPreviewDialog *d) { d->reject(); });
        driver.start();
        prompter.showPrintPreview(QStringLiteral("Отчёт о конфигурации (Объект: СКЛАД)"),
                                  QStringLiteral("<h1>Склад</h1><p>Зона 1: Входная</p>"));
        QVERIFY(driver.finished());
        QVERIFY(!driver.timedOut());
        QCOMPARE(title, QStringLiteral("Отчёт о конфигурации (Объект: СКЛАД)"));
        // On failure the message lists the class names of the unnamed widgets.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u' ')));
        QVERIFY(hints.contains(QStringLiteral("Печать")));
        QVERIFY(hints.contains(QStringLiteral("Сохранить в PDF")));
        QVERIFY(hints.contains(QStringLiteral("Следующая страница")));
        // The file must begin with the "%PDF" header, showing that a PDF was written at the chosen
        // path.
        QVERIFY(readFile(pdf).startsWith("%PDF"));
    }
};

// Creates the QApplication before the test object, whose window member needs it, then runs each
// private slot as a test.
QTEST_MAIN(WidgetPrompterTest)
#include "tst_dialogs_prompter.moc"
