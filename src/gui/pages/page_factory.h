#pragma once

// Makes the widget of each page of the stack. The pages come in families,
// each with its own factory function; Page::Service, which no family
// makes, shows its name only.

#include "pages/page_widget.h"

class EventLogPage;

PageWidget *createPage(Page page, PageContext &context, QWidget *parent);
// The event-log page, typed: the window drives it beyond PageWidget.
EventLogPage *createEventLogPage(PageContext &context, QWidget *parent);

// The families; each returns nullptr for a page that is not its own.
PageWidget *createShellPage(Page page, PageContext &context, QWidget *parent); // Nothing, Errors
// The zone, partition, user, zone-list and device-partition pages, and Texts.
PageWidget *createZonePage(Page page, PageContext &context, QWidget *parent);
// The composition chain, detectors, algorithms, general, relays and radio pages.
PageWidget *createCompositionPage(Page page, PageContext &context, QWidget *parent);
PageWidget *createLogAndUnitPage(Page page, PageContext &context,
                                 QWidget *parent); // EventLog, NetworkUnit, NetworkUnitTcp

// The internal name of a page ("Состав прибора", "Ничего", ...).
QString pageName(Page page);
