// "Сохранить изменения?" before a command would drop edits, and the edited
// state that decides it: set by edits and by the two areas written straight
// into the image, cleared by loading and saving.

#include "support/temporary_data_folder.h"

#include "app/configuration_procedures.h"
#include "app/data_folder.h"
#include "app/scripted_prompter.h"
#include "app/unsaved_changes.h"
#include "support/test_support.h"
#include <memory>

#include <QtTest>

// Registers SaveChangesAnswer with the meta-type system, which QTest needs in order to keep it as
// a column in answers_data and read it back with QFETCH.
Q_DECLARE_METATYPE(SaveChangesAnswer)

namespace {

// Builds a description list of seven entries with only the first one, the object name, filled in.
// The other six stay null strings.
QStringList named(const QString &name)
{
    QStringList values(7);
    values[0] = name;
    return values;
}

} // namespace

class UnsavedChangesTest : public QObject
{
    Q_OBJECT

private:
    // Recreated before each test function by init and released by cleanup, so no test sees files
    // left behind by another.
    std::unique_ptr<TemporaryDataFolder> home_;

    // Gives the path of a file directly inside the configuration folder. For example,
    // cnf("store.cnf") is that folder followed by "/store.cnf".
    QString cnf(const QString &name) const { return configurationFolder() + QLatin1Char('/') + name; }

    // A workspace holding "Склад", saved under store.cnf.
    void loadStore(Workspace &ws)
    {
        // Starts from the default image so that store.cnf is a complete image. Only the object
        // name is changed before the file is written.
        ConfigurationImage image = ConfigurationImage::fromByteArray(readFileBytes(defaultImagePath()));
        image.writeDescription(named(QStringLiteral("Склад")));
        QVERIFY(writeFileBytes(cnf("store.cnf"), image.toByteArray()));
        ScriptedPrompter p;
        // Opens the file the way a user command does, which leaves the workspace loaded and, as
        // checked next, not edited.
        QVERIFY(openConfigurationFile(ws, p, cnf("store.cnf")));
        QVERIFY(!ws.isEdited());
    }

private Q_SLOTS:
    void init()
    {
        home_ = std::make_unique<TemporaryDataFolder>();
        // If the folder could not be prepared, the failing QVERIFY ends init and the test function
        // that follows is not run.
        QVERIFY(home_->ready);
    }
    void cleanup() { home_.reset(); }

