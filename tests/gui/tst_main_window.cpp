// The main window: its command states in every window state, the views,
// the caption, tree selection to page, page 17 after an edit, and a
// cancelled decode.

#include "dialogs/operation_dialog.h"
#include "link/operation_thread.h"
#include "main_window_fixture.h"
#include "module_commands.h"
#include "pages/errors_page.h"

#include "eventlog/event_log_file.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QStackedWidget>
#include <QToolBar>

// These declarations let Page and Command serve as QTest data columns and QFETCH types.
Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(Command)

namespace {

// Builds a seven-string description for the scripted prompter, with only the first string set to
// the name.
QStringList named(const QString &name)
{
    // The list constructed with 7 holds seven empty strings, so the other fields exist but stay
    // blank.
    QStringList values(7);
    values[0] = name;
    return values;
}

// Cancels the decode at its `cancelAt`-th progress checkpoint (the
// progress dialog's "Отмена"); records the bar values it saw.
class CancellingPrompter : public ScriptedPrompter
{
public:
    // The default -1 never equals a size, since sizes start at 1, so the decode is never cancelled
    // unless a test sets this.
    int cancelAt = -1;
    QList<int> bars;

    DecodeProgressCallback decodeProgress() override
    {
        return [this](const DecodeProgress &p) {
            bars.append(p.barValue);
            // Returning false asks to cancel. With cancelAt 5, calls one to four return true and
            // the fifth returns false, leaving five values in bars, as cancelledDecode expects.
            return bars.size() != cancelAt;
        };
    }
};

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private:
    // Every action's enabled state is the table's for the window's state.
    static void checkCommandStates(MainWindow &w, WindowState expected)
    {
        // Compared as int so a mismatch prints both numbers.
        QCOMPARE(int(w.state()), int(expected));
        for (int c = 0; c < CommandCount; ++c) {
            QAction *a = w.action(Command(c));
            QVERIFY2(a, qPrintable(QString::number(c)));
            // The table gives the state's value, but Recent files stays off while the recent list
            // is empty, whatever the table says.
            const bool enabled = commandEnabled(Command(c), expected)
                                 && !(Command(c) == Command::RecentFiles && w.recentFileList().isEmpty());
            // The command's caption names the failing action.
            QVERIFY2(a->isEnabled() == enabled, qPrintable(commandInfo(Command(c)).caption));
        }
    }

private Q_SLOTS:
    void startState()
    {
        MainWindowFixture f;
        MainWindow &w = *f.window;
        checkCommandStates(w, WindowState::Start);
        QCOMPARE(w.windowTitle(), QStringLiteral("Программа конфигурации ППКОП Велнар-А"));
        QCOMPARE(w.currentPage(), Page::Nothing);
        QVERIFY(!navigationTree(&w)->isVisible());
        QCOMPARE(findControl<QLabel>(&w, "statusText")->text(), QStringLiteral("Готов"));
        QVERIFY(w.action(Command::ConfigurationView)->isChecked());
        QVERIFY(!w.action(Command::EventLogView)->isChecked());
        QVERIFY(w.action(Command::ToolBarShown)->isChecked());
        QVERIFY(w.action(Command::StatusBarShown)->isChecked());
        // The window starts with the one page it shows; every other page is
        // made by its factory when first asked for, and joins the stack then.
        auto *stack = findControl<QStackedWidget>(&w, "pages");
        // Only the empty page exists before anything is asked for.
        QCOMPARE(stack->count(), 1);
        for (int p = 0; p < PageCount; ++p)
            QCOMPARE(w.pageBuilt(Page(p)), Page(p) == Page::Nothing);
        for (int p = 0; p < PageCount; ++p) {
            // Asking for a page builds it on the spot and adds it to the stack.
            PageWidget *page = w.page(Page(p));
            QCOMPARE(page->page(), Page(p));
            QCOMPARE(w.page(Page(p)), page); // made once
            QVERIFY(stack->indexOf(page) >= 0);
        }
        // After every page has been asked for, the stack holds exactly one widget per page.
        QCOMPARE(stack->count(), PageCount);
        QCOMPARE(w.currentPage(), Page::Nothing); // asking for a page does not show it
    }

