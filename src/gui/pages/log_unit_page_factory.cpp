#include "pages/page_factory.h"

PageWidget *createLogAndUnitPage(Page, PageContext &, QWidget *)
{
    return nullptr;
}
