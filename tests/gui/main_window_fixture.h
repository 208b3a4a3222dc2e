#pragma once

// A MainWindow on a fresh data folder (VELNAR_HOME in a temporary folder,
// the program's settings beside it) that asks its questions through a ScriptedPrompter, shown offscreen.

#include "app/data_folder.h"
#include "app/scripted_prompter.h"
#include "find_control.h"
#include "main_window.h"
#include "navigation_tree_model.h"
#include "support/full_sample.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

// The navigation tree of a window and the model it shows.
inline QTreeView *navigationTree(const QWidget *window)
{
    return findControl<QTreeView>(window, "navigationTree");
}

inline NavigationTreeModel *navigationModel(const QWidget *window)
{
    return qobject_cast<NavigationTreeModel *>(navigationTree(window)->model());
}

class MainWindowFixture
{
public:
    explicit MainWindowFixture(Prompter *prompter = nullptr)
    {
        qputenv("VELNAR_HOME", home.path().toUtf8());
        ensureDataFolder();
        window = std::make_unique<MainWindow>(prompter ? prompter : &script);
        window->show();
        window->activateWindow();
    }

    Workspace &workspace() { return window->workspace(); }

    // The window's navigation tree and the model it shows.
    QTreeView *tree() const { return navigationTree(window.get()); }
    NavigationTreeModel *treeModel() const { return navigationModel(window.get()); }

    // A window the main window opens on demand ("helpWindow",
    // "comparisonDialog"), or null while it has opened none.
    template<typename W>
    W *openedWindow(const char *objectName) const
    {
        return lookupControl<W>(window.get(), QString::fromLatin1(objectName)).control;
    }

    // A file in the configuration folder.
    QString configurationPath(const QString &name) const { return configurationFolder() + u'/' + name; }

    // Writes the full sample configuration under `name` and returns its path.
    QString writeFullSample(const QString &name = QStringLiteral("full.cnf"))
    {
        const QString path = configurationPath(name);
        writeFileBytes(path, fullSampleBytes());
        return path;
    }

    // Opens the full sample as "Открыть файл..." would.
    bool openFullSample(const QString &name = QStringLiteral("full.cnf"))
    {
        return window->openPath(writeFullSample(name));
    }

    // Any change through the workspace, as a page makes it.
    void editSomething()
    {
        workspace().edit([](Configuration &c, NavigationTree &) { c.Timers[0] = c.Timers[0] == 5 ? 6 : 5; });
    }

    // Clicks a tree node as the installer would: its parents opened, scrolled
    // into view, the window laid out and exposed.
    bool clickNode(const NavigationTree::Node *node)
    {
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        QTreeView *view = navigationTree(window.get());
        const QModelIndex index = navigationModel(window.get())->indexOf(node);
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
            view->expand(p);
        view->scrollTo(index);
        QCoreApplication::processEvents();
        const QRect rect = view->visualRect(index);
        if (!rect.isValid() || !view->viewport()->rect().contains(rect.center()))
            return false;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        return true;
    }

    // The tree node at these texts below the root.
    const NavigationTree::Node *node(const QStringList &texts) const
    {
        return window->workspace().tree().findPath(texts);
    }

    QTemporaryDir home;
    ScriptedPrompter script;
    std::unique_ptr<MainWindow> window;
};
