// The configuration report: the document is read back through QTextDocument,
// as the printer sees it, and looked at paragraph by paragraph and cell by
// cell.

#include "app/configuration_report.h"
#include "editors/image_decoder.h"
#include "editors/user_editor.h"
#include "editors/zone_editor.h"
#include "model/captions.h"
#include "model/factory_defaults.h"
#include "model/image_encoder.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

namespace {

// One table as read back: headerRows is the repeating header count from the table's format, and
// rows hold each cell's trimmed text, with the header row first.
struct Table {
    int headerRows = 0;
    QList<QStringList> rows;
};

struct ReadBack {
    QStringList paragraphs; // every text block outside the tables, in order
    QList<Table> tables;
    QStringList tableTitles; // the heading above each table

    // The cell in the row of key under the heading column of the table
    // titled title; a null string when there is none.
    QString cell(const QString &title, const QString &key, const QString &column) const
    {
        // When no table has this title, indexOf gives -1, and value(-1) returns an empty Table, so
        // the rows check below yields a null string.
        const Table &table = tables.value(tableTitles.indexOf(title));
        if (table.rows.isEmpty())
            return {};
        // The column is found by its heading in the first row, and the key is matched against
        // column 0 of every row, the header row included.
        const qsizetype c = table.rows.first().indexOf(column);
        for (const QStringList &row : table.rows)
            if (c >= 0 && row.value(0) == key)
                return row.value(c);
        return {};
    }
};

// Selects from the cell's first cursor position to its last and returns the trimmed selection;
// text spread over several blocks would come back joined by U+2029 rather than newlines.
QString cellText(const QTextTableCell &cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().trimmed();
}

// Lays the HTML out as QTextDocument does and walks only the root frame's direct children, so each
// top-level table is recorded once and every other non-blank block becomes a paragraph.
ReadBack readBack(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    ReadBack read;
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (const auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            Table t;
            // Reads the header row count from the table's format, which is where a repeating
            // header shows up.
            t.headerRows = table->format().headerRowCount();
            for (int r = 0; r < table->rows(); ++r) {
                QStringList row;
                for (int c = 0; c < table->columns(); ++c)
                    row << cellText(table->cellAt(r, c));
                t.rows << row;
            }
            read.tables << t;
            // A table's title is the last paragraph recorded before it; a table with nothing
            // before it would get an empty title.
            read.tableTitles << read.paragraphs.value(read.paragraphs.size() - 1);
        } else if (!it.currentBlock().text().trimmed().isEmpty()) {
            read.paragraphs << it.currentBlock().text().trimmed();
        }
    }
    return read;
}

// Builds a row with one cell per given text; a row given fewer texts than its section has columns
// simply has fewer cells.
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

