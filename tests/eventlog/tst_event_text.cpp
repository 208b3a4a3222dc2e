// Decoding one record into the five texts of a log row.

#include "eventlog/event_text.h"
#include "record_bytes.h"

#include <QtTest>

class EventTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Texts come back without zero padding, with time as hour:minute and date as day.month.year.
    // For example, {2, 3, 1, 5, 9, 5, 3, 7} gives "9:5" and "5.3.2007".
    void decodesRow_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("partition");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");

        QTest::newRow("zone alarm") << recordBytes({1, 5, 1, 30, 14, 7, 3, 9}) << "Тревога"
                                    << "1"
                                    << "5"
                                    << "14:30"
                                    << "7.3.2009";
        QTest::newRow("time and date without leading zeros") << recordBytes({2, 3, 1, 5, 9, 5, 3, 7}) << "Тревога"
                                                             << "2"
                                                             << "3"
                                                             << "9:5"
                                                             << "5.3.2007";
        QTest::newRow("misspelled zone text kept") << recordBytes({4, 80, 11, 0, 0, 1, 1, 20}) << "Искдючение из охраны"
                                                   << "4"
                                                   << "80"
                                                   << "0:0"
                                                   << "1.1.2020";
        // Code 21 has a text and decodes, although the selection tests show it has no kind
        // catalogue entry; the text table and the catalogue do not share one set of codes.
        QTest::newRow("radio battery, no catalogue entry")
            << recordBytes({32, 7, 21, 59, 23, 31, 12, 24}) << "Разряд резервной батареи РК извещателя"
            << "32"
            << "7"
            << "23:59"
            << "31.12.2024";
        // For code 32 the zone column shows "-", and byte 1 (9) appears nowhere in the row.
        QTest::newRow("partition event has no zone")
            << recordBytes({3, 9, 32, 1, 2, 3, 4, 5}) << "Постановка на охрану Раздела"
            << "3"
            << "-"
            << "2:1"
            << "3.4.2005";
        // Code 64 fills neither column, and byte 0 (3) is dropped as well.
        QTest::newRow("programming event has neither")
            << recordBytes({3, 9, 64, 1, 2, 3, 4, 5}) << "Вход в режим програмирования"
            << "-"
            << "-"
            << "2:1"
            << "3.4.2005";
        // Code 72 shows byte 0 as partition 12 but gives no zone.
        QTest::newRow("user event keeps partition")
            << recordBytes({12, 9, 72, 1, 2, 3, 4, 5}) << "Принуждение пользователя"
            << "12"
            << "-"
            << "2:1"
            << "3.4.2005";
        // For codes 97 to 101, byte 0 picks the device name after the code's prefix and byte 1 is
        // appended as the address. Both columns show "-".
        QTest::newRow("device with address")
            << recordBytes({2, 3, 97, 0, 8, 1, 1, 10}) << "Саботаж устройства: Блока реле с адресом 3"
            << "-"
            << "-"
            << "8:0"
            << "1.1.2010";
        // Device types 6 and 5 get no address suffix even though byte 1 holds 3.
        QTest::newRow("central unit has no address")
            << recordBytes({6, 3, 98, 0, 8, 1, 1, 10}) << "Неисравность устройства: Центрального блока"
            << "-"
            << "-"
            << "8:0"
            << "1.1.2010";
        QTest::newRow("address loop module has no address")
            << recordBytes({5, 3, 101, 0, 8, 1, 1, 10}) << "Подключение устройства: Модуля адресного шлейфа"
            << "-"
            << "-"
            << "8:0"
            << "1.1.2010";
        // Type 9 has no name, so the prefix's colon and space are followed by an empty name and
        // then the address, leaving two spaces in a row.
        QTest::newRow("unknown device type: prefix then address")
            << recordBytes({9, 4, 99, 0, 8, 1, 1, 10}) << "Отключение устройства:  с адресом 4"
            << "-"
            << "-"
            << "8:0"
            << "1.1.2010";
        // Type 14 and address 255 sit at the top of their ranges and still decode.
        QTest::newRow("last device type") << recordBytes({14, 255, 100, 0, 8, 1, 1, 10})
                                          << "Подмена устройства: Блока контролируемых выходов с адресом 255"
                                          << "-"
                                          << "-"
                                          << "8:0"
                                          << "1.1.2010";
        // Codes 103 and 104 ignore bytes 0 and 1; their text embeds escaped double quotes.
        QTest::newRow("panel power on, quoted name")
            << recordBytes({1, 1, 103, 0, 8, 1, 1, 10}) << "Включение ППКОП \"Велнар - А\""
            << "-"
            << "-"
            << "8:0"
            << "1.1.2010";
        QTest::newRow("panel power off, quoted name")
            << recordBytes({1, 1, 104, 0, 8, 1, 1, 10}) << "Выключение ППКОП \"Велнар - А\""
            << "-"
            << "-"
            << "8:0"
            << "1.1.2010";
        // Unit events such as 121 and 107 append byte 1 as the address, here 17 and 2.
        QTest::newRow("unit event takes address")
            << recordBytes({1, 17, 121, 0, 8, 1, 1, 10}) << "Нет связи с ПНЦ по ТЛ ГН-9 с адресом 17"
            << "-"
            << "-"
            << "8:0"
            << "1.1.2010";
        QTest::newRow("manual fire on keypad")
            << recordBytes({1, 2, 107, 0, 8, 1, 1, 10}) << "Пожар ручной ГН-2 с адресом 2"
            << "-"
            << "-"
            << "8:0"
            << "1.1.2010";
        // A day of 0 or a month of 255 resets both day and month to 1.1 and keeps the year: {…, 0,
        // 5, 9} dates 1.1.2009.
        QTest::newRow("day 0 dates the first of January") << recordBytes({1, 1, 1, 0, 0, 0, 5, 9}) << "Тревога"
                                                          << "1"
                                                          << "1"
                                                          << "0:0"
                                                          << "1.1.2009";
        QTest::newRow("month 255 dates the first of January") << recordBytes({1, 1, 1, 0, 0, 17, 255, 9}) << "Тревога"
                                                              << "1"
                                                              << "1"
                                                              << "0:0"
                                                              << "1.1.2009";
        // Other impossible values are printed as stored. 31.2 stays, and minute 255, hour 99,
        // month 13 and year byte 255 (2255) all appear unchanged.
        QTest::newRow("impossible date shown as stored") << recordBytes({1, 1, 1, 0, 0, 31, 2, 9}) << "Тревога"
                                                         << "1"
                                                         << "1"
                                                         << "0:0"
                                                         << "31.2.2009";
        QTest::newRow("out-of-range time shown as stored") << recordBytes({1, 1, 1, 255, 99, 1, 13, 255}) << "Тревога"
                                                           << "1"
                                                           << "1"
                                                           << "99:255"
                                                           << "1.13.2255";
    }
    void decodesRow()
    {
        QFETCH(QByteArray, record);
        // decodeRecord gives no value for codes without text, so the QVERIFY guards the
        // dereferences below.
        const std::optional<DecodedRow> row = decodeRecord(toRecord(record));
        QVERIFY(row);
        QTEST(row->event, "event");
        QTEST(row->partition, "partition");
        QTEST(row->zone, "zone");
        QTEST(row->time, "time");
        QTEST(row->date, "date");
    }

    // Exactly the codes of the panel's text table yield rows; erased (0xFF)
    // and zeroed slots among the rest.
    void codesWithoutTextYieldNoRow()
    {
        // The size check catches an entry added to or dropped from the list.
        const QList<int> withText{1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  14,  15,
                                  16,  17,  18,  20,  21,  32,  33,  34,  64,  65,  66,  69,  70,  71,
                                  72,  97,  98,  99,  100, 101, 102, 103, 104, 106, 107, 108, 109, 110,
                                  112, 113, 115, 116, 117, 118, 119, 120, 121, 122, 123};
        QCOMPARE(withText.size(), 53);
        // All 256 byte values are tried, so every gap, including 0 and 255, must give neither text
        // nor a row. QVERIFY2 names the failing code.
        for (int code = 0; code < 256; ++code) {
            const bool expected = withText.contains(code);
            QVERIFY2(hasEventText(quint8(code)) == expected, qPrintable(QString::number(code)));
            const std::optional<DecodedRow> row = decodeRecord(toRecord(recordBytes({1, 1, code, 0, 0, 1, 1, 1})));
            QCOMPARE(row.has_value(), expected);
        }
    }

    void normalisesDate_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("expectedDay");
        QTest::addColumn<int>("expectedMonth");
        // Only 0 and 255 in the day or month reset both to 1.1. A day of 254 and a month of 13
        // pass through unchanged.
        QTest::newRow("ordinary") << 15 << 6 << 15 << 6;
        QTest::newRow("day 0") << 0 << 5 << 1 << 1;
        QTest::newRow("month 0") << 12 << 0 << 1 << 1;
        QTest::newRow("day 255") << 255 << 7 << 1 << 1;
        QTest::newRow("erased") << 255 << 255 << 1 << 1;
        QTest::newRow("month 13 kept") << 3 << 13 << 3 << 13;
        QTest::newRow("day 254 kept") << 254 << 1 << 254 << 1;
    }
    void normalisesDate()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        const EventDate d = normalisedDate(toRecord(recordBytes({0, 0, 1, 0, 0, day, month, 255})));
        QTEST(d.day, "expectedDay");
        QTEST(d.month, "expectedMonth");
        // The year is 2000 plus the year byte, so 255 gives 2255.
        QCOMPARE(d.year, 2255);
    }

    void bufferRecordsAreEightByteSlots()
    {
        EventLogBuffer buffer;
        // A new buffer is zero-filled over its whole Size.
        QCOMPARE(buffer.toByteArray(), QByteArray(EventLogBuffer::Size, '\0'));
        // Slot 2047 fills the last eight bytes, and its first byte sits at 16376 = 2047 × 8. Size
        // is therefore 2048 × 8 = 16384.
        buffer.setRecord(2047, toRecord(recordBytes({1, 2, 3, 4, 5, 6, 7, 8})));
        QCOMPARE(buffer.toByteArray().right(8), recordBytes({1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(buffer[16376], quint8(1));
        QCOMPARE(buffer.record(2047).code, quint8(3));

        bool ok = true;
        // A 100-byte array is the wrong size, so ok is cleared; the returned buffer is not used.
        EventLogBuffer::fromByteArray(QByteArray(100, 'x'), &ok);
        QVERIFY(!ok);
        // Serialising and reading back must give an equal buffer.
        const EventLogBuffer copy = EventLogBuffer::fromByteArray(buffer.toByteArray(), &ok);
        QVERIFY(ok);
        QVERIFY(copy == buffer);
    }
};

QTEST_GUILESS_MAIN(EventTextTest)
#include "tst_event_text.moc"
