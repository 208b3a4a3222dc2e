// The log view's file commands: what they ask, in which order, and what they
// leave on disk and in the buffer.

#include "eventlog/decoded_log.h"
#include "eventlog/event_log_commands.h"
#include "record_bytes.h"
#include "support/test_support.h"

#include <QtTest>

namespace {

// Answers the dialogs from a script and writes down every prompt shown.
struct ScriptedPrompts {
    std::optional<QString> file; // nothing: the file dialog is cancelled
    // This is the answer given to every confirmation, such as the overwrite question.
    bool yes = true;
    // Holds each prompt in the order shown: informs as 'title: text', confirms as 'title? text',
    // and dialogs as 'open: ' or 'save: ' plus the dialog title.
    QStringList shown;

    // The callbacks capture this, so the struct must outlive the returned prompts. Both file
    // dialogs return the same scripted file.
    EventLogPrompts prompts()
    {
        EventLogPrompts p;
        p.inform = [this](const UserMessage &m) { shown << m.title + ": " + m.text; };
        p.confirm = [this](const UserMessage &m) {
            shown << m.title + "? " + m.text;
            return yes;
        };
        p.openFileName = [this](const FileDialogRequest &d) {
            shown << "open: " + d.title;
            return file;
        };
        p.saveFileName = [this](const FileDialogRequest &d) {
            shown << "save: " + d.title;
            return file;
        };
        return p;
    }
};

// QVERIFY in this void helper records a failed open as a test failure and returns, but the caller
// keeps running.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// These are the overwrite question and the print-to-file notice as ScriptedPrompts records them.
const QString overwrite = QStringLiteral("Предупреждение...? Файл с таким именем существует. Переписать ?");
const QString printing = QStringLiteral("Информация: Включен режим печати в файл.");

} // namespace

class EventLogCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void open_data()
    {
        QTest::addColumn<QString>("file"); // "" cancels; "old.mag" holds one record, "whole.mag" a full log
        QTest::addColumn<bool>("decode");
        QTest::addColumn<QStringList>("shown"); // %1: the file's path
        QTest::addColumn<bool>("replaced");
        // Cancelling returns false, shows only the dialog and leaves the buffer as it was.
        QTest::newRow("cancelled") << "" << false << QStringList{"open: Открыть журнал событий"} << false;
        // A missing file still returns true so the view decodes again, but the buffer keeps its
        // 0xFF fill.
        QTest::newRow("missing file still decodes")
            << "нет.mag" << true
            << QStringList{"open: Открыть журнал событий", "Ошибка чтения...: Файл журнала событий не найден !!!"}
            << false;
        // A short file is warned about, and the log shown before it is gone.
        QTest::newRow("short file")
            << "old.mag" << true
            << QStringList{"open: Открыть журнал событий",
                           "Предупреждение...: Размер файла \"%1\": 8 байт вместо 16384. Записи за концом файла "
                           "показаны пустыми."}
            << true;
        // 16392 bytes is one record too many. Only the first 16384 bytes go to the buffer, and the
        // extra zeros are ignored.
        QTest::newRow("longer file")
            << "long.mag" << true
            << QStringList{"open: Открыть журнал событий",
                           "Предупреждение...: Размер файла \"%1\": 16392 байт вместо 16384. Прочитаны только "
                           "первые 16384 байт."}
            << true;
        // A file of exactly the right size shows no message beyond the dialog.
        QTest::newRow("whole log") << "whole.mag" << true << QStringList{"open: Открыть журнал событий"} << true;
    }
    void open()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, shown);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QByteArray fileBytes = recordBytes({1, 5, 1, 30, 14, 7, 3, 9});
        writeAll(dir.filePath(QStringLiteral("old.mag")), fileBytes);
        // whole.mag is exactly EventLogBuffer::Size bytes and long.mag is Size + 8 bytes; all
        // three files start with the same record.
        writeAll(dir.filePath(QStringLiteral("whole.mag")), fileBytes + QByteArray(EventLogBuffer::Size - 8, '\0'));
        writeAll(dir.filePath(QStringLiteral("long.mag")), fileBytes + QByteArray(EventLogBuffer::Size, '\0'));

        EventLogBuffer buffer;
        buffer.fill(0xFF);
        ScriptedPrompts script;
        // An empty name leaves file unset, which cancels the dialog.
        if (!file.isEmpty())
            script.file = dir.filePath(file);
        QTEST(openEventLog(buffer, script.prompts()), "decode");
        for (QString &line : shown)
            line = line.arg(QDir::toNativeSeparators(script.file.value_or(QString())));
        QCOMPARE(script.shown, shown);
        // A replaced buffer holds the file's record followed by zeros, because a short file's tail
        // is cleared. Otherwise the 0xFF fill stays.
        QCOMPARE(buffer.toByteArray().left(8), replaced ? fileBytes : QByteArray(8, char(0xFF)));
        QCOMPARE(buffer.toByteArray().mid(8), QByteArray(EventLogBuffer::Size - 8, replaced ? '\0' : char(0xFF)));
    }

    void saveAndPrint_data()
    {
        QTest::addColumn<bool>("print");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QStringList>("shown");
        const QString saveDialog = QStringLiteral("save: Сохранить журнал событий");
        const QString textDialog = QStringLiteral("save: Сохранить в текстовый файл ");

        // Save rows show the save dialog and, for the existing 'old', the overwrite question;
        // answering no writes nothing.
        QTest::newRow("save cancelled") << false << "" << true << false << QStringList{saveDialog};
        QTest::newRow("save new file") << false << "new.mag" << true << true << QStringList{saveDialog};
        QTest::newRow("save over existing, no")
            << false << "old" << false << false << QStringList{saveDialog, overwrite};
        QTest::newRow("save over existing, yes")
            << false << "old" << true << true << QStringList{saveDialog, overwrite};
        // The folder is missing, so the write fails, and the error ends with the system's reason
        // in parentheses.
        QTest::newRow("save fails") << false << "нет/new.mag" << true << false
                                    << QStringList{saveDialog,
                                                   "Ошибка записи...: Файл журнала событий не сохранен !!! ("};

        // Print rows show the print-to-file notice before the text dialog, even when the dialog is
        // then cancelled.
        QTest::newRow("print cancelled") << true << "" << true << false << QStringList{printing, textDialog};
        QTest::newRow("print new file") << true << "new.txt" << true << true << QStringList{printing, textDialog};
        QTest::newRow("print over existing, no")
            << true << "old" << false << false << QStringList{printing, textDialog, overwrite};
        QTest::newRow("print over existing, yes")
            << true << "old" << true << true << QStringList{printing, textDialog, overwrite};
        // Unlike save, a print that can't create its file shows no message; it only returns false.
        QTest::newRow("print to an uncreatable file says nothing")
            << true << "нет/new.txt" << true << false << QStringList{printing, textDialog};
    }
    void saveAndPrint()
    {
        QFETCH(bool, print);
        QFETCH(QString, file);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString old = dir.filePath(QStringLiteral("old"));
        writeAll(old, QByteArray("old contents"));

        // A single device record. Print writes its decoded text lines, and save writes the raw
        // buffer.
        const EventLogBuffer buffer = bufferWith({recordBytes({2, 3, 97, 0, 8, 1, 1, 10})});
        const QStringList lines = decodeEventLog(buffer, LogSelection::initial()).textLines;
        ScriptedPrompts script;
        QFETCH(bool, yes);
        script.yes = yes;
        if (!file.isEmpty())
            script.file = dir.filePath(file);
        const bool result = print ? printEventLog(lines, script.prompts()) : saveEventLog(buffer, script.prompts());
        QCOMPARE(result, written);
        // A message ending in "(" stands for itself followed by the system's reason.
        QFETCH(QStringList, shown);
        // The sizes are compared first so that the indexed loop can't run past the recorded
        // prompts.
        QCOMPARE(script.shown.size(), shown.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown.at(i).endsWith(u'('))
                QVERIFY2(script.shown.at(i).startsWith(shown.at(i)) && script.shown.at(i).endsWith(u')'),
                         qPrintable(script.shown.at(i)));
            else
                QCOMPARE(script.shown.at(i), shown.at(i));
        }

        // When a file was chosen, a written file must hold exactly the export bytes or the buffer
        // bytes. An unwritten file keeps the old contents or stays absent.
        if (script.file) {
            const QByteArray expected = print ? logExportBytes(lines) : buffer.toByteArray();
            const QByteArray before = *script.file == old ? QByteArray("old contents") : QByteArray("<missing>");
            const QByteArray now = QFile::exists(*script.file) ? readFileBytes(*script.file) : QByteArray("<missing>");
            QCOMPARE(now, written ? expected : before);
        }
        // Hidden files are counted too, so a leftover temporary file would change the count: 'old'
        // alone, or 'old' plus the new file. With no file chosen, written is false and the
        // dereference is never reached.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), written && *script.file != old ? 2 : 1);
    }
};

QTEST_GUILESS_MAIN(EventLogCommandsTest)
#include "tst_event_log_commands.moc"
