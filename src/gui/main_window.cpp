/*
 * The main window: actions built from the command table, the menus and tool bar holding them, and
 * a splitter that sets the navigation tree beside a scrolling stack of pages, each page built on
 * first request. Every action goes through runCommand, which checks commandEnabled against state()
 * (loaded, view, busy), commits the visible page's open editor and then dispatches. The tree's
 * current node picks the page through onCurrentNodeChanged and showPage. Workspace signals refresh
 * the caption, the command states and the visible page. setView switches between the configuration
 * and event log views, and the recent-files list and window layout are kept across runs.
 */
#include "main_window.h"

#include "app/configuration_comparison.h"
#include "app/configuration_printout.h"
#include "app/configuration_procedures.h"
#include "app/data_folder.h"
#include "app/event_log_procedures.h"
#include "app/file_kind.h"
#include "app/program_settings.h"
#include "app/recent_files.h"
#include "app/unsaved_changes.h"
#include "app/window_layout.h"
#include "application_icon.h"
#include "dialogs/about_dialog.h"
#include "dialogs/comparison_dialog.h"
#include "dialogs/help_window.h"
#include "eventlog/event_log_file.h"
#include "lazy_icon.h"
#include "link/operation_thread.h"
#include "module_commands.h"
#include "navigation_tree_model.h"
#include "pages/event_log_page.h"
#include "pages/page_factory.h"
#include "pane_focus_switch.h"
#include "shortcut_guard.h"
#include "widget_prompter.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>

#include <algorithm>

