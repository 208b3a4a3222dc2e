/*
 * F6 moves the keyboard focus between the tree and the current page. The shortcut's handler picks
 * the direction from where the focus sits now. firstFocusableChild walks the focus chain to find
 * the control that receives the focus when it enters a page.
 */
#include "pane_focus_switch.h"

#include <QApplication>
#include <QShortcut>
#include <QTreeView>

QWidget *firstFocusableChild(QWidget *page)
{
    if (!page)
        return nullptr;
    // The focus chain is circular, so the walk ends when it comes back to page. Widgets outside
    // the page are skipped rather than ending the walk.
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w))
            continue;
        // A widget with a focus proxy is passed over, because focus given to it would go to the
        // proxy instead.
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

void installPaneFocusSwitch(QWidget *window, QTreeView *tree, std::function<QWidget *()> currentPage)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F6), window);
    shortcut->setObjectName(QStringLiteral("paneFocusSwitch"));
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [tree, currentPage = std::move(currentPage)] {
        QWidget *focus = QApplication::focusWidget();
        QWidget *page = currentPage();
        // A page that holds the focus itself counts as inside. In any other case the press leads
        // into the page, falling back to the tree when there is no page or it has no Tab-focusable
        // control.
        const bool inPage = focus && page && (focus == page || page->isAncestorOf(focus));
        if (inPage && tree->isVisible()) {
            tree->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        if (QWidget *target = firstFocusableChild(page))
            target->setFocus(Qt::ShortcutFocusReason);
        else if (tree->isVisible())
            tree->setFocus(Qt::ShortcutFocusReason);
    });
}