    // Each row gives whether an edit is made, the answer scripted for the question and whether the
    // save is made to fail. It then gives the expected outcome: whether the question was asked,
    // whether settleUnsavedChanges lets the command go on, and whether store.cnf changed on disk.
    // For example, "cancel" is edited, asked, stops the command and leaves the file untouched.
    void answers_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<SaveChangesAnswer>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<bool>("fileWritten");
        // Nothing is edited, so the scripted Cancel plays no part and the command goes on without
        // a question.
        QTest::newRow("nothing edited: no question")
            << false << SaveChangesAnswer::Cancel << false << false << true << false;
        QTest::newRow("discard") << true << SaveChangesAnswer::Discard << false << true << true << false;
        QTest::newRow("cancel") << true << SaveChangesAnswer::Cancel << false << true << false << false;
        QTest::newRow("save") << true << SaveChangesAnswer::Save << false << true << true << true;
        // A save that fails must not let the command drop the edits.
        QTest::newRow("save fails") << true << SaveChangesAnswer::Save << true << true << false << false;
    }
    void answers()
    {
        QFETCH(bool, edited);
        QFETCH(SaveChangesAnswer, answer);
        QFETCH(bool, saveFails);
        Workspace ws;
        loadStore(ws);
        const QByteArray before = readFileBytes(cnf("store.cnf"));
        // A call to ws.edit is what marks the workspace edited here; changing Timers[0] is enough.
        if (edited)
            ws.edit([](Configuration &c, NavigationTree &) { c.Timers[0] = 77; });
        if (saveFails) {
            // The current file's folder is gone, so the save can't write.
            ws.setCurrentFileName(home_->path() + QStringLiteral("/missing/store.cnf"));
        }
        ScriptedPrompter p;
        // Scripts one answer for the one question settleUnsavedChanges may ask.
        p.saveChangesAnswers = {answer};
        // QTEST compares the return value with the "goesOn" column of the current row.
        QTEST(settleUnsavedChanges(ws, p), "goesOn");
        QFETCH(bool, asked);
        // "Asked" means the first message shown was the save-changes question. When no message was
        // shown at all, asked is false.
        QCOMPARE(!p.messages.isEmpty() && p.messages.first() == saveChangesQuestion(), asked);
        QVERIFY(p.unanswered.isEmpty());
        QFETCH(bool, fileWritten);
        // The file counts as written only if its bytes differ from those read before the edit.
        QCOMPARE(readFileBytes(cnf("store.cnf")) != before, fileWritten);
        // A save that reached the disk also clears the edited state.
        if (fileWritten)
            QVERIFY(!ws.isEdited());
    }

    void nothingLoadedNeverAsks()
    {
        // Even when marked as edited, a workspace with nothing loaded lets the command go on
        // without showing any message.
        Workspace ws;
        ws.setEdited(true);
        ScriptedPrompter p;
        QVERIFY(settleUnsavedChanges(ws, p));
        QVERIFY(p.messages.isEmpty());
    }

    void saveWithoutAFileNameCanBeCancelled()
    {
        // "Сохранить" on a configuration never saved asks for a name; cancelling
        // that dialog keeps the edits and stops the command.
        Workspace ws;
        ScriptedPrompter p;
        p.descriptions = {named(QStringLiteral("Новый дом"))};
        // newConfiguration takes the object name from the scripted description and leaves the
        // workspace with no file name yet.
        QVERIFY(newConfiguration(ws, p));
        ws.edit([](Configuration &c, NavigationTree &) { c.Timers[1] = 9; });
        p.saveChangesAnswers = {SaveChangesAnswer::Save};
        // A nullopt file name plays the part of cancelling the file-name dialog.
        p.fileNames = {std::nullopt};
        QVERIFY(!settleUnsavedChanges(ws, p));
        QVERIFY(ws.isEdited());
    }

    // Walks one workspace through each change of the edited flag: set by new, cleared by save, set
    // by the description, cleared by save, set by the installer password, cleared by opening a
    // file.
    void editedState()
    {
        Workspace ws;
        QSignalSpy changes(&ws, &Workspace::editedChanged);
        ScriptedPrompter p;
        p.descriptions = {named(QStringLiteral("Новый дом"))};
        QVERIFY(newConfiguration(ws, p));
        QVERIFY2(ws.isEdited(), "a new configuration, saved nowhere yet, counts as unsaved");

        // Even an edit whose callback changes nothing leaves the workspace edited.
        ws.edit([](Configuration &, NavigationTree &) {});
        QVERIFY(ws.isEdited());

        // The first save has no file name yet, so it asks for one. house.cnf is the only name
        // scripted, and the second save below runs with the same prompter.
        p.fileNames = {cnf("house.cnf")};
        QVERIFY(saveConfiguration(ws, p, SaveKind::Save));
        QVERIFY2(!ws.isEdited(), "saved");

        ws.writeObjectDescription(named(QStringLiteral("Новый дом 2")));
        QVERIFY2(ws.isEdited(), "the description is part of the configuration");
        QVERIFY(saveConfiguration(ws, p, SaveKind::Save));
        QVERIFY(!ws.isEdited());

        InstallerPasswordForm form;
        // The old password has to match the current one. The code uses "123456" when the
        // configuration holds none.
        form.oldPassword = ws.configuration().InstallerPassword.isEmpty() ? QStringLiteral("123456")
                                                                          : ws.configuration().InstallerPassword;
        // The new password and its confirmation agree, so rememberInstallerPassword stores it.
        form.newPassword = form.confirmation = QStringLiteral("654321");
        QVERIFY(ws.rememberInstallerPassword(form).stored);
        QVERIFY2(ws.isEdited(), "a new installer password");

        QVERIFY(openConfigurationFile(ws, p, cnf("house.cnf")));
        QVERIFY2(!ws.isEdited(), "opened");
        // The six flips listed above each emit editedChanged at least once, so the spy must hold
        // six or more signals.
        QVERIFY(changes.size() >= 6);
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(UnsavedChangesTest)
#include "tst_unsaved_changes.moc"
