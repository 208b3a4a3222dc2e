// The log view's file commands over the workspace: the event-log folder in
// the dialogs, and a save that stops before anything is asked when the object
// list can't be read.

#include "app/data_folder.h"
#include "app/event_log_procedures.h"
#include "app/object_list.h"
#include "app/scripted_prompter.h"
#include "eventlog/event_log_commands.h"
#include "support/test_support.h"

#include <QDir>
#include <QtTest>

class EventLogProceduresTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        home_.reset(new QTemporaryDir);
        qputenv("VELNAR_HOME", home_->path().toUtf8());
        QVERIFY(ensureDataFolder());
    }

    void saveWritesTheWholeBufferIntoTheEventLogFolder()
    {
        Workspace workspace;
        workspace.eventLog().data()[0] = 0x42;
        ScriptedPrompter prompter;
        const QString path = QDir(eventLogFolder()).filePath(QStringLiteral("объект.mag"));
        prompter.fileNames = {path};
        QVERIFY(saveEventLogFile(workspace, prompter));
        QCOMPARE(prompter.fileDialogs.size(), 1);
        QCOMPARE(prompter.fileDialogs.first().title, QStringLiteral("Сохранить журнал событий"));
        QCOMPARE(prompter.fileDialogs.first().folder, eventLogFolder());
        QCOMPARE(readFileBytes(path), workspace.eventLog().toByteArray());
    }

    void saveStopsWhenTheObjectListCannotBeRead()
    {
        // A folder where the list should be: it can be neither read nor recreated.
        QVERIFY(QFile::remove(objectListPath()));
        QVERIFY(QDir().mkpath(objectListPath()));
        Workspace workspace;
        ScriptedPrompter prompter;
        prompter.fileNames = {QDir(eventLogFolder()).filePath(QStringLiteral("x.mag"))};
        QVERIFY(!saveEventLogFile(workspace, prompter));
        QVERIFY(prompter.fileDialogs.isEmpty());
        QCOMPARE(prompter.messages, UserMessages{objectListUnreadableMessage()});
        QVERIFY(!QFile::exists(QDir(eventLogFolder()).filePath(QStringLiteral("x.mag"))));
    }

    // A short file is read into a cleared buffer: nothing of the log loaded
    // before stays behind its end, and its size is told.
    void openReadsIntoAClearedBuffer()
    {
        const QString path = QDir(eventLogFolder()).filePath(QStringLiteral("short.mag"));
        QVERIFY(writeFileBytes(path, QByteArray(100, '\x07')));
        Workspace workspace;
        workspace.eventLog().data()[100] = 0x55;
        ScriptedPrompter prompter;
        prompter.fileNames = {path};
        QVERIFY(openEventLogFile(workspace, prompter));
        QCOMPARE(prompter.fileDialogs.first().folder, eventLogFolder());
        QCOMPARE(workspace.eventLog().toByteArray().left(101), QByteArray(100, '\x07') + '\0');
        QCOMPARE(prompter.messages, UserMessages{eventLogSizeWarning(path, 100)});
    }

private:
    std::unique_ptr<QTemporaryDir> home_;
};

QTEST_GUILESS_MAIN(EventLogProceduresTest)
#include "tst_event_log_procedures.moc"
