// A whole decode: rows in buffer order, column widths, and the log text lines
// that the export writes.

#include "eventlog/decoded_log.h"
#include "record_bytes.h"

#include <QtTest>

namespace {

// Builds the run of n blanks that the expected lines use for padding; for example, blanks(28)
// after a 42-character event text fills the 70-character event field.
QString blanks(int n)
{
    return QString(n, u' ');
}

// Every row's event text is padded to this same width before its first tab, so the row tabs line
// up with the header's.
const QString eventHeader = QStringLiteral("Извещение прибора:") + blanks(52); // 70 characters

} // namespace

class DecodedLogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Both fills stand for an empty log, and every view mode must treat slots filled with either
    // one as holding no record.
    void erasedBufferShowsNothing_data()
    {
        QTest::addColumn<int>("fill");
        QTest::newRow("erased 0xFF") << 0xFF;
        QTest::newRow("zeroed") << 0x00;
    }
    void erasedBufferShowsNothing()
    {
        QFETCH(int, fill);
        EventLogBuffer buffer;
        buffer.fill(quint8(fill));
        // Every view mode is tried, and the event-kind mode gets its kinds checked, so an empty
        // result comes from the erased slots and not from a filter.
        for (LogViewMode mode : {LogViewMode::All, LogViewMode::ByDate, LogViewMode::ByEventKind}) {
            LogSelection s = LogSelection::initial(mode);
            s.checkedKinds.set();
            const DecodedLog log = decodeEventLog(buffer, s);
            QVERIFY(log.rows.isEmpty());
            QVERIFY(log.textLines.isEmpty());
            // An empty decode still gives the event column 160 and hides partition and zone with
            // width 0.
            QCOMPARE(log.widths, (LogColumnWidths{160, 0, 0}));
        }
    }

    // These rows show each record's eight bytes as partition, zone, event code, minute, hour, day,
    // month and year since 2000: {1, 5, 1, 30, 14, 7, 3, 9} becomes partition 1, zone 5, 14:30 on
    // 7.3.2009.
    void buildsLinesAndWidths_data()
    {
        QTest::addColumn<QList<QByteArray>>("records");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<LogColumnWidths>("widths");

        // The event width is 8 per character of the longest event text, here 42. Partition and
        // zone are 0, so their header words are dropped and their widths are 0. The second line is
        // always empty.
        QTest::newRow("device only: partition and zone hidden")
            << QList<QByteArray>{recordBytes({2, 3, 97, 0, 8, 1, 1, 10})}
            << QStringList{eventHeader + "\tВремя \t  Дата  ", QString(),
                           "Саботаж устройства: Блока реле с адресом 3" + blanks(28) + "\t08:00 \t1.1.2010"}
            << LogColumnWidths{8 * 42, 0, 0};

        // One row with a partition and a zone is enough to show both columns (60 and 40), and the
        // other row then prints '-' in each. The partition is two blanks plus the number, padded
        // to 10, and the zone is padded to 4.
        QTest::newRow("zone event shows both")
            << QList<QByteArray>{recordBytes({1, 5, 1, 30, 14, 7, 3, 9}), recordBytes({0, 0, 64, 5, 9, 1, 2, 9})}
            << QStringList{eventHeader + "\tРаздел\tЗона \tВремя \t  Дата  ", QString(),
                           "Тревога" + blanks(63) + "\t  1" + blanks(7) + "\t5   \t14:30 \t7.3.2009",
                           "Вход в режим програмирования" + blanks(42) + "\t  -" + blanks(7)
                               + "\t-   \t09:05 \t1.2.2009"}
            << LogColumnWidths{8 * 28, 60, 40};

        // A partition without a zone keeps the Раздел column only. '  32' plus 6 blanks is still
        // 10 characters, and year byte 99 gives 2099.
        QTest::newRow("partition event shows partition only")
            << QList<QByteArray>{recordBytes({32, 7, 34, 0, 23, 31, 12, 99})}
            << QStringList{eventHeader + "\tРаздел\tВремя \t  Дата  ", QString(),
                           "Снятие с охраны Раздела" + blanks(47) + "\t  32" + blanks(6) + "\t23:00 \t31.12.2099"}
            << LogColumnWidths{8 * 23, 60, 0};

        // Slots filled with 0xFF or with zeros between two records give no row and no line, so the
        // second record's line follows the first directly.
        QTest::newRow("erased slots between rows are skipped")
            << QList<QByteArray>{recordBytes({1, 1, 102, 0, 0, 1, 1, 10}), QByteArray(8, char(0xFF)),
                                 QByteArray(8, '\0'), recordBytes({1, 1, 106, 0, 0, 2, 1, 10})}
            << QStringList{eventHeader + "\tВремя \t  Дата  ", QString(),
                           "Сбой питания Центрального блока" + blanks(39) + "\t00:00 \t1.1.2010",
                           "Помехи на линии связи" + blanks(49) + "\t00:00 \t2.1.2010"}
            << LogColumnWidths{8 * 31, 0, 0};

        // Hour 200 and minute 255 are printed whole. The time fields are zero-padded to two
        // digits, but wider values are kept.
        QTest::newRow("three-digit time fields are not cut")
            << QList<QByteArray>{recordBytes({1, 1, 65, 255, 200, 1, 1, 10})}
            << QStringList{eventHeader + "\tВремя \t  Дата  ", QString(),
                           "Выход из режима програмирования" + blanks(39) + "\t200:255 \t1.1.2010"}
            << LogColumnWidths{8 * 31, 0, 0};
    }
    void buildsLinesAndWidths()
    {
        QFETCH(QList<QByteArray>, records);
        EventLogBuffer buffer;
        // Slots after the listed records stay 0xFF, so only the listed records decode.
        buffer.fill(0xFF);
        for (int k = 0; k < records.size(); ++k)
            buffer.setRecord(k, toRecord(records.at(k)));
        const DecodedLog log = decodeEventLog(buffer, LogSelection::initial());
        QTEST(log.textLines, "lines");
        QTEST(log.widths, "widths");
    }

    // Padding fills short fields and never shortens long ones.
    void paddingNeverCuts()
    {
        // A 75-character event beats the 70-character field, a nine-digit partition beats the
        // 10-character field with its two leading blanks, and five zone digits beat 4; each field
        // is printed whole. The time '1:2' becomes '01:02 '.
        const DecodedRow row{QString(75, u'Ж'), QStringLiteral("123456789"), QStringLiteral("12345"),
                             QStringLiteral("1:2"), QStringLiteral("1.1.2001")};
        const QStringList lines = logTextLines({row}, true, true);
        QCOMPARE(lines.at(2), QString(75, u'Ж') + "\t  123456789\t12345\t01:02 \t1.1.2001");
    }

    void rowsStayInBufferOrderAcrossTheWholeBuffer()
    {
        EventLogBuffer buffer;
        buffer.fill(0xFF);
        // The last slot dated earlier than the first: no reordering by date.
        buffer.setRecord(2047, toRecord(recordBytes({1, 1, 102, 0, 0, 1, 1, 5})));
        buffer.setRecord(0, toRecord(recordBytes({1, 1, 106, 0, 0, 1, 1, 20})));
        buffer.setRecord(1000, toRecord(recordBytes({1, 1, 21, 0, 0, 31, 2, 20})));
        const DecodedLog all = decodeEventLog(buffer, LogSelection::initial());
        // Slot 0 (2020) comes first and slot 2047 (2005) comes last, so rows follow the slot
        // index, not the date. The full view keeps the 31.2 date as stored.
        QCOMPARE(all.rows.size(), 3);
        QCOMPARE(all.rows.at(0).date, QStringLiteral("1.1.2020"));
        QCOMPARE(all.rows.at(1).date, QStringLiteral("31.2.2020"));
        QCOMPARE(all.rows.at(2).date, QStringLiteral("1.1.2005"));
        // Event 102 is 31 characters and event 106 is 21, so the 38 comes from event 21's text.
        QCOMPARE(all.widths.event, 8 * 38);

        // By date the impossible 31.2 record is left out.
        const DecodedLog byDate = decodeEventLog(buffer, LogSelection::initial(LogViewMode::ByDate));
        QCOMPARE(byDate.rows.size(), 2);
        // Two rows plus the header and the blank line make 4 lines. With the event-21 row gone,
        // the widest remaining text is 31 characters.
        QCOMPARE(byDate.textLines.size(), 4);
        QCOMPARE(byDate.widths, (LogColumnWidths{8 * 31, 0, 0}));
    }

    void fullBufferDecodesEveryRecord()
    {
        EventLogBuffer buffer;
        // Partition 1..32, zone 1..80, day 1..28 and month 1..12 keep every record decodable, so
        // no slot is skipped.
        for (int k = 0; k < EventLogBuffer::RecordCount; ++k)
            buffer.setRecord(
                k, toRecord(recordBytes({k % 32 + 1, k % 80 + 1, 1, k % 60, k % 24, k % 28 + 1, k % 12 + 1, 10})));
        const DecodedLog log = decodeEventLog(buffer, LogSelection::initial());
        QCOMPARE(log.rows.size(), EventLogBuffer::RecordCount);
        QCOMPARE(log.textLines.size(), EventLogBuffer::RecordCount + 2);
        // Slot 2047 gives 2047 % 32 + 1 = 32.
        QCOMPARE(log.rows.last().partition, QStringLiteral("32"));

        LogSelection zone = LogSelection::initial(LogViewMode::ByZone);
        zone.zone = 80;
        // Zone 80 comes from k % 80 == 79, that is k = 79, 159, … 1999: 25 slots, the same number
        // that the integer division 2048 / 80 gives.
        QCOMPARE(decodeEventLog(buffer, zone).rows.size(), 2048 / 80);
    }
};

QTEST_GUILESS_MAIN(DecodedLogTest)
#include "tst_decoded_log.moc"
