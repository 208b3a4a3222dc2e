// Shared foundation: the event catalogue, code page 1251, number sets and the
// fixed level of the navigation tree.

#include "model/cp1251.h"
#include "model/event_code.h"
#include "model/navigation_tree.h"
#include "model/number_set.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QtTest>

class FoundationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogueHasFiftyFiveEntriesInOrder()
    {
        // Catalogue codes are not consecutive: index 18 holds code 32 and index 53 holds code 192,
        // so a lookup by code must go through eventCatalogueIndex.
        const auto &cat = eventCatalogue();
        QCOMPARE(cat.size(), EventCatalogueSize);
        QCOMPARE(cat.first().Code, EventCode(1));
        QCOMPARE(cat.at(18).Code, EventCode(32));
        QCOMPARE(cat.at(53).Code, EventCode(192));
        QCOMPARE(cat.last().Name, QStringLiteral("Окончание отсчета таймера Т6"));
        // Each entry must map back to its own index by code and to its own code by name, so no two
        // entries share a code or a name.
        for (int i = 0; i < cat.size(); ++i) {
            QCOMPARE(eventCatalogueIndex(cat.at(i).Code), i);
            QCOMPARE(eventCodeByName(cat.at(i).Name), int(cat.at(i).Code));
        }
        // Code 20 falls in a gap between catalogue codes and is reported as -1, as is a name
        // absent from the list.
        QCOMPARE(eventCatalogueIndex(20), -1);
        QCOMPARE(eventCodeByName(QStringLiteral("Тревога")), -1);
    }

    void sortedByCatalogueDropsUnknownAndRepeats()
    {
        // 20 is not in the catalogue and the second 1 is a repeat, so both are dropped. The rest
        // come out in catalogue order, which here is also ascending.
        QCOMPARE(sortedByCatalogue({193, 1, 20, 1, 32}), (EventList{1, 32, 193}));
    }

    void cp1251RoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // Every row must convert both ways and count as encodable, so each character here has
        // exactly one byte and back.
        QTest::newRow("name key") << QStringLiteral("Н") << QByteArray("\xCD");
        QTest::newRow("yo") << QStringLiteral("Ёё") << QByteArray("\xA8\xB8");
        QTest::newRow("ascii") << QStringLiteral("A-1 ") << QByteArray("A-1 ");
        QTest::newRow("ya") << QStringLiteral("я") << QByteArray("\xFF");
        QTest::newRow("signs") << QStringLiteral("№€«»") << QByteArray("\xB9\x88\xAB\xBB");
        // Byte 0x98 has no letter in the code page and maps to the control character of the same
        // value in both directions.
        QTest::newRow("the byte without a letter") << QString(QChar(0x98)) << QByteArray("\x98");
    }
    void cp1251RoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toCp1251(text), bytes);
        QCOMPARE(fromCp1251(bytes), text);
        QVERIFY(isCp1251Encodable(text));
    }

    void cp1251RejectsForeignCharacters()
    {
        QVERIFY(!isCp1251Encodable(QStringLiteral("中")));
        // cp1251Byte returns -1 for a character with no byte and the byte value otherwise, 0xC0
        // for Cyrillic А.
        QCOMPARE(cp1251Byte(QChar(u'ä')), -1);
        QCOMPARE(cp1251Byte(QChar(u'А')), 0xC0);
        // One substitute per character, also for one outside 16 bits.
        QCOMPARE(toCp1251(QStringLiteral("Aä\U0001F600Б")), QByteArray("A\x1A\x1A\xC1"));
    }

    // The built-in table gives the bytes the system's converter gives where
    // there is one (ICU on Linux), for every byte and every 16-bit character;
    // a Windows build has none and relies on the table alone.
    void cp1251MatchesTheSystemConverter()
    {
        // Without a system converter for windows-1251 the comparison cannot run, so the test is
        // skipped rather than failed.
        QStringDecoder decoder("windows-1251");
        if (!decoder.isValid())
            QSKIP("no system converter for windows-1251 here");
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, char(b));
            // A fresh decoder for each byte keeps state left by one byte from affecting the next.
            QStringDecoder d("windows-1251");
            QCOMPARE(fromCp1251(one), d(one));
        }
        for (int u = 0; u < 0x10000; ++u) {
            const QChar c{char16_t(u)};
            // A lone surrogate is not a character by itself, so surrogates are left out of the
            // sweep.
            if (c.isSurrogate())
                continue;
            QStringEncoder e("windows-1251");
            const QByteArray system = e(QString(c));
            QStringDecoder back("windows-1251");
            // ICU's best-fit bytes (a letter without its accent) do not count.
            const bool systemHasIt = !e.hasError() && system.size() == 1 && back(system) == QString(c);
            // The table must have a byte for a character exactly when the system converter does,
            // and then it must be the same byte.
            QCOMPARE(cp1251Byte(c) >= 0, systemHasIt);
            if (systemHasIt)
                QCOMPARE(cp1251Byte(c), int(quint8(system.at(0))));
        }
    }

    void numberSetIgnoresOutOfRange()
    {
        // NumberSet<8> keeps only 1 to 8, so 0 and 9 are dropped on construction, and toList
        // returns the kept members in ascending order.
        NumberSet<8> s{0, 1, 8, 9};
        QCOMPARE(s.toList(), (QList<int>{1, 8}));
        QVERIFY(!s.contains(0));
        QVERIFY(!s.contains(9));
    }

    void treeHasFixedFirstLevel()
    {
        NavigationTree tree;
        QCOMPARE(tree.root()->text, QStringLiteral("ППКОП Велнар-А"));
        // The constructor builds the first level: nine fixed children under the root, each with
        // its own text and page.
        QCOMPARE(tree.root()->childCount(), 9);
        QCOMPARE(tree.topLevel(NavigationTree::PartitionsNode)->text, QStringLiteral("Разделы"));
        QCOMPARE(tree.topLevel(NavigationTree::ErrorsNode)->page, Page::Errors);
    }

    void treeEnsureNeverDuplicates()
    {
        NavigationTree tree;
        auto *parts = tree.topLevel(NavigationTree::PartitionsNode);
        // ensure returns the existing child when one with the same text is already there, so the
        // second call adds nothing.
        auto *a = tree.ensure(parts, QStringLiteral("Раздел 3"), Page::PartitionZones);
        auto *b = tree.ensure(parts, QStringLiteral("Раздел 3"), Page::PartitionZones);
        QCOMPARE(a, b);
        QCOMPARE(parts->childCount(), 1);
        // remove reports whether a matching child was found, so the second call finds none and
        // returns false.
        QVERIFY(tree.remove(parts, QStringLiteral("Раздел 3")));
        QVERIFY(!tree.remove(parts, QStringLiteral("Раздел 3")));
        QCOMPARE(parts->childCount(), 0);
    }
};

QTEST_GUILESS_MAIN(FoundationTest)
#include "tst_foundation.moc"
