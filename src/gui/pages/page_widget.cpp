/*
 * Sends a node selection to refresh() and sends each change to the workspace, except while the
 * page is filling its controls.
 */
#include "pages/page_widget.h"

PageWidget::PageWidget(Page page, PageContext &context, QWidget *parent)
    : QWidget(parent)
    , page_(page)
    , context_(context)
{ }

void PageWidget::showNode(const NavigationTree::Node *)
{
    refresh();
}

void PageWidget::edit(const std::function<void(Configuration &, NavigationTree &)> &change)
{
    if (isFilling())
        return;
    workspace().edit(change);
}
