// Text descriptions of partitions and zones: keys typed in place and the
// padding to 16 characters on leaving the table.

#include "editors/key_filters.h"
#include "editors/text_editor.h"

#include <QtTest>

// Registers TextTarget with Qt's meta-type system, so that QTest::addColumn and QFETCH can carry
// it as a data column.
Q_DECLARE_METATYPE(TextTarget)

namespace {
// Types every character of `keys`, collecting the messages shown.
UserMessages typeKeys(Configuration &config, TextTarget target, int number, const QString &keys)
{
    // Accepted keys return no message, so the result holds one entry per refused key and is empty
    // when every key was taken.
    UserMessages shown;
    // Iterates the string one QChar at a time, so a "\b" in the keys reaches the editor as a
    // single backspace key.
    for (QChar key : keys)
        if (const auto message = typeDescriptionKey(config, target, number, key))
            shown << *message;
    return shown;
}
} // namespace

class TextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The messages column counts refusals, one per refused key. For "№?-@", only the numero sign
    // is refused, which gives 1 message and leaves "?-@".
    void typing_data()
    {
        QTest::addColumn<TextTarget>("target");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("messages");
        QTest::newRow("latin letters refused") << TextTarget::Zone << ""
                                               << "abc"
                                               << "" << 3;
        // Cyrillic lower case is stored upper-cased, and the space and the digit pass with no
        // message.
        QTest::newRow("lower case upper-cased") << TextTarget::Zone << ""
                                                << "вход 1"
                                                << "ВХОД 1" << 0;
        QTest::newRow("yo refused") << TextTarget::Partition << ""
                                    << "ёЁ"
                                    << "" << 2;
        QTest::newRow("punctuation kept, numero sign refused") << TextTarget::Partition << ""
                                                               << "№?-@"
                                                               << "?-@" << 1;
        // A 16-character text is full, so the 17th key is dropped without a message, unlike a
        // refused character, which gives one.
        QTest::newRow("17th character dropped") << TextTarget::Zone << "АААААААААААААААА"
                                                << "Б"
                                                << "АААААААААААААААА" << 0;
        QTest::newRow("backspace on a full text") << TextTarget::Zone << "АААААААААААААААА"
                                                  << "\b"
                                                  << "ААААААААААААААА" << 0;
        // A backspace on an empty text leaves it empty and shows nothing.
        QTest::newRow("backspace on empty text") << TextTarget::Partition << ""
                                                 << "\b"
                                                 << "" << 0;
    }
    void typing()
    {
        QFETCH(TextTarget, target);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(int, messages);
        Configuration config;
        (target == TextTarget::Zone ? config.zone(7).Text : config.partition(7).Text) = before;
        const UserMessages shown = typeKeys(config, target, 7, keys);
        QCOMPARE(descriptionText(config, target, 7), after);
        QCOMPARE(shown.size(), messages);
        // Every message shown must be the same "not Russian" message, so no other kind of message
        // may appear in any row.
        for (const UserMessage &m : shown)
            QCOMPARE(m, notRussianTextMessage());
    }

    void paddingOnLeavingTheTable()
    {
        Configuration config;
        typeKeys(config, TextTarget::Zone, 80, QStringLiteral("окно"));
        config.partition(1).Text = QStringLiteral("ВЕСЬ ДОМ ЦЕЛИКОМ");
        // Padding reaches every entry, even zone 1, which was never typed into and becomes 16
        // spaces. "ОКНО" gets 4 + 12 = 16 characters, and a text already 16 long is left as it is.
        padDescriptionTexts(config);
        QCOMPARE(config.zone(80).Text, QStringLiteral("ОКНО") + QString(12, QLatin1Char(' ')));
        QCOMPARE(config.partition(1).Text, QStringLiteral("ВЕСЬ ДОМ ЦЕЛИКОМ"));
        QCOMPARE(config.zone(1).Text, QString(16, QLatin1Char(' ')));
    }

    // Zone 81 and partition 0 fall outside the ranges (zones 1–80, partitions 1–32), so even the
    // Latin 'a' gives no message. Reading partition 33 yields a null string.
    void outOfRangeNumbersIgnored()
    {
        Configuration config;
        QVERIFY(!typeDescriptionKey(config, TextTarget::Zone, 81, QLatin1Char('a')));
        QVERIFY(!typeDescriptionKey(config, TextTarget::Partition, 0, QChar(u'А')));
        QCOMPARE(descriptionText(config, TextTarget::Partition, 33), QString());
    }

    // Grid rows are 0-based, so partition 32 sits in row 31 and zone 80 in row 79, each with its
    // single text column.
    void grids()
    {
        Configuration config;
        config.partition(32).Text = QStringLiteral("СКЛАД");
        config.zone(80).Text = QStringLiteral("ВОРОТА");
        const GridView partitions = partitionTextsGrid(config);
        const GridView zones = zoneTextsGrid(config);
        QCOMPARE(partitions.columnHeaders, QStringList{"Текстовое описание"});
        QCOMPARE(partitions.rowCount(), 32);
        QCOMPARE(partitions.rowHeaders.last(), QStringLiteral("Раздел 32"));
        QCOMPARE(partitions.cell(31, 0), QStringLiteral("СКЛАД"));
        QCOMPARE(zones.rowCount(), 80);
        QCOMPARE(zones.rowHeaders.last(), QStringLiteral("Зона 80"));
        QCOMPARE(zones.cell(79, 0), QStringLiteral("ВОРОТА"));
    }

    void setTextStoresPadded()
    {
        Configuration config;
        // setDescriptionText checks the whole string at once and stores it upper-cased and padded
        // to 16.
        QVERIFY(setDescriptionText(config, TextTarget::Zone, 3, QStringLiteral("окно")));
        QCOMPARE(config.zone(3).Text, QStringLiteral("ОКНО") + QString(12, QLatin1Char(' ')));
        // A refused text gives false and leaves the earlier text in place: Latin letters, 17
        // characters and a tab are each refused.
        QVERIFY(!setDescriptionText(config, TextTarget::Zone, 3, QStringLiteral("door")));
        QCOMPARE(config.zone(3).Text, QStringLiteral("ОКНО") + QString(12, QLatin1Char(' ')));
        QVERIFY(!setDescriptionText(config, TextTarget::Zone, 3, QStringLiteral("АБВГДЕЖЗИЙКЛМНОПР")));
        QVERIFY(!setDescriptionText(config, TextTarget::Zone, 3, QStringLiteral("А\tБ")));
        QCOMPARE(config.zone(3).Text, QStringLiteral("ОКНО") + QString(12, QLatin1Char(' ')));
        // An empty text is accepted and stored as 16 spaces.
        QVERIFY(setDescriptionText(config, TextTarget::Partition, 32, QString()));
        QCOMPARE(config.partition(32).Text, QString(16, QLatin1Char(' ')));
        QVERIFY(!setDescriptionText(config, TextTarget::Partition, 33, QStringLiteral("А")));
        const CellTraits traits = descriptionCellTraits(config, TextTarget::Zone, 3);
        QCOMPARE(traits.kind, CellKind::Text);
        QCOMPARE(traits.maxLength, 16);
        QCOMPARE(traits.textFilter, TextFilter::Description);
        // editText gives the stored text without its padding spaces.
        QCOMPARE(traits.editText, std::optional<QString>(QStringLiteral("ОКНО")));
        // Partition 33 is out of range, so its cell is read-only.
        QCOMPARE(descriptionCellTraits(config, TextTarget::Partition, 33).kind, CellKind::ReadOnly);
    }
};

QTEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
