#include "pages/page_factory.h"

PageWidget *createCompositionPage(Page, PageContext &, QWidget *)
{
    return nullptr;
}
