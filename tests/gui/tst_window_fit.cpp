// The window on a 1366 × 768 laptop screen: at its default size every page
// and dialog shows its labels, boxes, buttons and values whole, no page
// needs scrolling sideways, and every grid's header and cells hold their
// texts. The window's place and its tree's width come back on the next run.

#include "main_window_fixture.h"

#include "app/program_settings.h"
#include "app/window_layout.h"
#include "dialog_driver.h"
#include "dialogs/about_dialog.h"
#include "dialogs/choose_object_dialog.h"
#include "dialogs/decode_progress_dialog.h"
#include "dialogs/event_list_dialog.h"
#include "dialogs/object_description_dialog.h"
#include "grid/grid_table_view.h"
#include "pages/composition_page.h"
#include "pages/zone_group_dialog.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryFile>

#include <memory>

namespace {

// Gives the name used in problem messages: the widget's object name, or its class name when that
// name is empty.
QString describe(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

// Returns a bold copy of the font. The grid measures below take the grid's font in bold.
QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

// Lower than the ink of its text: a box or label may be laid out a little
// lower than it asks for, as long as every letter still shows.
bool tooLow(const QWidget *w, const QString &text)
{
    // The '&' shortcut markers are removed before measuring. tightBoundingRect covers only the
    // ink, so a widget a few pixels lower than its size hint still passes.
    return w->height() < w->fontMetrics().tightBoundingRect(QString(text).remove(u'&')).height();
}

// Where the widget is cut by a parent (a scroll area's viewport scrolls, so
// it is where the search stops).
bool cutByParents(const QWidget *w, const QWidget *top)
{
    // The walk goes up through the ancestors and stops after `top` itself. At each ancestor it
    // maps the widget's rectangle into that ancestor and reports a cut when the rectangle leaves
    // it.
    for (const QWidget *a = w->parentWidget(); a && a != top->parentWidget(); a = a->parentWidget()) {
        // A scroll area's viewport can move its content into view, so the walk stops there without
        // reporting. The check comes before the containment test for that ancestor.
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(a->parentWidget()); area && area->viewport() == a)
            return false;
        const QRect inParent(w->mapTo(a, QPoint(0, 0)), w->size());
        if (!a->rect().contains(inParent))
            return true;
    }
    return false;
}

// The shared drawing rule, worked out here on its own: up to three lines,
// each a third of the row lower than the one before, none overlapping the
// next and the last inside the row.
QStringList cellProblems(const QString &where, const QString &text, const QSize &cell, const QFont &font)
{
    QStringList problems;
    // Lines are split at '\r'. Each trimmed line needs its width plus 4 px of margin. For example,
    // a 96 px wide line fails in a 99 px cell.
    const QFontMetrics metrics(bold(font));
    const QStringList lines = text.split(u'\r');
    for (const QString &line : lines)
        if (metrics.horizontalAdvance(line.trimmed()) + 4 > cell.width())
            problems << QStringLiteral("%1: \"%2\" is cut (%3 px wide)").arg(where, line.trimmed()).arg(cell.width());
    const int n = int(lines.size());
    if (n >= 2 && n <= 3) {
        // Two or three lines are placed a third of the row apart. In a 60 px row with 16 px lines,
        // the step is 20 and the last of three lines ends at 2 + 40 + 16 = 58 px, which fits. In a
        // 45 px row the step is 15, which is under 16, so the lines overlap.
        const int step = cell.height() / 3;
        if (step < metrics.height())
            problems
                << QStringLiteral("%1: the lines of \"%2\" overlap").arg(where, QString(text).replace(u'\r', u'|'));
        if (2 + (n - 1) * step + metrics.height() > cell.height())
            problems << QStringLiteral("%1: the last line of \"%2\" leaves the row")
                            .arg(where, QString(text).replace(u'\r', u'|'));
    } else if (n == 1 && metrics.height() > cell.height()) {
        problems << QStringLiteral("%1: \"%2\" is higher than its row").arg(where, text);
    }
    return problems;
}

QStringList gridProblems(const GridTableView *grid)
{
    QStringList problems;
    const GridTableModel *model = grid->gridModel();
    const QString name = describe(grid);
    const int headerHeight = grid->horizontalHeader()->height();
    const int rowHeaderWidth = grid->verticalHeader()->width();
    // The corner cell is as wide as the row header and as high as the header row.
    problems << cellProblems(name + QStringLiteral(" corner"), model->view().corner, {rowHeaderWidth, headerHeight},
                             grid->font());
    // Each column's header and cells are measured at that column's width, and the cells at each
    // row's own section height.
    for (int c = 0; c < model->columnCount(); ++c) {
        const int width = grid->columnWidth(c);
        problems << cellProblems(name + QStringLiteral(" header %1").arg(c),
                                 model->headerData(c, Qt::Horizontal).toString(), {width, headerHeight}, grid->font());
        for (int r = 0; r < model->rowCount(); ++r)
            problems << cellProblems(name + QStringLiteral(" cell %1,%2").arg(r).arg(c),
                                     model->data(model->index(r, c)).toString(),
                                     {width, grid->verticalHeader()->sectionSize(r)}, grid->font());
    }
    // A grid that never scrolls sideways must show every column whole.
    if (grid->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        // The last column's left edge in the viewport plus its width gives the right edge of all
        // the columns.
        const int columnsRight
            = grid->columnViewportPosition(model->columnCount() - 1) + grid->columnWidth(model->columnCount() - 1);
        if (columnsRight > grid->viewport()->width())
            problems << name + QStringLiteral(": the last column is cut at the grid's edge");
    }
    // The row headers are measured at the vertical header's width.
    for (int r = 0; r < model->rowCount(); ++r)
        problems << cellProblems(name + QStringLiteral(" row %1").arg(r), model->headerData(r, Qt::Vertical).toString(),
                                 {rowHeaderWidth, grid->verticalHeader()->sectionSize(r)}, grid->font());
    return problems;
}

// Everything under `top` that shows less than its whole text, every area
// that scrolls sideways, every grid that cuts a text.
QStringList textProblems(QWidget *top)
{
    QStringList problems;
    // findChildren searches the whole subtree. `top` is added so that a dialog or page is checked
    // as well.
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisible() || w->window()->isHidden())
            continue;
        // In-cell editors and Qt's own parts of item views are the grids' business.
        if (w != top
            && qobject_cast<QAbstractItemView *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            continue;
        const QString name = describe(w);
        QString text;
        bool cut = false;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            text = label->text();
            if (text.isEmpty())
                continue;
            // A word-wrapped label needs the height its width calls for. Any other label needs its
            // hinted width and enough height for its ink.
            cut = label->wordWrap() ? label->height() < label->heightForWidth(label->width())
                                    : label->width() < label->sizeHint().width() || tooLow(label, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            text = button->text();
            if (text.isEmpty())
                continue;
            cut = button->width() < button->sizeHint().width() || tooLow(button, text);
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            text = group->title();
            // A group box is measured only by width, against its minimum size hint.
            cut = group->width() < group->minimumSizeHint().width();
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            text = combo->currentText();
            // The style gives the combo's edit field rectangle, which excludes the arrow. The
            // current text must fit inside that field.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect field
                = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            cut = field.width() < combo->fontMetrics().horizontalAdvance(text);
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w)) {
            text = spin->text();
            cut = spin->width() < spin->minimumSizeHint().width();
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            text = edit->text();
            // The line edit inside a spin box or combo box is skipped, because its owner is
            // measured instead.
            if (text.isEmpty() || qobject_cast<QAbstractSpinBox *>(edit->parentWidget())
                || qobject_cast<QComboBox *>(edit->parentWidget()))
                continue;
            // 8 px are added to the text's width for the frame and margins of the line edit.
            cut = edit->width() < edit->fontMetrics().horizontalAdvance(text) + 8;
        } else if (auto *grid = qobject_cast<GridTableView *>(w)) {
            problems << gridProblems(grid);
            continue;
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            // For a list widget, any sideways scroll range counts as a problem.
            if (list->horizontalScrollBar()->maximum() > 0)
                problems << name + QStringLiteral(": its items scroll sideways");
            continue;
        } else if (auto *area = qobject_cast<QAbstractScrollArea *>(w)) {
            // Item views are left out here, because grids are measured cell by cell above.
            if (!qobject_cast<QAbstractItemView *>(area) && area->horizontalScrollBar()->maximum() > 0)
                problems
                    << name + QStringLiteral(": scrolls sideways by %1 px").arg(area->horizontalScrollBar()->maximum());
            continue;
        } else {
            continue;
        }
        // The message reports the widget's size next to its size hint. A parent cut is only
        // checked when the widget itself fits.
        if (cut)
            problems << QStringLiteral("%1 \"%2\": %3 × %4 is smaller than its text (%5 × %6)")
                            .arg(name, text)
                            .arg(w->width())
                            .arg(w->height())
                            .arg(w->sizeHint().width())
                            .arg(w->sizeHint().height());
        else if (cutByParents(w, top))
            problems << QStringLiteral("%1 \"%2\": cut by the control around it").arg(name, text);
    }
    return problems;
}

