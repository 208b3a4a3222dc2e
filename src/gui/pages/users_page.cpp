#include "pages/users_page.h"

#include "pages/page_parts.h"

#include "editors/user_editor.h"
#include "grid/grid_delegate.h"
#include "grid/grid_table_view.h"

#include <QVBoxLayout>

// Shows every user in one grid whose cells are read and edited through userCellTraits and the
// usersGrid view, with one column offset between the grid and the table. commit sends each cell to
// one of three paths. Password cells go through passwordCellChange, card cells are tried on a copy
// of the configuration first, and toggle cells flip through toggleUserCell. A refusal is shown
// through the prompter and followed by a grid refresh, so the cell shows the stored value again.
UsersPage::UsersPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::Users, context, parent)
{
    // Grid column c is table column c + 1: the user number is the fixed column.
    GridSource source;
    source.view = [this] { return usersGrid(workspace().configuration()); };
    source.traits
        = [this](int row, int column) { return userCellTraits(workspace().configuration(), row + 1, column + 1); };
    source.commit = [this](int row, int column, const QVariant &value) { commit(row, column, value); };
    const QString title = QStringLiteral("Пользователи");
    grid_ = new GridTableView(QStringLiteral("usersTable"), source, this);
    grid_->setAccessibleName(title);
    grid_->resizeColumnsToContents();
    fitCornerText(grid_);
    connect(grid_->gridDelegate(), &GridDelegate::inputRefused, this,
            [this](const QModelIndex &, const UserMessage &message) { prompter().inform(message); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageHeading(title, this));
    layout->addWidget(grid_, 1);
    connect(&workspace(), &Workspace::aboutToEncode, this, &UsersPage::hideEditors);
}

void UsersPage::refresh()
{
    FillGuard guard(this);
    grid_->refresh();
}

void UsersPage::hideEditors()
{
    grid_->hideEditors();
}

void UsersPage::commit(int row, int column, const QVariant &value)
{
    const int user = row + 1;
    const int tableColumn = column + 1;
    const Configuration &current = workspace().configuration();
    if (tableColumn == UserPasswordColumn) {
        const QString text = value.toString();
        int other = 0;
        // passwordCellChange fills other with the number of the user who already holds the
        // password. None means nothing to do. Duplicate shows that user's number and redraws the
        // cell. Any other result is applied through leavePasswordCell, which also receives the
        // navigation tree.
        switch (passwordCellChange(current, user, text, &other)) {
        case PasswordCellChange::None:
            return;
        case PasswordCellChange::Duplicate:
            prompter().inform(duplicatePasswordMessage(other));
            grid_->refresh();
            return;
        default:
            edit([&](Configuration &config, NavigationTree &tree) { leavePasswordCell(config, tree, user, text); });
            return;
        }
    }
    if (tableColumn == UserCardColumn) {
        const QString text = value.toString();
        // The comparison ignores case, so retyping the stored card code in other letter case is
        // not an edit.
        if (text.compare(current.user(user).Card, Qt::CaseInsensitive) == 0)
            return;
        // enterUserCard runs first on a copy, so a refused code leaves the configuration
        // untouched. The refresh then puts the stored code back in the cell.
        Configuration trial = current;
        if (const std::optional<UserMessage> refused = enterUserCard(trial, user, text)) {
            prompter().inform(*refused);
            grid_->refresh();
            return;
        }
        // An accepted text can still store the same code as before, and then no edit is made.
        if (trial.user(user).Card == current.user(user).Card)
            return;
        edit([&](Configuration &config, NavigationTree &) { enterUserCard(config, user, text); });
        return;
    }
    // Only toggle cells in the remaining columns are edited; every other kind of cell is ignored.
    if (userCellTraits(current, user, tableColumn).kind == CellKind::Toggle)
        edit([&](Configuration &config, NavigationTree &) { toggleUserCell(config, user, tableColumn); });
}
