#pragma once

// Makes the widget of each page of the stack. The pages come in families,
// each with its own factory function; a page no family makes yet shows its
// name only.

#include "pages/page_widget.h"

PageWidget *createPage(Page page, PageContext &context, QWidget *parent);

// The families; each returns nullptr for a page that is not its own.
PageWidget *createShellPage(Page page, PageContext &context, QWidget *parent);       // 15, 17
PageWidget *createZonePage(Page page, PageContext &context, QWidget *parent);        // 1, 3..10, 19..22
PageWidget *createCompositionPage(Page page, PageContext &context, QWidget *parent); // 0, 2, 11..13, 16, 18, 24..27
PageWidget *createLogAndUnitPage(Page page, PageContext &context, QWidget *parent);  // 14, 28, 29

// The internal name of a page ("Состав прибора", "Ничего", ...).
QString pageName(Page page);