MainWindow::MainWindow(Prompter *prompter, QWidget *parent)
    : QMainWindow(parent)
    , prompter_(prompter)
    , workspace_(new Workspace(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(applicationIcon());
    manualPath_ = manualResourcePath();
    // A prompter passed in is used as is and not owned. Otherwise the window makes and owns a
    // WidgetPrompter, and prompter_ points to it.
    if (!prompter_) {
        ownPrompter_ = std::make_unique<WidgetPrompter>(this);
        prompter_ = ownPrompter_.get();
    }
    // PageContext takes the workspace and prompter by reference, so prompter_ must be settled
    // before this line. The pages reach showPage through the lambda.
    context_ = std::make_unique<PageContext>(PageContext{*workspace_, *prompter_, [this](Page p) { showPage(p); }});
    // Every command that reads the model first takes in what the visible
    // page still holds in an open editor.
    workspace_->setPendingEditCommitter([this] {
        if (PageWidget *w = visiblePageWidget())
            w->commitEdits();
    });
    // Copy, paste and cut stay with the focused field; one guard per application.
    if (!qApp->findChild<ShortcutGuard *>(QString(), Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new ShortcutGuard(qApp));

    // The order matters. The menus and tool bar fetch actions from actions_, rebuildRecentMenu
    // below dereferences the recentMenu_ that buildMenus makes, and showPage needs the stack that
    // buildCentre makes.
    buildActions();
    buildMenus();
    buildToolBar();
    buildCentre();
    statusText_ = new QLabel(QStringLiteral("Готов"), this);
    statusText_->setObjectName(QStringLiteral("statusText"));
    statusText_->setAccessibleName(statusText_->text());
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setAccessibleName(QStringLiteral("Строка состояния"));
    statusBar()->addWidget(statusText_);
    connectWorkspace();
    installPaneFocusSwitch(this, tree_, [this] { return stack_->currentWidget(); });

    // The default size for the screen's available area. restoreLayout, called after construction,
    // can replace it with the saved geometry.
    resize(defaultWindowLayout(screen()->availableGeometry()).geometry.size());
    recentFiles_ = recentFiles();
    rebuildRecentMenu();
    updateTreeVisibility();
    // The first page added to the stack is the empty one, and as the first it keeps its Preferred
    // size policy.
    showPage(Page::Nothing);
    applyCommandStates();
    updateCaption();
}

MainWindow::~MainWindow()
{
    // The pages go before the workspace they show.
    workspace_->setPendingEditCommitter({});
    delete splitter_;
    splitter_ = nullptr;
    // The files opened last are on disk before the window is gone.
    finishRecentFileWrites();
}

void MainWindow::buildActions()
{
    // The two view actions are added to this exclusive group, so checking one unchecks the other.
    viewGroup_ = new QActionGroup(this);
    viewGroup_->setExclusive(true);
    for (const CommandInfo &info : commandTable()) {
        if (info.command == Command::RecentFiles)
            continue; // a submenu, made with the menus
        auto *a = new QAction(info.caption, this);
        a->setObjectName(info.id);
        if (!info.shortcut.isEmpty())
            a->setShortcut(QKeySequence(info.shortcut));
        if (!info.hint.isEmpty()) {
            a->setToolTip(info.hint);
            a->setStatusTip(info.hint);
        }
        a->setIcon(themeOrStyleIcon(info.themeIcon, info.styleIcon));
        a->setIconVisibleInMenu(false);
        a->setCheckable(info.checkable);
        a->setChecked(info.checkedAtStart);
        if (info.command == Command::ConfigurationView || info.command == Command::EventLogView)
            viewGroup_->addAction(a);
        const Command command = info.command;
        // Checkable commands other than the view pair run on toggled, so a setChecked from code
        // fires them as well unless it is blocked. The view actions run on triggered, so setView's
        // setChecked does not come back into runCommand.
        if (info.checkable && command != Command::ConfigurationView && command != Command::EventLogView)
            connect(a, &QAction::toggled, this, [this, command] { runCommand(command); });
        else
            connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
        // Each action is stored at its Command's index. The RecentFiles slot stays empty until
        // buildMenus fills it.
        actions_[size_t(command)] = a;
    }
}

void MainWindow::buildMenus()
{
    const QStringList ids = {QStringLiteral("menuFile"), QStringLiteral("menuView"), QStringLiteral("menuModule"),
                             QStringLiteral("menuHelp")};
    const QList<QString> titles = menuTitles();
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    // ids and titles are matched by position, so menuTitles must give the four menus in the order
    // of ids. Commands go into the menu whose title equals their menu field, in command table
    // order.
    for (int m = 0; m < titles.size(); ++m) {
        QMenu *menu = menuBar()->addMenu(titles.at(m));
        menu->setObjectName(ids.at(m));
        menu->setAccessibleName(titles.at(m));
        for (const CommandInfo &info : commandTable()) {
            if (info.menu != titles.at(m))
                continue;
            if (info.command == Command::RecentFiles) {
                recentMenu_ = menu->addMenu(info.caption);
                recentMenu_->setObjectName(info.id);
                recentMenu_->setAccessibleName(info.caption);
                // The submenu's own action takes the RecentFiles slot, so applyCommandStates
                // enables and disables it like any command action.
                actions_[size_t(info.command)] = recentMenu_->menuAction();
                continue;
            }
            if (info.startsMenuGroup)
                menu->addSeparator();
            menu->addAction(action(info.command));
        }
        if (ids.at(m) == QLatin1String("menuModule")) {
            // Kept in the program's settings, read by every configuration write.
            menu->addSeparator();
            // This action is not stored in actions_, so applyCommandStates never changes its
            // enabled state.
            QAction *verify = menu->addAction(QStringLiteral("Проверять запись"));
            verify->setObjectName(QStringLiteral("verifyWriteAction"));
            verify->setStatusTip(QStringLiteral("После записи конфигурации считать её из МППЗУ и сравнить"));
            verify->setCheckable(true);
            verify->setChecked(verifyAfterWrite());
            connect(verify, &QAction::toggled, this, [](bool on) { setVerifyAfterWrite(on); });
        }
    }
}

void MainWindow::buildToolBar()
{
    toolBar_ = addToolBar(QStringLiteral("Панель инструментов"));
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setAccessibleName(QStringLiteral("Панель инструментов"));
    toolBar_->setMovable(false);
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A nullopt entry in the tool bar layout stands for a separator.
    for (const std::optional<Command> &item : toolBarLayout()) {
        if (!item) {
            toolBar_->addSeparator();
            continue;
        }
        QAction *a = action(*item);
        toolBar_->addAction(a);
        // The button only exists once the action has been added. It gets a name derived from the
        // command id.
        if (QWidget *button = toolBar_->widgetForAction(a)) {
            button->setObjectName(QStringLiteral("toolButton_") + commandInfo(*item).id);
            button->setAccessibleName(a->text());
        }
    }
    // Keeps the ToolBarShown check in step when the tool bar's visibility changes by other means.
    connect(toolBar_, &QToolBar::visibilityChanged, this, [this](bool shown) {
        // Changes are skipped while the window is hidden (hiding the window also hides the tool
        // bar) and when check and visibility already agree; the negations compare the two as plain
        // booleans.
        if (!isVisible() || !shown == !action(Command::ToolBarShown)->isChecked())
            return;
        // Without the blocker, toggled would run ToolBarShown, which calls setVisible on the tool
        // bar again.
        QSignalBlocker block(action(Command::ToolBarShown));
        action(Command::ToolBarShown)->setChecked(shown);
    });
}

void MainWindow::buildCentre()
{
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("splitter"));
    splitter_->setAccessibleName(QStringLiteral("Разделитель"));

    tree_ = new QTreeView(splitter_);
    tree_->setObjectName(QStringLiteral("navigationTree"));
    tree_->setAccessibleName(QStringLiteral("Дерево конфигурации"));
    tree_->header()->hide();
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeModel_ = new NavigationTreeModel(workspace_->tree(), this);
    // When the node on show goes (the last zone taken out of a partition),
    // its parent becomes current rather than the next node: the page must
    // not switch to another partition the installer never chose, where the
    // next click would change it. Connected before the view's selection
    // model, so it runs before that one moves the current index.
    connect(treeModel_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                // Walks from the current node up through its ancestors. If the current node or one
                // of its ancestors is among the removed rows, the removed rows' parent becomes
                // current. For example, with current zone row 2 under partition P and rows 2 to 2
                // removed, P becomes current.
                for (QModelIndex i = tree_->currentIndex(); i.isValid(); i = i.parent()) {
                    if (i.parent() == parent && i.row() >= first && i.row() <= last) {
                        tree_->setCurrentIndex(parent);
                        return;
                    }
                }
            });
    tree_->setModel(treeModel_);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { onCurrentNodeChanged(current); });
    // Selecting the node on show again (the error list after an edit).
    connect(tree_, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        // A click on another node already moves the current index and emits currentChanged. Only a
        // click on the current node needs the explicit call.
        if (index == tree_->currentIndex())
            onCurrentNodeChanged(index);
    });

    // The page area scrolls when a page needs more room than the window
    // gives it, so a large page never squeezes the tree away.
    auto *pageArea = new QScrollArea(splitter_);
    pageArea->setObjectName(QStringLiteral("pageArea"));
    pageArea->setAccessibleName(QStringLiteral("Область страницы"));
    pageArea->setWidgetResizable(true);
    pageArea->setFrameShape(QFrame::NoFrame);
    stack_ = new QStackedWidget;
    stack_->setObjectName(QStringLiteral("pages"));
    stack_->setAccessibleName(QStringLiteral("Страницы"));
    // The pages join the stack as they are first asked for (page()).
    // Only the page on show counts for the stack's size.
    connect(stack_, &QStackedWidget::currentChanged, this, [this](int current) {
        // Hidden pages get the Ignored policy, so their size hints no longer count. adjustSize
        // then fits the stack to the current page alone.
        for (int i = 0; i < stack_->count(); ++i)
            stack_->widget(i)->setSizePolicy(i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                             i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        stack_->adjustSize();
    });
    pageArea->setWidget(stack_);
    tree_->setMinimumWidth(180);
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(tree_);
    splitter_->addWidget(pageArea);
    // Extra width from resizing goes to the page area; the tree keeps its width.
    splitter_->setStretchFactor(1, 1);
    treeWidth_ = defaultWindowLayout(screen()->availableGeometry()).treeWidth;
    splitter_->setSizes({treeWidth_, PreferredWindowSize.width() - treeWidth_});
    // The width the installer drags the tree to, kept while the tree is hidden.
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        // Only recorded while the tree is visible; a hidden widget's splitter size is 0, and
        // recording it would lose the dragged width.
        if (tree_->isVisible())
            treeWidth_ = splitter_->sizes().constFirst();
    });
    setCentralWidget(splitter_);
}

