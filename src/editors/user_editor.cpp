#include "user_editor.h"

#include "tree_nodes.h"

namespace {
bool validUser(int u) { return u >= 1 && u <= UserCount; }

bool passwordTakenByOther(const Configuration &config, int user, const QString &password)
{
    for (int u = 1; u <= UserCount; ++u)
        if (u != user && config.user(u).Password == password)
            return true;
    return false;
}
} // namespace

bool isValidPassword(const QString &password)
{
    if (password.size() != 4)
        return false;
    for (QChar c : password)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void commitUserPassword(Configuration &config, NavigationTree &tree, int user, const QString &password)
{
    if (!validUser(user))
        return;
    NavigationTree::Node *users = tree.topLevel(NavigationTree::UsersNode);
    if (password.isEmpty()) {
        config.user(user) = User{};
        tree.remove(users, TreeText::user(user));
        return;
    }
    if (!isValidPassword(password))
        return;
    config.user(user).Password = password;
    // A password shared with another user gives no node; a node left from
    // this user's earlier, unique password would now name a duplicate.
    setChildNode(tree, users, TreeText::user(user), Page::User, !passwordTakenByOther(config, user, password));
}
