// The log grid model: 2048 rows always, blanks past the decoded rows, and the
// column widths of the last decode.

#include "eventlog/event_log_table_model.h"
#include "record_bytes.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

class EventLogTableModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialGrid()
    {
        EventLogTableModel model;
        // The grid has 2048 rows before any decode has filled it.
        QCOMPARE(model.rowCount(), 2048);
        QCOMPARE(model.columnCount(), 6);
        const QStringList titles{"№", "Извещение прибора", "Раздел", "Зона", "Время", "Дата"};
        const QList<int> widths{32, 394, 60, 40, 64, 88};
        for (int c = 0; c < 6; ++c) {
            QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), titles.at(c));
            QCOMPARE(model.columnWidth(c), widths.at(c));
        }
        // The number column shows the row index plus one, even on blank rows.
        QCOMPARE(model.data(model.index(2047, 0)).toString(), QStringLiteral("2048"));
        QCOMPARE(model.data(model.index(0, 1)).toString(), QString());
    }

    void decodeFillsFromTheTopAndBlanksTheRest()
    {
        EventLogTableModel model;
        // Counts model resets; each decode here is expected to cause exactly one.
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        const EventLogBuffer first
            = bufferWith({recordBytes({1, 5, 1, 30, 14, 7, 3, 9}), recordBytes({1, 6, 2, 30, 14, 7, 3, 9})});
        model.decode(first, LogSelection::initial());
        QCOMPARE(reset.size(), 1);
        // Row 1 holds the second record: event code 2 and zone 6.
        QCOMPARE(model.data(model.index(1, EventLogTableModel::EventColumn)).toString(), QStringLiteral("Саботаж"));
        QCOMPARE(model.data(model.index(1, EventLogTableModel::ZoneColumn)).toString(), QStringLiteral("6"));
        // The partition width is 60 because these records carry partition 1.
        QCOMPARE(model.columnWidth(EventLogTableModel::PartitionColumn), 60);

        // A later decode with fewer rows clears what the earlier one showed.
        model.decode(bufferWith({recordBytes({0, 0, 102, 1, 2, 3, 4, 5})}), LogSelection::initial());
        QCOMPARE(model.data(model.index(0, EventLogTableModel::EventColumn)).toString(),
                 QStringLiteral("Сбой питания Центрального блока"));
        // The grid keeps the time unpadded, hour byte 2 then minute byte 1; only the text lines
        // pad it to two digits.
        QCOMPARE(model.data(model.index(0, EventLogTableModel::TimeColumn)).toString(), QStringLiteral("2:1"));
        QCOMPARE(model.data(model.index(0, EventLogTableModel::DateColumn)).toString(), QStringLiteral("3.4.2005"));
        // Row 1 showed 'Саботаж' before. The shorter decode blanks it, while its number stays '2'.
        QCOMPARE(model.data(model.index(1, EventLogTableModel::EventColumn)).toString(), QString());
        QCOMPARE(model.data(model.index(1, EventLogTableModel::NumberColumn)).toString(), QStringLiteral("2"));
        // The event width follows the 31-character text. Partition and zone are 0, so both columns
        // are hidden, while the date keeps its 88.
        QCOMPARE(model.columnWidth(EventLogTableModel::EventColumn), 8 * 31);
        QCOMPARE(model.columnWidth(EventLogTableModel::PartitionColumn), 0);
        QCOMPARE(model.columnWidth(EventLogTableModel::ZoneColumn), 0);
        QCOMPARE(model.columnWidth(EventLogTableModel::DateColumn), 88);
        // The header, the blank line and one row.
        QCOMPARE(model.textLines().size(), 3);
    }

    // Qt's model tester while the log is filtered by every mode, reloaded
    // from another buffer, emptied and filled again.
    void staysConsistentThroughFilteringAndReloading()
    {
        EventLogTableModel model;
        // The tester checks the model's invariants on every change and reports through QtTest.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        const EventLogBuffer buffer
            = bufferWith({recordBytes({1, 5, 1, 30, 14, 7, 3, 9}), recordBytes({2, 6, 2, 31, 15, 8, 3, 9}),
                          recordBytes({0, 0, 102, 1, 2, 3, 4, 5}), recordBytes({1, 7, 32, 0, 8, 9, 3, 9})});
        LogSelection byEvent = LogSelection::initial(LogViewMode::ByEventKind);
        // Only event code 1 is set as checked for this mode.
        byEvent.setChecked(EventCode(1));
        const QList<LogSelection> selections
            = {LogSelection::initial(), LogSelection::initial(LogViewMode::ByDate),
               LogSelection::initial(LogViewMode::ByPartition), LogSelection::initial(LogViewMode::ByZone), byEvent};
        for (const LogSelection &selection : selections)
            model.decode(buffer, selection);
        // bufferWith({}) gives an erased buffer, so this decode yields no rows.
        model.decode(bufferWith({}), LogSelection::initial()); // erased memory: no rows
        QCOMPARE(model.data(model.index(0, EventLogTableModel::EventColumn)).toString(), QString());
        // setLog with an empty DecodedLog also resets the model once.
        model.setLog(DecodedLog{});
        model.decode(buffer, LogSelection::initial());
        // Five selection decodes, the erased decode, setLog and the final decode make 8 resets.
        QCOMPARE(reset.size(), selections.size() + 3);
        QCOMPARE(model.rowCount(), 2048);
        QCOMPARE(model.data(model.index(0, EventLogTableModel::ZoneColumn)).toString(), QStringLiteral("5"));
    }
};

QTEST_GUILESS_MAIN(EventLogTableModelTest)
#include "tst_event_log_table_model.moc"
