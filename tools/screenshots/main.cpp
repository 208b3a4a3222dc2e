// velnar-screenshots --write-sample FILE.cnf: writes the full sample.
// velnar-screenshots OUT_DIR: renders the main window offscreen with the
// full sample configuration on every page 0..29, at start, the event log in
// each of its view modes with its print preview, the operation dialog in the
// middle of a configuration read, and each dialog of the table below, into
// OUT_DIR/*.png.

#include "app/configuration_comparison.h"
#include "app/configuration_printout.h"
#include "app/data_folder.h"
#include "app/default_image_data.h"
#include "app/scripted_prompter.h"
#include "dialogs/about_dialog.h"
#include "dialogs/choose_object_dialog.h"
#include "dialogs/comparison_dialog.h"
#include "dialogs/decode_progress_dialog.h"
#include "dialogs/event_list_dialog.h"
#include "dialogs/flag_list_dialog.h"
#include "dialogs/help_window.h"
#include "dialogs/installer_password_dialog.h"
#include "dialogs/object_description_dialog.h"
#include "dialogs/operation_dialog.h"
#include "dialogs/print_preview.h"
#include "editors/composition_pages.h"
#include "editors/relay_editor.h"
#include "eventlog/log_view_rules.h"
#include "link/fake_module_channel.h"
#include "link/operation_thread.h"
#include "main_window.h"
#include "pages/event_log_page.h"
#include "pages/page_factory.h"
#include "pages/zone_group_dialog.h"
#include "russian_language.h"
#include "support/full_sample.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QTreeView>

#include <cstdio>
#include <functional>

