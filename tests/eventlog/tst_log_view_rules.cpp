// The log page's rules: mode selector, selection panel per mode, the
// partition and zone edits' key filter, and the event kinds list.

#include "eventlog/log_view_rules.h"

#include <QtTest>

class LogViewRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modeItems()
    {
        // The combo's items, listed in mode order.
        const QStringList items = logModeItems();
        QCOMPARE(items, (QStringList{"Не сортировать", "Сортировать по дате", "Сортировать по разделу",
                                     "Сортировать по зоне", "Сортировать по извещениям"}));
        // Item index i maps to mode value i + 1 and back, so the enum's values start at 1.
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(int(logModeOfItem(i)), i + 1);
            QCOMPARE(logItemOfMode(logModeOfItem(i)), i);
        }
        // Only All is shown to decode as soon as the mode changes; ByDate does not.
        QVERIFY(modeChangeDecodesAtOnce(LogViewMode::All));
        QVERIFY(!modeChangeDecodesAtOnce(LogViewMode::ByDate));
    }

    void panelPerMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("partition");
        QTest::addColumn<bool>("zone");
        QTest::addColumn<bool>("events");
        // The panel is hidden only in the unsorted mode. Each mode shows only its own label and
        // edit or list.
        QTest::newRow("not sorted") << 1 << false << false << false << false;
        QTest::newRow("by date") << 2 << true << false << false << false;
        QTest::newRow("by partition") << 3 << true << true << false << false;
        QTest::newRow("by zone") << 4 << true << false << true << false;
        QTest::newRow("by event kinds") << 5 << true << false << false << true;
    }
    void panelPerMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, partition);
        QFETCH(bool, zone);
        QFETCH(bool, events);
        const SelectionPanelState s = selectionPanelState(LogViewMode(mode));
        QTEST(s.visible, "visible");
        // Both picker flags stay true in every mode, even while the panel is hidden.
        QVERIFY(s.fromPicker && s.toPicker);
        QCOMPARE(s.partitionLabel, partition);
        QCOMPARE(s.partitionEdit, partition);
        QCOMPARE(s.zoneLabel, zone);
        QCOMPARE(s.zoneEdit, zone);
        QCOMPARE(s.eventLabel, events);
        QCOMPARE(s.eventList, events);
    }

    void keyFilter_data()
    {
        QTest::addColumn<bool>("zoneEdit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("accepted");
        // The partition edit tests the number the key would make: "3" then "2" gives 32, accepted,
        // while "3" then "4" gives 34, refused.
        QTest::newRow("partition 3 then 4 is 34") << false << "3" << QChar(u'4') << false;
        QTest::newRow("partition 3 then 2 is 32") << false << "3" << QChar(u'2') << true;
        QTest::newRow("partition empty then 9") << false << "" << QChar(u'9') << true;
        QTest::newRow("partition empty then 0") << false << "" << QChar(u'0') << true;
        QTest::newRow("partition letter") << false << "1" << QChar(u'a') << false;
        QTest::newRow("partition minus") << false << "" << QChar(u'-') << false;
        // Backspace passes whatever the text already holds.
        QTest::newRow("partition backspace") << false << "32" << QChar(u'\b') << true;
        // Leading zeros add nothing to the value: twenty zeros, a 3 and then a 2 read as 32.
        QTest::newRow("partition leading zeros") << false << "00000000000000000003" << QChar(u'2') << true;
        QTest::newRow("partition overflowing zeros") << false << QString(25, u'0') + "9" << QChar(u'9') << false;
        // The zone edit accepts 80 but refuses 81 and 800.
        QTest::newRow("zone 8 then 0 is 80") << true << "8" << QChar(u'0') << true;
        QTest::newRow("zone 8 then 1 is 81") << true << "8" << QChar(u'1') << false;
        QTest::newRow("zone 80 then 0") << true << "80" << QChar(u'0') << false;
        // Only ASCII digits pass; Arabic-Indic three is refused even though QChar::isDigit is true
        // for it.
        QTest::newRow("zone arabic-indic digit") << true << "" << QChar(u'\u0663') << false;
    }
    void keyFilter()
    {
        QFETCH(bool, zoneEdit);
        QFETCH(QString, text);
        QFETCH(QChar, key);
        QTEST(zoneEdit ? acceptsZoneKey(text, key) : acceptsPartitionKey(text, key), "accepted");
    }

    void emptyEditGetsOne()
    {
        // Leaving an empty edit puts "1" back, and any other text is kept.
        QCOMPARE(logEditTextOnLeave(QString()), QStringLiteral("1"));
        QCOMPARE(logEditTextOnLeave(QStringLiteral("17")), QStringLiteral("17"));
    }

    void eventKindsAreTheCatalogue()
    {
        const QStringList names = eventKindNames();
        // 55 names in catalogue order; their positions are the checkedKinds bit indexes.
        QCOMPARE(names.size(), 55);
        QCOMPARE(names.first(), QStringLiteral("Тревога в зоне"));
        QCOMPARE(names.at(4), QStringLiteral("Внимание в зона"));
        QCOMPARE(names.at(12), QStringLiteral("Нарушена зона"));
        QCOMPARE(names.last(), QStringLiteral("Окончание отсчета таймера Т6"));
    }
};

// Runs on a QCoreApplication; the moc include serves the Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(LogViewRulesTest)
#include "tst_log_view_rules.moc"
