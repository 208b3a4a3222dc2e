/*
 * Shows the configuration check from the workspace's validate in a read-only text box, one message
 * per line. Both showNode and refresh rerun that check, and text returns what the box currently
 * holds.
 */
#include "pages/errors_page.h"
#include "named_widget.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

ErrorsPage::ErrorsPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::Errors, context, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Ошибки программирования:"), this);
    named(label, QStringLiteral("errorsLabel"), label->text());
    lines_ = new QPlainTextEdit(this);
    named(lines_, QStringLiteral("errorList"), label->text());
    lines_->setReadOnly(true);
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label->setBuddy(lines_);
    layout->addWidget(label);
    layout->addWidget(lines_);
}

void ErrorsPage::showNode(const NavigationTree::Node *)
{
    refresh();
}

void ErrorsPage::refresh()
{
    FillGuard guard(this);
    // Each message from validate becomes one line. An empty list leaves the box empty.
    lines_->setPlainText(workspace().validate().join(u'\n'));
}

QString ErrorsPage::text() const
{
    return lines_->toPlainText();
}