PageWidget *MainWindow::page(Page page)
{
    // The reference into pages_ lets the built page be stored in its slot, so each page is built
    // once.
    PageWidget *&w = pages_[size_t(page)];
    if (!w)
        w = buildPage(page);
    return w;
}

EventLogPage &MainWindow::eventLogPage()
{
    // page() builds the log page on first use, which also sets eventLogPage_. The dereference
    // below relies on that.
    page(Page::EventLog);
    return *eventLogPage_;
}

PageWidget *MainWindow::buildPage(Page page)
{
    PageWidget *w = nullptr;
    if (page == Page::EventLog)
        w = eventLogPage_ = createEventLogPage(*context_, stack_);
    else
        w = createPage(page, *context_, stack_);
    // Pages without their own names get "page" plus their enum number and the page's display name.
    if (w->objectName().isEmpty())
        w->setObjectName(QStringLiteral("page%1").arg(int(page)));
    if (w->accessibleName().isEmpty())
        w->setAccessibleName(pageName(page));
    // Not on show yet: it must not widen the stack (see currentChanged).
    if (stack_->count() > 0)
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    stack_->addWidget(w);
    // The log page's mode selector stands at the end of the tool bar, shown
    // in the log view only.
    if (page == Page::EventLog) {
        if (QWidget *selector = eventLogPage_->modeSelector()) {
            // The selector's tool bar action is kept so that setView can show or hide it with the
            // view.
            logSelectorAction_ = toolBar_->addWidget(selector);
            logSelectorAction_->setVisible(view_ == View::EventLog);
        }
    }
    return w;
}

