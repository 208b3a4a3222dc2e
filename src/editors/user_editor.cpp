/*
 * Edits users through the user table and the per-user page: four-digit passwords, hexadecimal
 * access codes, seven rights flags and partition membership. A committed password decides whether
 * the "Пользователь n" tree node is shown; the node is removed when another user already holds the
 * same password. Passwords typed only partway are kept in PasswordDrafts and shown in the grid in
 * place of the stored one; clearShortPasswords drops them. editPasswordCell handles a cell edit,
 * passwordCellChange classifies what leaving a cell would do, and leavePasswordCell combines the
 * two.
 */
#include "user_editor.h"

#include "member_cells.h"
#include "tree_nodes.h"

namespace {
bool validUser(int u)
{
    return u >= 1 && u <= UserCount;
}

bool isDecimal(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool isHex(const QString &text)
{
    for (QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letter
            = (c >= QLatin1Char('A') && c <= QLatin1Char('F')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
        if (!digit && !letter)
            return false;
    }
    return true;
}

bool passwordTakenByOther(const Configuration &config, int user, const QString &password)
{
    for (int u = 1; u <= UserCount; ++u)
        if (u != user && config.user(u).Password == password)
            return true;
    return false;
}

// Maps right index 0..6 to its flag, in the same order as the rights columns and rightCaptions.
// Any other index gives null.
bool *rightFlag(UserRights &r, int right)
{
    switch (right) {
    case 0:
        return &r.Arm;
    case 1:
        return &r.Disarm;
    case 2:
        return &r.Bypass;
    case 3:
        return &r.ViewLog;
    case 4:
        return &r.ClearFaults;
    case 5:
        return &r.RelayControl;
    case 6:
        return &r.Administrator;
    default:
        return nullptr;
    }
}

// The row the cursor moves to after a commit: the next user, or the same row when this is the last
// user.
int nextRow(int user)
{
    return user < UserCount ? user + 1 : user;
}
} // namespace

bool isValidPassword(const QString &password)
{
    return password.size() == 4 && isDecimal(password);
}

void commitUserPassword(Configuration &config, NavigationTree &tree, int user, const QString &password)
{
    if (!validUser(user))
        return;
    NavigationTree::Node *users = tree.topLevel(NavigationTree::UsersNode);
    // Emptying the password resets the whole user record (rights, partitions, card) and removes
    // the user's node.
    if (password.isEmpty()) {
        config.user(user) = User{};
        tree.remove(users, TreeText::user(user));
        return;
    }
    // Anything that is not exactly four decimal digits is ignored here. editPasswordCell keeps
    // shorter texts as drafts instead.
    if (!isValidPassword(password))
        return;
    config.user(user).Password = password;
    // The node is kept only when no other user has the same password. For example, if user 3 holds
    // "1234", storing "1234" for user 5 stores the password but removes the node "Пользователь 5".
    setChildNode(tree, users, TreeText::user(user), Page::User, !passwordTakenByOther(config, user, password));
}

PasswordEntryResult editPasswordCell(Configuration &config, NavigationTree &tree, PasswordDrafts &drafts, int user,
                                     const QString &text)
{
    // isDecimal accepts the empty string, so an empty text passes this check and is handled as a
    // delete below.
    if (!validUser(user) || text.size() > 4 || !isDecimal(text))
        return {PasswordEntry::Refused, user, std::nullopt};
    if (text.isEmpty()) {
        drafts.texts.remove(user);
        commitUserPassword(config, tree, user, text);
        return {PasswordEntry::Deleted, nextRow(user), std::nullopt};
    }
    // A full password already held by another user is refused with that user's number. In that
    // case neither the configuration nor the draft changes.
    if (text.size() == 4) {
        for (int other = 1; other <= UserCount; ++other)
            if (other != user && config.user(other).Password == text)
                return {PasswordEntry::Duplicate, user, duplicatePasswordMessage(other)};
        drafts.texts.remove(user);
        commitUserPassword(config, tree, user, text);
        return {PasswordEntry::Committed, nextRow(user), std::nullopt};
    }
    // With 1 to 3 digits only the draft is kept; the stored password stays unchanged until the
    // fourth digit.
    drafts.texts.insert(user, text);
    return {PasswordEntry::Pending, user, std::nullopt};
}

PasswordCellChange passwordCellChange(const Configuration &config, int user, const QString &text, int *otherUser)
{
    // Text equal to the stored password means no change. This includes empty text for a user
    // without a password, so leaving an empty cell does nothing.
    if (!validUser(user) || text.size() > 4 || !isDecimal(text) || text == config.user(user).Password)
        return PasswordCellChange::None;
    if (text.isEmpty())
        return PasswordCellChange::Delete;
    // A short text matters only for a user that exists (ClearShort); for a user that does not
    // exist it is ignored.
    if (text.size() < 4)
        return config.user(user).exists() ? PasswordCellChange::ClearShort : PasswordCellChange::None;
    for (int other = 1; other <= UserCount; ++other) {
        if (other != user && config.user(other).Password == text) {
            if (otherUser)
                *otherUser = other;
            return PasswordCellChange::Duplicate;
        }
    }
    return PasswordCellChange::Commit;
}

void leavePasswordCell(Configuration &config, NavigationTree &tree, int user, const QString &text)
{
    // A fresh draft set is used, so drafts of other cells stay untouched. For ClearShort,
    // editPasswordCell records this user's short text as a draft, and clearShortPasswords then
    // clears that user's stored password and node. A Duplicate changes nothing.
    PasswordDrafts drafts;
    switch (passwordCellChange(config, user, text)) {
    case PasswordCellChange::Commit:
    case PasswordCellChange::Delete:
        editPasswordCell(config, tree, drafts, user, text);
        break;
    case PasswordCellChange::ClearShort:
        editPasswordCell(config, tree, drafts, user, text);
        clearShortPasswords(config, tree, drafts);
        break;
    case PasswordCellChange::None:
    case PasswordCellChange::Duplicate:
        break;
    }
}

UserMessage duplicatePasswordMessage(int otherUser)
{
    return infoMessage(QStringLiteral("Такой пароль уже есть у пользователя %1.").arg(otherUser),
                       QStringLiteral("Ошибка ввода..."));
}

void clearShortPasswords(Configuration &config, NavigationTree &tree, PasswordDrafts &drafts)
{
    // Each drafted user loses only the password and its tree node; rights, partitions and card are
    // kept. This differs from an emptied password, which resets the whole user. All drafts are
    // dropped afterwards.
    for (auto it = drafts.texts.cbegin(); it != drafts.texts.cend(); ++it) {
        const int user = it.key();
        if (!validUser(user))
            continue;
        config.user(user).Password.clear();
        tree.remove(tree.topLevel(NavigationTree::UsersNode), TreeText::user(user));
    }
    drafts.texts.clear();
}

bool toggleUserCell(Configuration &config, int user, int column)
{
    // Only an existing user can be toggled. A column in the rights range maps to right index
    // column − UserFirstRightColumn.
    if (!validUser(user) || !config.user(user).exists())
        return false;
    User &u = config.user(user);
    if (column >= UserFirstRightColumn && column < UserFirstRightColumn + UserRightCount) {
        bool *flag = rightFlag(u.Rights, column - UserFirstRightColumn);
        *flag = !*flag;
        return true;
    }
    // For example, column UserFirstPartitionColumn + 2 toggles partition 3. Columns outside both
    // ranges return false.
    const int partition = column - UserFirstPartitionColumn + 1;
    if (partition >= 1 && partition <= PartitionCount) {
        u.Partitions.set(partition, !u.Partitions.contains(partition));
        return true;
    }
    return false;
}

CardEntry commitUserCard(Configuration &config, int user, const QString &text)
{
    // isHex accepts the empty string, so empty text reaches the clear branch. A valid but shorter
    // code also clears the stored card. A full code is stored upper-cased.
    if (!validUser(user) || text.size() > CardLength || !isHex(text))
        return CardEntry::Refused;
    QString &card = config.user(user).Card;
    if (text.isEmpty()) {
        card.clear();
        return CardEntry::Cleared;
    }
    if (text.size() < CardLength) {
        card.clear();
        return CardEntry::Incomplete;
    }
    card = text.toUpper();
    return CardEntry::Stored;
}

UserMessage incompleteCardMessage()
{
    return infoMessage(QStringLiteral("Код доступа должен состоять из %1 символов (0-9, A-F).").arg(CardLength),
                       QStringLiteral("Ошибка ввода..."));
}

std::optional<UserMessage> enterUserCard(Configuration &config, int user, const QString &text)
{
    // An incomplete valid code returns the message and leaves the stored card as it is;
    // commitUserCard alone would clear it. Every other text goes to commitUserCard and returns no
    // message.
    if (validUser(user) && !text.isEmpty() && text.size() < CardLength && isHex(text))
        return incompleteCardMessage();
    commitUserCard(config, user, text);
    return std::nullopt;
}

CellTraits userCellTraits(const Configuration &config, int user, int column)
{
    if (!validUser(user))
        return {};
    if (column == UserPasswordColumn) {
        // Committed at the fourth digit or when emptied; the cursor moves down.
        CellTraits traits = numberCell(NumericField::UserPassword, 4);
        traits.commitAtLength = 4;
        return traits;
    }
    if (column == UserCardColumn)
        return numberCell(NumericField::UserAccessCode, CardLength);
    // The range runs from the first right column through the last partition column. These cells
    // toggle for a user that exists and are read-only otherwise.
    if (column >= UserFirstRightColumn && column < UserFirstPartitionColumn + PartitionCount)
        return cellOfKind(config.user(user).exists() ? CellKind::Toggle : CellKind::ReadOnly);
    return {};
}

bool userRight(const User &user, int right)
{
    // The rights are copied because rightFlag takes a non-const reference. An unknown right index
    // reads as false.
    UserRights r = user.Rights;
    const bool *flag = rightFlag(r, right);
    return flag && *flag;
}

void setUserRight(Configuration &config, int user, int right, bool on)
{
    if (!validUser(user))
        return;
    if (bool *flag = rightFlag(config.user(user).Rights, right))
        *flag = on;
}

void setUserPartition(Configuration &config, int user, int partition, bool on)
{
    // The partition number is passed to Partitions.set unchecked.
    if (validUser(user))
        config.user(user).Partitions.set(partition, on);
}

QStringList userColumnHeaders()
{
    // '\r' splits a header into its lines. The order is number, password, the seven rights,
    // partitions 1..PartitionCount, then the access code, which matches the cell order built in
    // usersGrid.
    QStringList h{QStringLiteral("Номер\rпользо-\rвателя"),
                  QStringLiteral("\rПароль"),
                  QStringLiteral("\rПост."),
                  QStringLiteral("\rСнятие"),
                  QStringLiteral("Исклю-\rчение\rзон"),
                  QStringLiteral("Просмотр\rжурнала\rсобытий"),
                  QStringLiteral("Очистка\rсобытий\rнеиспр."),
                  QStringLiteral("Управ-\rление\rреле"),
                  QStringLiteral("Админи-\rстратор")};
    for (int p = 1; p <= PartitionCount; ++p)
        h << QStringLiteral("\r%1").arg(p);
    h << QStringLiteral("\rКод доступа");
    return h;
}

GridView usersGrid(const Configuration &config, const PasswordDrafts &drafts)
{
    // Column 0 (the user number) is the grid's fixed column: it is the corner
    // header and the row headers here.
    const QStringList headers = userColumnHeaders();
    GridView grid;
    grid.corner = headers.first();
    grid.columnHeaders = headers.mid(1);
    for (int u = 1; u <= UserCount; ++u) {
        const User &user = config.user(u);
        grid.rowHeaders << QString::number(u);
        QStringList row;
        // A pending draft is shown in place of the stored password.
        row << drafts.texts.value(u, user.Password);
        for (int r = 0; r < UserRightCount; ++r)
            row << memberMark(userRight(user, r));
        for (int p = 1; p <= PartitionCount; ++p)
            row << memberMark(user.Partitions.contains(p));
        row << user.Card;
        grid.cells << row;
    }
    return grid;
}

UserView userView(const Configuration &config, int user)
{
    static const char16_t *const rightCaptions[UserRightCount]
        = {u"Постановка на охрану",   u"Снятие с охраны", u"Исключение зон из охраны", u"Просмот журнала событий",
           u"Очистка событий блоков", u"Управление реле", u"Права администратора"};
    UserView page;
    page.caption = TreeText::user(user);
    page.rightsCaption = QStringLiteral("Пароль и права пользователя");
    page.partitionsCaption = QStringLiteral("Список разделов, к которым пользователь имеет право доступа");
    // An out-of-range user shows a default User: empty password and card and every box unchecked,
    // while the caption is still built from the number.
    const User u = validUser(user) ? config.user(user) : User{};
    page.password = u.Password;
    page.card = u.Card;
    for (int r = 0; r < UserRightCount; ++r)
        page.rights << CheckBoxView{QString::fromUtf16(rightCaptions[r]), userRight(u, r), true};
    for (int p = 1; p <= PartitionCount; ++p)
        page.partitions << CheckBoxView{TreeText::partition(p), u.Partitions.contains(p), true};
    return page;
}
