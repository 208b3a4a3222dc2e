// The dialogs themselves: their controls and texts, the description
// dialog's length rule and its refusal loop, "Выбор объекта", the installer
// password dialog and the About box.

#include "app/configuration_procedures.h"
#include "app/data_folder.h"
#include "app/object_list.h"
#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "dialog_driver.h"
#include "dialogs/about_dialog.h"
#include "dialogs/choose_object_dialog.h"
#include "dialogs/comparison_dialog.h"
#include "dialogs/decode_progress_dialog.h"
#include "dialogs/installer_password_dialog.h"
#include "dialogs/object_description_dialog.h"
#include "find_control.h"
#include "link/access_sequence.h"
#include "model/configuration_image.h"
#include "widget_prompter.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Types text the way a keyboard does, any alphabet.
void typeText(QWidget *widget, const QString &text)
{
    // QTest::Click sends a press and a release per character, with the character as the event text
    // and no key code, so Cyrillic and other letters reach the widget as typed.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Writes three bytes at offsets 3150 to 3152 of the workspace image, the same place passwordBytes
// reads back. The password tests compare only these bytes.
void setPasswordBytes(Workspace &ws, int a, int b, int c)
{
    ws.image()[3150] = quint8(a);
    ws.image()[3151] = quint8(b);
    ws.image()[3152] = quint8(c);
}

QByteArray passwordBytes(const Workspace &ws)
{
    // Copies the three bytes as the image holds them at the moment of the call.
    return QByteArray(reinterpret_cast<const char *>(ws.image().data()) + 3150, 3);
}

// The old, new and confirmation fields of the installer password dialog.
QList<QLineEdit *> passwordFields(const QWidget *dialog)
{
    // The order is old, new, confirmation; fieldTexts and the tests' lists of typed values rely on
    // it.
    return {findControl<QLineEdit>(dialog, "oldPasswordEdit"), findControl<QLineEdit>(dialog, "newPasswordEdit"),
            findControl<QLineEdit>(dialog, "confirmationEdit")};
}

QStringList fieldTexts(InstallerPasswordDialog &d)
{
    // The texts come out in field order, so the result compares directly with the list the test
    // typed.
    QStringList texts;
    for (const QLineEdit *field : passwordFields(&d))
        texts << field->text();
    return texts;
}

// Row `row`'s value field of the object description dialog.
QLineEdit *descriptionValue(const QWidget *dialog, int row)
{
    // Rows are counted from 0, and row 0 is the object name.
    return findControl<QLineEdit>(dialog, QStringLiteral("descriptionValue%1").arg(row));
}

// The project version the build was configured with.
QString projectVersion()
{
    // VELNAR_SOURCE_DIR is pasted in as a string literal at compile time. An unreadable file gives
    // an empty version, which aboutBox then fails on.
    QFile file(QStringLiteral(VELNAR_SOURCE_DIR "/CMakeLists.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The first capture takes the digits and dots after VERSION in the project() call; no match
    // gives an empty string.
    const QRegularExpression re(QStringLiteral(R"(project\(velnar VERSION ([0-9.]+))"));
    return re.match(QString::fromUtf8(file.readAll())).captured(1);
}

} // namespace

// All tests share one temporary data folder and one shown window, which is handed to each
// WidgetPrompter. Workspaces, prompters and dialogs are made inside each test.
class DialogsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home_;
    // Shown once in initTestCase and kept for the whole run.
    QWidget window_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        // The variable is set before ensureDataFolder and before any test, so the data folder is
        // made under home_ and later tests find it there.
        qputenv("VELNAR_HOME", home_.path().toUtf8());
        QVERIFY(ensureDataFolder());
        window_.resize(640, 480);
        window_.show();
        // Later tests open dialogs over this window, so it must be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
    }

    // Screen readers and UI automation find every control by its names.
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("dialog");
        for (const char *name : {"description", "choose", "password", "about", "progress", "comparison"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyControlNamed()
    {
        QFETCH(QString, dialog);
        Workspace ws;
        ScriptedPrompter prompter;
        std::unique_ptr<QDialog> d;
        // Any name not matched falls through to DecodeProgressDialog, which is the "progress" row.
        if (dialog == QLatin1String("description"))
            d = std::make_unique<ObjectDescriptionDialog>();
        else if (dialog == QLatin1String("choose"))
            d = std::make_unique<ChooseObjectDialog>();
        else if (dialog == QLatin1String("password"))
            d = std::make_unique<InstallerPasswordDialog>(ws, prompter);
        else if (dialog == QLatin1String("about"))
            d = std::make_unique<AboutDialog>();
        else if (dialog == QLatin1String("comparison"))
            d = std::make_unique<ComparisonDialog>();
        else
            d = std::make_unique<DecodeProgressDialog>();
        // The dialog itself must carry an object name and a title, not just its controls.
        QVERIFY(!d->objectName().isEmpty());
        QVERIFY(!d->windowTitle().isEmpty());
        int controls = 0;
        for (QWidget *w : d->findChildren<QWidget *>()) {
            // The kinds counted as controls are buttons, line edits, progress bars, group boxes
            // and item views other than headers; labels and plain containers are not checked.
            const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w)
                                 || qobject_cast<QProgressBar *>(w) || qobject_cast<QGroupBox *>(w)
                                 || (qobject_cast<QAbstractItemView *>(w) && !qobject_cast<QHeaderView *>(w));
            // QTableCornerButton is Qt's own corner button of a table, which the dialog cannot
            // name, so it is skipped.
            if (!control || QByteArray(w->metaObject()->className()) == "QTableCornerButton")
                continue;
            ++controls;
            // On failure the message is the class name, because the object name is what is
            // missing.
            QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
        // Guards against a dialog whose widgets match none of the kinds, which would pass the loop
        // with nothing checked.
        QVERIFY(controls > 0);
    }

    void descriptionDialogContents()
    {
        ObjectDescriptionDialog d;
        // Three values are given for seven rows; the rest must come out empty.
        d.setContent(QStringLiteral("ППКОП \"Велнар-А\""),
                     {QStringLiteral("Склад"), QString(), QStringLiteral("ул. Лесная, 7")});
        QCOMPARE(d.windowTitle(), QStringLiteral("ППКОП \"Велнар-А\""));
        auto *group = findControl<QGroupBox>(&d, "descriptionGroup");
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("Описание объекта"));
        auto *table = findControl<QTableWidget>(&d, "descriptionTable");
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Объект"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Описание"));
        const QStringList keys{QStringLiteral("Наименование объекта"),
                               QStringLiteral("Описание объекта"),
                               QStringLiteral("Адрес объекта"),
                               QStringLiteral("ФИО Хозоргана"),
                               QStringLiteral("Телефон Хозоргана"),
                               QStringLiteral("Примечание"),
                               QStringLiteral("Доп. информация об объекте")};
        QCOMPARE(table->rowCount(), 7);
        for (int row = 0; row < 7; ++row) {
            QCOMPARE(table->item(row, 0)->text(), keys.at(row));
            // The key column cannot be edited; only the value fields take input.
            QVERIFY(!(table->item(row, 0)->flags() & Qt::ItemIsEditable));
            // Each value field's accessible name is its row's key text.
            QCOMPARE(descriptionValue(&d, row)->accessibleName(), keys.at(row));
        }
        QCOMPARE(d.values(), (QStringList{QStringLiteral("Склад"), QString(), QStringLiteral("ул. Лесная, 7"),
                                          QString(), QString(), QString(), QString()}));
        QCOMPARE(sorted(buttonTexts(&d)), (QStringList{QStringLiteral("ОК"), QStringLiteral("Отмена")}));

        // Showing it again replaces every value, the ones not given included.
        d.setContent(QStringLiteral("Запись конфигурации"), {});
        QCOMPARE(d.values(), QStringList(7, QString()));
    }

    // A stored line is at most 64 bytes: key, "=" and value. Typing, typing
    // mid-text and pasting are held to that; deleting always works.
    void descriptionLengthRule_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("action"); // type, paste, home-type, backspace
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Counting one byte per letter, 64 less the key "Наименование объекта" (20) and "=" (1)
        // leaves 43 for the name. Row 6's key has 26 characters, which leaves 37.
        const QString name42(42, u'ж');
        const QString name43(43, u'ж');
        // name42 plus "ЯЯЯ": only the first Я fits, which makes 43.
        QTest::newRow("name stops at 43") << 0 << name42 << "type"
                                          << "ЯЯЯ" << name42 + u'Я';
        // 35 digits plus "2345": only "23" fits, which makes 37.
        QTest::newRow("row 6 stops at 37") << 6 << QString(35, u'1') << "type"
                                           << "2345" << QString(35, u'1') + "23";
        // home-type puts the cursor at the start, and a full field refuses the key there as well.
        QTest::newRow("full name refuses a key mid-text") << 0 << name43 << "home-type"
                                                          << "Я" << name43;
        QTest::newRow("backspace on a full name") << 0 << name43 << "backspace"
                                                  << "" << QString(42, u'ж');
        // A value loaded longer than the limit (50 letters) can still be shortened one character
        // at a time.
        QTest::newRow("backspace on an over-long value from an image") << 0 << QString(50, u'ж') << "backspace"
                                                                       << "" << QString(49, u'ж');
        // A paste that would pass the limit is dropped whole, not cut to fit.
        QTest::newRow("over-long paste is refused whole") << 1 << "Дом"
                                                          << "paste" << QString(60, u'x') << "Дом";
        QTest::newRow("paste that fits") << 1 << "Дом"
                                         << "paste"
                                         << " на углу"
                                         << "Дом на углу";
        // 中 is left out while the rest of the typed text goes in.
        QTest::newRow("character the code page lacks") << 2 << ""
                                                       << "type"
                                                       << "ул.中 Лесная"
                                                       << "ул. Лесная";
    }
    void descriptionLengthRule()
    {
        QFETCH(int, row);
        QFETCH(QString, initial);
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        ObjectDescriptionDialog d;
        QStringList values(7);
        values[row] = initial;
        d.setContent(QStringLiteral("t"), values);
        d.show();
        QLineEdit *edit = descriptionValue(&d, row);
        edit->setFocus();
        // end(false) moves the cursor to the end without selecting, so typing appends instead of
        // replacing a selection.
        edit->end(false);
        if (action == QLatin1String("type")) {
            typeText(edit, text);
        } else if (action == QLatin1String("home-type")) {
            edit->home(false);
            typeText(edit, text);
        } else if (action == QLatin1String("paste")) {
            // insert puts the text in as one edit, the way a paste does, unlike the per-character
            // typing.
            edit->insert(text);
        } else {
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
        QCOMPARE(edit->text(), expected);
        // values() must report the text exactly as the field shows it.
        QCOMPARE(d.values().at(row), expected);
    }

    // "ОК" with a short name: the message, then the same dialog again with
    // what was typed, and on a good name the new configuration.
    void descriptionRefusalLoop()
    {
        Workspace ws;
        WidgetPrompter prompter(&window_);
        QStringList seen;
        DialogDriver driver;
        // The handlers are listed in the order the test expects the dialogs: the description, the
        // error box, then the description again.
        driver
            .on<ObjectDescriptionDialog>(nullptr,
                                         [&](ObjectDescriptionDialog *d) {
                                             seen << d->windowTitle() << d->values().join(u'|');
                                             // Row 0 gets only "Дом" and row 2 an address;
                                             // pressing ОК then brings the refusal.
                                             typeText(descriptionValue(d, 0), QStringLiteral("Дом"));
                                             typeText(descriptionValue(d, 2), QStringLiteral("ул. Лесная"));
                                             clickButton(d, QStringLiteral("ОК"));
                                         })
            .on<QMessageBox>(nullptr,
                             [&](QMessageBox *box) {
                                 seen << box->windowTitle() << box->text();
                                 clickButton(box, QStringLiteral("ОК"));
                             })
            .on<ObjectDescriptionDialog>(nullptr, [&](ObjectDescriptionDialog *d) {
                seen << d->values().join(u'|');
                descriptionValue(d, 0)->end(false); // the shown name may come selected
                // "Дом" plus "ик" makes "Домик", which the second ОК accepts.
                typeText(descriptionValue(d, 0), QStringLiteral("ик"));
                clickButton(d, QStringLiteral("ОК"));
            });
        driver.start();
        // The driver is started first because newConfiguration does not return until the dialogs
        // it opens have been answered.
        const bool created = newConfiguration(ws, prompter);
        // The first opening shows six bars for seven empty rows. The second keeps the "Дом" and
        // the address typed before the refusal.
        QCOMPARE(seen, (QStringList{QStringLiteral("Создание новой конфигурации"), QStringLiteral("||||||"),
                                    QStringLiteral("Ошибка ввода..."),
                                    QStringLiteral("Необходимо ввести: Наименование объекта"),
                                    QStringLiteral("Дом||ул. Лесная||||")}));
        QVERIFY(driver.finished());
        QVERIFY(!driver.timedOut());
        QVERIFY(created);
        // The object name comes from row 0 as written into the image.
        QCOMPARE(ws.image().objectName(), QStringLiteral("Домик"));
        QCOMPARE(ws.caption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Домик)"));
        QCOMPARE(ws.image().descriptionLine(2), QStringLiteral("Адрес объекта=ул. Лесная"));
        // The decode that followed showed its progress and closed it again.
        QVERIFY(findControl<QLabel>(prompter.decodeProgressDialog(), "statusLabel")
                    ->text()
                    .endsWith(QStringLiteral("форма заполнена.")));
        // QTRY_VERIFY keeps handling events until the progress dialog is hidden or the timeout
        // runs out.
        QTRY_VERIFY(!prompter.decodeProgressDialog()->isVisible());
    }

    // In description mode "ОК" writes and the dialog stays: it shows again
    // with the values read back from the image until "Отмена".
    void descriptionModeStaysOpen()
    {
        Workspace ws;
        // The image starts with only the name set, so the first opening shows "Склад" and six
        // empty rows.
        ws.writeObjectDescription(
            {QStringLiteral("Склад"), QString(), QString(), QString(), QString(), QString(), QString()});
        WidgetPrompter prompter(&window_);
        QStringList seen;
        DialogDriver driver;
        driver
            .on<ObjectDescriptionDialog>(nullptr,
                                         [&](ObjectDescriptionDialog *d) {
                                             seen << d->windowTitle() << d->values().join(u'|');
                                             // Row 4 is "Телефон Хозоргана".
                                             typeText(descriptionValue(d, 4), QStringLiteral("123-45-67"));
                                             clickButton(d, QStringLiteral("ОК"));
                                         })
            .on<ObjectDescriptionDialog>(nullptr, [&](ObjectDescriptionDialog *d) {
                seen << d->values().join(u'|');
                clickButton(d, QStringLiteral("Отмена"));
            });
        driver.start();
        // describeObject returns only after Отмена. The second opening's values prove that the
        // phone was written and read back from the image.
        describeObject(ws, prompter);
        QVERIFY(driver.finished());
        QVERIFY(!driver.timedOut());
        QCOMPARE(seen, (QStringList{QStringLiteral("ППКОП \"Велнар-А\""), QStringLiteral("Склад||||||"),
                                    QStringLiteral("Склад||||123-45-67||")}));
        QCOMPARE(ws.image().descriptionLine(4), QStringLiteral("Телефон Хозоргана=123-45-67"));
    }

    // Enter in any value answers "ОК": the new configuration is made with
    // what was typed, not left for the next row.
    void descriptionEnterAccepts_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("key");
        QTest::newRow("in the name, Return") << 0 << int(Qt::Key_Return);
        QTest::newRow("in the address, Enter of the keypad") << 2 << int(Qt::Key_Enter);
        QTest::newRow("in the last row") << 6 << int(Qt::Key_Return);
    }
    void descriptionEnterAccepts()
    {
        QFETCH(int, row);
        QFETCH(int, key);
        Workspace ws;
        WidgetPrompter prompter(&window_);
        int dialogs = 0;
        DialogDriver driver;
        driver.on<ObjectDescriptionDialog>(nullptr, [&](ObjectDescriptionDialog *d) {
            ++dialogs;
            typeText(descriptionValue(d, 0), QStringLiteral("Склад"));
            // Focus moves to the row under test after the name is typed, so the key lands in that
            // field.
            descriptionValue(d, row)->setFocus();
            QTest::keyClick(descriptionValue(d, row), Qt::Key(key));
        });
        driver.start();
        const bool created = newConfiguration(ws, prompter);
        QVERIFY(driver.finished());
        QVERIFY(!driver.timedOut());
        QVERIFY(created);
        // Only one dialog appears: Enter neither left it open nor led to a refusal and a second
        // opening.
        QCOMPARE(dialogs, 1);
        QCOMPARE(ws.image().objectName(), QStringLiteral("Склад"));
        QTRY_VERIFY(!prompter.decodeProgressDialog()->isVisible());
    }

    // The item the keyboard moved to counts as chosen though it was never
    // clicked (selected), by "Выбрать" or by Enter.
    void chooseObjectFocusedItem_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("Выбрать") << false;
        QTest::newRow("Enter") << true;
    }
    void chooseObjectFocusedItem()
    {
        QFETCH(bool, enter);
        WidgetPrompter prompter(&window_);
        DialogDriver driver;
        driver.on<ChooseObjectDialog>(nullptr, [&](ChooseObjectDialog *d) {
            auto *list = findControl<QListWidget>(d, "objectList");
            QVERIFY(list);
            list->setFocus();
            // clearSelection and then setCurrentIndex with NoUpdate leave item 2 current but
            // unselected, the state a keyboard move without selecting gives.
            list->clearSelection();
            list->selectionModel()->setCurrentIndex(list->model()->index(2, 0), QItemSelectionModel::NoUpdate);
            QVERIFY(list->selectedItems().isEmpty());
            if (enter)
                QTest::keyClick(list, Qt::Key_Return);
            else
                clickButton(d, QStringLiteral("Выбрать"));
        });
        driver.start();
        const std::optional<int> result
            = prompter.chooseObject({QStringLiteral("Склад"), QStringLiteral("Гараж"), QStringLiteral("Дача")});
        QVERIFY(driver.finished());
        QVERIFY(!driver.timedOut());
        // value_or(-2) turns a cancel into -2, so the result must be 2, the current item.
        QCOMPARE(result.value_or(-2), 2);
    }

    // Two objects of the same name: each shows its file and date under the
    // name, and the one chosen is the one opened.
    void chooseAmongObjectsOfTheSameName()
    {
        const QString first = configurationFolder() + QStringLiteral("/склад.cnf");
        const QString second = configurationFolder() + QStringLiteral("/склад копия.cnf");
        ConfigurationImage image;
        QStringList values(7);
        values[0] = QStringLiteral("Склад");
        image.writeDescription(values);
        // Both files hold the same image, so only their file names and dates tell them apart.
        for (const QString &path : {first, second}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The whole image must be written: ConfigurationImage::Size bytes.
            QCOMPARE(f.write(image.toByteArray()), qint64(ConfigurationImage::Size));
        }
        {
            QFile list(objectListPath());
            QVERIFY(list.open(QIODevice::WriteOnly));
            // The list file is a first line followed by the two paths, separated by CRLF.
            list.write(("head\r\n" + first + "\r\n" + second + "\r\n").toUtf8());
        }
        Workspace ws;
        WidgetPrompter prompter(&window_);
        QStringList shown;
        DialogDriver driver;
        driver.on<ChooseObjectDialog>(nullptr, [&](ChooseObjectDialog *d) {
            auto *list = findControl<QListWidget>(d, "objectList");
            QVERIFY(list);
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            // Clicks the second item, the copy.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
            clickButton(d, QStringLiteral("Выбрать"));
        });
        driver.start();
        QVERIFY(::chooseObject(ws, prompter));
        QVERIFY(driver.finished());
        QCOMPARE(shown.size(), 2);
        // The date is the file's modification time in dd.MM.yyyy hh:mm, read after the writes, so
        // it matches what the dialog shows.
        const QString date = QFileInfo(second).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
        // Only the first line of the first item is checked; the full text of the second item is
        // checked below.
        QCOMPARE(shown.at(0).section(u'\n', 0, 0), QStringLiteral("Склад"));
        QCOMPARE(shown.at(1), QStringLiteral("Склад\nсклад копия.cnf, ") + date);
        // The file opened must be the second path, not the first file with the same name.
        QCOMPARE(ws.currentFileName(), second);
        QTRY_VERIFY(!prompter.decodeProgressDialog()->isVisible());
    }

    void chooseObject_data()
    {
        QTest::addColumn<int>("select"); // -1: nothing
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("answer"); // -2: cancelled
        QTest::newRow("second name") << 1 << "Выбрать" << 1;
        // With nothing clicked, Выбрать answers -1 instead of cancelling.
        QTest::newRow("nothing selected") << -1 << "Выбрать" << -1;
        QTest::newRow("cancel") << 0 << "Отмена" << -2;
    }
    void chooseObject()
    {
        QFETCH(int, select);
        QFETCH(QString, click);
        QFETCH(int, answer);
        WidgetPrompter prompter(&window_);
        const QStringList names{QStringLiteral("Склад"), QStringLiteral("Гараж"), QStringLiteral("Дача")};
        QString title;
        QStringList shown, buttons;
        // Starts at -2, so a handler that never ran cannot pass for the -1 expected.
        int selectedAtStart = -2;
        DialogDriver driver;
        driver.on<ChooseObjectDialog>(nullptr, [&](ChooseObjectDialog *d) {
            title = d->windowTitle();
            buttons = buttonTexts(d);
            auto *list = findControl<QListWidget>(d, "objectList");
            for (int i = 0; list && i < list->count(); ++i)
                shown << list->item(i)->text();
            selectedAtStart = d->chosenRow();
            if (list && select >= 0)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(select)).center());
            clickButton(d, click);
        });
        driver.start();
        const std::optional<int> result = prompter.chooseObject(names);
        QVERIFY(driver.finished());
        QVERIFY(!driver.timedOut());
        QCOMPARE(title, QStringLiteral("Выбор объекта"));
        QCOMPARE(shown, names);
        QCOMPARE(sorted(buttons), (QStringList{QStringLiteral("Выбрать"), QStringLiteral("Отмена")}));
        // No row is chosen when the dialog opens.
        QCOMPARE(selectedAtStart, -1);
        QCOMPARE(result.value_or(-2), answer);
    }

    void installerPasswordControls()
    {
        Workspace ws;
        ScriptedPrompter prompter;
        InstallerPasswordDialog d(ws, prompter);
        QCOMPARE(d.windowTitle(), QStringLiteral("Пароль установщика"));
        QStringList accessibleNames;
        for (const QLineEdit *field : passwordFields(&d))
            accessibleNames << field->accessibleName();
        QCOMPARE(accessibleNames, (QStringList{QStringLiteral("Старый пароль:"), QStringLiteral("Новый пароль:"),
                                               QStringLiteral("Подтверждение пароля:")}));
        QStringList labels;
        // Every label of the dialog, in findChildren order, must be exactly these three texts.
        for (QLabel *l : d.findChildren<QLabel *>())
            labels << l->text();
        QCOMPARE(labels, (QStringList{QStringLiteral("Старый пароль:"), QStringLiteral("Новый пароль:"),
                                      QStringLiteral("Подтверждение пароля:")}));
        QCOMPARE(sorted(buttonTexts(&d)), (QStringList{QStringLiteral("Запомнить"), QStringLiteral("Отмена")}));
        d.show();
        for (QLineEdit *edit : passwordFields(&d)) {
            QCOMPARE(edit->echoMode(), QLineEdit::Password);
            // Only digits are kept, at most six: from "12a3 45-6789" the field keeps 123456 and
            // refuses the 7, 8 and 9.
            QTest::keyClicks(edit, QStringLiteral("12a3 45-6789"));
            QCOMPARE(edit->text(), QStringLiteral("123456"));
            edit->clear();
            edit->insert(QStringLiteral("1234567")); // a paste too long
            // A paste of seven digits is refused whole, which leaves the field empty.
            QCOMPARE(edit->text(), QString());
        }
    }

    void installerPasswordRemember_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("after");
        // The rows that type 123456 as the old password are accepted, so these three bytes stand
        // for its stored form. They are compared byte for byte.
        const QByteArray b123456("\x0c\x22\x38", 3);
        QTest::newRow("stored") << b123456 << QStringList{"123456", "000799", "000799"} << "Новый пароль сохранен."
                                << QByteArray("\x00\x07\x63", 3);
        // Five digits in one field counts as a field not filled in.
        QTest::newRow("five digits") << b123456 << QStringList{"12345", "111111", "111111"}
                                     << "Необходимо вводить данные во всех полях..." << b123456;
        QTest::newRow("wrong old") << b123456 << QStringList{"654321", "111111", "111111"}
                                   << "Не верный пароль установщика..." << b123456;
        QTest::newRow("confirmation differs") << b123456 << QStringList{"123456", "111111", "111112"}
                                              << "Не совподает \"Новый пароль\" с \"Подтверждением\"..." << b123456;
        // With all three bytes 0xff, any old password is accepted.
        QTest::newRow("erased image takes any old")
            << QByteArray(3, '\xff') << QStringList{"999999", "050505", "050505"} << "Новый пароль сохранен."
            << QByteArray(3, '\x05');
    }
    void installerPasswordRemember()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QByteArray, after);
        Workspace ws;
        // The stored bytes are written into the image before the dialog is built.
        setPasswordBytes(ws, quint8(stored[0]), quint8(stored[1]), quint8(stored[2]));
        ScriptedPrompter prompter;
        InstallerPasswordDialog d(ws, prompter);
        d.show();
        QTest::keyClicks(findControl<QLineEdit>(&d, "oldPasswordEdit"), typed.at(0));
        QTest::keyClicks(findControl<QLineEdit>(&d, "newPasswordEdit"), typed.at(1));
        QTest::keyClicks(findControl<QLineEdit>(&d, "confirmationEdit"), typed.at(2));
        QTest::mouseClick(buttonWithText(&d, QStringLiteral("Запомнить")), Qt::LeftButton);

        // Each outcome gives exactly one info message titled "Результат", collected in
        // prompter.messages.
        QCOMPARE(prompter.messages, (UserMessages{infoMessage(message, QStringLiteral("Результат"))}));
        QCOMPARE(passwordBytes(ws), after);
        // The dialog closes only when the new password is saved. A refusal leaves both the bytes
        // and the dialog as they were.
        const bool stays = after == stored && message != QStringLiteral("Новый пароль сохранен.");
        QCOMPARE(d.isVisible(), stays);
        // Refused: the fields stay as typed; closed: all three emptied.
        QCOMPARE(fieldTexts(d), stays ? typed : QStringList(3, QString()));
    }

    // However the dialog closes, its next opening shows empty fields.
    void installerPasswordEmptiedOnClose_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("Отмена") << "Отмена";
        QTest::newRow("Escape") << "Esc";
        QTest::newRow("window close") << "close";
    }
    void installerPasswordEmptiedOnClose()
    {
        QFETCH(QString, close);
        Workspace ws;
        setPasswordBytes(ws, 12, 34, 56);
        const QByteArray before = passwordBytes(ws);
        ScriptedPrompter prompter;
        InstallerPasswordDialog d(ws, prompter);
        d.show();
        QTest::keyClicks(findControl<QLineEdit>(&d, "oldPasswordEdit"), QStringLiteral("111111"));
        QTest::keyClicks(findControl<QLineEdit>(&d, "newPasswordEdit"), QStringLiteral("222222"));
        QTest::keyClicks(findControl<QLineEdit>(&d, "confirmationEdit"), QStringLiteral("222222"));
        QTest::mouseClick(buttonWithText(&d, QStringLiteral("Запомнить")), Qt::LeftButton);
        QCOMPARE(prompter.messages.size(), 1); // wrong old password, still open
        QVERIFY(d.isVisible());
        // Each way of closing must empty the fields and leave the bytes unchanged, and showing the
        // dialog again keeps them empty.
        if (close == QLatin1String("Esc"))
            QTest::keyClick(findControl<QLineEdit>(&d, "confirmationEdit"), Qt::Key_Escape);
        else if (close == QLatin1String("close"))
            d.close();
        else
            QTest::mouseClick(buttonWithText(&d, close), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(fieldTexts(d), QStringList(3, QString()));
        QCOMPARE(passwordBytes(ws), before);
        // Shown again on the same object, as a reopening would show it.
        d.show();
        QCOMPARE(fieldTexts(d), QStringList(3, QString()));
    }

    // Through the window's prompter the result is a real message box titled
    // "Результат", over the dialog.
    void installerPasswordMessageBox()
    {
        Workspace ws;
        // With these bytes, typing 123456 as the old password is accepted, as the expected message
        // shows.
        setPasswordBytes(ws, 12, 34, 56);
        WidgetPrompter prompter(&window_);
        QStringList seen;
        DialogDriver driver;
        driver
            .on<InstallerPasswordDialog>(nullptr,
                                         [&](InstallerPasswordDialog *d) {
                                             const QList<QLineEdit *> fields = passwordFields(d);
                                             QTest::keyClicks(fields.at(0), QStringLiteral("123456"));
                                             QTest::keyClicks(fields.at(1), QStringLiteral("654321"));
                                             QTest::keyClicks(fields.at(2), QStringLiteral("654321"));
                                             clickButton(d, QStringLiteral("Запомнить"));
                                         })
            .on<QMessageBox>(nullptr, [&](QMessageBox *box) {
                seen << box->windowTitle() << box->text() << buttonTexts(box);
                clickButton(box, QStringLiteral("ОК"));
            });
        driver.start();
        // showInstallerPasswordDialog returns after the dialog closes, by which time the driver
        // has answered both the dialog and the message box.
        showInstallerPasswordDialog(&window_, ws, prompter);
        QVERIFY(driver.finished());
        QVERIFY(!driver.timedOut());
        QCOMPARE(seen, (QStringList{QStringLiteral("Результат"), QStringLiteral("Новый пароль сохранен."),
                                    QStringLiteral("ОК")}));
        // The bytes are compared exactly as they should be written for the new password 654321.
        QCOMPARE(passwordBytes(ws), QByteArray("\x41\x2b\x15", 3));
    }

    void aboutBox()
    {
        AboutDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("О программе"));
        // The version comes from the source tree's CMakeLists.txt, so the dialog's text is checked
        // against the build's own project version.
        const QString version = projectVersion();
        QVERIFY(!version.isEmpty());
        QCOMPARE(AboutDialog::versionText(), version);
        QStringList labels;
        for (QLabel *l : d.findChildren<QLabel *>())
            labels << l->text();
        QVERIFY(labels.contains(QStringLiteral("Программа конфигурации ППКОП Велнар-А")));
        QVERIFY(labels.contains(QStringLiteral("Версия ") + version));
        auto *link = findControl<QLabel>(&d, "dataFolderLink");
        QVERIFY(link);
        // The link to the data folder is a file: URL, and openExternalLinks lets a click open it
        // without further code.
        QVERIFY(link->text().contains(QStringLiteral("<a href=\"file:")));
        QVERIFY(link->openExternalLinks());
        QCOMPARE(buttonTexts(&d), QStringList{QStringLiteral("ОК")});
    }

    // Each key-down in the box is reported once, wherever the focus is, so
    // the sequence matcher sees exactly what was typed.
    void aboutBoxReportsKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("OK button") << "okButton";
        QTest::newRow("the box itself") << "";
    }
    void aboutBoxReportsKeys()
    {
        QFETCH(QString, focus);
        AboutDialog d(&window_);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // An empty focus name targets the dialog itself; otherwise the target is the named child,
        // here the OK button.
        QWidget *target = focus.isEmpty() ? static_cast<QWidget *>(&d) : findControl<QWidget>(&d, focus);
        QVERIFY(target);
        if (focus.isEmpty())
            d.setFocus();
        else
            target->setFocus();
        // The spy counts emissions: ten digits must give ten signals, none doubled, whichever
        // widget has focus.
        QSignalSpy keys(&d, &AboutDialog::keyPressedInBox);
        AccessSequenceMatcher matcher;
        bool opened = false;
        // opened stays true once any feed returns true, so the match may come at any key of the
        // sequence.
        connect(&d, &AboutDialog::keyPressedInBox, this, [&](int key) { opened = matcher.feed(key) || opened; });
        QTest::keyClicks(target, QStringLiteral("5514927281"));
        QCOMPARE(keys.size(), 10);
        QCOMPARE(keys.at(0).at(0).toInt(), int(Qt::Key_5));
        QCOMPARE(keys.at(9).at(0).toInt(), int(Qt::Key_1));
        QVERIFY(opened);
        QVERIFY(d.isVisible()); // digits do not close the box
    }

private:
    // Takes its list by value, so the caller's list keeps its order.
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
};

// QTEST_MAIN provides main with a QApplication, which these dialogs need.
QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
