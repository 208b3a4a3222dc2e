// The window's file commands with and without unsaved changes: new, open,
// save, save as, "Выход" and closing, the command-line file, and "Последние
// файлы".

#include "main_window_fixture.h"

#include "app/object_list.h"
#include "app/recent_files.h"
#include "app/unsaved_changes.h"

#include <QMenu>

// Registers the answer enum with Qt's meta-type system, which QTest::addColumn and QFETCH need to
// hold it in the data tables below.
Q_DECLARE_METATYPE(SaveChangesAnswer)

namespace {

// Builds an object description of seven entries with only the first one set. The new-configuration
// tests give it as the scripted answer, and the window title then shows that first entry as the
// object's name.
QStringList named(const QString &name)
{
    // QStringList(7) holds seven empty strings, so the other six description fields go in blank.
    QStringList values(7);
    values[0] = name;
    return values;
}

// Parses a written file back into a ConfigurationImage and returns the object name stored in it.
// The tests use it to tell which configuration a save put into which file.
QString objectOf(const QString &path)
{
    return ConfigurationImage::fromByteArray(readFileBytes(path)).objectName();
}

} // namespace

// Each test builds its own MainWindowFixture, sets the answers its prompts should get in f.script,
// triggers a command and then checks the window, the workspace and the files on disk.
class WindowFilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new configuration is saved nowhere yet, so it counts as unsaved
    // from the start.
    void newConfigurationWithoutEdits()
    {
        MainWindowFixture f;
        // The new-configuration command asks for a description, so the answer must be set before
        // the trigger.
        f.script.descriptions = {named(QStringLiteral("Склад"))};
        f.window->action(Command::NewConfiguration)->trigger();
        QVERIFY(f.workspace().isLoaded());
        QCOMPARE(f.window->currentPage(), Page::General);
        // The trailing " *" in the title marks unsaved changes, even though nothing was edited.
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Склад) *"));
        // Nothing loaded before: no question of any kind.
        QVERIFY(f.script.messages.isEmpty());
        QVERIFY(f.workspace().isEdited());
    }

    // The commands that replace the configuration, each with the three
    // answers to "Сохранить изменения?".
    void replacingCommandsAsk_data()
    {
        // The command is stored as an int because Command has no meta-type declaration here; the
        // test turns it back with Command(command).
        QTest::addColumn<int>("command");
        QTest::addColumn<SaveChangesAnswer>("answer");
        QTest::addColumn<bool>("replaced");
        // Three commands times three answers make nine rows. Cancel keeps the old configuration,
        // and Discard and Save both replace it.
        const QList<std::pair<const char *, Command>> commands
            = {{"new", Command::NewConfiguration}, {"choose", Command::ChooseObject}, {"open", Command::OpenFile}};
        for (const auto &[name, command] : commands) {
            QTest::addRow("%s, cancel", name) << int(command) << SaveChangesAnswer::Cancel << false;
            QTest::addRow("%s, discard", name) << int(command) << SaveChangesAnswer::Discard << true;
            QTest::addRow("%s, save", name) << int(command) << SaveChangesAnswer::Save << true;
        }
    }
    void replacingCommandsAsk()
    {
        QFETCH(int, command);
        QFETCH(SaveChangesAnswer, answer);
        QFETCH(bool, replaced);
        MainWindowFixture f;
        // The first file is where a Save answer writes the edits, so the test can check it
        // afterwards.
        const QString first = f.writeFullSample(QStringLiteral("first.cnf"));
        QVERIFY(f.window->openPath(first));
        // The other object, known to the object list.
        ConfigurationImage other = fullSampleImage(QStringLiteral("ДРУГОЙ"));
        const QString second = f.configurationPath(QStringLiteral("second.cnf"));
        QVERIFY(writeFileBytes(second, other.toByteArray()));
        // second.cnf goes into the object list on disk so that the choose-object command has it to
        // offer.
        ObjectList list;
        QVERIFY(list.load(objectListPath()));
        list.append(second);
        QString error;
        // QVERIFY2 shows the error text that save() filled in if writing the list fails.
        QVERIFY2(list.save(objectListPath(), &error), qPrintable(error));

        // Changing Timers[2] marks the workspace edited, so every command must ask before
        // replacing it. The value 42 is later read back to tell whether the configuration was
        // replaced.
        f.workspace().edit([](Configuration &c, NavigationTree &) { c.Timers[2] = 42; });
        // The messages are cleared so that the save question is the first message the command
        // produces.
        f.script.messages.clear();
        // Answers are set for every prompt that any of the three commands might raise: a
        // description for new, a confirmation and a choice for choose, and a file name for open.
        // Each row triggers only one command.
        f.script.saveChangesAnswers = {answer};
        f.script.descriptions = {named(QStringLiteral("ДРУГОЙ"))};
        f.script.confirmations = {true}; // "Введенная конфигурация будет удалена. Продолжить ?"
        // Choice 0 picks the first entry of the object list.
        f.script.choices = {0};
        f.script.fileNames = {second};
        f.window->action(Command(command))->trigger();

        QCOMPARE(f.script.messages.first(), saveChangesQuestion());
        // Timers[2] still reads 42 only when the configuration was kept, which happens on Cancel.
        QCOMPARE(f.workspace().configuration().Timers[2] != 42, replaced);
        QCOMPARE(f.window->windowTitle().contains("ДРУГОЙ"), replaced);
        // Cancel asks nothing further; Save wrote the edits into first.cnf.
        if (answer == SaveChangesAnswer::Cancel) {
            QCOMPARE(f.script.messages.size(), 1);
            QVERIFY(f.workspace().isEdited());
        }
        ConfigurationImage saved = ConfigurationImage::fromByteArray(readFileBytes(first));
        // first.cnf still matches the sample for Cancel and Discard. Only Save writes Timers[2] =
        // 42 into it, so only then does the comparison fail.
        QCOMPARE(saved == fullSampleImage(), answer != SaveChangesAnswer::Save);
        // A new configuration counts as unsaved; a file opened does not.
        if (replaced)
            QCOMPARE(f.workspace().isEdited(), command == int(Command::NewConfiguration));
    }

    void openWithoutEditsAsksNothing()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        const QString path = f.writeFullSample(QStringLiteral("b.cnf"));
        f.script.fileNames = {path};
        f.window->action(Command::OpenFile)->trigger();
        QVERIFY(f.script.messages.isEmpty());
        // With no edits the only dialog is the file dialog, and its title is checked.
        QCOMPARE(f.script.fileDialogs.last().title, QStringLiteral("Открыть файл конфигурации"));
        QCOMPARE(f.workspace().currentFileName(), path);
        // A file that was opened goes to the top of the recent list.
        QCOMPARE(f.window->recentFileList().first(), path);
    }

    void saveAndSaveAs()
    {
        MainWindowFixture f;
        f.script.descriptions = {named(QStringLiteral("Склад"))};
        f.window->action(Command::NewConfiguration)->trigger();
        f.editSomething();

        // The first save of a new configuration asks for the name.
        const QString a = f.configurationPath(QStringLiteral("a.cnf"));
        // A new configuration has no file yet, so Save asks for a name. The single name queued
        // answers that question.
        f.script.fileNames = {a};
        f.window->action(Command::SaveFile)->trigger();
        QCOMPARE(objectOf(a), QStringLiteral("Склад"));
        QVERIFY(!f.workspace().isEdited());
        // After a successful save the file is the only entry in the recent list.
        QCOMPARE(f.window->recentFileList(), QStringList{a});

        // Save as over an existing file asks before overwriting; "Нет" keeps it.
        const QString b = f.writeFullSample(QStringLiteral("b.cnf"));
        f.editSomething();
        // Two SaveAs runs each ask for a name. The first overwrite question is answered "Нет" and
        // the second "Да".
        f.script.fileNames = {b, b};
        f.script.confirmations = {false, true};
        f.window->action(Command::SaveAs)->trigger();
        // Refusing to overwrite leaves b.cnf as the sample object and keeps the workspace unsaved.
        QCOMPARE(objectOf(b), QStringLiteral("ПОЛНЫЙ ОБЪЕКТ"));
        QVERIFY(f.workspace().isEdited());
        f.window->action(Command::SaveAs)->trigger();
        QCOMPARE(objectOf(b), QStringLiteral("Склад"));
        QVERIFY(!f.workspace().isEdited());
        // b.cnf is now the newest entry, with a.cnf after it.
        QCOMPARE(f.window->recentFileList(), (QStringList{b, a}));
        QVERIFY(f.script.unanswered.isEmpty());
    }

    void exitAndClose_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<SaveChangesAnswer>("answer");
        QTest::addColumn<bool>("byShortcut");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        // With nothing edited the window closes and asks nothing, whatever answer is queued.
        // Cancel keeps the window open. Ctrl+X must behave the same as the Exit command.
        QTest::newRow("nothing edited") << false << SaveChangesAnswer::Cancel << false << true << false;
        QTest::newRow("nothing edited, Ctrl+X") << false << SaveChangesAnswer::Cancel << true << true << false;
        QTest::newRow("cancel") << true << SaveChangesAnswer::Cancel << false << false << false;
        QTest::newRow("cancel, Ctrl+X") << true << SaveChangesAnswer::Cancel << true << false << false;
        QTest::newRow("discard") << true << SaveChangesAnswer::Discard << false << true << false;
        QTest::newRow("save") << true << SaveChangesAnswer::Save << true << true << true;
    }
    void exitAndClose()
    {
        QFETCH(bool, edited);
        QFETCH(SaveChangesAnswer, answer);
        QFETCH(bool, byShortcut);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        MainWindowFixture f;
        // The window must be active for the Ctrl+X key click on the tree to reach the window's
        // shortcut.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const QString path = f.writeFullSample();
        QVERIFY(f.window->openPath(path));
        if (edited)
            f.workspace().edit([](Configuration &c, NavigationTree &) { c.Timers[3] = 99; });
        f.script.saveChangesAnswers = {answer};
        if (byShortcut)
            QTest::keyClick(f.tree(), Qt::Key_X, Qt::ControlModifier);
        else
            f.window->action(Command::Exit)->trigger();
        // A closed window is no longer visible, so the negation matches the expected "closes".
        QCOMPARE(!f.window->isVisible(), closes);
        QCOMPARE(f.script.messages.contains(saveChangesQuestion()), edited);
        // The file's bytes, parsed and written back, differ from the sample's only when Save wrote
        // the edit into it.
        QCOMPARE(ConfigurationImage::fromByteArray(readFileBytes(path)).toByteArray() != fullSampleBytes(), saved);
    }

    void windowCloseButtonAsksToo()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        f.editSomething();
        f.script.saveChangesAnswers = {SaveChangesAnswer::Cancel};
        // close() returns false when the close is refused; here the Cancel answer to the save
        // question refuses it.
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());
    }

    void commandLineFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message");
        // Missing files get a message chosen by their extension. .cnf and .mag files have
        // different texts but share the title checked below.
        QTest::newRow("cnf") << "full.cnf" << true << "";
        QTest::newRow("missing cnf") << "gone.cnf" << false << "Файл конфигурации не найден !!!";
        QTest::newRow("missing mag") << "gone.mag" << false << "Файл журнала событий не найден !!!";
    }
    void commandLineFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        MainWindowFixture f;
        // Missing rows only build a path, so no file exists at it.
        const QString path = exists ? f.writeFullSample(name) : f.configurationPath(name);
        QCOMPARE(f.window->openPath(path), exists);
        if (exists) {
            QVERIFY(f.script.messages.isEmpty());
            QCOMPARE(f.window->currentPage(), Page::General);
        } else {
            QCOMPARE(f.script.messages.first().text, message);
            QCOMPARE(f.script.messages.first().title, QStringLiteral("Ошибка чтения..."));
            // A file that failed to open is not added to the recent list.
            QVERIFY(f.window->recentFileList().isEmpty());
        }
    }

    void magFileOpensTheLogView()
    {
        MainWindowFixture f;
        const QString path = f.configurationPath(QStringLiteral("log.mag"));
        // A .mag path opens in the event log view rather than the configuration pages. It still
        // goes to the recent list.
        QVERIFY(writeFileBytes(path, QByteArray(16384, char(0xFF))));
        QVERIFY(f.window->openPath(path));
        QCOMPARE(f.window->view(), View::EventLog);
        QCOMPARE(f.window->currentPage(), Page::EventLog);
        QCOMPARE(f.window->recentFileList(), QStringList{path});
    }

    void recentFiles()
    {
        MainWindowFixture f;
        const QString a = f.writeFullSample(QStringLiteral("a.cnf"));
        const QString b = f.writeFullSample(QStringLiteral("b.cnf"));
        QVERIFY(f.window->openPath(a));
        QVERIFY(f.window->openPath(b));
        QMenu *menu = findControl<QMenu>(f.window.get(), "recentFiles");
        // Two opened files give two menu entries, with the newest, b.cnf, first.
        QCOMPARE(menu->actions().size(), 2);
        // The menu text shows the path with native separators, so the test compares against that
        // form.
        QVERIFY(menu->actions().first()->text().endsWith(QDir::toNativeSeparators(b)));
        QVERIFY(f.window->action(Command::RecentFiles)->isEnabled());

        // The object list itself is untouched by the recent files, its
        // first line included: they live in the program's own settings,
        // where the next run finds them.
        ObjectList list;
        QVERIFY(list.load(objectListPath()));
        QVERIFY(list.paths().isEmpty());
        QCOMPARE(readFileBytes(objectListPath()), QByteArray("[Velnar-A objects]\n"));
        {
            ScriptedPrompter script;
            MainWindow next(&script);
            QCOMPARE(next.recentFileList(), (QStringList{b, a}));
        }

        // Opening one from the menu.
        menu->actions().at(1)->trigger();
        QCOMPARE(f.workspace().currentFileName(), a);
        QCOMPARE(f.window->recentFileList(), (QStringList{a, b}));

        // A file gone since: the message, and it leaves the list.
        QVERIFY(QFile::remove(b));
        f.script.messages.clear();
        menu->actions().at(1)->trigger();
        // The missing file produces exactly one message, drops out of the list and its menu, and
        // the current file stays a.cnf.
        QCOMPARE(f.script.messages, (UserMessages{recentFileMissingMessage(b)}));
        QCOMPARE(f.window->recentFileList(), QStringList{a});
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(f.workspace().currentFileName(), a);
    }
};

// QTEST_MAIN supplies main() for the test class. The moc include is needed because a Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(WindowFilesTest)
#include "tst_window_files.moc"
