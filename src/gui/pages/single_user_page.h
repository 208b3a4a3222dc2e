#pragma once

// Page "Пользователь": one user's password and card (shown; the table is
// where they are typed), the seven rights and the 32 partitions. Each box
// writes its table cell at once.

#include "pages/page_widget.h"

class CheckBoxGrid;
class QGroupBox;
class QLineEdit;

class SingleUserPage : public PageWidget
{
    Q_OBJECT

public:
    SingleUserPage(PageContext &context, QWidget *parent = nullptr);

    void showNode(const NavigationTree::Node *node) override;
    void refresh() override;

    int user() const { return user_; }
    void showUser(int user);

private:
    int user_ = 1;
    QGroupBox *group_ = nullptr;
    QGroupBox *rightsGroup_ = nullptr;
    QGroupBox *partitionsGroup_ = nullptr;
    QLineEdit *password_ = nullptr;
    QLineEdit *card_ = nullptr;
    CheckBoxGrid *rights_ = nullptr;
    CheckBoxGrid *partitions_ = nullptr;
};