    // Opening a configuration at start builds what its first screen shows
    // (page 13) and nothing more: no other page, no operation dialog; the
    // log page and its mode selector come with the log view.
    void startBuildsOnlyWhatIsShown()
    {
        MainWindowFixture f;
        MainWindow &w = *f.window;
        ModuleOperationController controller;
        // This hooks the module commands to the controller, so moduleCommands() has something to
        // hand out later.
        w.enableModuleOperations(&controller);
        QVERIFY(f.openFullSample());
        QCOMPARE(w.currentPage(), Page::General);
        for (int p = 0; p < PageCount; ++p)
            QCOMPARE(w.pageBuilt(Page(p)), Page(p) == Page::Nothing || Page(p) == Page::General);
        QVERIFY(!w.findChild<TForm4 *>());
        QVERIFY(!w.findChild<QWidget *>(QStringLiteral("logModeSelector")));

        w.runCommand(Command::EventLogView);
        QCOMPARE(w.currentPage(), Page::EventLog);
        QWidget *selector = findControl<QWidget>(&w, "logModeSelector");
        QVERIFY(selector);
        auto *bar = findControl<QToolBar>(&w, "toolBar");
        // The selector is the widget of the tool bar's last action.
        QCOMPARE(bar->widgetForAction(bar->actions().constLast()), selector); // at the end of the tool bar
        // The selector shows only after the tool bar lays itself out again, so the check is
        // retried.
        QTRY_VERIFY(selector->isVisible());                                   // at the tool bar's next layout
        w.runCommand(Command::ConfigurationView);
        QTRY_VERIFY(!selector->isVisible());

        // The operation dialog comes with the first operation that needs it.
        QVERIFY(w.moduleCommands()->dialog());
        QCOMPARE(w.findChildren<TForm4 *>().size(), 1);
        QCOMPARE(w.moduleCommands()->dialog(), w.findChild<TForm4 *>());
    }

