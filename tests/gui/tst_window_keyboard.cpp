// The window from the keyboard: F6 moves the focus between the tree and the
// page, and Tab leaves a page's grid at its end instead of wrapping.

#include "grid/grid_delegate.h"
#include "grid/grid_table_view.h"
#include "main_window_fixture.h"
#include "pane_focus_switch.h"

#include <QApplication>

namespace {

QWidget *focused()
{
    return QApplication::focusWidget();
}

bool inside(QWidget *outer, QWidget *w)
{
    return w && (w == outer || outer->isAncestorOf(w));
}

void pressF6(MainWindow &window)
{
    QTest::keyClick(focused() ? focused() : &window, Qt::Key_F6);
}

} // namespace

class WindowKeyboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // From the tree to the page's first control and back, on pages of
    // every kind the tree opens.
    void f6BetweenTreeAndPage_data()
    {
        QTest::addColumn<QStringList>("node");
        QTest::newRow("general parameters (the root)") << QStringList{};
        QTest::newRow("zone table") << QStringList{"Конфигурация зон"};
        QTest::newRow("partitions matrix") << QStringList{"Разделы"};
        QTest::newRow("users") << QStringList{"Пользователи"};
    }
    void f6BetweenTreeAndPage()
    {
        QFETCH(QStringList, node);
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        const NavigationTree::Node *target = node.isEmpty() ? f.workspace().tree().root() : f.node(node);
        QVERIFY(target);
        QVERIFY(f.clickNode(target));
        QTRY_VERIFY(f.tree()->hasFocus());
        PageWidget *page = f.window->page(target->page);
        QCOMPARE(f.window->currentPage(), target->page);

        pressF6(*f.window);
        QTRY_VERIFY2(inside(page, focused()), focused() ? focused()->metaObject()->className() : "none");
        QCOMPARE(focused(), firstFocusableChild(page));
        pressF6(*f.window);
        QTRY_VERIFY(f.tree()->hasFocus());
        // The page shown stays the one chosen.
        QCOMPARE(f.window->currentPage(), target->page);
    }

    // Without a configuration there is no tree: F6 leads into the page
    // (the log page here) and stays there.
    void f6WithoutTree()
    {
        MainWindowFixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->runCommand(Command::EventLogView);
        QVERIFY(!f.tree()->isVisible());
        PageWidget *page = f.window->page(Page::EventLog);
        // Start from the tool bar's mode selector, outside the page.
        QWidget *selector = findControl<QWidget>(f.window.get(), "logModeSelector");
        QVERIFY(selector);
        selector->setFocus();
        QTRY_COMPARE(focused(), selector);
        QVERIFY(!inside(page, selector));
        pressF6(*f.window);
        QTRY_VERIFY(inside(page, focused()));
        pressF6(*f.window);
        QTRY_VERIFY(inside(page, focused()));
    }

    // The zone table: Tab on its last cell leaves it, Shift+Tab comes back.
    void tabLeavesTheZoneTable()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        QVERIFY(f.clickNode(f.node({"Конфигурация зон"})));
        PageWidget *page = f.window->page(Page::ZoneTable);
        auto *grid = findControl<GridTableView>(page, "zoneTable");
        grid->setFocus();
        const QModelIndex last = grid->model()->index(grid->model()->rowCount() - 1, grid->model()->columnCount() - 1);
        grid->setCurrentIndex(last);
        QTRY_VERIFY(grid->hasFocus());
        QTest::keyClick(grid, Qt::Key_Tab);
        QTRY_VERIFY(!inside(grid, focused()));
        QCOMPARE(grid->currentIndex(), last); // no wrap to the first cell
        QVERIFY(!grid->gridDelegate()->openEditor());
        // Back into the grid where it was left.
        QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY(grid->hasFocus());
        QCOMPARE(grid->currentIndex(), last);
    }
};

QTEST_MAIN(WindowKeyboardTest)
#include "tst_window_keyboard.moc"
