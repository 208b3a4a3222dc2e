// The window shows and keeps exactly what the configuration holds, through
// the real MainWindow and the routes an installer takes: every route to a
// page fills it from the model, a visit writes nothing, a value still being
// typed reaches the file and the module, a cancelled decode after a module
// read leaves everything as before, and odd files are told apart and warned
// about whatever view is shown.

#include "comp_page_fixture.h"
#include "in_process_module.h"
#include "main_window_fixture.h"

#include "app/configuration_comparison.h"
#include "app/configuration_diff.h"
#include "app/default_image_data.h"
#include "editors/composition_editor.h"
#include "editors/composition_pages.h"
#include "editors/fuzz/image_samples.h"
#include "editors/user_editor.h"
#include "editors/validation.h"
#include "editors/zone_editor.h"
#include "eventlog/event_log_buffer.h"
#include "link/fake_module_channel.h"
#include "link/operation_thread.h"
#include "model/configuration_json.h"
#include "model/image_encoder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QToolBar>

namespace {

const QString SiteName = QStringLiteral("ОБЪЕКТ ПРОВЕРКИ");

// A configuration as the pages leave it: the single-zone page's option
// rules hold for every zone, so showing any zone writes nothing.
ConfigurationImage asThePagesLeaveIt(const ConfigurationImage &input,
                                     const std::function<void(Configuration &, NavigationTree &)> &change = {})
{
    // The decoded holder carries the model, the navigation tree and an image; the change runs
    // before the zone rules, so the rules see the modules and values it sets.
    std::unique_ptr<LoadedConfiguration> s = decodeConfiguration(input);
    if (change)
        change(s->config, s->tree);
    // Zones are numbered from 1 to ZoneCount inclusive. Applying the single-zone page's rules to
    // every zone here means a later visit to any zone page finds nothing to correct, which the
    // byte-for-byte round trips depend on.
    for (int z = 1; z <= ZoneCount; ++z)
        applyZonePageRules(s->config, z);
    // The model and tree are encoded back into the holder's image. That image is returned by
    // value, and the holder is released when the function returns.
    encodeConfiguration(s->config, s->tree, s->image);
    return s->image;
}

// The full sample with values that differ from the factory's on every page
// the chain and link buttons reach.
QByteArray siteBytes()
{
    // These values are the ones everyPageShowsTheFile_data expects on the pages. For example,
    // NetworkNumber 77 shows as "77" in gn42Network1, Universal shows as "Универсальный", and
    // Timers[0] 17 is the first cell of timersTable.
    return asThePagesLeaveIt(fullSampleImage(SiteName),
                             [](Configuration &c, NavigationTree &t) {
                                 // Making these modules present gives their boxes the "[x]" mark
                                 // the pages are checked for. Addressable detector 3 is the one
                                 // the addressableDetectorBox3 row looks at.
                                 setModulePresent(c, t, ModuleKind::Dialler, 1, true);
                                 setModulePresent(c, t, ModuleKind::AddressableLoopModule, 1, true);
                                 setModulePresent(c, t, ModuleKind::AddressableDetector, 3, true);
                                 c.Dialler.Account = QStringLiteral("2718");
                                 c.Dialler.AttemptsPerNumber = 7;
                                 c.Dialler.SeriesCount = 3;
                                 c.Dialler.Phones[0] = QStringLiteral("84951234567");
                                 c.Reader.Type = ReaderType::Universal;
                                 c.RadioExpanders[0].NetworkNumber = 77;
                                 // The test expects this to show as the mark of router1Box2 on the
                                 // routers page reached by its link.
                                 c.RadioExpanders[0].Routers.set(2);
                                 c.NetworkUnit.Enabled = true;
                                 c.NetworkUnit.Account = QStringLiteral("5150");
                                 c.NetworkUnit.Phones[0] = QStringLiteral("89001112233");
                                 c.Siren.DelaySeconds = 30;
                                 c.Siren.RunMinutes = 7;
                                 c.Keypad.SoundTime = 12;
                                 c.Timers[0] = 17;
                             })
        .toByteArray();
}

// A random configuration made through the editors, described so that it
// keeps its file name when opened.
QByteArray randomBytes(quint32 seed)
{
    // A seeded generator yields the same image for the same seed on every run, so each random data
    // row stays reproducible.
    QRandomGenerator rng(seed);
    ConfigurationImage image = ImageSamples::randomPlausibleImage(rng);
    // All DescriptionLineCount lines start empty, and only the first is filled. With seed 5 it
    // reads "СЛУЧАЙНЫЙ 5", which the caption check in cancelledDecodeAfterModuleRead expects.
    QStringList values(ConfigurationImage::DescriptionLineCount);
    values[0] = QStringLiteral("СЛУЧАЙНЫЙ %1").arg(seed);
    image.writeDescription(values);
    return asThePagesLeaveIt(image).toByteArray();
}

QByteArray factoryBytes()
{
    // The built-in factory image is copied into a QByteArray of DefaultImageDataSize bytes.
    return QByteArray(reinterpret_cast<const char *>(defaultImageData), DefaultImageDataSize);
}

// The factory configuration with an administrator, a zone in service and a
// module of each kind the typed fields need: it passes the check, so the
// window writes it to the module.
QByteArray checkedBytes()
{
    // Starts from the factory bytes and passes through the same zone rules as the other samples,
    // so visiting its pages also writes nothing.
    ConfigurationImage image
        = asThePagesLeaveIt(ConfigurationImage::fromByteArray(factoryBytes()), [](Configuration &c, NavigationTree &t) {
              // User 1 gets a password and administrator rights, and zone 1 is put in service as
              // Immediate. The three modules and the enabled network unit give the typed-field
              // rows a place to type into.
              commitUserPassword(c, t, 1, QStringLiteral("1234"));
              c.user(1).Rights.Administrator = true;
              c.user(1).Rights.ClearFaults = true;
              changeZoneType(c, 1, ZoneType::Immediate);
              setModulePresent(c, t, ModuleKind::Dialler, 1, true);
              setModulePresent(c, t, ModuleKind::RadioExpander, 1, true);
              setModulePresent(c, t, ModuleKind::Keypad, 1, true);
              c.NetworkUnit.Enabled = true;
          });
    // The description goes into the finished image after the encode, so the object name is set in
    // the bytes that are returned.
    QStringList values(ConfigurationImage::DescriptionLineCount);
    values[0] = SiteName;
    image.writeDescription(values);
    return image.toByteArray();
}

QString json(const Configuration &config)
{
    // Compact JSON turns a whole configuration into one string. Two configurations then compare
    // with a single QCOMPARE, and a mismatch prints both in full.
    return QString::fromUtf8(QJsonDocument(configurationToJson(config)).toJson(QJsonDocument::Compact));
}

// How a page is reached.
enum class Route { Tree, ChainForward, ChainBack, Link };

// Each entry is the chain of node captions from the root; an empty path stands for the root
// itself. Pages missing from this table, such as NetworkUnit or RadioRouters, cannot be reached by
// Route::Tree, and reach returns false for them.
const QHash<Page, QStringList> &treePaths()
{
    // A function-local static, built once on the first call.
    static const QHash<Page, QStringList> paths{
        {Page::General, {}},
        {Page::Composition, {"Состав прибора"}},
        {Page::AddressableDetectors, {"Состав прибора", "Список адресных извещателей"}},
        {Page::CompositionArming, {"Состав прибора", "ГН-4.2"}},
        {Page::CompositionDialler, {"Состав прибора", "ГН-9"}},
        {Page::RadioDetectors, {"Состав прибора", "Список радиоканальных извещателей"}},
    };
    return paths;
}

// Searches the page shown now. The first name in the list that matches a visible button wins, so
// pages that name their buttons either way are both served; with no match the result is null.
QPushButton *buttonOn(MainWindowFixture &f, const QStringList &names)
{
    PageWidget *page = f.window->page(f.window->currentPage());
    for (const QString &name : names)
        if (auto *button = page->findChild<QPushButton *>(name); button && button->isVisible())
            return button;
    return nullptr;
}

bool clickButton(QPushButton *button)
{
    // A null or disabled button counts as no way forward. The chain loops in reach stop there and
    // report false rather than clicking nothing.
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool clickNext(MainWindowFixture &f)
{
    return clickButton(buttonOn(f, {"nextPage", "nextPageButton"}));
}

bool clickPrevious(MainWindowFixture &f)
{
    return clickButton(buttonOn(f, {"previousPage", "previousPageButton"}));
}

// The pages in the order the next button walks them from Composition. ChainBack first walks
// forward to NetworkUnitTcp, the last page here, and then goes back.
const QList<Page> Chain{Page::Composition, Page::CompositionArming, Page::CompositionDialler, Page::NetworkUnit,
                        Page::NetworkUnitTcp};

// Shows `page` by the route; false when the route does not lead there.
bool reach(MainWindowFixture &f, Route route, Page page)
{
    // Tree clicks the node on its path, ChainForward presses next from Composition, ChainBack
    // presses previous from the chain's end, and Link presses a page's open button.
    switch (route) {
    case Route::Tree:
        if (!treePaths().contains(page))
            return false;
        // The root is selected through the window rather than clicked, since its path is empty.
        if (treePaths().value(page).isEmpty())
            f.window->selectNode(f.workspace().tree().root());
        else if (!f.clickNode(f.node(treePaths().value(page))))
            return false;
        break;
    case Route::ChainForward:
        if (!f.clickNode(f.node({"Состав прибора"})))
            return false;
        // Keeps pressing next until the page shows. It gives false as soon as no enabled next
        // button is found before that.
        while (f.window->currentPage() != page)
            if (!clickNext(f))
                return false;
        break;
    case Route::ChainBack:
        // Going to the chain's end first means every page on this route is entered from its
        // successor by the previous button.
        if (!reach(f, Route::ChainForward, Page::NetworkUnitTcp))
            return false;
        while (f.window->currentPage() != page)
            if (!clickPrevious(f))
                return false;
        break;
    case Route::Link: {
        // The detectors link sits on Composition and the radio links on CompositionArming. The
        // button's object name carries the page's enum value, as in openPage plus the number.
        const Page from = page == Page::AddressableDetectors ? Page::Composition : Page::CompositionArming;
        if (!reach(f, Route::ChainForward, from))
            return false;
        if (!clickButton(buttonOn(f, {QStringLiteral("openPage%1").arg(int(page))})))
            return false;
        break;
    }
    }
    // The final check catches a click that showed some other page than the one asked for.
    return f.window->currentPage() == page;
}

// A control's shown value as text: a box as "[x] caption".
QString shownValue(QWidget *w)
{
    // Each known control kind gives its visible text. A grid gives only its first cell, such as
    // "17" for timersTable. Any other kind yields "?", so the comparison fails and shows it.
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        return spin->text();
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line->text();
    if (auto *box = qobject_cast<QCheckBox *>(w))
        return (box->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + box->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *grid = qobject_cast<GridTableView *>(w))
        return cellText(grid, 0, 0);
    return QStringLiteral("?");
}

// Every editable control of the visible page gets the focus and loses it
// again, without a key typed; number and text cells of its grids open
// their editor and are left.
void touchEveryControl(MainWindowFixture &f)
{
    // findChildren is recursive, so controls nested inside group boxes and grids are found too.
    PageWidget *page = f.window->page(f.window->currentPage());
    for (QWidget *w : page->findChildren<QWidget *>()) {
        // Hidden, disabled or unfocusable widgets are passed over, since an installer could not
        // reach them.
        if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
            continue;
        // Only fields that take typed text or a choice are focused. processEvents lets each focus
        // change, and the previous control's loss of focus, be handled before the next one.
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QComboBox *>(w)) {
            w->setFocus(Qt::MouseFocusReason);
            QCoreApplication::processEvents();
        }
    }
    // Only row 0 of each visible grid is opened, and only its number and text cells. clickCell
    // opens the editor, and the next click or focus change leaves it.
    for (GridTableView *grid : page->findChildren<GridTableView *>()) {
        if (!grid->isVisible())
            continue;
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            const CellKind kind = grid->gridModel()->traits(0, c).kind;
            if (kind == CellKind::Number || kind == CellKind::Text)
                clickCell(grid, 0, c);
        }
    }
    // Handing the focus to the tree at the end makes the last touched control lose it too.
    // Anything done on leaving therefore happens before the caller checks isEdited.
    f.tree()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

// Each node of the tree: the whole first two levels, the first and the last
// child below them (2560 zone nodes would say nothing more).
void visitTree(MainWindowFixture &f, const NavigationTree::Node *node, int depth, bool touch)
{
    // Selects the node through the window, so the page shown is the one the node leads to.
    f.window->selectNode(node);
    if (touch)
        touchEveryControl(f);
    // The root, its children and its grandchildren are visited in full; below that, only the first
    // and last child. For a node at depth 2 with 2560 children, just children 0 and 2559 are
    // visited. With one child, i == 0 and i == n - 1 pick the same node once.
    const int n = node->childCount();
    for (int i = 0; i < n; ++i)
        if (depth < 2 || i == 0 || i == n - 1)
            visitTree(f, node->child(i), depth + 1, touch);
}

// Every page by every route: the tree, the chain forth and back, the links.
void visitEverywhere(MainWindowFixture &f, bool touch)
{
    // The tree goes first, so every page it reaches has been filled before the chain routes run.
    visitTree(f, f.workspace().tree().root(), 0, touch);
    for (Route route : {Route::ChainForward, Route::ChainBack})
        for (Page page : Chain) {
            // A failed route reports the page by its enum number.
            QVERIFY2(reach(f, route, page), qPrintable(QString::number(int(page))));
            if (touch)
                touchEveryControl(f);
        }
    // A link the configuration disables (no ГН-13, no ГН-4.2) leads nowhere.
    for (Page page : {Page::AddressableDetectors, Page::RadioDetectors, Page::RadioRouters}) {
        if (!reach(f, Route::Link, page))
            continue;
        if (touch)
            touchEveryControl(f);
        // Previous must lead back from the linked page; a link that does not return fails here.
        QVERIFY(clickPrevious(f));
    }
}

// Keys, focus and shortcuts reach the window only once it is active.
bool activated(MainWindowFixture &f)
{
    // activateWindow only asks for activation. qWaitForWindowActive waits until the window reports
    // itself active and gives false if it does not within the wait.
    f.window->activateWindow();
    return QTest::qWaitForWindowActive(f.window.get());
}

bool pressCtrlS(MainWindowFixture &f)
{
    // The shortcut goes to the focused widget when there is one, as a real key press would, so a
    // field still being typed in sees it first.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : f.window.get();
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    // The result carries nothing. Whether the save happened is read from the messages the prompter
    // recorded.
    return true;
}

// Decoding that the installer cancels at its first checkpoint.
class CancellingPrompter : public ScriptedPrompter
{
public:
    // When false, decodeProgress returns an empty callback, as the base prompter's override point
    // allows.
    bool cancelDecode = false;
    DecodeProgressCallback decodeProgress() override
    {
        if (!cancelDecode)
            return {};
        // When true, the callback returns false at the first progress report it gets, whatever the
        // progress value.
        return [](const DecodeProgress &) { return false; };
    }
};

// The window over the in-process module on port 1.
struct ModuleWindow {
    // Members are built in declaration order: the prompter exists before the fixture that takes
    // its address. The controller and the module exist before the constructor body connects them
    // to the window.
    ModuleOperationController controller;
    // An empty ModuleFaults, so the in-process module answers without injected faults.
    std::shared_ptr<ModuleResponder> module = std::make_shared<ModuleResponder>(ModuleFaults{});
    CancellingPrompter prompter;
    MainWindowFixture f{&prompter};

