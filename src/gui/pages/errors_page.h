#pragma once

// Page::Errors, "Ошибки программирования": the result of the configuration check,
// run again every time the page is selected or shown anew, so it always
// reflects the current state.

#include "pages/page_widget.h"

class QPlainTextEdit;

class ErrorsPage : public PageWidget
{
    Q_OBJECT

public:
    ErrorsPage(PageContext &context, QWidget *parent = nullptr);

    void showNode(const NavigationTree::Node *node) override;
    void refresh() override;

    QString text() const;

private:
    QPlainTextEdit *lines_;
};
