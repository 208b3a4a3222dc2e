// velnar log: option handling, the selection each option set picks, and the
// -o export file: never over its input, over an existing file only with
// --force, and never reported as written when the disk cut it short.

#include "eventlog/decoded_log.h"
#include "eventlog/event_log_file.h"
#include "record_bytes.h"
#include "support/test_support.h"
#include "support/velnar_process.h"

#include <QtTest>

// Each test runs the built velnar binary's log command against the .mag file saved once in
// initTestCase.
class CliLogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString velnar_;
    // Path of the saved log file that every test reads.
    QString mag_;
    // The buffer saved to mag_, kept so tests can decode the expected output in-process.
    EventLogBuffer buffer_;

    // Adds the log subcommand in front. The list is taken by value, so the caller's copy is
    // untouched.
    CliRun run(QStringList args)
    {
        args.prepend(QStringLiteral("log"));
        return runVelnar(args);
    }

    // Event texts of the printed lines, past the header and the empty line.
    static QStringList eventsOf(const QString &out)
    {
        QStringList events;
        const QStringList lines = out.split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i)
            events.append(lines.at(i).section(u'\t', 0, 0).trimmed());
        return events;
    }

private Q_SLOTS:
    void initTestCase()
    {
        velnar_ = builtBinary(QStringLiteral("velnar"));
        // Fails early and names the expected path if the binary was not built.
        QVERIFY2(QFileInfo(velnar_).isExecutable(), qPrintable("velnar not built at " + velnar_));
        QVERIFY(dir_.isValid());
        // The eight records fill slots 0 to 7 of an otherwise 0xFF-filled buffer.
        buffer_ = bufferWith({
            recordBytes({3, 12, 1, 30, 14, 7, 3, 9}), // alarm, 7.3.2009
            recordBytes({2, 3, 97, 0, 8, 1, 1, 10}),  // device, 1.1.2010
            recordBytes({3, 1, 32, 0, 9, 5, 5, 10}),  // arming of partition 3, 5.5.2010
            recordBytes({1, 12, 20, 0, 0, 5, 5, 10}), // radio install, zone 12
            recordBytes({3, 12, 64, 0, 0, 6, 5, 10}), // programming, p and z set
            recordBytes({3, 12, 2, 0, 0, 31, 2, 10}), // sabotage dated 31.2
            recordBytes({3, 1, 32, 0, 9, 1, 1, 3}),   // arming of partition 3, 1.1.2003
            recordBytes({3, 12, 1, 0, 9, 1, 1, 99}),  // alarm, 1.1.2099
        });
        // The Cyrillic file name checks that a non-ASCII path reaches the binary unchanged.
        mag_ = dir_.filePath(QStringLiteral("журнал.mag"));
        QVERIFY(saveEventLogFile(mag_, buffer_).ok);
    }

    void selects_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("events");
        const QString alarm = QStringLiteral("Тревога"),
                      device = QStringLiteral("Саботаж устройства: Блока реле с адресом 3"),
                      arming = QStringLiteral("Постановка на охрану Раздела"),
                      install = QStringLiteral("Инсталляция РК извещателя"),
                      programming = QStringLiteral("Вход в режим програмирования"),
                      sabotage = QStringLiteral("Саботаж");

        QTest::newRow("no option: everything")
            << QStringList{} << QStringList{alarm, device, arming, install, programming, sabotage, arming, alarm};
        QTest::newRow("dates only: range, impossible date left out")
            << QStringList{"--from", "2010-01-01", "--to", "2010-05-05"} << QStringList{device, arming, install};
        QTest::newRow("to only: from defaults to 2004-10-26")
            << QStringList{"--to", "2009-12-31"} << QStringList{alarm};
        // Without a date option no record is left out for its date, however old or new.
        QTest::newRow("partition 3: codes below 64, any date")
            << QStringList{"--partition", "3"} << QStringList{alarm, arming, arming, alarm};
        QTest::newRow("zone 12: codes below 32, any date")
            << QStringList{"--zone", "12"} << QStringList{alarm, install, alarm};
        // Only the install record on 5.5.2010 remains, because the 2099 alarm lies after today,
        // the default end.
        QTest::newRow("zone 12 from 2010: to defaults to today")
            << QStringList{"--zone", "12", "--from", "2010-01-01"} << QStringList{install};
        // The wide range keeps the same four records as the partition-only row.
        QTest::newRow("partition 3 from 2003")
            << QStringList{"--partition", "3", "--from", "2003-01-01", "--to", "2099-12-31"}
            << QStringList{alarm, arming, arming, alarm};
        QTest::newRow("event kinds, repeatable")
            << QStringList{"--event", "Тревога в зоне", "--event", "Вход в реж. програм-ния"}
            << QStringList{alarm, programming, alarm};
        QTest::newRow("event kind with no text shows nothing")
            << QStringList{"--event", "Нарушена зона"} << QStringList{};
    }
    void selects()
    {
        QFETCH(QStringList, args);
        // The input file comes first, followed by the options.
        const CliRun r = run(QStringList{mag_} + args);
        QCOMPARE(r.code, 0);
        // QTEST compares the result with the data column named "events".
        QTEST(eventsOf(r.out), "events");
    }

    void rejects_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("partition above 32") << QStringList{"M", "--partition", "33"} << "33";
        QTest::newRow("partition not a number") << QStringList{"M", "--partition", "3a"} << "3a";
        QTest::newRow("zone above 80") << QStringList{"M", "--zone", "81"} << "81";
        QTest::newRow("negative zone") << QStringList{"M", "--zone", "-1"} << "-1";
        QTest::newRow("unknown event") << QStringList{"M", "--event", "Тревога"} << "Тревога";
        QTest::newRow("impossible date") << QStringList{"M", "--from", "2010-02-30"} << "2010-02-30";
        QTest::newRow("wrong date format") << QStringList{"M", "--to", "30.01.2010"} << "30.01.2010";
        QTest::newRow("from later than to") << QStringList{"M", "--from", "2010-02-01", "--to", "2010-01-31"}
                                            << "дата --from 2010-02-01 позже даты --to 2010-01-31";
        // Equal --from and --to dates pass the date check, so the error reported is the zone's.
        QTest::newRow("same day is no error")
            << QStringList{"M", "--from", "2010-02-01", "--to", "2010-02-01", "--zone", "81"} << "81";
        // Choosing a zone and a partition together is refused, and the message names --zone.
        QTest::newRow("two selections") << QStringList{"M", "--zone", "1", "--partition", "1"} << "--zone";
        QTest::newRow("missing value") << QStringList{"M", "--zone"} << "velnar: у параметра --zone нет значения";
        QTest::newRow("unknown option") << QStringList{"M", "--sort"} << "velnar: неизвестный параметр --sort\n";
        QTest::newRow("output is the input") << QStringList{"M", "-o", "M"} << "совпадает с входным файлом";
        QTest::newRow("no file") << QStringList{} << ".mag";
        QTest::newRow("missing file") << QStringList{"нет.mag"} << "Файл журнала событий не найден !!!";
    }
    void rejects()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        args.replaceInStrings(QRegularExpression(QStringLiteral("^M$")), mag_);
        // The missing file is looked up inside the temporary directory, where no such file exists.
        if (!args.isEmpty() && args.first() == QStringLiteral("нет.mag"))
            args.first() = dir_.filePath(args.first());
        const CliRun r = run(args);
        // Exit code 2 marks an argument or input error, unlike code 1 for the output refusals and
        // write failures below.
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // The input keeps its full size after every rejected run, including the one where -o names
        // the input itself.
        QCOMPARE(readFileBytes(mag_).size(), EventLogBuffer::Size);
    }

    // -o writes what "Печать..." writes for the same selection, and prints nothing.
    void exportFile()
    {
        const QString out = dir_.filePath(QStringLiteral("log.txt"));
        const CliRun r = run({mag_, "--partition", "3", "-o", out});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.isEmpty());

        // The expected bytes come from decoding buffer_ in-process with the selection the options
        // describe.
        LogSelection s = LogSelection::initial(LogViewMode::ByPartition);
        s.partition = 3;
        // Clearing both dates matches the command-line run, which gives no date option and so
        // drops no record for its date.
        s.from = s.to = QDateTime(); // no date option: no date range
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), logExportBytes(decodeEventLog(buffer_, s).textLines));
    }

    void exportOfNothingIsEmpty()
    {
        const QString out = dir_.filePath(QStringLiteral("empty.txt"));
        // No record concerns zone 80, yet the run succeeds and still creates the output as an
        // empty file.
        QCOMPARE(run({mag_, "--zone", "80", "-o", out}).code, 0);
        QVERIFY(QFileInfo::exists(out));
        QCOMPARE(QFileInfo(out).size(), 0);
    }

    // An existing output is replaced only with --force.
    void existingOutput()
    {
        const QString out = dir_.filePath(QStringLiteral("existing.txt"));
        QVERIFY(writeFileBytes(out, "earlier"));
        const CliRun refused = run({mag_, "-o", out});
        // Refusing an existing output exits with 1, mentions --force and leaves the old content in
        // place.
        QCOMPARE(refused.code, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("--force")), qPrintable(refused.err));
        QCOMPARE(readFileBytes(out), QByteArray("earlier"));
        QCOMPARE(run({mag_, "-o", out, "--force"}).code, 0);
        // The first 40 bytes are enough to show the export replaced "earlier".
        QVERIFY(readFileBytes(out).startsWith(
            logExportBytes(decodeEventLog(buffer_, LogSelection::initial()).textLines).left(40)));
    }

    // An export the disk cuts short fails and leaves no file behind.
    void exportCutShort()
    {
        VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        EventLogBuffer full;
        // 300 copies of one record give an export larger than the 4096-byte limit set below.
        for (int k = 0; k < 300; ++k)
            full.setRecord(k, toRecord(recordBytes({3, 12, 1, 30, 14, 7, 3, 9})));
        const QString mag = dir_.filePath(QStringLiteral("full.mag"));
        QVERIFY(saveEventLogFile(mag, full).ok);
        const QString out = dir_.filePath(QStringLiteral("cut.txt"));
        VelnarRun limited;
        limited.args = QStringList{"log", mag, "-o", out};
        // The size limit applies only to the child process, so its write is cut off partway.
        limited.fileSizeLimit = 4096;
        const CliRun r = runVelnar(limited);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("текстовый файл не записан (")), qPrintable(r.err));
        QVERIFY(!QFile::exists(out));
        // No file whose name begins with cut.txt remains, hidden files included.
        QCOMPARE(QDir(dir_.path()).entryList({"cut.txt*"}, QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(CliLogTest)
#include "tst_cli_log.moc"
