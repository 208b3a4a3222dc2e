/*
 * Asks each page family in a fixed order and takes the first widget one returns; a page no family
 * makes gets a PlaceholderPage.
 */
#include "pages/page_factory.h"

#include "pages/placeholder_page.h"

PageWidget *createPage(Page page, PageContext &context, QWidget *parent)
{
    using Factory = PageWidget *(*)(Page, PageContext &, QWidget *);
    for (Factory factory : {createShellPage, createZonePage, createCompositionPage, createLogAndUnitPage}) {
        if (PageWidget *widget = factory(page, context, parent))
            return widget;
    }
    return new PlaceholderPage(page, context, parent);
}
