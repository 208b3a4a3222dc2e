#pragma once

// Page "Пользователи": 99 users × password, seven rights, 32 partitions and
// the card code. The password cell is typed in place and committed at its
// fourth digit; rights and partitions toggle in a row with a password.

#include "pages/page_widget.h"

class GridTableView;

class UsersPage : public PageWidget
{
    Q_OBJECT

public:
    UsersPage(PageContext &context, QWidget *parent = nullptr);

    void refresh() override;
    void hideEditors() override;

private:
    void commit(int row, int column, const QVariant &value);

    GridTableView *grid_ = nullptr;
};
