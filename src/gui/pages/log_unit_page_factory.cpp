/*
 * Builds the event-log, network-unit settings and network-unit TCP pages. Any other page gives
 * nullptr, so createPage goes on to the next family.
 */
#include "pages/page_factory.h"

#include "pages/event_log_page.h"
#include "pages/network_unit_settings_page.h"
#include "pages/network_unit_tcp_page.h"

EventLogPage *createEventLogPage(PageContext &context, QWidget *parent)
{
    return new EventLogPage(context, parent);
}

PageWidget *createLogAndUnitPage(Page page, PageContext &context, QWidget *parent)
{
    switch (page) {
    case Page::EventLog:
        return createEventLogPage(context, parent);
    case Page::NetworkUnit:
        return new NetworkUnitSettingsPage(context, parent);
    case Page::NetworkUnitTcp:
        return new NetworkUnitTcpPage(context, parent);
    // Returning nullptr is how this family turns down a page that is not its own.
    default:
        return nullptr;
    }
}
