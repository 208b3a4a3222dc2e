// Users: password commit and deletion with their tree nodes.

#include "editors/tree_nodes.h"
#include "editors/user_editor.h"

#include <QtTest>

namespace {
bool hasUserNode(const NavigationTree &tree, int user)
{
    return tree.topLevel(NavigationTree::UsersNode)->child(TreeText::user(user)) != nullptr;
}
} // namespace

class UserTest : public QObject
{
    Q_OBJECT

private slots:
    void commitGivesNodeOnlyToUniquePasswords()
    {
        Configuration config;
        NavigationTree tree;
        commitUserPassword(config, tree, 5, QStringLiteral("1234"));
        QCOMPARE(config.user(5).Password, QStringLiteral("1234"));
        QVERIFY(hasUserNode(tree, 5));
        QCOMPARE(tree.topLevel(NavigationTree::UsersNode)->child(0)->page, Page::User);

        commitUserPassword(config, tree, 6, QStringLiteral("1234"));
        QCOMPARE(config.user(6).Password, QStringLiteral("1234"));
        QVERIFY(!hasUserNode(tree, 6));
        QVERIFY(hasUserNode(tree, 5));

        commitUserPassword(config, tree, 6, QStringLiteral("0007"));
        QVERIFY(hasUserNode(tree, 6));
        commitUserPassword(config, tree, 6, QStringLiteral("0007")); // again: one node
        QCOMPARE(tree.topLevel(NavigationTree::UsersNode)->childCount(), 2);

        // Becoming a duplicate takes the node away from the later user.
        commitUserPassword(config, tree, 6, QStringLiteral("1234"));
        QVERIFY(!hasUserNode(tree, 6));
        QVERIFY(hasUserNode(tree, 5));
    }

    void emptyPasswordDeletesTheWholeRow()
    {
        Configuration config;
        NavigationTree tree;
        commitUserPassword(config, tree, 5, QStringLiteral("4321"));
        User &u = config.user(5);
        u.Card = QStringLiteral("0123456789ABCD");
        u.Rights.Arm = u.Rights.Administrator = true;
        u.Partitions = {1, 32};

        commitUserPassword(config, tree, 5, QString());
        QVERIFY(!u.exists());
        QVERIFY(u.Card.isEmpty());
        QVERIFY(!u.Rights.Arm && !u.Rights.Administrator);
        QVERIFY(u.Partitions.isEmpty());
        QVERIFY(!hasUserNode(tree, 5));
        QVERIFY(config.partitionsInUse().isEmpty());
    }

    void nonPasswordsChangeNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("three digits") << QStringLiteral("123");
        QTest::newRow("five digits") << QStringLiteral("12345");
        QTest::newRow("hex letter") << QStringLiteral("12A4");
        QTest::newRow("blank") << QStringLiteral("12 4");
    }
    void nonPasswordsChangeNothing()
    {
        QFETCH(QString, text);
        Configuration config;
        NavigationTree tree;
        commitUserPassword(config, tree, 9, QStringLiteral("9999"));
        commitUserPassword(config, tree, 9, text);
        QCOMPARE(config.user(9).Password, QStringLiteral("9999"));
        QVERIFY(hasUserNode(tree, 9));
        QVERIFY(!isValidPassword(text));
    }

    void outOfRangeUserIsIgnored()
    {
        Configuration config;
        NavigationTree tree;
        const QString before = tree.dump();
        commitUserPassword(config, tree, 0, QStringLiteral("1111"));
        commitUserPassword(config, tree, 100, QStringLiteral("1111"));
        QCOMPARE(tree.dump(), before);
    }
};

QTEST_GUILESS_MAIN(UserTest)
#include "tst_user.moc"
