// The five log view modes: which records each one selects.

#include "eventlog/event_selection.h"
#include "record_bytes.h"

#include <QtTest>

namespace {

// Range ends and expected picker values are built from this, so only the date part carries
// meaning.
QDateTime midnight(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// Partition 3, zone 12, 1.1.2010 .. 31.12.2010, only "Тревога в зоне" checked.
LogSelection fixture(LogViewMode mode)
{
    LogSelection s;
    s.mode = mode;
    s.from = midnight(2010, 1, 1);
    s.to = midnight(2010, 12, 31);
    s.partition = 3;
    s.zone = 12;
    // setChecked takes an event code and sets that code's catalogue bit (code 123 sets bit 52
    // below). So the kind rows select code 1 and reject the unchecked code 2.
    s.setChecked(1);
    return s;
}

} // namespace

class EventSelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each record lists its eight bytes as partition (or device type), zone (or address), event
    // code, minute, hour, day, month and year after 2000. For example, {3, 12, 1, 0, 0, 5, 5, 10}
    // is code 1 in partition 3, zone 12, at 0:00 on 5.5.2010.
    void selects_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("selected");

        // The data column holds plain ints, and selects() turns each back into a LogViewMode
        // before building the fixture.
        const int all = int(LogViewMode::All), date = int(LogViewMode::ByDate), part = int(LogViewMode::ByPartition),
                  zone = int(LogViewMode::ByZone), kind = int(LogViewMode::ByEventKind);

        // All mode ignores every field: a 31 February date and a date in 2030, far outside the
        // fixture's 2010 range, are both selected.
        QTest::newRow("all: impossible date") << all << recordBytes({3, 12, 1, 0, 0, 31, 2, 10}) << true;
        QTest::newRow("all: outside range") << all << recordBytes({3, 12, 1, 0, 0, 1, 1, 30}) << true;

        // Both ends are inclusive by day: 23:59 on 31.12.2010 still passes because the end is
        // compared by date, not against its midnight.
        QTest::newRow("date: first day inclusive") << date << recordBytes({0, 0, 102, 0, 0, 1, 1, 10}) << true;
        QTest::newRow("date: last day inclusive") << date << recordBytes({0, 0, 102, 59, 23, 31, 12, 10}) << true;
        QTest::newRow("date: day before") << date << recordBytes({0, 0, 102, 0, 0, 31, 12, 9}) << false;
        QTest::newRow("date: day after") << date << recordBytes({0, 0, 102, 0, 0, 1, 1, 11}) << false;
        // Dates that cannot exist (31.2, month 13) are left out rather than moved to a valid day.
        QTest::newRow("date: impossible date left out") << date << recordBytes({0, 0, 102, 0, 0, 31, 2, 10}) << false;
        QTest::newRow("date: month 13 left out") << date << recordBytes({0, 0, 102, 0, 0, 1, 13, 10}) << false;
        // Day 0 is read as 1 January of the record's year, dropping month 5 as well: 0.5.2010
        // becomes 1.1.2010, which is inside the range.
        QTest::newRow("date: day 0 is 1.1 of its year") << date << recordBytes({0, 0, 102, 0, 0, 0, 5, 10}) << true;

        // Only codes 1 and 32 match byte 0 against partition 3 here. Programming (64), user (66)
        // and device (97) rows are rejected even with byte 0 equal to 3; for 97 that byte is the
        // device type.
        QTest::newRow("partition: zone event of 3") << part << recordBytes({3, 1, 1, 0, 0, 5, 5, 10}) << true;
        QTest::newRow("partition: arming of 3") << part << recordBytes({3, 1, 32, 0, 0, 5, 5, 10}) << true;
        QTest::newRow("partition: other partition") << part << recordBytes({4, 1, 32, 0, 0, 5, 5, 10}) << false;
        QTest::newRow("partition: programming event with p 3")
            << part << recordBytes({3, 1, 64, 0, 0, 5, 5, 10}) << false;
        QTest::newRow("partition: user event with p 3") << part << recordBytes({3, 1, 66, 0, 0, 5, 5, 10}) << false;
        QTest::newRow("partition: device event with type 3")
            << part << recordBytes({3, 1, 97, 0, 0, 5, 5, 10}) << false;
        // A year byte of 11 means 2011, past the range end, so a matching partition alone does not
        // select.
        QTest::newRow("partition: out of range") << part << recordBytes({3, 1, 1, 0, 0, 5, 5, 11}) << false;

        // Zone mode matches byte 1 against 12 for codes 1 and 20. Arming (32) and unit events
        // (108) are rejected although byte 1 is 12, since there it is not a zone.
        QTest::newRow("zone: alarm in 12") << zone << recordBytes({1, 12, 1, 0, 0, 5, 5, 10}) << true;
        QTest::newRow("zone: radio install in 12") << zone << recordBytes({1, 12, 20, 0, 0, 5, 5, 10}) << true;
        QTest::newRow("zone: other zone") << zone << recordBytes({1, 13, 1, 0, 0, 5, 5, 10}) << false;
        QTest::newRow("zone: arming with z 12") << zone << recordBytes({1, 12, 32, 0, 0, 5, 5, 10}) << false;
        QTest::newRow("zone: unit event at address 12") << zone << recordBytes({1, 12, 108, 0, 0, 5, 5, 10}) << false;
        QTest::newRow("zone: out of range") << zone << recordBytes({1, 12, 1, 0, 0, 5, 5, 9}) << false;

