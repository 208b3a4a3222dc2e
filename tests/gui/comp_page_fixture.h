#pragma once

// Pages of the composition, relay, general and radio families standing
// alone: a workspace, a scripted prompter, pages made by the page factory
// and refreshed after every edit as the main window does, shown offscreen.
// The page-chain buttons record the page they asked for.

#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "grid/grid_delegate.h"
#include "grid/grid_table_view.h"
#include "page_controls.h"
#include "pages/page_factory.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

struct CompPageFixture {
    Workspace workspace;
    ScriptedPrompter prompter;
    QList<Page> shownPages;
    PageContext context{workspace, prompter, [this](Page p) { shownPages << p; }};
    std::vector<std::unique_ptr<PageWidget>> pages;

    template<typename P = PageWidget>
    P *open(Page page)
    {
        pages.emplace_back(createPage(page, context, nullptr));
        PageWidget *widget = pages.back().get();
        QObject::connect(&workspace, &Workspace::edited, widget, [widget] { widget->refresh(); });
        widget->resize(1000, 700);
        widget->show();
        widget->refresh();
        return qobject_cast<P *>(widget);
    }

    // The composition node's children as "group: child, child".
    QStringList compositionNodes() const
    {
        QStringList lines;
        const NavigationTree::Node *composition = workspace.tree().topLevel(NavigationTree::CompositionNode);
        for (int i = 0; i < composition->childCount(); ++i) {
            const NavigationTree::Node *group = composition->child(i);
            lines << group->text + QStringLiteral(": ") + group->childTexts().join(QStringLiteral(", "));
        }
        return lines;
    }
};

// Runs `act` on the next modal widget once it is on show (a dialog opened
// by exec()); gives up after a while and closes whatever is open, so a test
// can never hang in a modal loop.
inline void whenModal(const std::function<void(QWidget *)> &act)
{
    auto *timer = new QTimer;
    auto started = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, act, started] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
            return;
        }
        if (++*started > 2000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(5);
}

inline QModelIndex cellIndex(GridTableView *grid, int row, int column)
{
    return grid->model()->index(row, column);
}

inline void clickCell(GridTableView *grid, int row, int column)
{
    const QModelIndex index = cellIndex(grid, row, column);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

inline QString cellText(GridTableView *grid, int row, int column)
{
    return cellIndex(grid, row, column).data().toString();
}

// Chooses entry `choice` of a drop-down cell as the installer does.
inline bool chooseInCell(GridTableView *grid, int row, int column, int choice)
{
    clickCell(grid, row, column);
    auto *combo = qobject_cast<QComboBox *>(grid->gridDelegate()->openEditor());
    if (!combo || !QTest::qWaitFor([combo] { return combo->view()->isVisible(); }))
        return false;
    combo->view()->setCurrentIndex(combo->model()->index(choice, 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    return QTest::qWaitFor([grid] { return !grid->gridDelegate()->openEditor(); });
}

// Types into a number cell and leaves it with Enter.
inline bool typeInCell(GridTableView *grid, int row, int column, const QString &text)
{
    clickCell(grid, row, column);
    auto *field = qobject_cast<QLineEdit *>(grid->gridDelegate()->openEditor());
    if (!field || !QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }))
        return false;
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    return QTest::qWaitFor([grid] { return !grid->gridDelegate()->openEditor(); });
}
