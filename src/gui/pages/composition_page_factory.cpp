/*
 * Maps each composition-section page to the widget class that shows it. Both composition pages
 * share CompositionPage, and both detector lists share DetectorListPage, each told its page. Every
 * other listed page gets its own class, built from the shared context.
 */
#include "pages/page_factory.h"

#include "pages/composition_page.h"
#include "pages/detector_list_page.h"
#include "pages/dialler_page.h"
#include "pages/general_page.h"
#include "pages/radio_pages.h"
#include "pages/relay_pages.h"

PageWidget *createCompositionPage(Page page, PageContext &context, QWidget *parent)
{
    switch (page) {
    case Page::Composition:
    case Page::CompositionArming:
        return new CompositionPage(page, context, parent);
    case Page::AddressableDetectors:
    case Page::RadioDetectors:
        return new DetectorListPage(page, context, parent);
    case Page::CompositionDialler:
        return new DiallerCompositionPage(context, parent);
    case Page::Algorithms:
        return new AlgorithmsPage(context, parent);
    case Page::Algorithm:
        return new AlgorithmPage(context, parent);
    case Page::RelayWork:
        return new RelayWorkPage(context, parent);
    case Page::General:
        return new GeneralParametersPage(context, parent);
    case Page::RadioDetectorSettings:
        return new RadioSettingsPage(context, parent);
    case Page::RadioRouters:
        return new RadioRoutersPage(context, parent);
    // Any page not listed is not built here, and the caller receives nullptr.
    default:
        return nullptr;
    }
}
