// Users: password entry in the table (commit at four digits, deletion when
// emptied, drafts cleared on leaving), the rights and partition toggles, the
// card code and the per-user page.

#include "editors/tree_nodes.h"
#include "editors/user_editor.h"

#include <QtTest>

// Registers the two entry enums as meta-types, so that data rows can carry them through QFETCH.
Q_DECLARE_METATYPE(PasswordEntry)
Q_DECLARE_METATYPE(CardEntry)

namespace {
bool hasUserNode(const NavigationTree &tree, int user)
{
    // A user has a node when the Users top-level node has a child with that user's tree text; a
    // null child means no node.
    return tree.topLevel(NavigationTree::UsersNode)->child(TreeText::user(user)) != nullptr;
}
} // namespace

class UserTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commitGivesNodeOnlyToUniquePasswords()
    {
        Configuration config;
        NavigationTree tree;
        // The first user to commit a password gets a tree node that opens the User page.
        commitUserPassword(config, tree, 5, QStringLiteral("1234"));
        QCOMPARE(config.user(5).Password, QStringLiteral("1234"));
        QVERIFY(hasUserNode(tree, 5));
        QCOMPARE(tree.topLevel(NavigationTree::UsersNode)->child(0)->page, Page::User);

        // User 6 may store the same "1234", but only user 5 keeps a node for it.
        commitUserPassword(config, tree, 6, QStringLiteral("1234"));
        QCOMPARE(config.user(6).Password, QStringLiteral("1234"));
        QVERIFY(!hasUserNode(tree, 6));
        QVERIFY(hasUserNode(tree, 5));

        commitUserPassword(config, tree, 6, QStringLiteral("0007"));
        QVERIFY(hasUserNode(tree, 6));
        // Committing the same password again does not add a second node, so the Users node still
        // has exactly the children for users 5 and 6.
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

        // An empty password wipes the whole row: card, rights and partitions all go. Since no
        // other user holds partitions 1 or 32, partitionsInUse becomes empty.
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
        // Each text fails to be exactly four decimal digits: too short, too long, a hex letter, or
        // a blank.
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
        // A valid password is seeded first, so the test can show that an invalid text neither
        // overwrites it nor removes the node.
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
        // Users 0 and 100 lie outside 1–99, so the tree dump must match before and after.
        const QString before = tree.dump();
        commitUserPassword(config, tree, 0, QStringLiteral("1111"));
        commitUserPassword(config, tree, 100, QStringLiteral("1111"));
        QCOMPARE(tree.dump(), before);
    }

    // Typing into the password cell, one text per accepted key.
    void passwordEntry_data()
    {
        // typed lists the successive contents of the cell, and only the result of the last edit is
        // checked. nextUser is the row to move to: 6 after a commit or delete on row 5, and 5
        // while still editing.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<PasswordEntry>("last");
        QTest::addColumn<int>("nextUser");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("node");
        QTest::newRow("fourth digit commits and moves on")
            << QStringList{"1", "12", "123", "1234"} << PasswordEntry::Committed << 6 << "1234" << true;
        QTest::newRow("three digits wait")
            << QStringList{"1", "12", "123"} << PasswordEntry::Pending << 5 << "" << false;
        QTest::newRow("letter refused") << QStringList{"1", "1A"} << PasswordEntry::Refused << 5 << "" << false;
        QTest::newRow("five digits refused") << QStringList{"12345"} << PasswordEntry::Refused << 5 << "" << false;
        // Typing and then erasing counts as deleting the row, and the cursor moves on as after a
        // commit.
        QTest::newRow("typed then erased deletes")
            << QStringList{"1", ""} << PasswordEntry::Deleted << 6 << "" << false;
    }
    void passwordEntry()
    {
        QFETCH(QStringList, typed);
        QFETCH(PasswordEntry, last);
        QFETCH(int, nextUser);
        QFETCH(QString, stored);
        QFETCH(bool, node);
        Configuration config;
        NavigationTree tree;
        PasswordDrafts drafts;
        PasswordEntryResult result;
        for (const QString &text : typed)
            result = editPasswordCell(config, tree, drafts, 5, text);
        QCOMPARE(result.entry, last);
        QCOMPARE(result.nextUser, nextUser);
        QCOMPARE(config.user(5).Password, stored);
        QCOMPARE(hasUserNode(tree, 5), node);
    }

    void lastRowStaysOnCommit()
    {
        Configuration config;
        NavigationTree tree;
        PasswordDrafts drafts;
        // User 99 is the last row, so a commit there leaves nextUser at 99.
        QCOMPARE(editPasswordCell(config, tree, drafts, 99, QStringLiteral("5555")).nextUser, 99);
    }

    void shortPasswordClearedOnLeavingKeepsTheRow()
    {
        Configuration config;
        NavigationTree tree;
        PasswordDrafts drafts;
        // User 5 had a password and rights; the installer starts retyping it.
        editPasswordCell(config, tree, drafts, 5, QStringLiteral("1234"));
        config.user(5).Rights.Arm = true;
        config.user(5).Partitions = {3};
        // Fewer than four digits are kept in drafts, and the grid shows the draft in place of the
        // stored password.
        editPasswordCell(config, tree, drafts, 5, QStringLiteral("12"));
        QCOMPARE(usersGrid(config, drafts).cell(4, 0), QStringLiteral("12"));
        QCOMPARE(config.user(5).Password, QStringLiteral("1234")); // drafts never reach the model

        // clearShortPasswords empties the drafts and drops the password and node of each row with
        // a short draft. Unlike an empty password, it keeps that row's rights and partitions.
        clearShortPasswords(config, tree, drafts);
        QVERIFY(drafts.texts.isEmpty());
        QVERIFY(!config.user(5).exists());
        QVERIFY(!hasUserNode(tree, 5));
        QVERIFY(config.user(5).Rights.Arm);
        QCOMPARE(config.user(5).Partitions.toList(), QList<int>{3});
        QCOMPARE(usersGrid(config, drafts).cell(4, 0), QString());
    }

    void twoCharactersThenAnotherCellGivesNoUser()
    {
        Configuration config;
        NavigationTree tree;
        PasswordDrafts drafts;
        // The draft never reached four digits, so nothing was committed and leaving creates no
        // user.
        editPasswordCell(config, tree, drafts, 5, QStringLiteral("1"));
        editPasswordCell(config, tree, drafts, 5, QStringLiteral("12"));
        clearShortPasswords(config, tree, drafts);
        QVERIFY(!config.user(5).exists());
        QVERIFY(!hasUserNode(tree, 5));
    }

    // Rights and partition cells toggle only in a row with a password.
    void cellToggle_data()
    {
        // Table columns: 1 is the password, 2–8 are the seven rights, 9–40 are partitions 1–32,
        // and 41 is the card. Column 0 is the number column, which the grid does not include.
        QTest::addColumn<bool>("withPassword");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("changed");
        QTest::newRow("arm, no password") << false << 2 << false;
        QTest::newRow("partition 1, no password") << false << 9 << false;
        QTest::newRow("arm") << true << 2 << true;
        QTest::newRow("administrator") << true << 8 << true;
        QTest::newRow("partition 1") << true << 9 << true;
        QTest::newRow("partition 32") << true << 40 << true;
        QTest::newRow("card column") << true << 41 << false;
        QTest::newRow("password column") << true << 1 << false;
    }
    void cellToggle()
    {
        QFETCH(bool, withPassword);
        QFETCH(int, column);
        QFETCH(bool, changed);
        Configuration config;
        NavigationTree tree;
        if (withPassword)
            commitUserPassword(config, tree, 4, QStringLiteral("0001"));
        // column - 1 turns a table column into a grid column, because the grid starts after the
        // number column.
        const QString before = usersGrid(config).cell(3, column - 1);
        QCOMPARE(toggleUserCell(config, 4, column), changed);
        const QString after = usersGrid(config).cell(3, column - 1);
        QCOMPARE(after, changed ? QStringLiteral("X") : before);
        // A set flag shows as "X", and toggling again brings back an empty cell.
        if (changed) {
            toggleUserCell(config, 4, column);
            QCOMPARE(usersGrid(config).cell(3, column - 1), QString());
        }
    }

    void rightsColumnsFollowTableOrder()
    {
        Configuration config;
        NavigationTree tree;
        commitUserPassword(config, tree, 1, QStringLiteral("1111"));
        // Member pointers list the rights in column order, so that order[r] is the right expected
        // at UserFirstRightColumn + r.
        const bool UserRights::*order[]
            = {&UserRights::Arm,         &UserRights::Disarm,       &UserRights::Bypass,       &UserRights::ViewLog,
               &UserRights::ClearFaults, &UserRights::RelayControl, &UserRights::Administrator};
        for (int r = 0; r < UserRightCount; ++r) {
            // The rights are reset each pass, so only the right just toggled can be true.
            config.user(1).Rights = UserRights{};
            toggleUserCell(config, 1, UserFirstRightColumn + r);
            // QVERIFY2 prints r on failure, naming the column that mapped to the wrong right.
            QVERIFY2(config.user(1).Rights.*order[r], qPrintable(QString::number(r)));
            QVERIFY(userView(config, 1).rights.at(r).checked);
        }
    }

    void card_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CardEntry>("entry");
        QTest::addColumn<QString>("stored");
        // A card code is 14 hex digits stored upper-case. An incomplete code leaves no card, while
        // a bad character or a 15th digit is refused and the earlier card is kept.
        QTest::newRow("14 digits upper-cased") << "0123456789abcd" << CardEntry::Stored << "0123456789ABCD";
        QTest::newRow("empty clears") << "" << CardEntry::Cleared << "";
        QTest::newRow("short leaves no card") << "ABC" << CardEntry::Incomplete << "";
        QTest::newRow("letter G refused") << "0123456789ABCG" << CardEntry::Refused << "FFFFFFFFFFFFFF";
        QTest::newRow("15 digits refused") << "0123456789ABCDE" << CardEntry::Refused << "FFFFFFFFFFFFFF";
    }
    void card()
    {
        QFETCH(QString, text);
        QFETCH(CardEntry, entry);
        QFETCH(QString, stored);
        Configuration config;
        config.user(2).Card = QStringLiteral("FFFFFFFFFFFFFF");
        QCOMPARE(commitUserCard(config, 2, text), entry);
        QCOMPARE(config.user(2).Card, stored);
    }

    void gridHeadersAndCells()
    {
        Configuration config;
        NavigationTree tree;
        commitUserPassword(config, tree, 99, QStringLiteral("0042"));
        config.user(99).Card = QStringLiteral("00000000000001");
        config.user(99).Partitions = {32};
        const GridView grid = usersGrid(config);
        // Header texts break their lines with '\r'.
        QCOMPARE(grid.corner, QStringLiteral("Номер\rпользо-\rвателя"));
        // The grid drops the number column, so it has one column fewer than UserColumnCount.
        QCOMPARE(grid.columnCount(), UserColumnCount - 1);
        QCOMPARE(grid.rowCount(), 99);
        QCOMPARE(grid.columnHeaders.at(0), QStringLiteral("\rПароль"));
        QCOMPARE(grid.columnHeaders.at(5), QStringLiteral("Очистка\rсобытий\rнеиспр."));
        QCOMPARE(grid.columnHeaders.at(8), QStringLiteral("\r1"));
        QCOMPARE(grid.columnHeaders.last(), QStringLiteral("\rКод доступа"));
        QCOMPARE(grid.rowHeaders.last(), QStringLiteral("99"));
        QCOMPARE(grid.cell(98, 0), QStringLiteral("0042"));
        // Partition 32 is found at UserFirstPartitionColumn + 31, less one for the missing number
        // column.
        QCOMPARE(grid.cell(98, UserFirstPartitionColumn + 31 - 1), QStringLiteral("X"));
        QCOMPARE(grid.cell(98, UserCardColumn - 1), QStringLiteral("00000000000001"));
    }

    void perUserPageWritesCellsAtOnce()
    {
        Configuration config;
        NavigationTree tree;
        commitUserPassword(config, tree, 3, QStringLiteral("3333"));
        // Right index 6 is the seventh right, the administrator; it lives in table column 8, which
        // is grid column 7. Partition 17 is index 16 on the page.
        setUserRight(config, 3, 6, true);
        setUserPartition(config, 3, 17, true);
        const UserView page = userView(config, 3);
        QCOMPARE(page.caption, QStringLiteral("Пользователь 3"));
        QCOMPARE(page.password, QStringLiteral("3333"));
        // On the per-user page the password and card fields are read-only, so only rights and
        // partitions are edited there.
        QVERIFY(page.passwordReadOnly && page.cardReadOnly);
        QCOMPARE(page.rights.at(6), (CheckBoxView{QStringLiteral("Права администратора"), true, true}));
        QCOMPARE(page.rights.at(3).caption, QStringLiteral("Просмот журнала событий"));
        QVERIFY(page.partitions.at(16).checked);
        // Page setters write to the model at once, so the grid shows the change with no separate
        // commit.
        QCOMPARE(usersGrid(config).cell(2, 7), QStringLiteral("X"));
        QCOMPARE(usersGrid(config).cell(2, UserFirstPartitionColumn + 16 - 1), QStringLiteral("X"));
        setUserRight(config, 3, 6, false);
        QCOMPARE(usersGrid(config).cell(2, 7), QString());
    }

    // The table refuses a password another user has, with a message; the
    // user keeps the password it had.
    void duplicatePasswordRefused()
    {
        Configuration config;
        NavigationTree tree;
        PasswordDrafts drafts;
        commitUserPassword(config, tree, 5, QStringLiteral("1234"));
        commitUserPassword(config, tree, 6, QStringLiteral("0006"));
        // User 6 retypes user 5's password. The message names user 5, the cursor stays on row 6,
        // and user 6 keeps "0006" and its node.
        const PasswordEntryResult result = editPasswordCell(config, tree, drafts, 6, QStringLiteral("1234"));
        QCOMPARE(result.entry, PasswordEntry::Duplicate);
        QCOMPARE(result.nextUser, 6);
        QVERIFY(result.message);
        QCOMPARE(*result.message, duplicatePasswordMessage(5));
        QCOMPARE(result.message->text, QStringLiteral("Такой пароль уже есть у пользователя 5."));
        QCOMPARE(config.user(6).Password, QStringLiteral("0006"));
        QVERIFY(hasUserNode(tree, 6));
        // Retyping one's own password is no duplicate.
        QCOMPARE(editPasswordCell(config, tree, drafts, 5, QStringLiteral("1234")).entry, PasswordEntry::Committed);
    }

    void cardEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("stored");
        QTest::newRow("short code refused, card kept") << "ABC" << true << "FFFFFFFFFFFFFF";
        QTest::newRow("whole code stored") << "0123456789abcd" << false << "0123456789ABCD";
        QTest::newRow("empty clears") << "" << false << "";
    }
    // Unlike commitUserCard, enterUserCard refuses a short code with the incomplete-card message
    // and keeps the earlier card.
    void cardEntry()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(QString, stored);
        Configuration config;
        config.user(2).Card = QStringLiteral("FFFFFFFFFFFFFF");
        const std::optional<UserMessage> message = enterUserCard(config, 2, text);
        QCOMPARE(message.has_value(), refused);
        if (message)
            QCOMPARE(*message, incompleteCardMessage());
        QCOMPARE(config.user(2).Card, stored);
    }

    void cellTraits_data()
    {
        QTest::addColumn<bool>("withPassword");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("kind");
        // The password cell is a Number cell even before the user exists. The number column and
        // any column past the card are read-only.
        QTest::newRow("password, no user yet") << false << 1 << int(CellKind::Number);
        QTest::newRow("card") << true << 41 << int(CellKind::Number);
        QTest::newRow("arm, no password") << false << 2 << int(CellKind::ReadOnly);
        QTest::newRow("arm") << true << 2 << int(CellKind::Toggle);
        QTest::newRow("partition 32") << true << 40 << int(CellKind::Toggle);
        QTest::newRow("number column") << true << 0 << int(CellKind::ReadOnly);
        QTest::newRow("past the last column") << true << 42 << int(CellKind::ReadOnly);
    }
    void cellTraits()
    {
        QFETCH(bool, withPassword);
        QFETCH(int, column);
        QFETCH(int, kind);
        Configuration config;
        NavigationTree tree;
        if (withPassword)
            commitUserPassword(config, tree, 4, QStringLiteral("0001"));
        const CellTraits traits = userCellTraits(config, 4, column);
        QCOMPARE(int(traits.kind), kind);
        // The password cell commits on its own once 4 characters are typed.
        if (column == UserPasswordColumn) {
            QVERIFY(traits.numericField == NumericField::UserPassword);
            QCOMPARE(traits.commitAtLength, 4);
        }
        if (column == UserCardColumn)
            QVERIFY(traits.numericField == NumericField::UserAccessCode);
        // The toggle cells are exactly those toggleUserCell changes.
        if (traits.kind == CellKind::Toggle || traits.kind == CellKind::ReadOnly)
            QCOMPARE(toggleUserCell(config, 4, column), traits.kind == CellKind::Toggle);
    }

    // The password cell as the installer leaves it, on a table where user 5
    // has "1234" and user 6 has "0006" with a right and a partition.
    void leavingThePasswordCell_data()
    {
        // passwordCellChange only classifies the text, and leavePasswordCell then applies it. The
        // rights and partitions on users 6 and 7 show whether the row survives.
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("node");
        QTest::addColumn<bool>("rowKept");
        QTest::newRow("same password") << 6 << "0006" << int(PasswordCellChange::None) << "0006" << true << true;
        QTest::newRow("new password") << 6 << "4321" << int(PasswordCellChange::Commit) << "4321" << true << true;
        QTest::newRow("another user's") << 6 << "1234" << int(PasswordCellChange::Duplicate) << "0006" << true << true;
        // A short text on a row with a password drops the password and node but keeps the rights
        // and partition; emptying the cell wipes them too.
        QTest::newRow("short left behind") << 6 << "00" << int(PasswordCellChange::ClearShort) << "" << false << true;
        QTest::newRow("emptied") << 6 << "" << int(PasswordCellChange::Delete) << "" << false << false;
        QTest::newRow("letters") << 6 << "12A4" << int(PasswordCellChange::None) << "0006" << true << true;
        // User 7 has no password, so neither a short nor an empty text changes anything there.
        QTest::newRow("short on a row without password")
            << 7 << "12" << int(PasswordCellChange::None) << "" << false << true;
        QTest::newRow("empty on a row without password")
            << 7 << "" << int(PasswordCellChange::None) << "" << false << true;
    }
    void leavingThePasswordCell()
    {
        QFETCH(int, user);
        QFETCH(QString, text);
        QFETCH(int, change);
        QFETCH(QString, password);
        QFETCH(bool, node);
        QFETCH(bool, rowKept);
        Configuration config;
        NavigationTree tree;
        commitUserPassword(config, tree, 5, QStringLiteral("1234"));
        commitUserPassword(config, tree, 6, QStringLiteral("0006"));
        for (int u : {6, 7}) {
            config.user(u).Rights.Arm = true;
            config.user(u).Partitions = {4};
        }
        // other receives the number of the user who already holds the password; it is checked only
        // for the Duplicate case.
        int other = 0;
        QCOMPARE(int(passwordCellChange(config, user, text, &other)), change);
        if (change == int(PasswordCellChange::Duplicate))
            QCOMPARE(other, 5);
        leavePasswordCell(config, tree, user, text);
        QCOMPARE(config.user(user).Password, password);
        QCOMPARE(hasUserNode(tree, user), node);
        QCOMPARE(config.user(user).Rights.Arm, rowKept);
        QCOMPARE(config.user(user).Partitions.contains(4), rowKept);
        // No case may change user 5's password, including the duplicate case.
        QCOMPARE(config.user(5).Password, QStringLiteral("1234"));
    }
};

QTEST_GUILESS_MAIN(UserTest)
#include "tst_user.moc"