void MainWindow::connectWorkspace()
{
    connect(workspace_, &Workspace::captionChanged, this, &MainWindow::updateCaption);
    connect(workspace_, &Workspace::editedChanged, this, &MainWindow::updateCaption);
    // state() depends on isLoaded, so a load or unload recomputes the command states as well as
    // the tree's visibility.
    connect(workspace_, &Workspace::loadedChanged, this, [this] {
        updateTreeVisibility();
        applyCommandStates();
    });
    connect(workspace_, &Workspace::configurationReplaced, this, &MainWindow::onConfigurationReplaced);
    connect(workspace_, &Workspace::edited, this, &MainWindow::refreshVisiblePage);
    connect(workspace_, &Workspace::imageAreaWritten, this, &MainWindow::refreshVisiblePage);
}

Page MainWindow::currentPage() const
{
    // The stack holds only PageWidgets. An empty stack has no current widget, which gives
    // Page::Nothing.
    auto *w = static_cast<PageWidget *>(stack_->currentWidget());
    return w ? w->page() : Page::Nothing;
}

WindowState MainWindow::state() const
{
    return ::windowState(workspace_->isLoaded(), view_, busy_);
}

void MainWindow::setBusy(bool busy)
{
    // A repeated value does nothing, so the actions are not revisited needlessly.
    if (busy_ == busy)
        return;
    busy_ = busy;
    applyCommandStates();
}

void MainWindow::applyCommandStates()
{
    const WindowState s = state();
    // Slots without an action are skipped.
    for (int c = 0; c < CommandCount; ++c)
        if (QAction *a = actions_[size_t(c)])
            a->setEnabled(commandEnabled(Command(c), s));
    // This runs after the loop, so an empty recent list keeps the submenu disabled even where its
    // command is enabled.
    if (recentMenu_ && recentFiles_.isEmpty())
        recentMenu_->menuAction()->setEnabled(false);
}

