#include "pages/page_factory.h"

PageWidget *createShellPage(Page, PageContext &, QWidget *)
{
    return nullptr;
}
