// The users table typed in place and the per-user page: the password cell
// commits at its fourth digit and moves down, a duplicate is refused with
// its message, a short password left behind is cleared; the tree's
// "Пользователь N" node follows.

#include "page_controls.h"
#include "page_fixture.h"

#include "editors/user_editor.h"
#include "pages/check_box_grid.h"
#include "pages/single_user_page.h"
#include "pages/users_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

namespace {
// Grid rows count from 0, so this user is row 4 of the users table.
const QStringList userNode5{"Пользователи", "Пользователь 5"};

// Users 4 ("1234") and 5 ("5555", with the arm right and partition 2).
void prepareUsers(Workspace &ws)
{
    // Both users are set up in one edit, and the edited flag is then cleared so that isEdited
    // checks in each test see only that test's own actions.
    ws.edit([](Configuration &config, NavigationTree &tree) {
        commitUserPassword(config, tree, 4, QStringLiteral("1234"));
        commitUserPassword(config, tree, 5, QStringLiteral("5555"));
        config.user(5).Rights.Arm = true;
        config.user(5).Partitions = {2};
    });
    ws.setEdited(false);
}
} // namespace

class UserPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void passwordTyping_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("leaveAfter"); // select another cell after typing
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("node");
        QTest::addColumn<bool>("rowKept");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("currentRow");
        // currentRow 5 means the commit moved the current cell down from row 4; 10 is the row
        // clicked when leaveAfter is set.
        QTest::newRow("fourth digit commits and moves down") << "4321" << false << "4321" << true << true << "" << 5;
        QTest::newRow("letters and signs refused") << "4a3-2F1" << false << "4321" << true << true << "" << 5;
        // "1234" already belongs to user 4, so user 5 keeps "5555" and the workspace stays
        // unedited.
        QTest::newRow("duplicate refused")
            << "1234" << false << "5555" << true << true << "Такой пароль уже есть у пользователя 4." << 5;
        QTest::newRow("short password left behind is cleared") << "12" << true << "" << false << true << "" << 10;
        // After selectAll the first backspace empties the field; emptying the password drops the
        // user's rights, partitions and tree node.
        QTest::newRow("emptied deletes the user") << "\b\b\b\b" << false << "" << false << false << "" << 5;
    }
    void passwordTyping()
    {
        QFETCH(QString, keys);
        QFETCH(bool, leaveAfter);
        QFETCH(QString, password);
        QFETCH(bool, node);
        QFETCH(bool, rowKept);
        QFETCH(QString, message);
        QFETCH(int, currentRow);
        PageFixture f;
        prepareUsers(f.workspace);
        auto *page = f.open<UsersPage>(Page::Users);
        GridTableView *grid = findControl<GridTableView>(page, "usersTable");
        // The column constants count from 1, so one is subtracted to get the model column.
        const QModelIndex cell = grid->model()->index(4, UserPasswordColumn - 1);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto *field = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
        QVERIFY(field);
        // Selecting the old "5555" makes the first key replace it instead of appending, so the
        // fourth accepted digit completes a new four-digit password.
        field->selectAll();
        for (QChar key : keys) {
            // The editor closes once the fourth digit commits, so any remaining keys are not typed
            // into the closed field.
            if (!grid->indexWidget(cell))
                break;
            if (key == u'\b')
                QTest::keyClick(field, Qt::Key_Backspace);
            else
                QTest::keyClicks(field, QString(key));
        }
        if (leaveAfter)
            clickCell(grid, 10, 3);

        // The editor may close after the key events are processed, so the check retries until the
        // cell has no editor.
        QTRY_VERIFY(!grid->indexWidget(cell));
        const User &user = f.workspace.configuration().user(5);
        QCOMPARE(user.Password, password);
        QCOMPARE(f.hasNode(userNode5), node);
        QCOMPARE(user.Rights.Arm, rowKept);
        QCOMPARE(user.Partitions.contains(2), rowKept);
        QCOMPARE(cellText(grid, 4, UserPasswordColumn - 1), password);
        QCOMPARE(f.prompter.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(f.prompter.messages.first().text, message);
        // Every case except the refused duplicate edits the workspace.
        QCOMPARE(f.workspace.isEdited(), message.isEmpty());
        QCOMPARE(grid->currentIndex().row(), currentRow);
    }

    // Rights and partitions toggle only in a row with a password.
    void rightCellsToggle()
    {
        PageFixture f;
        prepareUsers(f.workspace);
        auto *page = f.open<UsersPage>(Page::Users);
        GridTableView *grid = findControl<GridTableView>(page, "usersTable");
        // Right k sits at UserFirstRightColumn + k - 1 counting from 1, one less in the model;
        // here k is 6.
        const int admin = UserFirstRightColumn + 6 - 1;
        clickCell(grid, 4, admin);
        QCOMPARE(cellText(grid, 4, admin), QStringLiteral("X"));
        QVERIFY(f.workspace.configuration().user(5).Rights.Administrator);
        // Row 6 is user 7, whose empty password makes the click change nothing.
        clickCell(grid, 6, admin); // user 7 has no password
        QCOMPARE(cellText(grid, 6, admin), QString());
        QVERIFY(!f.workspace.configuration().user(7).Rights.Administrator);
    }

    // The per-user page writes the table's cells at once, and shows the
    // password and card read-only.
    void singleUserPage()
    {
        PageFixture f;
        prepareUsers(f.workspace);
        auto *table = findControl<GridTableView>(f.open<UsersPage>(Page::Users), "usersTable");
        auto *page = f.open<SingleUserPage>(Page::User);
        // The tree path chooses which user the page shows; filling it must not mark the workspace
        // edited.
        page->showNode(f.workspace.tree().findPath(userNode5));
        QCOMPARE(findControl<QGroupBox>(page, "userGroup")->title(), QStringLiteral("Пользователь 5"));
        auto *password = findControl<QLineEdit>(page, "password");
        QCOMPARE(password->text(), QStringLiteral("5555"));
        QVERIFY(password->isReadOnly() && findControl<QLineEdit>(page, "card")->isReadOnly());
        QVERIFY(numberedBox(page, "right", 1)->isChecked());
        QCOMPARE(numberedBox(page, "right", 7)->text(), QStringLiteral("Права администратора"));
        QVERIFY(!f.workspace.isEdited());

        // Box k maps to table column UserFirst…Column + k - 2, so right box 7 is the same cell
        // rightCellsToggle used, and partition box 2 is the first partition column.
        numberedBox(page, "right", 7)->click();
        numberedBox(page, "partition", 17)->click();
        QCOMPARE(cellText(table, 4, UserFirstRightColumn + 6 - 1), QStringLiteral("X"));
        QCOMPARE(cellText(table, 4, UserFirstPartitionColumn + 16 - 1), QStringLiteral("X"));
        numberedBox(page, "partition", 2)->click();
        QVERIFY(!f.workspace.configuration().user(5).Partitions.contains(2));
        QCOMPARE(cellText(table, 4, UserFirstPartitionColumn + 1 - 1), QString());
    }
};

QTEST_MAIN(UserPagesTest)
#include "tst_user_pages.moc"
