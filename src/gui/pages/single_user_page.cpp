/*
 * Shows one user's password, card, rights and partitions, and writes each box click to the model.
 * user_ selects the user and only changes to a number from 1 to UserCount. Every refresh()
 * rebuilds the titles, texts, read-only flags and box states from userView. The two text fields
 * are only filled here; this page connects no handler to their edits.
 */
#include "pages/single_user_page.h"

#include "pages/check_box_grid.h"
#include "pages/page_parts.h"

#include "editors/user_editor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

SingleUserPage::SingleUserPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::User, context, parent)
{
    group_ = named(new QGroupBox(this), QStringLiteral("userGroup"), QString());
    rightsGroup_ = named(new QGroupBox(group_), QStringLiteral("rightsGroup"), QString());
    partitionsGroup_ = named(new QGroupBox(group_), QStringLiteral("userPartitionsGroup"), QString());

    password_ = named(new QLineEdit(rightsGroup_), QStringLiteral("password"), QStringLiteral("Пароль:"));
    card_ = named(new QLineEdit(rightsGroup_), QStringLiteral("card"), QStringLiteral("Карта:"));
    // The fields are sized to their content rather than stretched: five digits for the password
    // and fifteen wide letters for the card, each plus 16 pixels.
    password_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    card_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("DDDDDDDDDDDDDDD")) + 16);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Пароль:"), password_);
    fields->addRow(QStringLiteral("Карта:"), card_);

    rights_ = new CheckBoxGrid(QStringLiteral("right"), UserRightCount, UserRightCount, rightsGroup_);
    connect(rights_, &CheckBoxGrid::boxClicked, this, [this](int right, bool on) {
        // The rights grid's index goes to setUserRight unchanged, while the partition handler
        // below adds 1.
        edit([&](Configuration &config, NavigationTree &) { setUserRight(config, user_, right, on); });
        // Refreshes at once so the boxes match what the model kept.
        refresh();
    });
    auto *rightsLayout = new QHBoxLayout(rightsGroup_);
    rightsLayout->addLayout(fields);
    rightsLayout->addSpacing(16);
    rightsLayout->addWidget(rights_);
    rightsLayout->addStretch();

    partitions_ = new CheckBoxGrid(QStringLiteral("partition"), PartitionCount, 8, partitionsGroup_);
    connect(partitions_, &CheckBoxGrid::boxClicked, this, [this](int index, bool on) {
        // Box 0 is partition 1 and box 31 is partition 32.
        edit([&](Configuration &config, NavigationTree &) { setUserPartition(config, user_, index + 1, on); });
        refresh();
    });
    auto *partitionsLayout = new QVBoxLayout(partitionsGroup_);
    partitionsLayout->addWidget(partitions_);

    auto *groupLayout = new QVBoxLayout(group_);
    groupLayout->addWidget(rightsGroup_);
    groupLayout->addWidget(partitionsGroup_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group_);
    layout->addStretch();
}

void SingleUserPage::showNode(const NavigationTree::Node *node)
{
    // Only a User node switches the user; any other node, or null, keeps user_ and refreshes.
    // Example: User node 5 shows user 5.
    showUser(node && node->kind == NodeKind::User ? node->number : user_);
}

void SingleUserPage::showUser(int user)
{
    // An out-of-range number, such as 0, leaves the current user shown.
    if (user >= 1 && user <= UserCount)
        user_ = user;
    refresh();
}

void SingleUserPage::refresh()
{
    FillGuard guard(this);
    const UserView page = userView(workspace().configuration(), user_);
    group_->setTitle(page.caption);
    group_->setAccessibleName(page.caption);
    rightsGroup_->setTitle(page.rightsCaption);
    rightsGroup_->setAccessibleName(page.rightsCaption);
    partitionsGroup_->setTitle(page.partitionsCaption);
    partitionsGroup_->setAccessibleName(page.partitionsCaption);
    password_->setText(page.password);
    password_->setReadOnly(page.passwordReadOnly);
    card_->setText(page.card);
    card_->setReadOnly(page.cardReadOnly);
    rights_->setBoxes(page.rights);
    partitions_->setBoxes(page.partitions);
}