// Content built by hand so the layout can be checked without a configuration: markup characters in
// the description, a fixed print time, one section with rows and one without.
ReportContent handMadeContent()
{
    ReportContent content;
    content.description = {{QStringLiteral("Наименование объекта"), QStringLiteral("Склад <4> & Ко")},
                           {QStringLiteral("Адрес объекта"), QStringLiteral("ул. Лесная, 1")}};
    // A fixed time gives a predictable date line: 5 March 2024 at 9:07 is expected as "05.03.2024
    // 09:07".
    content.printedAt = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
    ConfigurationSection zones;
    zones.id = QStringLiteral("zones");
    zones.title = QStringLiteral("Зоны");
    zones.keyColumn = QStringLiteral("Зона");
    zones.columns = QStringList{QStringLiteral("Текст"), QStringLiteral("Тип"), QStringLiteral("Разделы")};
    // The tests expect the keys "Зона 5" and "Зона 6" to appear as "5" and "6" under the "Зона"
    // heading, while "Зона7 вне ряда" is kept whole.
    zones.rows
        = {row(QStringLiteral("Зона 5"), {QStringLiteral("Вход"), QStringLiteral("Входная"), QStringLiteral("1, 3")}),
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

// A small object: zone 5 a fire zone with a text from a file, user 1 with
// a password and every right over partition 1.
struct Fixture {
    // Starts from the factory image, writes the description, decodes it into config and tree, then
    // edits the decoded configuration that the report reads.
    ConfigurationImage image = makeFactoryDefaultImage();
    Configuration config;
    NavigationTree tree;

    explicit Fixture(const QString &password = QStringLiteral("1234"))
    {
        image.writeDescription({QStringLiteral("Склад <4>"), QString(), QStringLiteral("ул. Лесная, 1")});
        decodeImage(image, config, tree);
        changeZoneType(config, 5, ZoneType::Fire);
        config.zone(5).Text = QStringLiteral("<Склад & офис>  ");
        // Password is assigned directly after the commit, so whatever string the constructor is
        // given reaches the report as is, including one the image cannot take.
        commitUserPassword(config, tree, 1, QStringLiteral("1234"));
        config.user(1).Password = password;
        config.user(1).Rights = UserRights{true, true, true, true, true, true, true};
        config.user(1).Partitions.set(1);
    }
    QString html(bool showPasswords = false) const
    {
        ReportOptions options;
        options.showPasswords = showPasswords;
        return configurationReportHtml({config, tree, image}, options);
    }
};

} // namespace

class ConfigurationReportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Headings, description, date and check result come in this order, and
    // a section without rows says so instead of drawing an empty table.
    void documentOutline()
    {
        // The description lines show "<4> & Ко" literally, so description text must come through
        // as text, not markup; "Пользователи" has no rows, so "Нет записей." follows it and only
        // one table is drawn.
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
        // Row 0 is the key column's heading followed by the section's column headings.
        QTest::newRow("header row") << 0 << QStringList{"Зона", "Текст", "Тип", "Разделы"};
        QTest::newRow("plain row, key under its heading") << 1 << QStringList{"5", "Вход", "Входная", "1, 3"};
        QTest::newRow("markup in a text stays text") << 2 << QStringList{"6", "<b>&amp;</b>", "</td><td>x", ""};
        // The expected strings hold a literal backslash sequence, so each invisible character must
        // appear as visible escape text; the missing third cell reads as empty.
        QTest::newRow("control characters shown, missing cell left empty, key kept whole")
            << 3 << QStringList{"Зона7 вне ряда", "a\\x01z\\u{200E}y", "Пожарная", ""};
    }
    void tableRows()
    {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        const ReadBack read = readBack(reportHtml(handMadeContent()));
        QCOMPARE(read.tables.size(), 1);
        // Four rows: the header plus the three zone rows.
        QCOMPARE(read.tables.first().rows.size(), 4);
        QCOMPARE(read.tables.first().rows.at(row), cells);
    }

    // The header row repeats on every page a table runs onto.
    void headerRowRepeats()
    {
        const ReadBack read = readBack(reportHtml(handMadeContent()));
        QCOMPARE(read.tables.first().headerRows, 1);
    }

    // The report of a configuration holds its rows in the pages' texts; the
    // description heads it, passwords are hidden unless asked for.
    void configurationRows_data()
    {
        QTest::addColumn<bool>("showPasswords");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        // The expected type comes from caption(), so the test follows the caption text rather than
        // fixing a literal.
        QTest::newRow("zone type") << false << "Зоны"
                                   << "5"
                                   << "Тип зоны" << caption(ZoneType::Fire);
        // The zone text was set with two trailing spaces; cellText trims them, so they are not
        // compared.
        QTest::newRow("zone text from the file") << false << "Зоны"
                                                 << "5"
                                                 << "Текстовое описание"
                                                 << "<Склад & офис>";
        QTest::newRow("password hidden") << false << "Пользователи"
                                         << "1"
                                         << "Пароль"
                                         << "****";
        QTest::newRow("password shown") << true << "Пользователи"
                                        << "1"
                                        << "Пароль"
                                        << "1234";
    }
    void configurationRows()
    {
        QFETCH(bool, showPasswords);
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(QString, column);
        QFETCH(QString, text);
        const ReadBack read = readBack(Fixture().html(showPasswords));
        QCOMPARE(read.cell(table, key, column), text);
        QVERIFY(read.paragraphs.contains(QStringLiteral("Наименование объекта: Склад <4>")));
        QVERIFY(read.paragraphs.contains(QStringLiteral("Адрес объекта: ул. Лесная, 1")));
        // The description appears as paragraphs, never as a table titled "Описание объекта".
        QVERIFY(!read.tableTitles.contains(QStringLiteral("Описание объекта")));
    }

    // The report ends with what the page "Ошибки программирования" shows,
    // a value the image cannot take included.
    void checkResult_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("lines");
        // With a valid password, the check reports that partition 1 cannot be reached from any
        // keypad.
        QTest::newRow("errors") << "1234" << QStringList{"[1] К разделу(ам) 1 нет доступа ни с одной клавиатуры."};
        QTest::newRow("a password the image cannot take")
            << "12a4"
            << QStringList{"Ошибка преобразования: \"12a4\" не является допустимым значением (пароль пользователя 1)."};
    }
    void checkResult()
    {
        QFETCH(QString, password);
        QFETCH(QStringList, lines);
        const ReadBack read = readBack(Fixture(password).html());
        const qsizetype result = read.paragraphs.indexOf(QStringLiteral("Результат проверки"));
        // Requiring an index above zero checks that the heading exists and is not the first
        // paragraph.
        QVERIFY(result > 0);
        // Taking everything after the heading means the check lines must be the last paragraphs,
        // with nothing following them.
        QCOMPARE(read.paragraphs.mid(result + 1), lines);
    }
};

// Runs every private slot as a test case, each _data slot feeding the rows of its test.
QTEST_MAIN(ConfigurationReportTest)
#include "tst_configuration_report.moc"
