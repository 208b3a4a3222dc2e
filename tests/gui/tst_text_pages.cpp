// Texts of partitions and zones typed in place: the key filter with its
// message, upper case, and a text that survives a save at any moment, the
// cell still open included.

#include "page_fixture.h"

#include "model/cp1251.h"
#include "pages/texts_page.h"

#include <QLineEdit>
#include <QtTest>

class TextPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row picks the zone or partition grid, the keys typed, whether the cell is closed before
    // saving, the text expected before padding to 16 and how many refusal messages appear; "abc"
    // gives three messages, one per refused key, and stores nothing.
    void typedTextSurvivesSave_data()
    {
        QTest::addColumn<bool>("zones");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("closeFirst");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("messages");
        QTest::newRow("zone, cell still open") << true << "окно" << false << "ОКНО" << 0;
        QTest::newRow("zone, cell left") << true << "окно" << true << "ОКНО" << 0;
        QTest::newRow("partition with blank and digit") << false << "вход 1" << false << "ВХОД 1" << 0;
        QTest::newRow("latin letters refused") << true << "abc" << false << "" << 3;
        // Seventeen letters are typed but only sixteen are kept, the same width the stored text is
        // padded to below.
        QTest::newRow("17th character dropped") << false << "АБВГДЕЖЗИЙКЛМНОПР" << false << "АБВГДЕЖЗИЙКЛМНОП" << 0;
    }
    void typedTextSurvivesSave()
    {
        QFETCH(bool, zones);
        QFETCH(QString, keys);
        QFETCH(bool, closeFirst);
        QFETCH(QString, stored);
        QFETCH(int, messages);
        PageFixture f;
        auto *page = f.open<TextsPage>(Page::Texts);
        GridTableView *grid = findControl<GridTableView>(page, zones ? "zoneTexts" : "partitionTexts");
        // Row 2 is the third text, which is why the checks read zone(3) or partition(3) and the
        // bytes at 2 * 16 past the table start.
        const QModelIndex cell = grid->model()->index(2, 0);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto *field = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
        QVERIFY(field);
        typeText(field, keys);
        QTRY_COMPARE(f.prompter.messages.size(), messages);
        for (const UserMessage &m : f.prompter.messages)
            QCOMPARE(m.text, QStringLiteral("Текст должен быть на русском языке."));
        if (closeFirst)
            page->hideEditors();

        // In the rows with closeFirst false the editor is still open here, so the typed text must
        // already be in the configuration when encode runs.
        QVERIFY(f.workspace.encode());
        const QString padded = stored.leftJustified(16, u' ');
        const Configuration &config = f.workspace.configuration();
        QCOMPARE(zones ? config.zone(3).Text : config.partition(3).Text, padded);
        // Each text takes 16 bytes, so row 2 starts 32 bytes in, for example zone texts at 6912 +
        // 32 = 6944.
        const int offset = zones ? 6912 + 2 * 16 : 6400 + 2 * 16;
        for (int i = 0; i < 16; ++i)
            QCOMPARE(int(f.workspace.image()[offset + i]), cp1251Byte(padded.at(i)));
        if (!stored.isEmpty())
            QCOMPARE(cellText(grid, 2, 0), padded);
        // Only keys that were accepted mark the workspace edited; refused keys leave it unedited.
        QCOMPARE(f.workspace.isEdited(), !stored.isEmpty());
    }
};

QTEST_MAIN(TextPagesTest)
#include "tst_text_pages.moc"
