#include "pages/page_factory.h"

PageWidget *createZonePage(Page, PageContext &, QWidget *)
{
    return nullptr;
}
