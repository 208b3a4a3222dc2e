// velnar-screenshots --write-sample FILE.cnf: writes the full sample.
// velnar-screenshots OUT_DIR: renders the main window offscreen with the
// full sample configuration on every page 0..29, at start, and each dialog
// of the table below, into OUT_DIR/*.png.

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
#include "dialogs/print_preview.h"
#include "editors/composition_pages.h"
#include "editors/relay_editor.h"
#include "dialogs/object_description_dialog.h"
#include "main_window.h"
#include "pages/zone_group_dialog.h"
#include "pages/page_factory.h"
#include "support/full_sample.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdio>
#include <functional>

namespace {

bool writeFileBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One line per dialog: a file name and how to make the dialog, not shown,
// over the window (which holds the full sample configuration).
struct DialogShot {
    const char *name;
    std::function<QWidget *(MainWindow &)> make;
};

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
    static ScriptedPrompter prompter;
    return prompter;
}

const QList<DialogShot> &dialogShots()
{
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
             return new EventListDialogWidget(
                 *openEventListDialog(w.workspace().configuration(), EventListTarget::DiallerExclusion), shotPrompter(),
                 &w);
         }},
        {"dialog_sabotage",
         [](MainWindow &w) -> QWidget * {
             return new FlagListDialog(sabotageDialogTitle(), QString(),
                                       sabotageControlBoxes(w.workspace().configuration()), [](int, bool) {}, &w);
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
             return new FlagListDialog(systemKeypadsDialogTitle(), systemKeypadsHint(),
                                       systemKeypadBoxes(w.workspace().configuration()), [](int, bool) {}, &w);
         }},
    };
    return shots;
}

// The first node of the tree that opens this page, so the page shows an
// element (a partition, a user, an algorithm) rather than nothing.
const NavigationTree::Node *firstNodeOf(const NavigationTree::Node *node, Page page)
{
    if (node->page == page)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (const NavigationTree::Node *found = firstNodeOf(node->child(i), page))
            return found;
    return nullptr;
}

bool save(QWidget *widget, const QString &path)
{
    QApplication::processEvents();
    const bool ok = widget->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && QByteArray(argv[1]) == "--write-sample")
        return writeFileBytes(QString::fromLocal8Bit(argv[2]), fullSampleBytes()) ? 0 : 1;
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots");
    QDir().mkpath(out);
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
            if (const NavigationTree::Node *node = firstNodeOf(window.workspace().tree().root(), page))
                window.selectNode(node);
            else
                window.showPage(page);
        }
        ok &= save(&window, out + QStringLiteral("/page_%1.png").arg(p, 2, 10, QLatin1Char('0')));
    }
    window.action(Command::ConfigurationView)->trigger();
    window.selectNode(window.workspace().tree().root());

    for (const DialogShot &shot : dialogShots()) {
        QWidget *dialog = shot.make(window);
        dialog->show();
        ok &= save(dialog, out + u'/' + QString::fromLatin1(shot.name) + QStringLiteral(".png"));
        delete dialog;
    }
    return ok ? 0 : 1;
}