// How a page is reached: a tree node, then buttons clicked in turn.
struct Route {
    // The node holds the tree labels from the top down. The buttons are object names clicked in
    // turn on whatever page is current.
    QStringList node;
    QStringList buttons;
};

} // namespace
// The meta-type declaration lets Route serve as a QTest data column.
Q_DECLARE_METATYPE(Route)

class WindowFitTest : public QObject
{
    Q_OBJECT

private:
    // A new fixture is made in init() and dropped in cleanup(), so each test starts with a fresh
    // window that has the full sample open.
    std::unique_ptr<MainWindowFixture> fixture_;
    MainWindow &window() { return *fixture_->window; }

    QScrollArea *pageArea() { return findControl<QScrollArea>(&window(), "pageArea"); }

    // Returns false as soon as a node cannot be clicked or a button is missing or disabled, so the
    // test fails on the route instead of measuring the wrong page.
    bool reach(const Route &route)
    {
        if (!fixture_->clickNode(fixture_->node(route.node)))
            return false;
        for (const QString &name : route.buttons) {
            // The ГН-12 page names its chain buttons its own way.
            QWidget *page = window().page(window().currentPage());
            auto *button = page->findChild<QPushButton *>(name);
            if (!button)
                button = page->findChild<QPushButton *>(name + QStringLiteral("Button"));
            if (!button || !button->isEnabled())
                return false;
            QTest::mouseClick(button, Qt::LeftButton);
        }
        return true;
    }

private Q_SLOTS:
    void init()
    {
        fixture_ = std::make_unique<MainWindowFixture>();
        QVERIFY(fixture_->openFullSample());
        // The window must be exposed so that every size measured below comes from a real layout.
        QVERIFY(QTest::qWaitForWindowExposed(fixture_->window.get()));
    }
    void cleanup() { fixture_.reset(); }

