#pragma once

// The users of the panel: the table "Пользователи" (password, rights,
// partitions, card code) and the per-user page "Пользователь".

#include "common/user_message.h"
#include "editors/cell_traits.h"
#include "editors/grid_view.h"
#include "model/configuration.h"
#include "model/navigation_tree.h"

#include <QMap>

// Commits the password of one user. Four digits: stored, and the node
// "Пользователь N" appears unless another user has the same password (a
// node left from an earlier, unique password goes). Empty: the user is
// deleted (node removed, every cell of the row cleared). Anything else is
// not a password and changes nothing.
void commitUserPassword(Configuration &config, NavigationTree &tree, int user, const QString &password);

// True for exactly four decimal digits.
bool isValidPassword(const QString &password);

// Table columns: 0 number, 1 password, 2..8 rights, 9..40 partitions 1..32,
// 41 card code.
constexpr int UserColumnCount = 42;
constexpr int UserPasswordColumn = 1;
constexpr int UserFirstRightColumn = 2;
constexpr int UserRightCount = 7;
constexpr int UserFirstPartitionColumn = 9;
constexpr int UserCardColumn = 41;
constexpr int CardLength = 14;

// Passwords being typed in the table that have not reached four digits yet.
// They live beside the model: the model only ever holds whole passwords.
struct PasswordDrafts {
    QMap<int, QString> texts; // user -> typed text, 1..3 digits
};

enum class PasswordEntry {
    Pending,   // fewer than four digits: kept as a draft, shown in the cell
    Committed, // four digits committed; the cursor moves to the next row
    Deleted,   // emptied: the user is deleted; the cursor moves to the next row
    Refused,   // not digits: nothing changed
    Duplicate, // four digits another user already has: refused with `message`
};
struct PasswordEntryResult {
    PasswordEntry entry = PasswordEntry::Refused;
    int nextUser = 0; // row the cursor moves to (the same row when it stays)
    std::optional<UserMessage> message;
};
// Two users with one password cannot be told apart by the panel, so the
// table refuses a password that another user already has (a file may still
// hold such twins: they keep their passwords, the later one has no node).
UserMessage duplicatePasswordMessage(int otherUser);
// The password cell's text after each accepted key.
PasswordEntryResult editPasswordCell(Configuration &config, NavigationTree &tree, PasswordDrafts &drafts, int user,
                                     const QString &text);
// What the password cell's text does when the installer leaves the cell
// (or types its fourth digit), without doing it: nothing (the same password,
// an empty cell left empty, not digits), a commit, a deletion, a short
// password cleared, or a refused duplicate (`otherUser` says whose).
enum class PasswordCellChange { None, Commit, Delete, ClearShort, Duplicate };
PasswordCellChange passwordCellChange(const Configuration &config, int user, const QString &text,
                                      int *otherUser = nullptr);
// Applies it: the commit with its node, the deletion of the whole row, or a
// short password cleared with the rest of the row kept. A duplicate or
// anything else changes nothing.
void leavePasswordCell(Configuration &config, NavigationTree &tree, int user, const QString &text);

// A cell of the table was selected, or the table lost focus: every draft
// shorter than four digits is dropped and that user's password cleared (the
// rest of the row stays; without a password the user has no node).
void clearShortPasswords(Configuration &config, NavigationTree &tree, PasswordDrafts &drafts);

// Selecting a rights or partition cell (columns 2..40) toggles it, only in a
// row with a password; false when nothing happened.
bool toggleUserCell(Configuration &config, int user, int column);

enum class CardEntry { Stored, Cleared, Incomplete, Refused };
// The card cell when its editor closes: 14 hexadecimal digits are stored in
// upper case; an empty text clears the card; a shorter code cannot be stored
// (the image holds whole codes only) and leaves the user without a card;
// other characters change nothing.
CardEntry commitUserCard(Configuration &config, int user, const QString &text);

// Per-user page boxes: rights in table order (arm, disarm, exclude, view
// log, clear faults, relay control, administrator) and partitions 1..32.
bool userRight(const User &user, int right);
void setUserRight(Configuration &config, int user, int right, bool on);
void setUserPartition(Configuration &config, int user, int partition, bool on);

// The card cell as the installer leaves it: 14 hexadecimal digits are
// stored, an empty text clears the card; a shorter code would be lost
// (the image holds whole codes only), so it is refused with a message and
// the card stays as it was. nullopt when the text was taken.
std::optional<UserMessage> enterUserCard(Configuration &config, int user, const QString &text);
UserMessage incompleteCardMessage();

// What a cell of the table lets the installer do, by table column 1..41:
// the password and card cells are typed in place (digits / hexadecimal
// digits); rights and partitions toggle in a row with a password and are
// read-only in a row without one.
CellTraits userCellTraits(const Configuration &config, int user, int column);

// The table as the grid shows it, drafts included.
GridView usersGrid(const Configuration &config, const PasswordDrafts &drafts = {});
QStringList userColumnHeaders();

struct UserView {
    QString caption;       // "Пользователь N"
    QString rightsCaption; // "Пароль и права пользователя"
    QString password;      // "Пароль:", read-only: the table is where it is edited
    QString card;          // "Карта:", read-only likewise
    bool passwordReadOnly = true;
    bool cardReadOnly = true;
    CheckBoxViews rights;
    QString partitionsCaption; // "Список разделов, к которым пользователь имеет право доступа"
    CheckBoxViews partitions;
};
UserView userView(const Configuration &config, int user);