void MainWindow::updateCaption()
{
    // A "*" after the caption while the configuration holds unsaved edits.
    QString title = workspace_->caption();
    if (workspace_->isLoaded() && workspace_->isEdited())
        title += QStringLiteral(" *");
    setWindowTitle(title);
}

void MainWindow::updateTreeVisibility()
{
    const bool shown = workspace_->isLoaded() && view_ == View::Configuration;
    // isVisibleTo(this) answers whether the tree would show, even before the window itself is
    // shown, as during construction.
    if (shown == tree_->isVisibleTo(this))
        return;
    tree_->setVisible(shown);
    // The tree comes back as wide as it was left.
    if (shown)
        splitter_->setSizes({treeWidth_, std::max(1, splitter_->width() - splitter_->handleWidth() - treeWidth_)});
}

void MainWindow::restoreLayout()
{
    // The primary screen goes first in the list handed to startWindowLayout.
    QList<QRect> screens;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen *other : QGuiApplication::screens())
        if (other != QGuiApplication::primaryScreen())
            screens << other->availableGeometry();
    const WindowLayout layout = startWindowLayout(*programSettings(), screens);
    setGeometry(layout.geometry);
    treeWidth_ = layout.treeWidth;
    // The layout's own width is used because the splitter has not yet been resized to the new
    // geometry.
    splitter_->setSizes({treeWidth_, std::max(1, layout.geometry.width() - treeWidth_)});
    if (layout.maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    // Set only here, so closeEvent writes the layout only for a window whose layout was restored.
    rememberLayout_ = true;
}

PageWidget *MainWindow::visiblePageWidget() const
{
    // stack_ is null until buildCentre runs, while the pending-edit committer installed earlier in
    // the constructor can already call this.
    return stack_ ? static_cast<PageWidget *>(stack_->currentWidget()) : nullptr;
}

void MainWindow::showPage(Page page, const NavigationTree::Node *node)
{
    // The target is built, if needed, before the current page commits.
    PageWidget *target = this->page(page);
    if (PageWidget *current = visiblePageWidget()) {
        // The commit happens even when the same page is shown again, so a typed value lands before
        // showNode or refresh redraws the page. Editors are hidden only when leaving the page.
        current->commitEdits();
        if (current != target)
            current->hideEditors();
    }
    stack_->setCurrentWidget(target);
    // Leaving Page::NetworkUnitTcp with the ГН-12 settings loaded closes the connection.
    workspace_->setVisiblePage(page);
    if (node)
        target->showNode(node);
    else
        target->refresh();
}

void MainWindow::selectNode(const NavigationTree::Node *node)
{
    // A node the tree model does not hold does nothing.
    const QModelIndex index = treeModel_->indexOf(node);
    if (!index.isValid())
        return;
    // Setting an index that is already current emits no currentChanged, so the page is shown again
    // directly.
    if (index == tree_->currentIndex())
        onCurrentNodeChanged(index);
    else
        tree_->setCurrentIndex(index);
}

void MainWindow::onCurrentNodeChanged(const QModelIndex &current)
{
    const NavigationTree::Node *node = treeModel_->node(current);
    // In the log view the tree's current node may still change (rows removed), but the log page
    // stays.
    if (!node || view_ != View::Configuration)
        return;
    showPage(node->page, node);
}

void MainWindow::onConfigurationReplaced()
{
    // The differences listed were those of the configuration just replaced.
    if (comparison_)
        comparison_->hide();
    // Page::General after every load, with the whole tree's first level open.
    tree_->expand(treeModel_->indexOf(workspace_->tree().root()));
    if (view_ == View::Configuration)
        selectNode(workspace_->tree().root());
    else
        refreshVisiblePage();
}

void MainWindow::refreshVisiblePage()
{
    if (PageWidget *w = visiblePageWidget())
        w->refresh();
}

