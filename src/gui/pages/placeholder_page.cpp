#include "pages/placeholder_page.h"

#include "pages/page_factory.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(Page page, PageContext &context, QWidget *parent)
    : PageWidget(page, context, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(pageName(page), this);
    label->setObjectName(QStringLiteral("pageName"));
    label->setAccessibleName(pageName(page));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
