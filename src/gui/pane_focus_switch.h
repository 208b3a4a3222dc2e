#pragma once

// F6 moves the keyboard focus between the navigation tree and the page
// shown beside it, as in many desktop programs: from the tree (or anywhere
// outside the page) to the page's first control, from the page back to the
// tree. Without a visible tree it only leads into the page.

#include <functional>

class QTreeView;
class QWidget;

void installPaneFocusSwitch(QWidget *window, QTreeView *tree, std::function<QWidget *()> currentPage);

// The first control of `page` that takes the focus by Tab; null when none.
QWidget *firstFocusableChild(QWidget *page);
