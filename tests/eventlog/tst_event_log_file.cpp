// .mag files and the text export: what lands in the buffer, what lands on
// disk, and the messages the configurator shows.

#include "eventlog/decoded_log.h"
#include "eventlog/event_log_file.h"
#include "record_bytes.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// This helper returns success so callers can QVERIFY it; a short write counts as a failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class EventLogFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadClearsTheBufferBeforeTheFile_data()
    {
        // Sizes around EventLogBuffer::Size: empty, short, exact and longer. replaced is the
        // number of leading bytes that should come from the file.
        QTest::addColumn<int>("fileSize");
        QTest::addColumn<int>("replaced");
        QTest::newRow("empty file") << 0 << 0;
        QTest::newRow("100 bytes") << 100 << 100;
        QTest::newRow("exact size") << 16384 << 16384;
        QTest::newRow("longer file, first 16384 bytes") << 20000 << 16384;
    }
    void loadClearsTheBufferBeforeTheFile()
    {
        QFETCH(int, fileSize);
        QFETCH(int, replaced);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("журнал.mag"));
        QByteArray file(fileSize, '\0');
        // A repeating pattern, so bytes copied from a wrong offset would not match.
        for (int i = 0; i < fileSize; ++i)
            file[i] = char(i % 251);
        QVERIFY(writeAll(path, file));

        EventLogBuffer buffer;
        // The 0xAA fill marks any byte that the load neither overwrote nor cleared.
        buffer.fill(0xAA);
        const EventLogLoadResult result = loadEventLogFile(path, buffer);
        QVERIFY(result.ok);
        // A wrong size still loads with no messages here; the size warnings come from the open
        // command.
        QVERIFY(result.messages.isEmpty());
        QCOMPARE(result.input.size, fileSize);
        // wrongSize() is true for every size except 16384, the empty file included.
        QCOMPARE(result.wrongSize(), fileSize != 16384);
        const QByteArray bytes = buffer.toByteArray();
        QCOMPARE(bytes.left(replaced), file.left(replaced));
        // Nothing of the log loaded before stays behind a short file's end.
        QCOMPARE(bytes.mid(replaced), QByteArray(EventLogBuffer::Size - replaced, '\0'));
    }

    void loadFailuresLeaveTheBuffer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<InputFileStatus>("status");
        QTest::addColumn<QString>("text"); // %1: the path
        // A missing path reports NotFound, with a fixed text that does not name the file.
        QTest::newRow("missing file") << "нет.mag" << InputFileStatus::NotFound << "Файл журнала событий не найден !!!";
        // Said as what they are, not as missing; a FIFO is never opened, so
        // the read can't block on it.
        QTest::newRow("a folder") << "папка" << InputFileStatus::NotRegular << "\"%1\" не является обычным файлом";
        QTest::newRow("a fifo") << "fifo" << InputFileStatus::NotRegular << "\"%1\" не является обычным файлом";
        QTest::newRow("a device") << "/dev/zero" << InputFileStatus::NotRegular << "\"%1\" не является обычным файлом";
    }
    void loadFailuresLeaveTheBuffer()
    {
        QFETCH(QString, name);
        QFETCH(InputFileStatus, status);
        QFETCH(QString, text);
        QTemporaryDir dir;
        // The folder and the FIFO are created in every run, whichever row is under test.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка")));
        VELNAR_MAKE_FIFO(dir.filePath(QStringLiteral("fifo")));
        // An absolute name such as /dev/zero is used as given instead of being placed under the
        // temporary folder.
        const QString path = name.startsWith(u'/') ? name : dir.filePath(name);
        EventLogBuffer buffer;
        // The 0x5A fill lets the last check show that a failed load leaves every byte as it was.
        buffer.fill(0x5A);
        const EventLogLoadResult result = loadEventLogFile(path, buffer);
        QVERIFY(!result.ok);
        QCOMPARE(result.input.status, status);
        QCOMPARE(result.messages.size(), 1);
        // Here the expected text takes the path as passed, without converting the separators.
        QCOMPARE(result.messages.first().text, text.arg(path));
        QCOMPARE(result.messages.first().title, QStringLiteral("Ошибка чтения..."));
        QCOMPARE(buffer.toByteArray(), QByteArray(EventLogBuffer::Size, char(0x5A)));
    }

    void saveWritesTheWholeBuffer()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.mag"));
        // The existing file is shorter than the buffer; after the save it must hold exactly the
        // buffer's bytes.
        QVERIFY(writeAll(path, QByteArray("older and shorter")));
        EventLogBuffer buffer = bufferWith({recordBytes({1, 5, 1, 30, 14, 7, 3, 9})});
        const EventLogLoadResult result = saveEventLogFile(path, buffer);
        QVERIFY(result.ok);
        QVERIFY(result.messages.isEmpty());
        QCOMPARE(readFileBytes(path), buffer.toByteArray());

        // Loading the saved file into a fresh buffer must give a buffer equal to the one saved.
        EventLogBuffer back;
        QVERIFY(loadEventLogFile(path, back).ok);
        QVERIFY(back == buffer);
    }

    void saveFailureIsReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "нет/log.mag";
        QTest::newRow("name of a folder") << "папка";
    }
    // Both rows fail: a missing folder can't hold the file, and a path that names a folder can't
    // be written as a file.
    void saveFailureIsReported()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка")));
        const EventLogLoadResult result = saveEventLogFile(dir.filePath(name), EventLogBuffer());
        QVERIFY(!result.ok);
        QCOMPARE(result.messages.size(), 1);
        QCOMPARE(result.messages.first().title, QStringLiteral("Ошибка записи..."));
        // The system's reason in parentheses.
        QVERIFY2(result.messages.first().text.startsWith(QStringLiteral("Файл журнала событий не сохранен !!! ("))
                     && result.messages.first().text.endsWith(u')'),
                 qPrintable(result.messages.first().text));
        // writeError names the path with native separators.
        QVERIFY(result.writeError.contains(QDir::toNativeSeparators(dir.filePath(name))));
        // A failed save over a folder's name leaves that folder in place.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("папка"))).isDir());
    }

    // A save or an export cut short by a file-size limit, as on a full disk,
    // is a failure and the old file stays whole.
    void writesCutShortLeaveTheOldFile_data()
    {
        QTest::addColumn<bool>("exportText");
        QTest::newRow(".mag save") << false;
        QTest::newRow("text export") << true;
    }
    void writesCutShortLeaveTheOldFile()
    {
        // The test is skipped where no file-size limit can be set.
        VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QFETCH(bool, exportText);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old"));
        // The old file's 20000 bytes, the 16384-byte buffer and the 500 long lines are all above
        // the 4096-byte limit, so each write is cut.
        const QByteArray old = patternBytes(20000, 9);
        QVERIFY(writeAll(path, old));
        EventLogBuffer buffer = bufferWith({recordBytes({1, 5, 1, 30, 14, 7, 3, 9})});
        const QStringList lines(500, QStringLiteral("строка журнала, которая не поместится"));

        // Each result becomes one '|'-joined byte string: status and error for the export, or
        // status, message and writeError for the save. So parts.last() is the detailed error in
        // both cases.
        const std::optional<QByteArray> answer = runWithFileSizeLimit(4096, [&] {
            if (exportText) {
                const ExportResult r = exportLogText(path, lines);
                // 'cut' means the export created its file but didn't finish writing it; 'not
                // created' means it never made the file.
                return QByteArray(r.written ? "written" : r.created ? "cut" : "not created") + '|' + r.error.toUtf8();
            }
            const EventLogLoadResult r = saveEventLogFile(path, buffer);
            return QByteArray(r.ok ? "written" : "cut") + '|' + r.messages.value(0).text.toUtf8() + '|'
                   + r.writeError.toUtf8();
        });
        QVERIFY(answer);
        const QList<QByteArray> parts = answer->split('|');
        QCOMPARE(parts.first(), QByteArray("cut"));
        if (!exportText)
            QVERIFY(parts.at(1).startsWith("Файл журнала событий не сохранен !!! ("));
        // The detailed error quotes the path as given, followed by the reason in parentheses.
        QVERIFY2(parts.last().startsWith("Не удалось записать файл \"" + path.toUtf8() + "\" ("), answer->constData());
        // The old 20000 bytes must survive, and the folder must hold only 'old', with no partial
        // or temporary file beside it.
        QCOMPARE(readFileBytes(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old")});
    }

    // A small fixture exported byte for byte: code page 1251, tabs and blanks
    // as the lines hold them, CR LF after every line.
    void exportBytesOfASmallLog()
    {
        // Both records have partition and zone 0, so the lines carry only event, time and date.
        const EventLogBuffer buffer
            = bufferWith({recordBytes({2, 3, 97, 0, 8, 1, 1, 10}), recordBytes({0, 0, 103, 7, 12, 9, 11, 24})});
        const DecodedLog log = decodeEventLog(buffer, LogSelection::initial());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        const ExportResult result = exportLogText(path, log.textLines);
        QVERIFY(result.written);

        // The expected bytes are built line by line: the header padded with 52 blanks, the empty
        // second line as a bare CR LF, then each row padded to the 70-character field (28 and 42
        // blanks) before its tabs.
        QByteArray expected;
        expected += "\xC8\xE7\xE2\xE5\xF9\xE5\xED\xE8\xE5 \xEF\xF0\xE8\xE1\xEE\xF0\xE0:" + QByteArray(52, ' ');
        expected += "\t\xC2\xF0\xE5\xEC\xFF \t  \xC4\xE0\xF2\xE0  \r\n";
        expected += "\r\n";
        expected += "\xD1\xE0\xE1\xEE\xF2\xE0\xE6 \xF3\xF1\xF2\xF0\xEE\xE9\xF1\xF2\xE2\xE0: "
                    "\xC1\xEB\xEE\xEA\xE0 \xF0\xE5\xEB\xE5 \xF1 \xE0\xE4\xF0\xE5\xF1\xEE\xEC 3"
                    + QByteArray(28, ' ') + "\t08:00 \t1.1.2010\r\n";
        expected += "\xC2\xEA\xEB\xFE\xF7\xE5\xED\xE8\xE5 \xCF\xCF\xCA\xCE\xCF \"\xC2\xE5\xEB\xED\xE0\xF0 - \xC0\""
                    + QByteArray(42, ' ') + "\t12:07 \t9.11.2024\r\n";
        QCOMPARE(readFileBytes(path), expected);
    }

    // An erased buffer decodes to no text lines at all, not even the header.
    void exportOfNoRowsIsAnEmptyFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.txt"));
        QVERIFY(writeAll(path, QByteArray("old contents")));
        EventLogBuffer erased;
        erased.fill(0xFF);
        // The export still counts as written, and it truncates the old contents to zero bytes.
        const ExportResult result = exportLogText(path, decodeEventLog(erased, LogSelection::initial()).textLines);
        QVERIFY(result.written);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void exportToAnUncreatableFileSaysNothing()
    {
        QTemporaryDir dir;
        // The folder 'нет' doesn't exist, so the file can't be created.
        const ExportResult result = exportLogText(dir.filePath(QStringLiteral("нет/log.txt")), {QStringLiteral("x")});
        QVERIFY(!result.written);
        QVERIFY(!result.created); // the window then says nothing
        // The error still names the native path, even though nothing is shown.
        QVERIFY(result.error.contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("нет/log.txt")))));
    }

    void dialogsAndMessages()
    {
        // The open request lists three filters and selects index 1, the .mag filter; its last
        // field takes the argument, here 'F'.
        QCOMPARE(openEventLogDialog(QStringLiteral("F")),
                 (FileDialogRequest{"Открыть журнал событий",
                                    {"Файл конфигурации (*.cnf)", "Файл журнала событий (*.mag)", "Все (*)"},
                                    1,
                                    QString(),
                                    "F"}));
        // Each save request has one filter at index 0, and holds 'mag' or 'txt' in the field that
        // the open request leaves empty.
        QCOMPARE(
            saveEventLogDialog(),
            (FileDialogRequest{"Сохранить журнал событий", {"Файл журнала событий (*.mag)"}, 0, "mag", QString()}));
        QCOMPARE(exportTextDialog(),
                 (FileDialogRequest{"Сохранить в текстовый файл ", {"Текстовый файл (*.txt)"}, 0, "txt", QString()}));

        // question() and infoMessage() take the text first and the title second.
        QCOMPARE(overwriteQuestion(), question("Файл с таким именем существует. Переписать ?", "Предупреждение..."));
        QCOMPARE(printToFileMessage(), infoMessage("Включен режим печати в файл.", "Информация"));
    }
};

QTEST_GUILESS_MAIN(EventLogFileTest)
#include "tst_event_log_file.moc"
