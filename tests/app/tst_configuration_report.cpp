// The configuration report: the document is read back through QTextDocument,
// as the printer sees it, and looked at paragraph by paragraph and cell by
// cell.

#include "app/configuration_report.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

namespace {

struct Table {
    int headerRows = 0;
    QList<QStringList> rows;
};

struct ReadBack {
    QStringList paragraphs; // every text block outside the tables, in order
    QList<Table> tables;
};

QString cellText(const QTextTableCell &cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().trimmed();
}

ReadBack readBack(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    ReadBack read;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (!QTextCursor(block).currentTable() && !block.text().trimmed().isEmpty())
            read.paragraphs << block.text().trimmed();
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        Table t;
        t.headerRows = table->format().headerRowCount();
        for (int r = 0; r < table->rows(); ++r) {
            QStringList row;
            for (int c = 0; c < table->columns(); ++c)
                row << cellText(table->cellAt(r, c));
            t.rows << row;
        }
        read.tables << t;
    }
    return read;
}

SectionRow row(const QString &key, const QStringList &texts)
{
    SectionRow r;
    r.key = key;
    for (const QString &text : texts) {
        SectionCell cell;
        cell.text = text;
        r.cells << cell;
    }
    return r;
}

ReportContent handMadeContent()
{
    ReportContent content;
    content.description = {{QStringLiteral("Наименование объекта"), QStringLiteral("Склад <4> & Ко")},
                           {QStringLiteral("Адрес объекта"), QStringLiteral("ул. Лесная, 1")}};
    content.printedAt = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
    ConfigurationSection zones;
    zones.id = QStringLiteral("zones");
    zones.title = QStringLiteral("Зоны");
    zones.keyColumn = QStringLiteral("Зона");
    zones.columns = QStringList{QStringLiteral("Текст"), QStringLiteral("Тип"), QStringLiteral("Разделы")};
    zones.rows = {row(QStringLiteral("Зона 5"), {QStringLiteral("Вход"), QStringLiteral("Входная"), QStringLiteral("1, 3")}),
                  row(QStringLiteral("Зона 6"), {QStringLiteral("<b>&amp;</b>"), QStringLiteral("</td><td>x"), QString()}),
                  row(QStringLiteral("Зона7 вне ряда"), {QStringLiteral("a\x01z\u200Ey"), QStringLiteral("Пожарная")})};
    ConfigurationSection users;
    users.id = QStringLiteral("users");
    users.title = QStringLiteral("Пользователи");
    users.columns = QStringList{QStringLiteral("Пароль")};
    content.sections = {zones, users};
    content.checkLines = {QStringLiteral("[1] Ни один пользователь не иммет права администратора.")};
    return content;
}

} // namespace

class ConfigurationReportTest : public QObject
{
    Q_OBJECT

private slots:
    // Headings, description, date and check result come in this order, and
    // a section without rows says so instead of drawing an empty table.
    void documentOutline()
    {
        const ReadBack read = readBack(reportHtml(handMadeContent()));
        const QStringList expected{
            QStringLiteral("Конфигурация ППКОП Велнар-А"),
            QStringLiteral("Наименование объекта: Склад <4> & Ко"),
            QStringLiteral("Адрес объекта: ул. Лесная, 1"),
            QStringLiteral("Дата печати: 05.03.2024 09:07"),
            QStringLiteral("Зоны"),
            QStringLiteral("Пользователи"),
            QStringLiteral("Нет записей."),
            QStringLiteral("Результат проверки"),
            QStringLiteral("[1] Ни один пользователь не иммет права администратора."),
        };
        QCOMPARE(read.paragraphs, expected);
        QCOMPARE(read.tables.size(), 1);
    }

    // Each row of a section is one table row: its key, then one cell per
    // column, whatever its text holds.
    void tableRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("header row") << 0 << QStringList{"Зона", "Текст", "Тип", "Разделы"};
        QTest::newRow("plain row, key under its heading") << 1 << QStringList{"5", "Вход", "Входная", "1, 3"};
        QTest::newRow("markup in a text stays text") << 2 << QStringList{"6", "<b>&amp;</b>", "</td><td>x", ""};
        QTest::newRow("control characters shown, missing cell left empty, key kept whole")
            << 3 << QStringList{"Зона7 вне ряда", "a\\x01z\\u{200E}y", "Пожарная", ""};
    }
    void tableRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        const ReadBack read = readBack(reportHtml(handMadeContent()));
        QCOMPARE(read.tables.size(), 1);
        QCOMPARE(read.tables.first().rows.size(), 4);
        QCOMPARE(read.tables.first().rows.at(row), cells);
    }

    // The header row repeats on every page a table runs onto.
    void headerRowRepeats()
    {
        const ReadBack read = readBack(reportHtml(handMadeContent()));
        QCOMPARE(read.tables.first().headerRows, 1);
    }
};

QTEST_MAIN(ConfigurationReportTest)
#include "tst_configuration_report.moc"
