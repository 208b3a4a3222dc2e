/*
 * Builds a page that holds only a centred label with the page's name, which is also the label's
 * accessible name; the page has no refresh of its own.
 */
#include "pages/placeholder_page.h"
#include "named_widget.h"

#include "pages/page_factory.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(Page page, PageContext &context, QWidget *parent)
    : PageWidget(page, context, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(pageName(page), this);
    named(label, QStringLiteral("pageName"), pageName(page));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
