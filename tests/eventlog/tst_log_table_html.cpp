// The shown log as a printed table: the lines that say how the rows were
// chosen, the columns the grid shows, one row per shown event.

#include "eventlog/log_table_html.h"
#include "eventlog/log_view_rules.h"

#include <QtTest>

// Lets LogViewMode serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(LogViewMode)

namespace {

LogSelection selectionFor(LogViewMode mode)
{
    // initial(mode) supplies "from". The fixed end date keeps the period line from following
    // today's date.
    LogSelection s = LogSelection::initial(mode);
    s.to = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
    s.partition = 3;
    s.zone = 12;
    return s;
}

DecodedRow row(const QString &event, const QString &partition, const QString &zone)
{
    // Time and date are fixed, so rows differ only in event, partition and zone.
    return {event, partition, zone, QStringLiteral("12:30"), QStringLiteral("5.3.2007")};
}

} // namespace

class LogTableHtmlTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectionLines_data()
    {
        QTest::addColumn<LogViewMode>("mode");
        QTest::addColumn<QList<int>>("checked"); // event kinds by catalogue index
        QTest::addColumn<QStringList>("lines");
        // The period prints zero-padded dd.MM.yyyy dates, unlike row dates such as 5.3.2007.
        const QString period = QStringLiteral("С: 26.10.2004 по: 01.05.2024");
        const QStringList kinds = eventKindNames();
        // The unsorted view has only its mode line. Every other mode adds the period, and the
        // partition, zone and kind modes add a third line with their value.
        QTest::newRow("whole log") << LogViewMode::All << QList<int>{} << QStringList{"Не сортировать"};
        QTest::newRow("by date") << LogViewMode::ByDate << QList<int>{} << QStringList{"Сортировать по дате", period};
        QTest::newRow("by partition") << LogViewMode::ByPartition << QList<int>{}
                                      << QStringList{"Сортировать по разделу", period, "По разделу: 3"};
        QTest::newRow("by zone") << LogViewMode::ByZone << QList<int>{}
                                 << QStringList{"Сортировать по зоне", period, "По зоне: 12"};
        QTest::newRow("by event, none checked")
            << LogViewMode::ByEventKind << QList<int>{}
            << QStringList{"Сортировать по извещениям", period, "По извещению: ничего не выбрано"};
        // Checked kinds are named from the catalogue in index order and joined by ", ".
        QTest::newRow("by event, two checked")
            << LogViewMode::ByEventKind << QList<int>{0, 2}
            << QStringList{"Сортировать по извещениям", period,
                           QStringLiteral("По извещению: %1, %2").arg(kinds.at(0), kinds.at(2))};
    }
    void selectionLines()
    {
        QFETCH(LogViewMode, mode);
        QFETCH(QList<int>, checked);
        LogSelection s = selectionFor(mode);
        for (int i : checked)
            s.checkedKinds.set(size_t(i));
        QTEST(logSelectionLines(s), "lines");
    }

    void columnsFollowTheGrid_data()
    {
        QTest::addColumn<bool>("partitions");
        QTest::addColumn<bool>("zones");
        QTest::newRow("both") << true << true;
        QTest::newRow("no zone column") << true << false;
        QTest::newRow("neither") << false << false;
    }
    void columnsFollowTheGrid()
    {
        QFETCH(bool, partitions);
        QFETCH(bool, zones);
        DecodedLog log;
        log.rows = {row(QStringLiteral("Тревога"), QStringLiteral("3"), QStringLiteral("12")),
                    row(QStringLiteral("Включение прибора"), QStringLiteral("-"), QStringLiteral("-"))};
        // A zero width removes the column from both the heading and the cells.
        log.widths.partition = partitions ? 60 : 0;
        log.widths.zone = zones ? 40 : 0;
        // 7 is the total record count, printed beside the two rows actually shown.
        const QString html = logTableHtml(log, selectionFor(LogViewMode::All), 7);

        QVERIFY(html.contains(QStringLiteral("<p>Показано 2 из 7 записей</p>")));
        QVERIFY(html.contains(QStringLiteral("<th>№</th><th>Извещение прибора</th>")));
        QCOMPARE(html.contains(QStringLiteral("<th>Раздел</th>")), partitions);
        QCOMPARE(html.contains(QStringLiteral("<th>Зона</th>")), zones);
        QVERIFY(html.contains(QStringLiteral("<th>Время</th><th>Дата</th>")));
        // Three <tr> elements: one heading row plus one for each decoded row.
        QCOMPARE(html.count(QStringLiteral("<tr>")), 3);
        QVERIFY(html.contains(QStringLiteral("<td>Включение прибора</td>")));
        // Each row as many cells as the heading.
        const int columns = 4 + int(partitions) + int(zones);
        QCOMPARE(html.count(QStringLiteral("<td")), 2 * columns);
    }

    void emptyLogHasNoTable()
    {
        // With no rows, the summary and selection lines remain but no table is written.
        const QString html = logTableHtml(DecodedLog{}, selectionFor(LogViewMode::ByZone), 5);
        QVERIFY(html.contains(QStringLiteral("Показано 0 из 5 записей")));
        QVERIFY(html.contains(QStringLiteral("По зоне: 12")));
        QVERIFY(!html.contains(QStringLiteral("<table")));
    }
};

QTEST_GUILESS_MAIN(LogTableHtmlTest)
#include "tst_log_table_html.moc"
