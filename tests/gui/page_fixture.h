#pragma once

// One page of the window standing alone: a workspace, a scripted prompter,
// the page widget made by the page factory, refreshed after every edit as
// the main window does, and shown offscreen.

#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "find_control.h"
#include "grid/grid_table_view.h"
#include "pages/page_factory.h"

#include <QAbstractItemView>
#include <QTest>

#include <memory>

struct PageFixture {
    Workspace workspace;
    ScriptedPrompter prompter;
    PageContext context{workspace, prompter, [](Page) {}};
    std::vector<std::unique_ptr<PageWidget>> pages;

    // Makes and shows a page; every page made here refreshes after any edit.
    PageWidget *open(Page page)
    {
        pages.emplace_back(createPage(page, context, nullptr));
        PageWidget *widget = pages.back().get();
        QObject::connect(&workspace, &Workspace::edited, widget, [widget] { widget->refresh(); });
        widget->resize(1000, 700);
        widget->show();
        widget->refresh();
        return widget;
    }

    template<typename P>
    P *open(Page page)
    {
        return qobject_cast<P *>(open(page));
    }

    bool hasNode(const QStringList &path) const { return workspace.tree().findPath(path) != nullptr; }
};

// Clicks a data cell of a grid as the installer does.
inline void clickCell(QAbstractItemView *view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

inline QString cellText(QAbstractItemView *view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}

// The in-cell editor open on a grid, or null.
inline QWidget *openEditor(QAbstractItemView *view)
{
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? view->indexWidget(current) : nullptr;
}

// Types text of any alphabet into a widget, one key event per character
// (QTest::keyClicks takes Latin-1 only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