void MainWindow::setView(View view)
{
    // view_ is set first because updateTreeVisibility, applyCommandStates, showPage and
    // buildPage's selector visibility all read it.
    view_ = view;
    QAction *configuration = action(Command::ConfigurationView);
    QAction *log = action(Command::EventLogView);
    (view == View::Configuration ? configuration : log)->setChecked(true);
    if (logSelectorAction_)
        logSelectorAction_->setVisible(view == View::EventLog);
    updateTreeVisibility();
    applyCommandStates();
    if (view == View::EventLog) {
        showPage(Page::EventLog);
        eventLogPage().enterLogView();
        return;
    }
    if (workspace_->isLoaded()) {
        const QModelIndex current = tree_->currentIndex();
        // The current index is cleared and then the root is selected, so the root's page is shown
        // afresh wherever the tree had been left.
        if (current.isValid())
            tree_->selectionModel()->clearCurrentIndex();
        selectNode(workspace_->tree().root());
    } else {
        showPage(Page::Nothing);
    }
}

void MainWindow::runCommand(Command command)
{
    // Every way into runCommand is checked, not only enabled actions: a command not allowed in the
    // current state does nothing.
    if (!commandEnabled(command, state()))
        return;
    // A value still being typed belongs to the configuration every command
    // reads, saves, writes, compares or replaces.
    workspace_->commitPendingEdits();
    switch (command) {
    case Command::NewConfiguration:
        newConfiguration();
        break;
    case Command::ChooseObject:
        chooseObject();
        break;
    case Command::OpenFile:
        openFile();
        break;
    case Command::SaveFile:
        saveFile(false);
        break;
    case Command::SaveAs:
        saveFile(true);
        break;
    case Command::Print:
        print();
        break;
    case Command::PrintPreview:
        printPreview();
        break;
    case Command::CompareWithFile:
        compareWithFile();
        break;
    case Command::Exit:
        close();
        break;
    case Command::ToolBarShown:
        // Reached through the toggled signal, so the check already holds the new state.
        toolBar_->setVisible(action(command)->isChecked());
        break;
    case Command::StatusBarShown:
        statusBar()->setVisible(action(command)->isChecked());
        break;
    case Command::ConfigurationView:
        setView(View::Configuration);
        break;
    case Command::EventLogView:
        setView(View::EventLog);
        break;
    case Command::WriteIdentification:
    case Command::ReadConfiguration:
    case Command::WriteConfiguration:
    case Command::ReadEventLog:
        moduleCommand(command);
        break;
    case Command::Help:
        showHelp();
        break;
    case Command::About:
        showAbout();
        break;
    // The recent-files submenu runs nothing itself; its entries call openRecent.
    case Command::RecentFiles:
        break;
    }
}

void MainWindow::newConfiguration()
{
    // Proceeds only when settleUnsavedChanges returns true. The :: calls the free procedure of the
    // same name, not this member.
    if (settleUnsavedChanges(*workspace_, *prompter_))
        ::newConfiguration(*workspace_, *prompter_);
}

void MainWindow::chooseObject()
{
    if (settleUnsavedChanges(*workspace_, *prompter_))
        ::chooseObject(*workspace_, *prompter_);
}

void MainWindow::openFile()
{
    std::optional<QString> path;
    // In the log view the unsaved configuration is left alone until the chosen file turns out to
    // be a configuration.
    if (view_ == View::EventLog) {
        path = prompter_->openFileName(openEventLogDialog(eventLogFolder()));
    } else {
        if (!settleUnsavedChanges(*workspace_, *prompter_))
            return;
        path = prompter_->openFileName(openConfigurationDialog());
    }
    if (!path)
        return;
    // A file opens as what it is, whatever view is shown: a log is never
    // decoded as a configuration, nor a configuration as a log.
    if (fileKindOf(*path) == FileKind::EventLog) {
        openEventLogInView(*path);
        return;
    }
    if (view_ == View::EventLog && !settleUnsavedChanges(*workspace_, *prompter_))
        return;
    if (view_ != View::Configuration)
        setView(View::Configuration);
    // A path is remembered only when the configuration opened.
    if (openConfigurationFile(*workspace_, *prompter_, *path))
        remember(*path);
}

