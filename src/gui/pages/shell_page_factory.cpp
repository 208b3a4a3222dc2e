/*
 * Creates the pages shown around the configuration: a bare, empty page for Page::Nothing and the
 * errors page. Any other page number gets nullptr.
 */
#include "pages/page_factory.h"

#include "pages/errors_page.h"

PageWidget *createShellPage(Page page, PageContext &context, QWidget *parent)
{
    switch (page) {
    case Page::Nothing: {
        // Shown while no configuration is loaded: nothing at all.
        auto *nothing = new PageWidget(page, context, parent);
        nothing->setObjectName(QStringLiteral("pageNothing"));
        return nothing;
    }
    case Page::Errors:
        return new ErrorsPage(context, parent);
    default:
        return nullptr;
    }
}