    ModuleWindow() { connectInProcessModule(controller, module, *f.window); }

    // Only the first ConfigurationImage::Size bytes of the module's memory are taken as its
    // configuration image.
    QByteArray moduleConfiguration() const { return module->memory().left(ConfigurationImage::Size); }

    // "Запись конфигурации" by its tool button, which takes no focus from
    // the field being typed in; the write question answered "Да".
    bool writeByToolButton()
    {
        // The button is found through the tool bar and the window's WriteConfiguration action. It
        // is clicked with the mouse rather than the action being triggered, so the path goes
        // through the button itself.
        auto *bar = findControl<QToolBar>(f.window.get(), "toolBar");
        QWidget *button = bar ? bar->widgetForAction(f.window->action(Command::WriteConfiguration)) : nullptr;
        if (!button || !button->isEnabled())
            return false;
        // One queued "yes", for the write question.
        prompter.confirmations = {true};
        QTest::mouseClick(button, Qt::LeftButton);
        // True only when the prompter recorded nothing in unanswered after the write.
        return prompter.unanswered.isEmpty();
    }
};

QStringList shownMessages(const ScriptedPrompter &script)
{
    // Title and text are joined by ": ". The saved-file notice, for example, reads "Информация:
    // Файл конфигурации сохранен.".
    QStringList lines;
    for (const UserMessage &m : script.messages)
        lines << m.title + QStringLiteral(": ") + m.text;
    return lines;
}

// The kinds of editable control a value is typed into.
enum class Control { LineEdit, DiallerField, SpinBox, GridNumber, GridChoice, UnitAccount };

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the enum values in data rows.
Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Control)
Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(View)

class WindowIntegrityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // After another configuration filled every page, the site's file is
    // opened and each page, reached by each route, shows the file's values.
    void everyPageShowsTheFile_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<Page>("page");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QStringList>("expected");
        // Captions come from moduleBoxCaption, so the expected text follows the window's own
        // wording for the box.
        const QString gn8Caption = moduleBoxCaption(ModuleKind::ArmingDevice, 1);
        const QString gn42Caption = moduleBoxCaption(ModuleKind::RadioExpander, 1);
        const QStringList page18{"gn8Box1", "gn42Box1", "gn42Network1", "readerType"};
        const QStringList shown18{"[x] " + gn8Caption, "[x] " + gn42Caption, "77", "Универсальный"};
        const QStringList page24{"gn9Box1", "diallerAccount", "diallerAttempts", "diallerSeries", "diallerPhone1"};
        const QStringList shown24{"[x] " + moduleBoxCaption(ModuleKind::Dialler, 1), "2718", "7", "3", "84951234567"};
        const QStringList page28{"enabledBox", "accountEdit", "phoneEdit1"};
        // enabledBox is expected as the bare mark "[x]", so only its mark is compared and not its
        // caption.
        const QStringList shown28{"[x]", "5150", "89001112233"};
        const QStringList page13{"sirenDelay", "sirenRunTime", "keypadSoundTime", "timersTable"};
        const QStringList shown13{"30", "7", "12", "17"};
        const QStringList page2{"addressableDetectorBox3"};
        const QStringList shown2{"[x] " + moduleBoxCaption(ModuleKind::AddressableDetector, 3)};
        const QStringList page25{"radioDetectorBox80"};
        const QStringList shown25{"[x] " + moduleBoxCaption(ModuleKind::RadioDetector, 80)};
        const QStringList page27{"router1Box2"};
        const QStringList shown27{"[x]"};

        // General has an empty tree path, so it is shown by selecting the root. NetworkUnit
        // appears only in chain rows and RadioRouters only in a link row, as neither has a tree
        // path.
        QTest::newRow("tree: general") << Route::Tree << Page::General << page13 << shown13;
        QTest::newRow("tree: ГН-4.2 group") << Route::Tree << Page::CompositionArming << page18 << shown18;
        QTest::newRow("tree: ГН-9 group") << Route::Tree << Page::CompositionDialler << page24 << shown24;
        QTest::newRow("tree: detectors") << Route::Tree << Page::AddressableDetectors << page2 << shown2;
        QTest::newRow("tree: radio detectors") << Route::Tree << Page::RadioDetectors << page25 << shown25;
        // Pages 18, 24 and 28 are checked on both chain directions, once entered by next and once
        // by previous.
        for (Route route : {Route::ChainForward, Route::ChainBack}) {
            const char *how = route == Route::ChainForward ? "next" : "previous";
            QTest::addRow("%s: page 18", how) << route << Page::CompositionArming << page18 << shown18;
            QTest::addRow("%s: page 24", how) << route << Page::CompositionDialler << page24 << shown24;
            QTest::addRow("%s: page 28", how) << route << Page::NetworkUnit << page28 << shown28;
        }
        QTest::newRow("link: Извещатели") << Route::Link << Page::AddressableDetectors << page2 << shown2;
        QTest::newRow("link: Радиоканальные извещатели") << Route::Link << Page::RadioDetectors << page25 << shown25;
        QTest::newRow("link: Радиоканальные роутеры") << Route::Link << Page::RadioRouters << page27 << shown27;
    }
    void everyPageShowsTheFile()
    {
        QFETCH(Route, route);
        QFETCH(Page, page);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, expected);
        MainWindowFixture f;
        QVERIFY(activated(f));
        // The factory configuration, every page visited, fills the widgets
        // with values other than the site's.
        const QString factory = f.configurationPath(QStringLiteral("склад.cnf"));
        QStringList values(ConfigurationImage::DescriptionLineCount);
        values[0] = QStringLiteral("СКЛАД");
        ConfigurationImage factoryImage = ConfigurationImage::fromByteArray(factoryBytes());
        factoryImage.writeDescription(values);
        QVERIFY(writeFileBytes(factory, factoryImage.toByteArray()));
        QVERIFY(f.window->openPath(factory));
        visitEverywhere(f, false);

        const QString site = f.configurationPath(QStringLiteral("объект.cnf"));
        QVERIFY(writeFileBytes(site, siteBytes()));
        // The factory file was opened and only visited, not edited, so opening the site asks no
        // question.
        QVERIFY(f.window->openPath(site));
        QVERIFY(reach(f, route, page));
        PageWidget *shown = f.window->page(page);
        QStringList actual;
        for (const QString &name : controls) {
            QWidget *control = shown->findChild<QWidget *>(name);
            QVERIFY2(control, qPrintable(name));
            // A box expected as its mark alone is compared by its mark.
            const QString value = shownValue(control);
            // Expectations are taken by position. value() gives an empty string past the end of
            // the list, so an extra control fails the comparison.
            const QString wanted = expected.value(int(actual.size()));
            // left(3) yields "[x]" or "[ ]", the part compared for a mark-only expectation.
            actual << (wanted == QLatin1String("[x]") || wanted == QLatin1String("[ ]") ? value.left(3) : value);
        }
        QCOMPARE(actual, expected);
        // Opening the file and reaching the page must leave the workspace unedited.
        QVERIFY(!f.workspace().isEdited());
    }

    // Visiting every page by every route and focusing every editable
    // control without typing writes nothing: the saved file and the image
    // written to the module are the file opened, byte for byte.
    void idleRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("toModule"); // only a configuration that passes the check is written
        // The full site and three seeded random images go to the file only. The checked image also
        // goes to the module, as only it passes the check.
        QTest::newRow("full site") << siteBytes() << false;
        for (quint32 seed : {3u, 17u, 2024u})
            QTest::addRow("random %u", seed) << randomBytes(seed) << false;
        QTest::newRow("checked, to the module too") << checkedBytes() << true;
    }
    void idleRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, toModule);
        // ModuleWindow supplies the module for the last row; the other rows use the same window
        // without writing to it.
        ModuleWindow w;
        MainWindowFixture &f = w.f;
        QVERIFY(activated(f));
        const QString path = f.configurationPath(QStringLiteral("объект.cnf"));
        QVERIFY(writeFileBytes(path, bytes));
        QVERIFY(f.window->openPath(path));

        // touch = true also focuses every editable control and opens every number and text cell in
        // row 0 of each grid.
        visitEverywhere(f, true);
        QVERIFY(!f.workspace().isEdited());
        QVERIFY(pressCtrlS(f));
        // value(0) is the first message, or an empty string if none was shown, which then fails
        // against the notice.
        QCOMPARE(shownMessages(w.prompter).value(0), QStringLiteral("Информация: Файл конфигурации сохранен."));
        // The saved file must be the opened bytes, byte for byte.
        QCOMPARE(readFileBytes(path), bytes);

        if (!toModule)
            return;
        // The configuration must pass the window's check before the write is tried.
        QVERIFY(validationPassed(f.workspace().validate()));
        QVERIFY(w.writeByToolButton());
        // The image written to the module must also equal the opened bytes.
        QCOMPARE(w.moduleConfiguration(), bytes);
    }

    // A value typed and not yet left goes into the file by Ctrl+S and into
    // the module by "Запись конфигурации".
    void typedThenSaved_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<bool>("toModule");
        // Six controls times two destinations make twelve rows.
        for (bool toModule : {false, true}) {
            const char *where = toModule ? "module" : "file";
            QTest::addRow("%s: ГН-4.2 network number", where) << Control::LineEdit << toModule;
            QTest::addRow("%s: dialler attempts", where) << Control::DiallerField << toModule;
            QTest::addRow("%s: siren delay", where) << Control::SpinBox << toModule;
            QTest::addRow("%s: timer T1 cell", where) << Control::GridNumber << toModule;
            QTest::addRow("%s: zone type drop-down", where) << Control::GridChoice << toModule;
            QTest::addRow("%s: ГН-12 account", where) << Control::UnitAccount << toModule;
        }
    }
    void typedThenSaved()
    {
        QFETCH(Control, control);
        QFETCH(bool, toModule);
        ModuleWindow w;
        MainWindowFixture &f = w.f;
        QVERIFY(activated(f));
        const QString path = f.configurationPath(QStringLiteral("объект.cnf"));
        // The checked image passes validation, so the module rows can write it.
        QVERIFY(writeFileBytes(path, checkedBytes()));
        QVERIFY(f.window->openPath(path));

        // The predicate is applied to the saved file or the module image, and again to the
        // workspace at the end.
        std::function<bool(const Configuration &)> holdsTyped;
        switch (control) {
        case Control::LineEdit: {
            QVERIFY(reach(f, Route::ChainForward, Page::CompositionArming));
            auto *field = findControl<QLineEdit>(f.window->page(Page::CompositionArming), "gn42Network1");
            QVERIFY(field);
            // The click gives the field focus, and selectAll makes the typed text replace what was
            // there. Nothing else takes the focus afterwards, so the value is still uncommitted
            // when the save comes.
            QTest::mouseClick(field, Qt::LeftButton);
            field->selectAll();
            QTest::keyClicks(field, "123");
            // Typing "123" over the old text should give NetworkNumber 123.
            holdsTyped = [](const Configuration &c) { return c.RadioExpanders[0].NetworkNumber == 123; };
            break;
        }
        case Control::DiallerField: {
            QVERIFY(reach(f, Route::ChainForward, Page::CompositionDialler));
            auto *field = findControl<QLineEdit>(f.window->page(Page::CompositionDialler), "diallerAttempts");
            QVERIFY(field);
            QTest::mouseClick(field, Qt::LeftButton);
            field->selectAll();
            QTest::keyClicks(field, "9");
            holdsTyped = [](const Configuration &c) { return c.Dialler.AttemptsPerNumber == 9; };
            break;
        }
        case Control::SpinBox: {
            QVERIFY(reach(f, Route::Tree, Page::General));
            auto *spin = findControl<QSpinBox>(f.window->page(Page::General), "sirenDelay");
            QVERIFY(spin);
            QTest::mouseClick(spin, Qt::LeftButton);
            spin->selectAll();
            QTest::keyClicks(spin, "30");
            holdsTyped = [](const Configuration &c) { return c.Siren.DelaySeconds == 30; };
            break;
        }
        case Control::GridNumber: {
            QVERIFY(reach(f, Route::Tree, Page::General));
            auto *grid = findControl<GridTableView>(f.window->page(Page::General), "timersTable");
            QVERIFY(grid);
            clickCell(grid, 0, 0);
            // openEditor returns the cell's editor, which must be a line edit. QTRY_COMPARE waits
            // until it has the focus before typing.
            auto *field = qobject_cast<QLineEdit *>(grid->gridDelegate()->openEditor());
            QVERIFY(field);
            QTRY_COMPARE(QApplication::focusWidget(), field);
            field->selectAll();
            QTest::keyClicks(field, "7");
            holdsTyped = [](const Configuration &c) { return c.Timers[0] == 7; };
            break;
        }
        case Control::GridChoice: {
            QVERIFY(f.clickNode(f.node({"Конфигурация зон"})));
            auto *grid = findControl<GridTableView>(f.window->page(Page::ZoneTable), "zoneTable");
            QVERIFY(grid);
            // Picking option 2 in row 0's loop drop-down is expected to store LoopType(3) in zone
            // 1.
            QVERIFY(chooseInCell(grid, 0, int(ZoneColumn::Loop), 2));
            holdsTyped = [](const Configuration &c) { return c.zone(1).Loop == LoopType(3); };
            break;
        }
        case Control::UnitAccount: {
            QVERIFY(reach(f, Route::ChainForward, Page::NetworkUnit));
            auto *field = findControl<QLineEdit>(f.window->page(Page::NetworkUnit), "accountEdit");
            QVERIFY(field);
            QTest::mouseClick(field, Qt::LeftButton);
            field->selectAll();
            QTest::keyClicks(field, "12");
            // Padded with ones, as the unit takes a short identifier.
            holdsTyped = [](const Configuration &c) { return c.NetworkUnit.Account == QStringLiteral("1211"); };
            break;
        }
        }

        // The tool button leaves the focus in the field; Ctrl+S is sent to the focused field
        // itself. Both must carry the uncommitted value.
        if (toModule) {
            QVERIFY(w.writeByToolButton());
            QVERIFY(
                holdsTyped(decodeConfiguration(ConfigurationImage::fromByteArray(w.moduleConfiguration()))->config));
        } else {
            QVERIFY(pressCtrlS(f));
            QCOMPARE(shownMessages(w.prompter).value(0), QStringLiteral("Информация: Файл конфигурации сохранен."));
            QVERIFY(holdsTyped(decodeConfiguration(ConfigurationImage::fromByteArray(readFileBytes(path)))->config));
        }
        // The workspace itself must hold the typed value after the save or the write.
        QVERIFY(holdsTyped(f.workspace().configuration()));
    }

    // A value typed and not left, then "Выход": the question about unsaved
    // changes is asked, and "Да" saves the typed value.
    void typedThenClosed()
    {
        MainWindowFixture f;
        QVERIFY(activated(f));
        // writeFullSample returns the path of the full sample it wrote.
        const QString path = f.writeFullSample();
        QVERIFY(f.window->openPath(path));
        QVERIFY(reach(f, Route::Tree, Page::General));
        auto *spin = findControl<QSpinBox>(f.window->page(Page::General), "sirenRunTime");
        QTest::mouseClick(spin, Qt::LeftButton);
        spin->selectAll();
        QTest::keyClicks(spin, "9");
        // The unsaved-changes question is answered with Save.
        f.script.saveChangesAnswers = {SaveChangesAnswer::Save};
        f.window->action(Command::Exit)->trigger();
        QVERIFY(f.script.unanswered.isEmpty());
        // The window must be gone, so Exit did not stop at the question.
        QVERIFY(!f.window->isVisible());
        // The typed "9" must reach the file as RunMinutes through the save made on exit.
        QCOMPARE(decodeConfiguration(ConfigurationImage::fromByteArray(readFileBytes(path)))->config.Siren.RunMinutes,
                 9);
    }

    // Random steps of an installer on a random configuration: tree nodes,
    // chain buttons, focus changes, digits and letters typed, Ctrl+S, the
    // file opened again. After every save the file holds what the window
    // holds; a field never typed into keeps the file's value, and nothing
    // but typed fields ever changes.
    void monkey()
    {
        MainWindowFixture f;
        QVERIFY(activated(f));
        const QByteArray original = randomBytes(77);
        const QString path = f.configurationPath(QStringLiteral("обезьяна.cnf"));
        QVERIFY(writeFileBytes(path, original));
        QVERIFY(f.window->openPath(path));
        const Configuration before = f.workspace().configuration();

        // A fixed seed makes the same 2500 steps on every run, so a failure can be replayed.
        QRandomGenerator rng(20261213);
        QSet<QString> typedInto;
        const QString keys = QStringLiteral("0123456789abcXYZ");
        for (int step = 0; step < 2500; ++step) {
            // Eight equal cases: tree selection 2 in 8, chain button 1 in 8, focus 2 in 8, typing
            // 2 in 8, and save or reopen 1 in 8.
            switch (rng.bounded(8)) {
            case 0:
            case 1: {
                // The list grows while it is walked by index, which collects every node
                // breadth-first, zone nodes included.
                QList<const NavigationTree::Node *> nodes{f.workspace().tree().root()};
                for (int i = 0; i < nodes.size(); ++i)
                    for (int c = 0; c < nodes.at(i)->childCount(); ++c)
                        nodes << nodes.at(i)->child(c);
                f.window->selectNode(nodes.at(int(rng.bounded(nodes.size()))));
                break;
            }
            case 2:
                if (rng.bounded(2))
                    clickNext(f);
                else
                    clickPrevious(f);
                break;
            case 3:
            case 4: {
                QList<QWidget *> fields;
                // Takes visible, enabled, named line edits and spin boxes. It leaves out the line
                // edit inside a spin box, whose parent is the spin box, and a grid's cell editor,
                // whose parent's parent is the item view.
                for (QWidget *w : f.window->page(f.window->currentPage())->findChildren<QWidget *>())
                    if (w->isVisible() && w->isEnabled()
                        && (qobject_cast<QLineEdit *>(w) || qobject_cast<QSpinBox *>(w)) && !w->objectName().isEmpty()
                        && !qobject_cast<QAbstractSpinBox *>(w->parentWidget())
                        && !qobject_cast<QAbstractItemView *>(w->parentWidget()->parentWidget()))
                        fields << w;
                if (!fields.isEmpty())
                    fields.at(int(rng.bounded(fields.size())))->setFocus(Qt::MouseFocusReason);
                else
                    f.tree()->setFocus(Qt::MouseFocusReason);
                break;
            }
            case 5:
            case 6: {
                QWidget *focus = QApplication::focusWidget();
                // A spin box's inner line edit holds the focus, so its parent is taken to get the
                // spin box's object name.
                QWidget *field
                    = focus && qobject_cast<QSpinBox *>(focus->parentWidget()) ? focus->parentWidget() : focus;
                // Keys go only to a named line edit or spin box, and not to one whose name starts
                // with "grid".
                if (!field || !field->isVisible()
                    || !(qobject_cast<QLineEdit *>(field) || qobject_cast<QSpinBox *>(field))
                    || field->objectName().isEmpty() || field->objectName().startsWith(QLatin1String("grid")))
                    break;
                // The name is recorded before the key. A key the field rejects still marks it as
                // typed into, so the final check allows its value to differ.
                typedInto.insert(field->objectName());
                // The key goes to the widget that has the focus, the inner line edit for a spin
                // box.
                QTest::keyClick(focus, keys.at(int(rng.bounded(keys.size()))).toLatin1());
                break;
            }
            case 7:
                // One save step in four reopens the same file, with Save queued for the changes
                // question. The others clear the messages and press Ctrl+S.
                if (rng.bounded(4) == 0) {
                    f.script.saveChangesAnswers = {SaveChangesAnswer::Save};
                    QVERIFY(f.window->openPath(path));
                } else {
                    f.script.messages.clear();
                    pressCtrlS(f);
                }
                QVERIFY2(f.script.unanswered.isEmpty(), qPrintable(f.script.unanswered.join(u'|')));
                // After either step the file, decoded, must equal the workspace as JSON.
                QCOMPARE(json(decodeConfiguration(ConfigurationImage::fromByteArray(readFileBytes(path)))->config),
                         json(f.workspace().configuration()));
                break;
            }
        }

        // What was never typed into is as the file had it.
        Configuration expected = before;
        const Configuration &now = f.workspace().configuration();
        // Copies the current value only when the named field was typed into.
        const auto took = [&](const QString &name, const std::function<void()> &copy) {
            if (typedInto.contains(name))
                copy();
        };
        // diallerPhone1 to diallerPhone3 map to Phones[0] to Phones[2]; phoneEdit1 to phoneEdit4
        // below map the same way.
        for (int n = 1; n <= 3; ++n)
            took(QStringLiteral("diallerPhone%1").arg(n),
                 [&] { expected.Dialler.Phones[size_t(n - 1)] = now.Dialler.Phones[size_t(n - 1)]; });
        took("diallerAccount", [&] { expected.Dialler.Account = now.Dialler.Account; });
        took("diallerAttempts", [&] { expected.Dialler.AttemptsPerNumber = now.Dialler.AttemptsPerNumber; });
        took("diallerSeries", [&] { expected.Dialler.SeriesCount = now.Dialler.SeriesCount; });
        took("sirenDelay", [&] { expected.Siren.DelaySeconds = now.Siren.DelaySeconds; });
        took("sirenRunTime", [&] { expected.Siren.RunMinutes = now.Siren.RunMinutes; });
        took("keypadSoundTime", [&] { expected.Keypad.SoundTime = now.Keypad.SoundTime; });
        took("addressEdit", [&] { expected.NetworkUnit.CentralUnitAddress = now.NetworkUnit.CentralUnitAddress; });
        took("accountEdit", [&] { expected.NetworkUnit.Account = now.NetworkUnit.Account; });
        for (int n = 1; n <= 4; ++n)
            took(QStringLiteral("phoneEdit%1").arg(n),
                 [&] { expected.NetworkUnit.Phones[size_t(n - 1)] = now.NetworkUnit.Phones[size_t(n - 1)]; });
        // gn42NetworkN maps to RadioExpanders[N - 1] for every expander.
        for (int e = 1; e <= RadioExpanderCount; ++e)
            took(QStringLiteral("gn42Network%1").arg(e), [&] {
                expected.RadioExpanders[size_t(e - 1)].NetworkNumber = now.RadioExpanders[size_t(e - 1)].NetworkNumber;
            });
        QCOMPARE(json(now), json(expected));
        // At least one key must have been typed, so the comparison above tested something.
        QVERIFY(!typedInto.isEmpty());
    }

    // A configuration read from the module whose decode the installer
    // cancels leaves model, image, tree, caption, file name and edited
    // state as they were.
    void cancelledDecodeAfterModuleRead_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("as opened") << false;
        QTest::newRow("edited, changes discarded at the question") << true;
    }
    void cancelledDecodeAfterModuleRead()
    {
        QFETCH(bool, edited);
        ModuleWindow w;
        MainWindowFixture &f = w.f;
        QVERIFY(activated(f));
        const QString path = f.writeFullSample();
        QVERIFY(f.window->openPath(path));
        // In the edited row the workspace carries an unsaved change before the read.
        if (edited)
            f.editSomething();
        const QByteArray other = randomBytes(5);
        // Seed 5's image is written over the start of the module's memory, so a completed read
        // would bring in a different configuration.
        w.module->memory().replace(0, other.size(), other);

        // Everything the cancelled read must leave untouched is recorded first: model, image,
        // tree, caption, file name and page.
        const QString configuration = json(f.workspace().configuration());
        const QByteArray image = f.workspace().image().toByteArray();
        const QString tree = f.workspace().tree().dump();
        const QString title = f.window->windowTitle();
        const QString fileName = f.workspace().currentFileName();
        const Page page = f.window->currentPage();

        // With cancelDecode set, the first progress report stops the decode. Discard answers the
        // unsaved-changes question in the edited row, and two confirmations are queued for the
        // read's questions.
        w.prompter.cancelDecode = true;
        w.prompter.saveChangesAnswers = {SaveChangesAnswer::Discard};
        w.prompter.confirmations = {true, true};
        f.window->action(Command::ReadConfiguration)->trigger();
        QVERIFY(w.prompter.unanswered.isEmpty());
        QCOMPARE(json(f.workspace().configuration()), configuration);
        QCOMPARE(f.workspace().image().toByteArray(), image);
        QCOMPARE(f.workspace().tree().dump(), tree);
        QCOMPARE(f.window->windowTitle(), title);
        QCOMPARE(f.workspace().currentFileName(), fileName);
        // The edited state must be what it was, so the discarded changes still count as unsaved
        // after the cancelled read.
        QCOMPARE(f.workspace().isEdited(), edited);
        QCOMPARE(f.window->currentPage(), page);

        // The same read decoded to its end replaces all of it.
        w.prompter.cancelDecode = false;
        w.prompter.saveChangesAnswers = {SaveChangesAnswer::Discard};
        w.prompter.confirmations = {true, true};
        f.window->action(Command::ReadConfiguration)->trigger();
        // The completed read takes the module's image as a whole: no file name, nothing edited,
        // and the caption built from its description "СЛУЧАЙНЫЙ 5".
        QCOMPARE(f.workspace().image().toByteArray(), other);
        QVERIFY(f.workspace().currentFileName().isEmpty());
        QVERIFY(!f.workspace().isEdited());
        QCOMPARE(f.window->windowTitle(),
                 QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: СЛУЧАЙНЫЙ 5)"));
    }

    // "Открыть файл..." in either view opens a file as what it is and
    // warns about an odd size; a log never merges with the one shown before.
    void oddFiles_data()
    {
        QTest::addColumn<View>("view");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size"); // -1: no such file
        QTest::addColumn<View>("opensIn");
        QTest::addColumn<QStringList>("shown"); // {path}: the file's path
        // Builds the expected warning with a {path} placeholder that oddFiles fills in.
        // sizeWarning(4096, 8192, fromFactory) gives "...: 4096 байт вместо 8192. Недостающее
        // взято из заводских установок.".
        const auto sizeWarning = [](int size, int expected, const char *rest) {
            return QStringLiteral("Предупреждение...: Размер файла \"{path}\": %1 байт вместо %2. %3")
                .arg(size)
                .arg(expected)
                .arg(QString::fromUtf8(rest));
        };
        const char *fromFactory = "Недостающее взято из заводских установок.";
        const char *emptyRecords = "Записи за концом файла показаны пустыми.";
        // The nine file rows run in both views; with the two missing-file rows that makes twenty.
        for (View view : {View::Configuration, View::EventLog}) {
            const char *in = view == View::Configuration ? "configuration view" : "log view";
            QTest::addRow("%s: empty .cnf", in)
                << view << "пусто.cnf" << 0 << View::Configuration << QStringList{sizeWarning(0, 8192, fromFactory)};
            QTest::addRow("%s: short .cnf", in) << view << "короткий.cnf" << 4096 << View::Configuration
                                                << QStringList{sizeWarning(4096, 8192, fromFactory)};
            QTest::addRow("%s: 1 MB .cnf", in)
                << view << "большой.cnf" << 1048576 << View::Configuration
                << QStringList{sizeWarning(1048576, 8192, "Прочитаны только первые 8192 байт.")};
            QTest::addRow("%s: whole .cnf", in) << view << "объект.cnf" << 8192 << View::Configuration << QStringList();
            QTest::addRow("%s: whole .mag", in) << view << "журнал.mag" << 16384 << View::EventLog << QStringList();
            QTest::addRow("%s: empty .mag", in)
                << view << "пусто.mag" << 0 << View::EventLog << QStringList{sizeWarning(0, 16384, emptyRecords)};
            QTest::addRow("%s: 100-byte .mag", in)
                << view << "обрывок.mag" << 100 << View::EventLog << QStringList{sizeWarning(100, 16384, emptyRecords)};
            // Files without an extension are expected to open by their size: 16384 bytes as a log,
            // 8192 as a configuration.
            QTest::addRow("%s: log without extension", in)
                << view << "журнал" << 16384 << View::EventLog << QStringList();
            QTest::addRow("%s: configuration without extension", in)
                << view << "объект" << 8192 << View::Configuration << QStringList();
        }
        QTest::newRow("configuration view: missing .cnf")
            << View::Configuration << "нет.cnf" << -1 << View::Configuration
            << QStringList{"Ошибка чтения...: Файл конфигурации не найден !!!"};
        QTest::newRow("log view: missing .mag") << View::EventLog << "нет.mag" << -1 << View::EventLog
                                                << QStringList{"Ошибка чтения...: Файл журнала событий не найден !!!"};
    }
    void oddFiles()
    {
        QFETCH(View, view);
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(View, opensIn);
        QFETCH(QStringList, shown);
        MainWindowFixture f;
        QVERIFY(activated(f));
        // A full log shown before: none of its records may survive a shorter file.
        const QString before = f.home.filePath(QStringLiteral("прежний.mag"));
        // A full log of 0x11 bytes is shown first. Any 0x11 left after opening a shorter file
        // would fail the zero check at the end.
        QVERIFY(writeFileBytes(before, QByteArray(EventLogBuffer::Size, char(0x11))));
        QVERIFY(f.window->openPath(before));
        // Opening the .mag left the log view shown, so only the configuration rows switch views.
        if (view == View::Configuration)
            f.window->action(Command::ConfigurationView)->trigger();
        QCOMPARE(f.window->view(), view);

        const QString path = f.home.filePath(name);
        QByteArray content;
        if (size >= 0) {
            // leftJustified with truncation gives exactly size bytes. At 4096 it keeps the first
            // 4096 bytes of the site; at 1048576 the site bytes are followed by 0x33 padding; at 0
            // the content is empty.
            content = opensIn == View::Configuration ? siteBytes() : QByteArray(EventLogBuffer::Size, char(0x22));
            content = content.leftJustified(size, char(0x33), true);
            QVERIFY(writeFileBytes(path, content));
        }
        // The queued name answers the file dialog.
        f.script.fileNames = {path};
        f.window->action(Command::OpenFile)->trigger();
        QVERIFY(f.script.unanswered.isEmpty());
        for (QString &line : shown)
            line.replace(QStringLiteral("{path}"), QDir::toNativeSeparators(path)); // as the system writes paths
        QCOMPARE(shownMessages(f.script), shown);
        QCOMPARE(f.window->view(), opensIn);
        if (size < 0)
            return;
        if (opensIn == View::Configuration) {
            QVERIFY(f.workspace().isLoaded());
            QCOMPARE(f.window->currentPage(), Page::General);
            // Compares min(size, 8192) bytes. At 4096 both sides are the 4096 written bytes, at 1
            // MB the first 8192, and at 0 both are empty.
            QCOMPARE(f.workspace().image().toByteArray().left(qMin(size, 8192)), content.left(8192));
        } else {
            QVERIFY(!f.workspace().isLoaded());
            const QByteArray log = f.workspace().eventLog().toByteArray();
            // The log must begin with the file's bytes and then be all zeros. At size 100 that is
            // 100 bytes of 0x22 and Size - 100 zeros; at 0 it is all zeros; qMax keeps the zero
            // count from going below 0.
            QCOMPARE(log.left(size), content.left(EventLogBuffer::Size));
            QCOMPARE(log.mid(size), QByteArray(qMax(0, EventLogBuffer::Size - size), '\0'));
        }
    }

    // The factory template is never replaced by a save, whichever way its
    // name is given; the overwrite question is not even asked.
    void templateIsNeverSavedOver_data()
    {
        QTest::addColumn<QString>("name"); // relative to the configuration folder
        QTest::newRow("Сохранить как default.cnf") << "default.cnf";
        // A path using .. and . that names the same file as the plain name.
        QTest::newRow("another spelling of the same path") << "../Конфигурация/./default.cnf";
    }
    void templateIsNeverSavedOver()
    {
        QFETCH(QString, name);
        MainWindowFixture f;
        QVERIFY(activated(f));
        QVERIFY(f.openFullSample());
        // The template's bytes are read before the save; a non-empty read makes the later
        // comparison mean something.
        const QByteArray factory = readFileBytes(defaultImagePath());
        QVERIFY(!factory.isEmpty());
        f.script.fileNames = {f.configurationPath(name)};
        // One confirmation is queued. An overwrite question would use it up, so a count still at 1
        // shows none was asked.
        f.script.confirmations = {true};
        f.window->action(Command::SaveAs)->trigger();
        QCOMPARE(readFileBytes(defaultImagePath()), factory);
        QCOMPARE(shownMessages(f.script),
                 QStringList{"Ошибка записи...: Файл default.cnf - заводской шаблон, из которого создается каждая "
                             "новая конфигурация. Сохраните конфигурацию под другим именем."});
        // The refused save leaves the workspace on full.cnf, the file openFullSample opened.
        QCOMPARE(f.workspace().currentFileName(), f.configurationPath(QStringLiteral("full.cnf")));
        QCOMPARE(f.script.confirmations.size(), 1); // no overwrite question
    }

    // A new configuration was saved nowhere: the caption shows "*" and
    // "Выход" asks before it goes.
    void newConfigurationCountsAsUnsaved()
    {
        MainWindowFixture f;
        QVERIFY(activated(f));
        QStringList values(ConfigurationImage::DescriptionLineCount);
        values[0] = QStringLiteral("НОВЫЙ ОБЪЕКТ");
        // The queued description answers the new-configuration dialog, so its first line becomes
        // the object name.
        f.script.descriptions = {values};
        f.window->action(Command::NewConfiguration)->trigger();
        QVERIFY(f.workspace().isLoaded());
        // A new configuration starts out edited, which gives the trailing " *" in the caption.
        QVERIFY(f.workspace().isEdited());
        QCOMPARE(f.window->windowTitle(),
                 QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: НОВЫЙ ОБЪЕКТ) *"));
        // Cancel at the question keeps the window open.
        f.script.saveChangesAnswers = {SaveChangesAnswer::Cancel};
        f.window->action(Command::Exit)->trigger();
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.script.messages.last().text, QStringLiteral("Сохранить изменения?"));
    }
};

// QTEST_MAIN creates the application and runs every private slot, feeding each test from its _data
// slot. The .moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(WindowIntegrityTest)
#include "tst_window_integrity.moc"