bool MainWindow::openEventLogInView(const QString &path)
{
    if (view_ != View::EventLog)
        setView(View::EventLog);
    // The procedure reports a file it can't read and decodes the log as it
    // stands, as after any confirmed open dialog.
    const bool readable = QFileInfo(path).isReadable();
    openEventLogPath(*workspace_, *prompter_, path);
    logReplaced();
    if (readable)
        remember(path);
    return readable;
}

void MainWindow::saveFile(bool saveAs)
{
    if (view_ == View::EventLog) {
        QString path;
        if (saveEventLogFile(*workspace_, *prompter_, &path))
            remember(path);
        return;
    }
    if (saveConfiguration(*workspace_, *prompter_, saveAs ? SaveKind::SaveAs : SaveKind::Save))
        remember(workspace_->currentFileName());
}

void MainWindow::print()
{
    // In the configuration view, Print goes through the preview; the log view prints its text
    // lines directly.
    if (view_ == View::Configuration) {
        printPreview();
        return;
    }
    printEventLogFile(eventLogPage().logTextLines(), *prompter_);
}

void MainWindow::printPreview()
{
    if (view_ == View::Configuration) {
        prompter_->showPrintPreview(configurationPreviewTitle(*workspace_), workspaceReportHtml(*workspace_));
        return;
    }
    prompter_->showPrintPreview(eventLogPreviewTitle(), eventLogPage().shownLogHtml());
}

void MainWindow::compareWithFile()
{
    const std::optional<FileComparison> comparison = ::compareWithFile(*workspace_, *prompter_);
    if (!comparison)
        return;
    // One comparison dialog is made on first use and reused, so the connection is made only once.
    if (!comparison_) {
        comparison_ = new ComparisonDialog(this);
        connect(comparison_, &ComparisonDialog::differenceChosen, this, &MainWindow::showSectionTarget);
    }
    comparison_->setComparison(comparisonTitle(comparison->path), comparison->differences);
    comparison_->show();
    comparison_->raise();
    comparison_->activateWindow();
}

void MainWindow::showSectionTarget(const SectionTarget &target)
{
    if (!workspace_->isLoaded())
        return;
    if (view_ != View::Configuration)
        setView(View::Configuration);
    const NavigationTree::Node *node = sectionTargetNode(workspace_->tree(), target);
    selectNode(node);
    tree_->scrollTo(treeModel_->indexOf(node));
    // A page only the page-chain buttons lead to: its chain's node is
    // selected, the page itself shown.
    if (target.kind == NodeKind::Fixed && target.page != node->page && target.page != Page::Nothing
        && target.page != Page::EventLog)
        showPage(target.page);
}

void MainWindow::moduleCommand(Command command)
{
    // moduleCommands() makes a default controller the first time it is needed.
    ModuleCommands *module = moduleCommands();
    switch (command) {
    case Command::ReadConfiguration:
        module->readConfiguration();
        break;
    case Command::WriteConfiguration:
        module->writeConfiguration();
        break;
    case Command::ReadEventLog:
        module->readEventLog();
        break;
    case Command::WriteIdentification:
        module->writeIdentification();
        break;
    default:
        break;
    }
}

void MainWindow::showAbout()
{
    AboutDialog box(this);
    // The module commands watch the about box only while its modal exec runs.
    moduleCommands()->watchAboutBox(&box);
    box.exec();
}

