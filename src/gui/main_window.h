#pragma once

// The main window: menus and tool bar built from the command table, the
// navigation tree beside the stack of the thirty pages, and the status bar.
// It owns the workspace; every command runs a procedure of the application
// over it and asks through the Prompter, so tests drive the real window with
// a ScriptedPrompter.

#include "app/command_states.h"
#include "app/configuration_sections.h"
#include "app/workspace.h"
#include "common/prompter.h"
#include "pages/page_widget.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class NavigationTreeModel;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QTreeView;

class ComparisonDialog;
class EventLogPage;
class HelpWindow;
class ModuleCommands;
class ModuleOperationController;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Without a prompter the window makes its own dialogs.
    explicit MainWindow(Prompter *prompter = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    Workspace &workspace() { return *workspace_; }
    Prompter &prompter() { return *prompter_; }

    QAction *action(Command command) const { return actions_[size_t(command)]; }
    // The page of that number. A page is built the first time anything asks
    // for it (the stack gets it then), so the window starts with the one page
    // it shows and an installer pays only for the pages he opens.
    PageWidget *page(Page page);
    // Whether the page was built yet, for tests.
    bool pageBuilt(Page page) const { return pages_[size_t(page)] != nullptr; }
    Page currentPage() const;
    View view() const { return view_; }
    WindowState state() const;

    // A memory-module operation runs: nearly every command is disabled.
    bool isBusy() const { return busy_; }
    void setBusy(bool busy);

    // Shows a page and fills it from the model, by whatever route (the
    // page-chain and link buttons, the tree, a difference, a module
    // operation): the page left commits what was typed and hides its in-cell
    // editors first. With a node the page shows that element (showNode),
    // otherwise it refreshes.
    void showPage(Page page, const NavigationTree::Node *node = nullptr);
    // Connects the МППЗУ menu and the About box's hidden program-code write
    // to the memory module through this controller (the program's, or a
    // test's in-process module); it outlives the window. Without one the
    // first module command makes the window's own.
    void enableModuleOperations(ModuleOperationController *controller);
    ModuleCommands *moduleCommands();
    // Selects a tree node, which shows and loads its page.
    void selectNode(const NavigationTree::Node *node);
    // Takes the window's place, size and tree width from the program's
    // settings (as the last run left them, fitted to the screens) and keeps
    // them there when the window closes. Without it the window starts at
    // its default for the screen and remembers nothing.
    void restoreLayout();
    int treeWidth() const { return treeWidth_; }

    // Opens a .cnf or .mag file named on the command line or in "Последние
    // файлы", in the view of its kind; false when it did not open.
    bool openPath(const QString &path);

    // The file list of "Последние файлы" as shown.
    QStringList recentFileList() const;

    // Selects the node of a section row (a difference) and shows its page.
    void showSectionTarget(const SectionTarget &target);
    // The manual that "Вызов справки" shows (the built-in one unless a
    // test points elsewhere).
    void setManualPath(const QString &path) { manualPath_ = path; }

public Q_SLOTS:
    void runCommand(Command command);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildActions();
    void buildMenus();
    void buildToolBar();
    void buildCentre();
    PageWidget *buildPage(Page page);
    // The event-log page, built when first asked for.
    EventLogPage &eventLogPage();
    void connectWorkspace();

    void applyCommandStates();
    void updateCaption();
    void updateTreeVisibility();
    void setView(View view);
    void onCurrentNodeChanged(const QModelIndex &current);
    void onConfigurationReplaced();
    void refreshVisiblePage();
    PageWidget *visiblePageWidget() const;
    void rebuildRecentMenu();
    void remember(const QString &path);
    void openRecent(const QString &path);

    void newConfiguration();
    void chooseObject();
    void openFile();
    bool openEventLogInView(const QString &path);
    void saveFile(bool saveAs);
    void print();
    void printPreview();
    void compareWithFile();
    void moduleCommand(Command command);
    void showAbout();
    void showHelp();
    void logReplaced();

    ModuleCommands *moduleCommands_ = nullptr;
    QPointer<ComparisonDialog> comparison_;
    QString manualPath_;
    QPointer<HelpWindow> helpWindow_;
    std::unique_ptr<Prompter> ownPrompter_;
    Prompter *prompter_;
    Workspace *workspace_;
    std::unique_ptr<PageContext> context_;

    std::array<QAction *, CommandCount> actions_{};
    QActionGroup *viewGroup_ = nullptr;
    QMenu *recentMenu_ = nullptr;
    QToolBar *toolBar_ = nullptr;
    QAction *logSelectorAction_ = nullptr;
    QLabel *statusText_ = nullptr;
    QSplitter *splitter_ = nullptr;
    QTreeView *tree_ = nullptr;
    NavigationTreeModel *treeModel_ = nullptr;
    QStackedWidget *stack_ = nullptr;
    std::array<PageWidget *, PageCount> pages_{};
    EventLogPage *eventLogPage_ = nullptr;
    View view_ = View::Configuration;
    bool busy_ = false;
    QStringList recentFiles_;
    int treeWidth_ = 0;
    bool rememberLayout_ = false;
};