namespace {

// Writes in place, without a commit step. Returns false if the file won't open or the write comes
// up short.
bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One line per dialog: a file name and how to make the dialog, not shown,
// over the window (which holds the full sample configuration).
struct DialogShot {
    // The file stem: the shot is saved as OUT_DIR/<name>.png.
    const char *name;
    // Builds the dialog with the window as parent. main shows it, grabs it and deletes it.
    std::function<QWidget *(MainWindow &)> make;
};

// The box starts with no standard buttons. Each given label is then added with AcceptRole, so only
// those labels appear.
QWidget *messageBox(MainWindow &w, const QString &title, const QString &text, const QStringList &buttons)
{
    auto *box = new QMessageBox(QMessageBox::Question, title, text, QMessageBox::NoButton, &w);
    for (const QString &b : buttons)
        box->addButton(b, QMessageBox::AcceptRole);
    return box;
}

// Dialogs that report through a prompter get one that only records.
Prompter &shotPrompter()
{
    // One static instance outlives every dialog that keeps a reference to it, and it answers no
    // question interactively.
    static ScriptedPrompter prompter;
    return prompter;
}

const QList<DialogShot> &dialogShots()
{
    // Built on first use. The lambdas run only later in main, after the full sample has been
    // opened, so they read the loaded workspace.
    static const QList<DialogShot> shots = {
        {"dialog_save_changes",
         [](MainWindow &w) {
             return messageBox(w, "Предупреждение...", "Сохранить изменения?", {"Сохранить", "Не сохранять", "Отмена"});
         }},
        {"dialog_help", [](MainWindow &w) { return messageBox(w, "Информация", helpMessage().text, {"ОК"}); }},
        {"dialog_help_window",
         [](MainWindow &w) -> QWidget * { return new HelpWindow(manualUrl(manualResourcePath()).value(), &w); }},
        {"dialog_about", [](MainWindow &w) -> QWidget * { return new AboutDialog(&w); }},
        {"dialog_object_description", [](MainWindow &w) -> QWidget * { return new ObjectDescriptionDialog(&w); }},
        {"dialog_choose_object", [](MainWindow &w) -> QWidget * { return new ChooseObjectDialog(&w); }},
        {"dialog_decode_progress", [](MainWindow &w) -> QWidget * { return new DecodeProgressDialog(&w); }},
        {"dialog_zone_group", [](MainWindow &w) -> QWidget * { return new ZoneGroupDialog(&w); }},
        {"dialog_installer_password",
         [](MainWindow &w) -> QWidget * { return new InstallerPasswordDialog(w.workspace(), shotPrompter(), &w); }},
        {"dialog_dialler_events",
         [](MainWindow &w) -> QWidget * {
             return new EventListDialog(
                 *openEventListDialog(w.workspace().configuration(), EventListTarget::DiallerExclusion), shotPrompter(),
                 &w);
         }},
        {"dialog_sabotage",
         [](MainWindow &w) -> QWidget * {
             return new FlagListDialog(
                 sabotageDialogTitle(), QString(), sabotageControlBoxes(w.workspace().configuration()),
                 [](int, bool) {}, &w);
         }},
        {"dialog_comparison",
         [](MainWindow &w) -> QWidget * {
             // The factory configuration against the full sample: every section differs.
             auto *dialog = new ComparisonDialog(&w);
             const ConfigurationImage factory = ConfigurationImage::fromByteArray(
                 QByteArray(reinterpret_cast<const char *>(defaultImageData), DefaultImageDataSize));
             dialog->setComparison(comparisonTitle(QStringLiteral("полный.cnf")),
                                   compareImages(factory, w.workspace().image()));
             return dialog;
         }},
        {"dialog_print_preview",
         [](MainWindow &w) -> QWidget * {
             return createPrintPreview(configurationPreviewTitle(w.workspace()), workspaceReportHtml(w.workspace()),
                                       shotPrompter(), &w);
         }},
        {"dialog_system_keypads",
         [](MainWindow &w) -> QWidget * {
             return new FlagListDialog(
                 systemKeypadsDialogTitle(), systemKeypadsHint(), systemKeypadBoxes(w.workspace().configuration()),
                 [](int, bool) {}, &w);
         }},
    };
    return shots;
}

// The first node of the tree that opens this page, so the page shows an
// element (a partition, a user, an algorithm) rather than nothing.
const NavigationTree::Node *firstNodeOf(const NavigationTree::Node *node, Page page)
{
    // Depth-first and pre-order, so the first match in tree order wins. Returns nullptr when no
    // node opens the page, and main then falls back to showPage.
    if (node->page == page)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (const NavigationTree::Node *found = firstNodeOf(node->child(i), page))
            return found;
    return nullptr;
}

bool save(QWidget *widget, const QString &path)
{
    // Lets pending layouts and paints run before grab, so the image shows the latest state. Prints
    // one wrote/FAILED line per file.
    QApplication::processEvents();
    const bool ok = widget->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Half a year of a small site's log: arming and disarming, alarms,
// faults, programming, modules and the panel, 600 records with texts and
// then erased memory.
EventLogBuffer sampleEventLog()
{
    struct Kind {
        int code, p, z;
    };
    static const Kind kinds[] = {
        {32, 1, 0}, {34, 1, 0},  {32, 3, 0},  {1, 3, 12}, {34, 3, 0}, {12, 3, 12}, {2, 2, 7},
        {33, 2, 0}, {34, 2, 0},  {4, 4, 31},  {3, 3, 14}, {64, 0, 0}, {66, 0, 5},  {65, 0, 0},
        {97, 1, 2}, {101, 1, 2}, {103, 0, 0}, {7, 1, 3},  {12, 1, 3}, {70, 0, 9},  {102, 0, 0},
        {1, 1, 12}, {32, 2, 0},  {18, 3, 12}, {34, 4, 0}, {69, 0, 1}, {6, 4, 33},  {104, 0, 0},
    };
    // The 28 kinds repeat in order: record 28 reuses the first kind.
    constexpr int kindCount = int(sizeof kinds / sizeof kinds[0]);
    EventLogBuffer buffer;
    // Slots past the 600 written records keep the fill value.
    buffer.fill(0xFF);
    QDateTime at(QDate(2008, 1, 9), QTime(7, 40));
    for (int i = 0; i < 600; ++i) {
        const Kind &k = kinds[i % kindCount];
        EventRecord r;
        r.code = quint8(k.code);
        r.p = quint8(k.p);
        r.z = quint8(k.z);
        r.minute = quint8(at.time().minute());
        r.hour = quint8(at.time().hour());
        r.day = quint8(at.date().day());
        r.month = quint8(at.date().month());
        // Stored as a two-digit year.
        r.year = quint8(at.date().year() - 2000);
        buffer.setRecord(i, r);
        // Gaps run from 17 to 426 minutes. Record 0 is followed by 17 minutes, record 1 by 54, and
        // record 12 by 17 + 444 % 410 = 51.
        at = at.addSecs(60 * (17 + (i * 37) % 410));
    }
    return buffer;
}

// The log view in each mode, the panel filled in and "Выполнить
// сортировку" pressed, and the print preview of partition 3's rows.
bool saveEventLogShots(MainWindow &window, const QString &out)
{
    // The log is replaced before the view switches, so the page opens on these records.
    window.workspace().eventLog() = sampleEventLog();
    window.action(Command::EventLogView)->trigger();
    auto *page = qobject_cast<EventLogPage *>(window.page(Page::EventLog));
    if (!page)
        return false;
    // The filters are set once and shared by every mode below. Each run applies only the filter of
    // the mode that is selected.
    page->fromPicker()->setDate(QDate(2008, 2, 1));
    page->toPicker()->setDate(QDate(2008, 3, 31));
    page->partitionEdit()->setText(QStringLiteral("3"));
    page->zoneEdit()->setText(QStringLiteral("12"));
    page->eventList()->item(0)->setCheckState(Qt::Checked);  // "Тревога в зоне"
    page->eventList()->item(18)->setCheckState(Qt::Checked); // "Постановка раздела"
    bool ok = true;
    for (LogViewMode mode : {LogViewMode::All, LogViewMode::ByDate, LogViewMode::ByPartition, LogViewMode::ByZone,
                             LogViewMode::ByEventKind}) {
        page->modeBox()->setCurrentIndex(logItemOfMode(mode));
        // The All mode is grabbed as it opens; every other mode needs the run button first.
        if (mode != LogViewMode::All)
            page->runButton()->click();
        ok &= save(&window, out + QStringLiteral("/log_mode_%1.png").arg(int(mode)));
        // The preview is made only once, from the rows that the ByPartition view shows at that
        // moment. It is deleted right after its grab.
        if (mode == LogViewMode::ByPartition) {
            QPrintPreviewDialog *preview
                = createPrintPreview(eventLogPreviewTitle(), page->shownLogHtml(), shotPrompter(), &window);
            preview->show();
            ok &= save(preview, out + QStringLiteral("/dialog_log_print_preview.png"));
            delete preview;
        }
    }
    // Back to the configuration view, where the later shots start.
    window.action(Command::ConfigurationView)->trigger();
    return ok;
}

// The operation dialog of "Считать конфигурацию" half way: the module on
// an in-process line holds its answer to block 64 until the dialog is
// saved, then "Отмена" ends the read.
bool saveOperationShot(MainWindow &window, const QString &out)
{
    // The gate holds no permits, so acquire blocks until release() adds one. The shared pointers
    // are captured by value, which keeps them alive as long as the factory and the channels it
    // makes.
    auto gate = std::make_shared<QSemaphore>();
    auto module = std::make_shared<ModuleResponder>();
    // The module returns the sample image, so the read progresses over real data.
    module->memory().replace(0, ConfigurationImage::Size, window.workspace().image().toByteArray());
    auto blocksAsked = std::make_shared<std::atomic<int>>(0);
    ModuleOperationController controller;
    controller.setChannelFactory([=]() {
        auto channel = std::make_unique<FakeModuleChannel>();
        channel->addPort(1, [=](const QByteArray &request) {
            // fetch_add returns the earlier count, so the request that finds 64 (the 65th with
            // type byte 2) blocks its caller until the gate opens.
            if (request.size() > 1 && quint8(request[1]) == 2 && blocksAsked->fetch_add(1) == 64)
                gate->acquire();
            return module->receive(request);
        });
        return std::unique_ptr<SerialChannel>(std::move(channel));
    });

    TForm4 dialog(controller, shotPrompter(), &window);
    bool ok = false;
    bool released = false;
    // Safe to call more than once; only the first call acts. It cancels first and then frees the
    // held request, so the module resumes into an operation already cancelled.
    const auto release = [&] {
        if (released)
            return;
        released = true;
        dialog.cancelButton()->click();
        gate->release();
    };
    QObject::connect(&controller, &ModuleOperationController::progressChanged, &dialog, [&](int position) {
        if (position == 64)
            QTimer::singleShot(0, &dialog, [&] {
                ok = save(&dialog, out + QStringLiteral("/dialog_operation_read.png"));
                release();
            });
    });
    // The timer is a fallback in case position 64 never arrives.
    QTimer::singleShot(30000, &dialog, release); // never hangs, whatever the line did
    OperationRequest request;
    request.code = OperationCode::ReadConfiguration;
    dialog.run(request);
    // A no-op if the grab already released. Otherwise it frees any module still held, so
    // controller.wait() can return.
    release();
    controller.wait();
    if (!ok)
        std::printf("FAILED %s/dialog_operation_read.png\n", qPrintable(out));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen, the window stands on a laptop screen of 1366 × 768 and
    // takes its default size there.
    QTemporaryFile screens;
    // The temporary file lives until main ends, and QApplication reads it by name when it sets up
    // the offscreen screen.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.open()) {
        screens.write(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    // Handled before QApplication is created, so writing the sample needs no GUI.
    if (argc == 3 && QByteArray(argv[1]) == "--write-sample")
        return writeFileBytes(QString::fromLocal8Bit(argv[2]), fullSampleBytes()) ? 0 : 1;
    preferRussianSystemDates();
    QApplication app(argc, argv);
    installRussianLanguage(app); // as the window starts
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots");
    QDir().mkpath(out);
    // A throwaway home keeps the data folder and the sample out of the user's own. It must be set
    // before ensureDataFolder runs.
    QTemporaryDir home;
    qputenv("VELNAR_HOME", home.path().toUtf8());
    ensureDataFolder();

    ScriptedPrompter prompter;
    MainWindow window(&prompter);
    window.show();
    bool ok = save(&window, out + QStringLiteral("/start.png"));

    const QString sample = configurationFolder() + QStringLiteral("/полный.cnf");
    writeFileBytes(sample, fullSampleBytes());
    if (!window.openPath(sample)) {
        std::fprintf(stderr, "the full sample did not open\n");
        return 1;
    }
    for (int p = 0; p < PageCount; ++p) {
        const Page page = Page(p);
        if (page == Page::EventLog) {
            window.action(Command::EventLogView)->trigger();
        } else {
            if (window.view() != View::Configuration)
                window.action(Command::ConfigurationView)->trigger();
            // Selecting a node makes the page show an element. Pages with no node are shown empty
            // through showPage.
            if (const NavigationTree::Node *node = firstNodeOf(window.workspace().tree().root(), page))
                window.selectNode(node);
            else
                window.showPage(page);
        }
        // Zero-padded names: page 7 is saved as page_07.png.
        ok &= save(&window, out + QStringLiteral("/page_%1.png").arg(p, 2, 10, QLatin1Char('0')));
    }
    window.action(Command::ConfigurationView)->trigger();
    // Each of the two special shots starts from the tree root.
    window.selectNode(window.workspace().tree().root());
    ok &= saveEventLogShots(window, out);
    window.selectNode(window.workspace().tree().root());
    ok &= saveOperationShot(window, out);

    for (const DialogShot &shot : dialogShots()) {
        QWidget *dialog = shot.make(window);
        dialog->show();
        ok &= save(dialog, out + u'/' + QString::fromLatin1(shot.name) + QStringLiteral(".png"));
        delete dialog;
    }
    // Exits with 1 if any single grab or sub-shot failed, though every file is still attempted.
    return ok ? 0 : 1;
}