        // Kind mode needs the code's catalogue bit to be set. Code 20 has no catalogue entry, so
        // no checked bit can ever select it.
        QTest::newRow("kind: checked alarm") << kind << recordBytes({9, 9, 1, 0, 0, 5, 5, 10}) << true;
        QTest::newRow("kind: unchecked sabotage") << kind << recordBytes({9, 9, 2, 0, 0, 5, 5, 10}) << false;
        QTest::newRow("kind: checked alarm out of range") << kind << recordBytes({9, 9, 1, 0, 0, 5, 5, 12}) << false;
        QTest::newRow("kind: code 20 has no entry") << kind << recordBytes({9, 9, 20, 0, 0, 5, 5, 10}) << false;
    }
    void selects()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, record);
        // QTEST compares the result with the "selected" column of the current data row.
        QTEST(isSelected(toRecord(record), fixture(LogViewMode(mode))), "selected");
    }

    // Codes 20 and 21 stay out of mode 5 even with every kind checked, while
    // checking the entry of a code selects it.
    void eventKindsFollowCatalogueIndex()
    {
        LogSelection s = fixture(LogViewMode::ByEventKind);
        // Even with every bit set, codes 20 and 21 fail because they have no catalogue entry,
        // while 193 is selected.
        s.checkedKinds.set();
        QVERIFY(!isSelected(toRecord(recordBytes({1, 1, 20, 0, 0, 5, 5, 10})), s));
        QVERIFY(!isSelected(toRecord(recordBytes({1, 1, 21, 0, 0, 5, 5, 10})), s));
        QVERIFY(isSelected(toRecord(recordBytes({1, 1, 193, 0, 0, 5, 5, 10})), s));

        // After reset, setChecked(123) sets exactly one bit, and that bit is 52. This shows the
        // code is mapped to a catalogue index, not used as the index.
        s.checkedKinds.reset();
        s.setChecked(123);
        QCOMPARE(s.checkedKinds.count(), std::size_t(1));
        QVERIFY(s.checkedKinds.test(52));
        QVERIFY(isSelected(toRecord(recordBytes({1, 1, 123, 0, 0, 5, 5, 10})), s));
    }

    // Both ends count by date: a time of day in a picker never hides the
    // records of its own day.
    void pickerTimesCount_data()
    {
        // Every row tests the same record, 12:30 on 5.5.2010. Picker times are dropped, so "to" at
        // 15:00 and "from" at 16:01 on 5 May both still include it.
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<bool>("selected");
        QTest::newRow("both midnight on the day") << midnight(2010, 5, 5) << midnight(2010, 5, 5) << true;
        QTest::newRow("to later that day")
            << midnight(2010, 5, 5) << QDateTime(QDate(2010, 5, 5), QTime(15, 0)) << true;
        QTest::newRow("from later that day")
            << QDateTime(QDate(2010, 5, 5), QTime(16, 1)) << midnight(2010, 6, 1) << true;
        QTest::newRow("from the next day") << midnight(2010, 5, 6) << midnight(2010, 6, 1) << false;
        // 23:59 on 4 May still ends the day before, so the record is out.
        QTest::newRow("to the day before, late")
            << midnight(2010, 1, 1) << QDateTime(QDate(2010, 5, 4), QTime(23, 59)) << false;
        // A reversed range selects nothing, while null QDateTime values on both ends leave the
        // range open.
        QTest::newRow("from after to") << midnight(2010, 6, 1) << midnight(2010, 1, 1) << false;
        QTest::newRow("open ends") << QDateTime() << QDateTime() << true;
    }
    void pickerTimesCount()
    {
        LogSelection s = fixture(LogViewMode::ByDate);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        s.from = from;
        s.to = to;
        QTEST(isSelected(toRecord(recordBytes({0, 0, 102, 30, 12, 5, 5, 10})), s), "selected");
    }

    void editNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // selectionNumber reads the edit's text as a plain decimal and ignores leading zeros.
        // Empty text, letters or a minus sign give -1.
        QTest::newRow("plain") << "12" << 12;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("empty matches nothing") << "" << -1;
        QTest::newRow("letters match nothing") << "1a" << -1;
        QTest::newRow("negative matches nothing") << "-3" << -1;
    }
    void editNumbers()
    {
        QFETCH(QString, text);
        QTEST(selectionNumber(text), "value");
    }

    void initialPanel()
    {
        // The initial panel starts unsorted, from midnight of 26.10.2004, on partition 1 and zone
        // 1, with no kind checked.
        const LogSelection s = LogSelection::initial();
        QCOMPARE(s.mode, LogViewMode::All);
        QCOMPARE(s.from, midnight(2004, 10, 26));
        // "to" is checked only by its date against today, so a clock tick between calls cannot
        // fail the test.
        QCOMPARE(s.to.date(), QDate::currentDate());
        QCOMPARE(s.partition, 1);
        QCOMPARE(s.zone, 1);
        QVERIFY(s.checkedKinds.none());
    }
};

// Runs on a QCoreApplication without widgets. The moc include is needed because the Q_OBJECT class
// is defined in this .cpp.
QTEST_GUILESS_MAIN(EventSelectionTest)
#include "tst_event_selection.moc"