    // The window and its frame stand on the screen's free area, the tree
    // as wide as its longest node.
    void defaultSizeFitsTheScreen()
    {
        QScreen *screen = window().screen();
        // The screen comes from the configuration main() writes, so this checks that it took
        // effect.
        QCOMPARE(screen->size(), QSize(1366, 768));
        const WindowLayout expected = defaultWindowLayout(screen->availableGeometry());
        QCOMPARE(window().size(), expected.geometry.size());
        // The window plus its frame allowance must lie inside the screen's free area, not just the
        // client rectangle.
        QVERIFY(screen->availableGeometry().contains(expected.geometry.marginsAdded(WindowFrameAllowance)));
        QCOMPARE(navigationTree(&window())->width(), DefaultTreeWidth);
        QTreeView *tree = navigationTree(&window());
        // All nodes are expanded and the events processed, so the widest hint covers the deepest
        // labels.
        tree->expandAll();
        QCoreApplication::processEvents();
        // The cast reaches the public sizeHintForColumn of QAbstractItemView; QTreeView declares
        // its override protected.
        const int widest = static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(0);
        QVERIFY2(widest <= tree->viewport()->width(), qPrintable(QString::number(widest)));
    }

    void pagesShowTheirTextsWhole_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<int>("page");
        const QString composition = QStringLiteral("Состав прибора");
        // The page is stored as an int and compared through int(). A route with no node and no
        // buttons stays on the general page.
        const auto row = [](const char *name, Route route, Page page) { QTest::newRow(name) << route << int(page); };
        row("Общие параметры", {}, Page::General);
        row("Состав прибора", {{composition}, {}}, Page::Composition);
        row("Состав прибора 2", {{composition}, {"nextPage"}}, Page::CompositionArming);
        row("ГН-9", {{composition}, {"nextPage", "nextPage"}}, Page::CompositionDialler);
        row("гн-12 исп.2", {{composition}, {"nextPage", "nextPage", "nextPage"}}, Page::NetworkUnit);
        row("гн-12 ip-дозвон", {{composition}, {"nextPage", "nextPage", "nextPage", "nextPage"}}, Page::NetworkUnitTcp);
        row("Радиоканальные извещатели", {{composition}, {"nextPage", "openPage25"}}, Page::RadioDetectors);
        row("Настройка радиоканальных извещателей",
            {{composition, QStringLiteral("Список радиоканальных извещателей"), QStringLiteral("Адрес 1")}, {}},
            Page::RadioDetectorSettings);
        row("Радиоканальные роутеры", {{composition}, {"nextPage", "openPage27"}}, Page::RadioRouters);
        row("ГН-2", {{composition, QStringLiteral("ГН-2")}, {}}, Page::KeypadsPartitions);
        row("ГН-2 Адрес 1", {{composition, QStringLiteral("ГН-2"), QStringLiteral("Адрес 1")}, {}},
            Page::KeypadPartitions);
        row("ГН-8", {{composition, QStringLiteral("ГН-8")}, {}}, Page::ArmingDevicesPartitions);
        row("ГН-8 Адрес 1", {{composition, QStringLiteral("ГН-8"), QStringLiteral("Адрес 1")}, {}},
            Page::ArmingDevicePartitions);
        row("Конфигурация зон", {{QStringLiteral("Конфигурация зон")}, {}}, Page::ZoneTable);
        row("Разделы", {{QStringLiteral("Разделы")}, {}}, Page::Partitions);
        row("Раздел 1", {{QStringLiteral("Разделы"), QStringLiteral("Раздел 1")}, {}}, Page::PartitionZones);
        row("Зона 1", {{QStringLiteral("Разделы"), QStringLiteral("Раздел 1"), QStringLiteral("Зона 1")}, {}},
            Page::ZoneSettings);
        row("Пользователи", {{QStringLiteral("Пользователи")}, {}}, Page::Users);
        row("Пользователь 1", {{QStringLiteral("Пользователи"), QStringLiteral("Пользователь 1")}, {}}, Page::User);
        row("Работа реле", {{QStringLiteral("Работа реле")}, {}}, Page::RelayWork);
        row("Алгоритмы работы реле", {{QStringLiteral("Алгоритмы работы реле")}, {}}, Page::Algorithms);
        row("Алгоритм 1", {{QStringLiteral("Алгоритмы работы реле"), QStringLiteral("Алгоритм 1")}, {}},
            Page::Algorithm);
        row("Списки зон", {{QStringLiteral("Списки зон")}, {}}, Page::ZoneLists);
        // A zone list is expected on the same page as a partition's zones.
        row("Список зон 1", {{QStringLiteral("Списки зон"), QStringLiteral("Список зон 1")}, {}}, Page::PartitionZones);
        row("Текстовое описание", {{QStringLiteral("Текстовое описание разделов/зон")}, {}}, Page::Texts);
        row("Ошибки программирования", {{QStringLiteral("Ошибки программирования")}, {}}, Page::Errors);
    }
    void pagesShowTheirTextsWhole()
    {
        QFETCH(Route, route);
        QFETCH(int, page);
        QVERIFY(reach(route));
        QCOMPARE(int(window().currentPage()), page);
        // Processing events lets the page finish its layout before it is measured.
        QCoreApplication::processEvents();
        // The size is checked again, so that every page is measured at the default window size.
        QCOMPARE(window().size(), defaultWindowLayout(window().screen()->availableGeometry()).geometry.size());
        QStringList problems = textProblems(window().page(Page(page)));
        // These checks apply to the scroll area around the page, not to the page's own widgets.
        if (pageArea()->horizontalScrollBar()->maximum() > 0)
            problems << QStringLiteral("the page scrolls sideways by %1 px")
                            .arg(pageArea()->horizontalScrollBar()->maximum());
        // At the default size every page shows whole; the big grids scroll
        // inside themselves.
        if (pageArea()->verticalScrollBar()->maximum() > 0)
            problems << QStringLiteral("the page scrolls up and down by %1 px")
                            .arg(pageArea()->verticalScrollBar()->maximum());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The pages that show no tree: the event log and the empty start page.
    void logAndStartPagesShowTheirTextsWhole()
    {
        // The event log is reached through its view command, not the tree, so no route is used.
        window().action(Command::EventLogView)->trigger();
        QCOMPARE(window().currentPage(), Page::EventLog);
        QCoreApplication::processEvents();
        QStringList problems = textProblems(window().page(Page::EventLog));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // Only sideways scrolling is checked here; up-and-down scrolling is allowed.
        QCOMPARE(pageArea()->horizontalScrollBar()->maximum(), 0);
    }

    // The dialogs of the general page, opened by their buttons as the
    // installer opens them, and the dialogs the window's prompts show.
    void dialogsShowTheirTextsWhole_data()
    {
        // The buttons are object names on the general page; the row names are only labels.
        QTest::addColumn<QString>("button");
        QTest::newRow("Контроль саботажа блоков") << "sabotageControl";
        QTest::newRow("Список системных клавиатур") << "systemKeypads";
        QTest::newRow("Сменить пароль установщика") << "installerPassword";
    }
    void dialogsShowTheirTextsWhole()
    {
        QFETCH(QString, button);
        // The empty route makes sure the general page is current.
        QVERIFY(reach({}));
        auto *push = findControl<QPushButton>(window().page(Page::General), button);
        QVERIFY(push);
        QStringList problems;
        bool seen = false;
        DialogDriver driver;
        // The handler must be set up and the driver started before the click, because the dialog
        // appears during the click. The handler measures the dialog while it is shown and then
        // rejects it so the click returns.
        driver.on<QDialog>(nullptr, [&](QDialog *dialog) {
            seen = true;
            problems = textProblems(dialog);
            dialog->reject();
        });
        driver.start();
        push->click();
        QVERIFY(seen);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void promptDialogsShowTheirTextsWhole_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("Создание новой конфигурации") << 0;
        QTest::newRow("Выбор объекта") << 1;
        QTest::newRow("Декодирование данных") << 2;
        QTest::newRow("Конфигурирование группы зон") << 3;
        QTest::newRow("О программе") << 4;
        QTest::newRow("Сп. событий искл.передачу") << 5;
    }
    void promptDialogsShowTheirTextsWhole()
    {
        QFETCH(int, which);
        std::unique_ptr<QDialog> dialog;
        if (which == 0) {
            auto *description = new ObjectDescriptionDialog(&window());
            // Six empty strings give the description dialog empty fields to lay out.
            description->setContent(QStringLiteral("Создание новой конфигурации"), QStringList(6));
            dialog.reset(description);
        } else if (which == 1) {
            auto *choose = new ChooseObjectDialog(&window());
            // The two names are sample entries for the dialog's list.
            choose->setNames({QStringLiteral("Склад на Садовой"), QStringLiteral("Офис")});
            dialog.reset(choose);
        } else if (which == 2) {
            dialog.reset(new DecodeProgressDialog(&window()));
        } else if (which == 3) {
            dialog.reset(new ZoneGroupDialog(&window()));
        } else if (which == 4) {
            dialog.reset(new AboutDialog(&window()));
        } else {
            // The event list dialog needs a view built from the loaded configuration. The optional
            // must hold one for the dialog to be built at all.
            std::optional<EventListView> list
                = openEventListDialog(fixture_->workspace().configuration(), EventListTarget::DiallerExclusion);
            QVERIFY(list);
            dialog.reset(new EventListDialog(*list, fixture_->script, &window()));
        }
        dialog->show();
        // The dialog must be exposed before measuring, so that its layout has been done.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QStringList problems = textProblems(dialog.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The grids' header rows hold their lines: the zone table's three-line
    // headers, the algorithm table's two-line ones.
    void headerRowsAsHighAsTheirLines_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("grid");
        QTest::newRow("zones") << Route{{QStringLiteral("Конфигурация зон")}, {}} << "zoneTable";
        QTest::newRow("algorithms") << Route{{QStringLiteral("Алгоритмы работы реле")}, {}} << "algorithmsTable";
        QTest::newRow("users") << Route{{QStringLiteral("Пользователи")}, {}} << "usersTable";
    }
    void headerRowsAsHighAsTheirLines()
    {
        QFETCH(Route, route);
        QFETCH(QString, grid);
        QVERIFY(reach(route));
        auto *table = findControl<GridTableView>(&window(), grid);
        QVERIFY(table);
        const QFontMetrics metrics(bold(table->font()));
        // The count starts at 1 and takes the most '\r'-separated lines of any column header.
        int lines = 1;
        for (int c = 0; c < table->gridModel()->columnCount(); ++c)
            lines = qMax(lines, int(table->gridModel()->headerData(c, Qt::Horizontal).toString().split(u'\r').size()));
        QVERIFY(lines >= 2);
        // The header must give a third of its height per line. That is the same step cellProblems
        // uses, so header texts of up to three lines get room for each line.
        QVERIFY(table->horizontalHeader()->height() / 3 >= metrics.height());
    }

    // A zone set to the entry/exit type shows its type whole in the table,
    // whatever the zones showed before.
    void zoneTypeColumnHoldsTheLongestType()
    {
        QVERIFY(reach({{QStringLiteral("Конфигурация зон")}, {}}));
        auto *table = findControl<GridTableView>(&window(), "zoneTable");
        QVERIFY(table);
        const QString longest = QStringLiteral("С зад. на вход-выход");
        // The width needed is the bold advance of this type text plus the same 4 px margin
        // cellProblems uses.
        QVERIFY(table->columnWidth(0) >= QFontMetrics(bold(table->font())).horizontalAdvance(longest) + 4);
    }

    // Each ГН-4.2 box stands on the row of its letter and network fields.
    void radioExpanderSettingsShareTheBoxRow()
    {
        QVERIFY(reach({{QStringLiteral("Состав прибора")}, {QStringLiteral("nextPage")}}));
        // One nextPage click from the composition node leads to the page that holds the ГН-4.2
        // boxes.
        auto *page = qobject_cast<CompositionPage *>(window().page(Page::CompositionArming));
        QVERIFY(page);
        for (int e = 1; e <= RadioExpanderCount; ++e) {
            auto *box = findControl<QCheckBox>(page, moduleBoxName(ModuleKind::RadioExpander, e));
            // The box's vertical middle, in page coordinates, must fall between the top and bottom
            // of both the letter field and the network field for the same address.
            const int middle = box->mapTo(page, box->rect().center()).y();
            for (QWidget *field : {findControl<QWidget>(page, QStringLiteral("gn42Letter%1").arg(e)),
                                   findControl<QWidget>(page, QStringLiteral("gn42Network%1").arg(e))}) {
                const QRect r(field->mapTo(page, QPoint(0, 0)), field->size());
                QVERIFY2(r.top() <= middle && middle <= r.bottom(),
                         qPrintable(QStringLiteral("ГН-4.2 Адрес %1: %2").arg(e).arg(field->objectName())));
            }
        }
    }

    // The detector boxes carry their addresses.
    void detectorBoxesCarryTheirNumbers_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("count");
        // The pages are shown directly with showPage rather than reached through the tree. The
        // counts are the number of boxes expected, each named by the prefix and its address.
        QTest::newRow("addressable") << int(Page::AddressableDetectors) << "addressableDetectorBox" << 64;
        QTest::newRow("radio") << int(Page::RadioDetectors) << "radioDetectorBox" << 80;
    }
    void detectorBoxesCarryTheirNumbers()
    {
        QFETCH(int, page);
        QFETCH(QString, prefix);
        QFETCH(int, count);
        window().showPage(Page(page));
        QCoreApplication::processEvents();
        for (int n = 1; n <= count; ++n) {
            auto *box = findControl<QCheckBox>(window().page(Page(page)), prefix + QString::number(n));
            QVERIFY2(box, qPrintable(prefix + QString::number(n)));
            // Each box is labelled with its own address, from "Адрес 1" up to the count.
            QCOMPARE(box->text(), QStringLiteral("Адрес %1").arg(n));
        }
        const QStringList problems = textProblems(window().page(Page(page)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The window's place, size and tree width, as the installer left them,
    // come back on the next start; a window that never restored them writes
    // nothing.
    void layoutRememberedBetweenRuns()
    {
        // The window the fixture made never called restoreLayout, so closing it must leave no
        // saved geometry.
        const QRect placed(30, 40, 1100, 600);
        fixture_->window->close();
        QVERIFY(!programSettings()->contains(QStringLiteral("window/geometry")));

        // Assigning a new window destroys the previous one. restoreLayout with nothing stored
        // gives the default size.
        fixture_->window = std::make_unique<MainWindow>(&fixture_->script);
        fixture_->window->restoreLayout();
        fixture_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture_->window.get()));
        QCOMPARE(window().size(), defaultWindowLayout(window().screen()->availableGeometry()).geometry.size());
        window().setGeometry(placed);
        // A configuration must be open for the tree to show, which the splitter test below needs.
        QVERIFY(window().openPath(fixture_->writeFullSample()));
        auto *splitter = findControl<QSplitter>(&window(), "splitter");
        // QTRY_COMPARE waits until the tree's width settles at its default after loading.
        QTRY_COMPARE(navigationTree(&window())->width(), DefaultTreeWidth);
        // The tree gets 360 px and the page side gets the rest.
        splitter->setSizes({360, splitter->width() - 360});
        QCoreApplication::processEvents();
        // Closing this window, which did restore its layout, writes the geometry and the tree
        // width.
        QVERIFY(window().close());

        fixture_->window = std::make_unique<MainWindow>(&fixture_->script);
        fixture_->window->restoreLayout();
        fixture_->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture_->window.get()));
        // The restored window has the 1100 × 600 size set earlier.
        QCOMPARE(window().geometry().size(), placed.size());
        // Not loaded yet: the tree is hidden and comes back as wide as it was.
        QVERIFY(!navigationTree(&window())->isVisible());
        QVERIFY(window().openPath(fixture_->writeFullSample()));
        // Once a file is loaded the tree shows again at the 360 px it had before.
        QTRY_COMPARE(navigationTree(&window())->width(), 360);
    }
};

// The window tests see a laptop screen of 1366 × 768.
int main(int argc, char *argv[])
{
    // The platform's options are split at every ':', so the file is named
    // relative to the current folder: no drive letter on Windows.
    QTemporaryFile screens(QStringLiteral("screens-XXXXXX.json"));
    // The test exits with 1 when the screen description cannot be written.
    if (!screens.open())
        return 1;
    // One 1366 × 768 screen at 96 dpi with a device pixel ratio of 1, so every measure is in plain
    // logical pixels.
    screens.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // The file is flushed so that its contents are on disk before QApplication reads them.
    screens.flush();
    const QString config = QDir::current().relativeFilePath(screens.fileName());
    // The variable must be set before QApplication is constructed, because the platform plugin is
    // chosen and configured then.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    WindowFitTest test;
    // QTEST_SET_MAIN_SOURCE_PATH records this file's folder for QTest's test data lookups. qExec
    // then runs every private slot with init() and cleanup() around each.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_fit.moc"
