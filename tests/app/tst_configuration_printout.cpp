// "Сохранить в PDF" of the print preview: the file dialog, the question
// before an existing file goes, and a failure told with its reason.

#include "app/configuration_printout.h"
#include "app/scripted_prompter.h"
#include "support/temporary_data_folder.h"
#include "support/test_support.h"

#include <QtTest>

// saveReportPdf is driven by a ScriptedPrompter that answers the file dialog and the overwrite
// question, and by a writer lambda that records every target it is asked to write and can fail
// with a reason. Rows vary whether the file already exists, the answer to the question and the
// writer's outcome. Each row checks the return value, the single file dialog, the number of writes
// and the messages shown.
class ConfigurationPrintoutTest : public QObject
{
    Q_OBJECT

    TemporaryDataFolder home_;

private Q_SLOTS:
    void savePdf_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("writerSucceeds");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("new file") << false << QList<bool>{} << true << true << "";
        QTest::newRow("existing file, overwrite") << true << QList<bool>{true} << true << true << "";
        QTest::newRow("existing file, keep it") << true << QList<bool>{false} << true << false << "";
        QTest::newRow("writing fails") << false << QList<bool>{} << false << false
                                       << "Файл PDF не сохранен !!! (Нет места на диске)";
    }
    void savePdf()
    {
        QFETCH(bool, exists);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, writerSucceeds);
        QFETCH(bool, written);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("отчёт.pdf"));
        if (exists)
            QVERIFY(writeFileBytes(path, "old"));
        ScriptedPrompter prompter;
        prompter.fileNames = {path};
        prompter.confirmations = answers;
        QStringList writes;
        // The writer fills *reason only when it fails, and saveReportPdf is expected to put that
        // reason in brackets after its own failure text.
        const bool ok = saveReportPdf(prompter, [&](const QString &target, QString *reason) {
            writes.append(target);
            if (!writerSucceeds)
                *reason = QStringLiteral("Нет места на диске");
            return writerSucceeds;
        });

        QCOMPARE(ok, written);
        QCOMPARE(prompter.fileDialogs, QList<FileDialogRequest>{reportPdfDialog()});
        QCOMPARE(reportPdfDialog().defaultSuffix, QStringLiteral("pdf"));
        // answers.value(0, true) counts a row with no question as a yes. So the writer runs once
        // unless the overwrite question was answered no, in which case it never runs.
        QCOMPARE(writes.size(), answers.value(0, true) ? 1 : 0);
        if (exists)
            QCOMPARE(prompter.messages.first().text, QStringLiteral("Файл с таким именем существует. Переписать ?"));
        if (!message.isEmpty()) {
            QCOMPARE(prompter.messages.last().text, message);
            QCOMPARE(prompter.messages.last().title, QStringLiteral("Ошибка записи..."));
        } else {
            // Without an error, the only messages are the overwrite questions, one for each
            // scripted answer: none for a new file, one for an existing one.
            QCOMPARE(prompter.messages.size(), answers.size()); // no message after the file
        }
        QVERIFY(prompter.unanswered.isEmpty());
    }

    void savePdfCancelled()
    {
        ScriptedPrompter prompter;
        // A nullopt file name stands for a cancelled dialog.
        prompter.fileNames = {std::nullopt};
        bool called = false;
        // `called = true` both sets the flag and returns true, so the writer would report success;
        // the checks require that it never runs and that no message follows the cancel.
        QVERIFY(!saveReportPdf(prompter, [&](const QString &, QString *) { return called = true; }));
        QVERIFY(!called);
        QVERIFY(prompter.messages.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ConfigurationPrintoutTest)
#include "tst_configuration_printout.moc"