// One manual window for the run, beside the main window (not modal); a
// second F1 brings it forward. Without a readable manual the old message.
void MainWindow::showHelp()
{
    if (!helpWindow_) {
        const std::optional<QUrl> manual = manualUrl(manualPath_);
        // Nothing is kept when the manual is missing, so every later F1 looks for it again.
        if (!manual) {
            prompter_->inform(helpMessage());
            return;
        }
        helpWindow_ = new HelpWindow(*manual, this);
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void MainWindow::enableModuleOperations(ModuleOperationController *controller)
{
    // Only the first controller counts; later calls return without effect.
    if (moduleCommands_)
        return;
    ModuleCommandHooks hooks;
    hooks.showPage = [this](Page p) {
        // The errors page is reached through its tree node, so the tree's selection matches the
        // page shown.
        if (p == Page::Errors)
            selectNode(workspace_->tree().topLevel(NavigationTree::ErrorsNode));
        else
            showPage(p);
    };
    hooks.logReplaced = [this] {
        if (view_ != View::EventLog)
            setView(View::EventLog);
        logReplaced();
    };
    hooks.setBusy = [this](bool busy) { setBusy(busy); };
    moduleCommands_ = new ModuleCommands(*workspace_, *prompter_, *controller, std::move(hooks), this, this);
}

ModuleCommands *MainWindow::moduleCommands()
{
    // Without a controller given, the serial ports of this machine.
    if (!moduleCommands_)
        enableModuleOperations(new ModuleOperationController(this));
    return moduleCommands_;
}

void MainWindow::logReplaced()
{
    eventLogPage().logReplaced();
}

bool MainWindow::openPath(const QString &path)
{
    // A log opens without settling unsaved configuration edits, since it does not replace the
    // configuration.
    if (fileKindOf(path) == FileKind::EventLog)
        return openEventLogInView(path);
    if (!settleUnsavedChanges(*workspace_, *prompter_))
        return false;
    if (view_ != View::Configuration)
        setView(View::Configuration);
    if (!openConfigurationFile(*workspace_, *prompter_, path))
        return false;
    remember(path);
    return true;
}

QStringList MainWindow::recentFileList() const
{
    return recentFiles_;
}

void MainWindow::remember(const QString &path)
{
    // An empty path, as from a log save that set none, leaves the list unchanged.
    if (path.isEmpty())
        return;
    // The menu shows it at once; the settings are written on a thread of
    // their own, so opening a file never waits for the disk.
    recentFiles_ = withRecentFile(recentFiles_, rememberRecentFileLater(path));
    rebuildRecentMenu();
}

void MainWindow::openRecent(const QString &path)
{
    // A vanished file is reported, dropped from the stored list, and the list is read back before
    // the menu is rebuilt.
    if (!QFileInfo::exists(path)) {
        prompter_->inform(recentFileMissingMessage(path));
        forgetRecentFile(path);
        recentFiles_ = recentFiles();
        rebuildRecentMenu();
        return;
    }
    openPath(path);
}

void MainWindow::rebuildRecentMenu()
{
    recentMenu_->clear();
    for (int i = 0; i < recentFiles_.size(); ++i) {
        const QString path = recentFiles_.at(i);
        // Entries are numbered from 1 with a mnemonic, so the second one is "&2 " followed by the
        // path in native separators.
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path));
        QAction *a = recentMenu_->addAction(text);
        a->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        a->setToolTip(path);
        connect(a, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    // The submenu's enabled state follows the new list length.
    applyCommandStates();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing is refused while a module operation is busy, or when settleUnsavedChanges does not
    // return true.
    if (busy_ || !settleUnsavedChanges(*workspace_, *prompter_)) {
        event->ignore();
        return;
    }
    event->accept();
    if (rememberLayout_) {
        WindowLayout layout;
        // normalGeometry keeps the restored size of a maximized window, and the maximized flag is
        // saved beside it.
        layout.geometry = normalGeometry();
        layout.maximized = isMaximized();
        // With the tree hidden its splitter size is 0, so the width last recorded in treeWidth_ is
        // saved instead.
        layout.treeWidth = tree_->isVisible() ? splitter_->sizes().constFirst() : treeWidth_;
        writeWindowLayout(*programSettings(), layout);
    }
}