    void toolBarAndMenus()
    {
        MainWindowFixture f;
        auto *bar = findControl<QToolBar>(f.window.get(), "toolBar");
        QStringList items;
        // Only visible actions are listed, with each separator written as "|", so the list reads
        // like the bar on screen.
        for (QAction *a : bar->actions())
            if (a->isVisible())
                items.append(a->isSeparator() ? QStringLiteral("|") : a->text());
        QCOMPARE(items,
                 (QStringList{"Новая конфигурация", "Выбрать объект...", "|", "Открыть файл...", "Сохранить в файл...",
                              "|", "Печать...", "|", "Считать конфигурацию", "Запись конфигурации", "|",
                              "Считать журнал событий", "|", "Журнал событий", "Конфигурация прибора"}));
        for (QAction *a : bar->actions()) {
            if (a->isSeparator() || !a->isVisible()) // the log view's mode selector is a field
                continue;
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
            QWidget *button = bar->widgetForAction(a);
            // Each visible button needs an object name, and its accessible name must equal the
            // action's text.
            QVERIFY(button && !button->objectName().isEmpty());
            QCOMPARE(button->accessibleName(), a->text());
        }
        QCOMPARE(f.window->action(Command::EventLogView)->toolTip(), QStringLiteral("Просмотр журнала событий"));
        QCOMPARE(f.window->action(Command::Exit)->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    }

    void statesFollowLoadViewAndBusy()
    {
        MainWindowFixture f;
        MainWindow &w = *f.window;
        QVERIFY(f.openFullSample());
        checkCommandStates(w, WindowState::Loaded);
        QCOMPARE(w.currentPage(), Page::General);
        QVERIFY(navigationTree(&w)->isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: ПОЛНЫЙ ОБЪЕКТ)"));

        w.action(Command::EventLogView)->trigger();
        checkCommandStates(w, WindowState::LogView);
        QCOMPARE(w.currentPage(), Page::EventLog);
        // The workspace's idea of the visible page agrees with the window's.
        QCOMPARE(f.workspace().visiblePage(), Page::EventLog);
        QVERIFY(!navigationTree(&w)->isVisible());
        QVERIFY(!w.action(Command::ConfigurationView)->isChecked());

        // Busy overrides the view's state, and clearing it returns to the log view, not to Loaded:
        // the window remembers the view.
        w.setBusy(true);
        checkCommandStates(w, WindowState::Busy);
        w.setBusy(false);
        checkCommandStates(w, WindowState::LogView);

        w.action(Command::ConfigurationView)->trigger();
        checkCommandStates(w, WindowState::Loaded);
        QCOMPARE(w.currentPage(), Page::General);
        QVERIFY(navigationTree(&w)->isVisible());
        QVERIFY(!w.action(Command::EventLogView)->isChecked());
    }

    void logViewAndBackWithNothingLoaded()
    {
        MainWindowFixture f;
        MainWindow &w = *f.window;
        // The log view opens even with no configuration loaded.
        w.action(Command::EventLogView)->trigger();
        checkCommandStates(w, WindowState::LogView);
        w.action(Command::ConfigurationView)->trigger();
        // Leaving the log view with nothing loaded goes back to Start, not to Loaded.
        checkCommandStates(w, WindowState::Start);
        QCOMPARE(w.currentPage(), Page::Nothing);
        QVERIFY(!navigationTree(&w)->isVisible());
    }

    void disabledCommandsDoNothing()
    {
        // A shortcut or a direct call of a disabled command is refused too.
        MainWindowFixture f;
        // Both commands are disabled at start; neither may show a message or a file dialog.
        f.window->runCommand(Command::SaveFile);
        f.window->runCommand(Command::Print);
        QVERIFY(f.script.messages.isEmpty());
        QVERIFY(f.script.fileDialogs.isEmpty());
    }

    void captionMarksEdits()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        const QString caption = QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: ПОЛНЫЙ ОБЪЕКТ)");
        QCOMPARE(f.window->windowTitle(), caption);
        // The edit appends " *" to the caption.
        f.editSomething();
        QCOMPARE(f.window->windowTitle(), caption + " *");
        // The script is left with no file names to give, so the save that clears the mark is one
        // that asked for none.
        f.script.fileNames.clear();
        QVERIFY(f.window->action(Command::SaveFile)->isEnabled());
        f.window->action(Command::SaveFile)->trigger();
        QCOMPARE(f.window->windowTitle(), caption);
    }

    // Each row is a path of node captions under the root (empty means the root itself) and the
    // page expected. A partition and a zone list both lead to the same page.
    void treeSelectionShowsPage_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<Page>("page");
        QTest::newRow("root") << QStringList{} << Page::General;
        QTest::newRow("composition") << QStringList{"Состав прибора"} << Page::Composition;
        QTest::newRow("zones") << QStringList{"Конфигурация зон"} << Page::ZoneTable;
        QTest::newRow("partitions") << QStringList{"Разделы"} << Page::Partitions;
        QTest::newRow("partition") << QStringList{"Разделы", "Раздел 7"} << Page::PartitionZones;
        QTest::newRow("zone of a partition") << QStringList{"Разделы", "Раздел 7", "Зона 80"} << Page::ZoneSettings;
        QTest::newRow("users") << QStringList{"Пользователи"} << Page::Users;
        QTest::newRow("user") << QStringList{"Пользователи", "Пользователь 99"} << Page::User;
        QTest::newRow("relay work") << QStringList{"Работа реле"} << Page::RelayWork;
        QTest::newRow("algorithms") << QStringList{"Алгоритмы работы реле"} << Page::Algorithms;
        QTest::newRow("algorithm") << QStringList{"Алгоритмы работы реле", "Алгоритм 16"} << Page::Algorithm;
        QTest::newRow("zone list") << QStringList{"Списки зон", "Список зон 32"} << Page::PartitionZones;
        QTest::newRow("texts") << QStringList{"Текстовое описание разделов/зон"} << Page::Texts;
        QTest::newRow("errors") << QStringList{"Ошибки программирования"} << Page::Errors;
        QTest::newRow("keypads") << QStringList{"Состав прибора", "ГН-2"} << Page::KeypadsPartitions;
        QTest::newRow("keypad") << QStringList{"Состав прибора", "ГН-2", "Адрес 16"} << Page::KeypadPartitions;
        QTest::newRow("arming device") << QStringList{"Состав прибора", "ГН-8", "Адрес 1"}
                                       << Page::ArmingDevicePartitions;
    }
    void treeSelectionShowsPage()
    {
        QFETCH(QStringList, path);
        QFETCH(Page, page);
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        // From another page, so the change of page is seen.
        f.window->showPage(Page::Service);
        // Returns null when a caption on the path is not found; the path is printed on failure.
        const NavigationTree::Node *node = f.node(path);
        QVERIFY2(node, qPrintable(path.join('/')));
        QVERIFY(f.clickNode(node));
        // The click also moves the tree's current index to the node.
        QCOMPARE(f.tree()->currentIndex(), f.treeModel()->indexOf(node));
        QCOMPARE(f.window->currentPage(), page);
        QCOMPARE(f.workspace().visiblePage(), page);
    }

    void errorsPageAfterAnEdit()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        const NavigationTree::Node *errors = f.node({"Ошибки программирования"});
        f.window->selectNode(errors);
        auto *page = qobject_cast<ErrorsPage *>(f.window->page(Page::Errors));
        QVERIFY(page);
        // The page's text is the workspace's error lines joined with newlines.
        QCOMPARE(page->text(), f.workspace().errorLines().join('\n'));
        // This phrase, spelled as the check spells it, shows up only while no user holds the
        // Administrator right, as the edits below show.
        const QString admin = QStringLiteral("не иммет права администратора.");
        QVERIFY(!page->text().contains(admin));

        // An edit on another page, then the node again.
        f.window->selectNode(f.workspace().tree().root());
        // The edit goes through the workspace while another page is on show, so the errors page
        // must refresh when it is selected again.
        f.workspace().edit([](Configuration &c, NavigationTree &) {
            for (User &u : c.Users)
                u.Rights.Administrator = false;
        });
        f.window->selectNode(errors);
        QCOMPARE(f.window->currentPage(), Page::Errors);
        QVERIFY(page->text().contains(admin));

        // A click on the node on show checks again, even for a change no
        // signal announced.
        f.workspace().configuration().user(1).Rights.Administrator = true;
        // The change above went straight into the configuration with no edit call, yet the click
        // makes the page check again.
        QVERIFY(f.clickNode(errors));
        QVERIFY(!page->text().contains(admin));

        // And an edit while the page is on show refreshes it at once.
        f.workspace().edit([](Configuration &c, NavigationTree &) { c.user(1).Rights.Administrator = false; });
        QVERIFY(page->text().contains(admin));
    }

    void loadingShowsGeneralPageAgain()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        f.window->selectNode(f.node({"Разделы", "Раздел 3"}));
        QCOMPARE(f.window->currentPage(), Page::PartitionZones);
        // Loading another file returns to the general page and moves the tree's current index to
        // the root.
        QVERIFY(f.openFullSample("second.cnf"));
        QCOMPARE(f.window->currentPage(), Page::General);
        QCOMPARE(f.tree()->currentIndex(), f.treeModel()->indexOf(f.workspace().tree().root()));
    }

    void cancelledDecode()
    {
        CancellingPrompter p;
        p.cancelAt = 5;
        p.descriptions = {named(QStringLiteral("Новый склад"))};
        MainWindowFixture f(&p);
        // The tester checks the tree model's consistency through every change during the cancelled
        // decode and reports failures through QtTest.
        QAbstractItemModelTester tester(f.treeModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        f.window->action(Command::NewConfiguration)->trigger();
        // The callback was called five times, and the fifth call cancelled.
        QCOMPARE(p.bars.size(), 5);
        // A cancelled decode takes nothing over: the window stays as it was
        // (nothing loaded, the empty page), and the tree model matches the tree.
        QVERIFY(!f.workspace().isLoaded());
        QCOMPARE(f.window->currentPage(), Page::Nothing);
        QCOMPARE(f.treeModel()->rowCount(f.treeModel()->index(0, 0)), 9);
        QVERIFY(!f.workspace().isEdited());
    }

    void completedDecodeProgress()
    {
        CancellingPrompter p;
        p.descriptions = {named(QStringLiteral("Новый склад"))};
        MainWindowFixture f(&p);
        f.window->action(Command::NewConfiguration)->trigger();
        // A completed decode ends at the maximum with values that never go down, and every
        // scripted answer was used.
        QVERIFY(!p.bars.isEmpty());
        QCOMPARE(p.bars.last(), DecodeProgressMaximum);
        QVERIFY(std::is_sorted(p.bars.begin(), p.bars.end()));
        QVERIFY(p.unanswered.isEmpty());
    }

    void printShowsPreviewWithoutMessage()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        const qsizetype messagesBefore = f.script.messages.size();
        f.window->action(Command::Print)->trigger();
        QCOMPARE(f.script.messages.size(), messagesBefore); // the configuration's report shows in a preview
        QCOMPARE(f.script.printPreviews.size(), 1);
        QVERIFY(f.script.fileDialogs.isEmpty());
    }

    void writeRefusedShowsErrorsPage()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        // The sample already holds programming errors, so the write must be refused.
        QVERIFY(!f.workspace().validate().startsWith("Нет ошибок."));
        f.window->action(Command::WriteConfiguration)->trigger();
        QCOMPARE(f.script.messages.last(), infoMessage("Проверка конфигурации прошла с ошибками!", "Ошибка ..."));
        QCOMPARE(f.window->currentPage(), Page::Errors);
        QVERIFY(!f.window->findChild<TForm4 *>()); // no operation started
    }

    void accessibleNames()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        for (QWidget *w : f.window->findChildren<QWidget *>()) {
            // Widgets that are hidden, Qt's own (names starting with "qt_"), or that take no focus
            // (policy NoFocus is zero) are skipped.
            if (!w->isVisible() || w->objectName().startsWith("qt_") || !w->focusPolicy())
                continue;
            // The class name identifies a widget that has no object name.
            QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        }
        const QModelIndex root = f.treeModel()->index(0, 0);
        QCOMPARE(root.data(Qt::AccessibleTextRole).toString(), QStringLiteral("ППКОП Велнар-А"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
