// Tree lookups by exact text, whatever string instance is asked for, and
// the append used for nodes known to be new.

#include "model/navigation_tree.h"

#include <QtTest>

class NavigationLookupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only "Зона 12" exists among the nodes; the other rows match it in size and last character,
    // are a prefix of it or longer, or are empty, so any match on those would show the lookup does
    // not compare the whole text.
    void lookupIsByExactText_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        QTest::newRow("same text, another instance") << QStringLiteral("Зона 12") << true;
        QTest::newRow("same size and last character") << QStringLiteral("Зона 22") << false;
        QTest::newRow("prefix of a node") << QStringLiteral("Зона 1") << false;
        QTest::newRow("longer text") << QStringLiteral("Зона 120") << false;
        QTest::newRow("empty text") << QString() << false;
    }

    void lookupIsByExactText()
    {
        QFETCH(QString, asked);
        QFETCH(bool, found);
        NavigationTree tree;
        auto *parent = tree.topLevel(NavigationTree::PartitionsNode);
        // Built at run time, so the node's text is a different string instance from the literal
        // that a row asks for.
        const QString built = QStringLiteral("Зона ") + QString::number(12);
        tree.ensure(parent, QStringLiteral("Зона 2"), Page::ZoneSettings);
        tree.ensure(parent, built, Page::ZoneSettings);
        tree.ensure(parent, QStringLiteral("Зона 32"), Page::ZoneSettings);
        // Rebuilds the asked text from its characters into a new QString, so a match can come only
        // from equal text and not from sharing the same instance.
        NavigationTree::Node *node = parent->child(QString(asked.constData(), asked.size()));
        QCOMPARE(node != nullptr, found);
        if (found)
            QCOMPARE(node->text, asked);
    }

    void appendAddsWithoutLookupAndEnsureFindsIt()
    {
        NavigationTree tree;
        auto *parent = tree.topLevel(NavigationTree::ZoneListsNode);
        auto *added = tree.append(parent, QStringLiteral("Список зон 1"), Page::PartitionZones);
        // ensure must return the node that append added rather than create a second one with the
        // same text; the child count of 1 below checks that.
        QCOMPARE(tree.ensure(parent, QStringLiteral("Список зон 1"), Page::PartitionZones), added);
        QCOMPARE(parent->childCount(), 1);
        QCOMPARE(added->parent, parent);
        QCOMPARE(int(added->page), 3);
    }

    void fixedChildrenAreFoundByText()
    {
        NavigationTree tree;
        // A one-element path finds the fixed top-level nodes by their text, in the same way as the
        // nodes added in the tests above.
        QCOMPARE(tree.findPath({QStringLiteral("Ошибки программирования")}), tree.topLevel(NavigationTree::ErrorsNode));
        QCOMPARE(tree.findPath({QStringLiteral("Состав прибора")}), tree.topLevel(NavigationTree::CompositionNode));
    }
};

QTEST_GUILESS_MAIN(NavigationLookupTest)
#include "tst_navigation_lookup.moc"
