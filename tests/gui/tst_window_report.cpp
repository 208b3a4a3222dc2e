// The window's printing and comparing: "Печать..." and "Предварительный
// просмотр..." in both views (the log's text export left as it was), and
// "Сравнить с файлом..." with its list of differences, each selecting the
// node of what differs.

#include "app/configuration_comparison.h"
#include "app/configuration_file.h"
#include "dialogs/comparison_dialog.h"
#include "eventlog/event_log_file.h"
#include "eventlog/log_view_rules.h"
#include "main_window_fixture.h"
#include "model/image_encoder.h"
#include "pages/event_log_page.h"
#include "support/event_records.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// Events of partitions 3 and 2, one without a text, then erased memory.
EventLogBuffer sampleLog()
{
    // Every byte is set before the records are written, so the slots after the five records below
    // read as the erased memory that the heading comment describes.
    EventLogBuffer buffer;
    buffer.fill(0xFF);
    // Of these five, four have a text and so give a row. Partition 3 has three records, but one
    // has no text, so it shows two rows. This is the "Показано 2 из 4" that
    // logPreviewShowsTheRowsOnShow expects.
    const QList<EventRecord> records = {
        eventRecord(3, 12, 1, 5, 3, 2007),   // alarm, partition 3, zone 12
        eventRecord(3, 12, 13, 6, 3, 2007),  // no text: no row
        eventRecord(3, 0, 32, 7, 3, 2007),   // arming partition 3
        eventRecord(2, 12, 2, 9, 3, 2007),   // sabotage, partition 2
        eventRecord(0, 0, 103, 11, 3, 2008), // panel on
    };
    // Each record goes to the slot of its index, 0 to 4, in the order listed.
    for (int i = 0; i < records.size(); ++i)
        buffer.setRecord(i, records[i]);
    return buffer;
}

// The full sample with one change made through its model, as a .cnf image.
QByteArray editedSample(const std::function<void(Configuration &)> &change)
{
    // The change goes through the decoded model rather than the raw bytes, so the resulting image
    // is what the application itself would encode for that edit.
    std::unique_ptr<LoadedConfiguration> s = decodeConfiguration(fullSampleImage());
    change(s->config);
    // The model is encoded back into the decoded image together with its tree. If encoding fails,
    // the result is an empty array.
    if (!encodeConfiguration(s->config, s->tree, s->image))
        return {};
    return s->image.toByteArray();
}

void toggleUserRight(Configuration &c)
{
    // This flips one right of user 12. Applying it once on each side, starting from the same
    // sample, leaves both sides equal again; the "same edit on both sides" row relies on that.
    c.user(12).Rights.ClearFaults = !c.user(12).Rights.ClearFaults;
}

QStringList menuItems(QMenu *menu)
{
    QStringList items;
    // Separators become "|" so that comparing the list also checks where the menu's groups break.
    for (QAction *a : menu->actions())
        items.append(a->isSeparator() ? QStringLiteral("|") : a->text());
    return items;
}

int countOf(const QString &html, const QString &part)
{
    // The count is cast to int so that QCOMPARE receives two arguments of the same type as the int
    // literal it is compared with.
    return int(html.count(part));
}

} // namespace

// This registration lets Command be a column type for QTest::addColumn and be read back with
// QFETCH in configurationPreview.
Q_DECLARE_METATYPE(Command)

class WindowReportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The exact order and texts of the File menu, separators included, are pinned. The two new
    // actions must also carry fixed object names.
    void fileMenu()
    {
        MainWindowFixture f;
        auto *menu = findControl<QMenu>(f.window.get(), "menuFile");
        QVERIFY(menu);
        QCOMPARE(menuItems(menu),
                 (QStringList{"Новая конфигурация", "Выбрать объект...", "Открыть файл...", "Сохранить в файл...",
                              "Сохранить как ...", "Последние файлы", "|", "Сравнить с файлом...", "|", "Печать...",
                              "Предварительный просмотр...", "|", "Выход"}));
        QCOMPARE(f.window->action(Command::PrintPreview)->objectName(), QStringLiteral("printPreview"));
        QCOMPARE(f.window->action(Command::CompareWithFile)->objectName(), QStringLiteral("compareWithFile"));
    }

    // Both commands are expected to produce the same single report preview for a loaded
    // configuration.
    void configurationPreview_data()
    {
        QTest::addColumn<Command>("command");
        QTest::newRow("Печать...") << Command::Print;
        QTest::newRow("Предварительный просмотр...") << Command::PrintPreview;
    }
    void configurationPreview()
    {
        // The report shows the installer's edits without encoding them and
        // changes nothing; passwords are masked.
        QFETCH(Command, command);
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        f.workspace().edit([](Configuration &c, NavigationTree &) {
            c.user(12).Password = QStringLiteral("8642");
            c.zone(7).Text = QStringLiteral("СКЛАД ПЕЧАТИ    ");
        });
        // The snapshot is taken after the edits. Comparing it at the end shows that producing the
        // report left the image bytes unchanged.
        const QByteArray image = f.workspace().image().toByteArray();

        f.window->action(command)->trigger();

        // The scripted prompter records previews instead of showing them, so exactly one entry
        // means one report per trigger.
        QCOMPARE(f.script.printPreviews.size(), 1);
        const ScriptedPrompter::PrintPreview &preview = f.script.printPreviews.first();
        QCOMPARE(preview.title, QStringLiteral("Отчёт о конфигурации (Объект: ПОЛНЫЙ ОБЪЕКТ)"));
        QVERIFY(preview.html.contains(QStringLiteral("ПОЛНЫЙ ОБЪЕКТ")));
        QVERIFY(preview.html.contains(QStringLiteral("СКЛАД ПЕЧАТИ")));
        // The masked password has to appear and the real one must not, which covers both halves of
        // the masking rule.
        QVERIFY(preview.html.contains(QStringLiteral("****")));
        QVERIFY(!preview.html.contains(QStringLiteral("8642")));
        QVERIFY(f.script.messages.isEmpty());
        QVERIFY(f.script.fileDialogs.isEmpty());
        QCOMPARE(f.workspace().image().toByteArray(), image);
        // The workspace stays marked as edited, because printing does not clear the pending edits.
        QVERIFY(f.workspace().isEdited());
    }

    // In the log view "Печать..." keeps its earlier path: first a message, then a save dialog,
    // then a text file, with no preview.
    void logPrintKeepsTheTextExport()
    {
        MainWindowFixture f;
        f.workspace().eventLog() = sampleLog();
        f.window->action(Command::EventLogView)->trigger();
        const QString path = f.home.filePath(QStringLiteral("журнал.txt"));
        // This queued answer is consumed by the single save dialog the command opens.
        f.script.fileNames = {path};

        f.window->action(Command::Print)->trigger();

        QVERIFY(f.script.printPreviews.isEmpty());
        QCOMPARE(f.script.messages.value(0), printToFileMessage());
        QCOMPARE(f.script.fileDialogs.size(), 1);
        QCOMPARE(f.script.fileDialogs.first().title, exportTextDialog().title);
        auto *page = qobject_cast<EventLogPage *>(f.window->page(Page::EventLog));
        QVERIFY(page);
        // The file must hold the same bytes as exporting the page's current text lines, so the
        // print path and the export path agree.
        QCOMPARE(readFileBytes(path), logExportBytes(page->logTextLines()));
    }

    void logPreviewShowsTheRowsOnShow()
    {
        MainWindowFixture f;
        f.workspace().eventLog() = sampleLog();
        f.window->action(Command::EventLogView)->trigger();
        auto *page = qobject_cast<EventLogPage *>(f.window->page(Page::EventLog));
        QVERIFY(page);
        // The mode selector stands in the window's tool bar in the log view.
        findControl<QComboBox>(f.window.get(), "logModeSelector")
            ->setCurrentIndex(logItemOfMode(LogViewMode::ByPartition));
        // Partition 3 is entered and the selection is run, which fixes the rows on show before the
        // field is changed below.
        findControl<QLineEdit>(page, "partitionEdit")->setText(QStringLiteral("3"));
        QTest::mouseClick(findControl<QPushButton>(page, "runSelectionButton"), Qt::LeftButton);
        const QString count = findControl<QLabel>(page, "logCountLabel")->text();
        // Four records have a text, and two of them belong to partition 3, hence "2 из 4".
        QVERIFY2(count.startsWith(QStringLiteral("Показано 2 из 4")), qPrintable(count));
        // Changed in the panel but not run: the rows on show stay those of partition 3.
        findControl<QLineEdit>(page, "partitionEdit")->setText(QStringLiteral("2"));

        // The preview is built after the partition field was changed to 2 but not run.
        f.window->action(Command::PrintPreview)->trigger();

        QCOMPARE(f.script.printPreviews.size(), 1);
        const ScriptedPrompter::PrintPreview &preview = f.script.printPreviews.first();
        QCOMPARE(preview.title, QStringLiteral("Журнал событий"));
        const QString &html = preview.html;
        QVERIFY(html.contains(QStringLiteral("Сортировать по разделу")));
        // The preview states the selection that was run (3), not the field's current value (2).
        QVERIFY(html.contains(QStringLiteral("По разделу: 3")));
        QVERIFY(html.contains(count));
        QVERIFY(html.contains(QStringLiteral("<th>Извещение прибора</th>")));
        // One heading row plus the two partition 3 rows gives three "<tr>" tags.
        QCOMPARE(countOf(html, QStringLiteral("<tr>")), 1 + 2); // the heading and the two rows
        QVERIFY(f.script.messages.isEmpty());
        QVERIFY(f.script.fileDialogs.isEmpty());
    }

    void previewFollowsPrint()
    {
        // Where "Печать..." is off, so is the preview: nothing loaded.
        MainWindowFixture f;
        // With nothing loaded, the preview action is disabled like Print.
        QVERIFY(!f.window->action(Command::PrintPreview)->isEnabled());
        // Calling runCommand directly bypasses the disabled action. Both commands must still do
        // nothing: no preview and no file dialog.
        f.window->runCommand(Command::PrintPreview);
        f.window->runCommand(Command::CompareWithFile);
        QVERIFY(f.script.printPreviews.isEmpty());
        QVERIFY(f.script.fileDialogs.isEmpty());
    }

    // Each row puts the same flip of user 12's right on the file side, the window side, both, or
    // neither. The column gives how many differences are expected.
    void compare_data()
    {
        QTest::addColumn<bool>("editFile");
        QTest::addColumn<bool>("editWindow");
        QTest::addColumn<int>("differences");
        QTest::newRow("edit in the file") << true << false << 1;
        QTest::newRow("edit in the window, not saved") << false << true << 1;
        // Both sides flip the same right from the same sample, so they match and no difference is
        // listed.
        QTest::newRow("the same edit on both sides") << true << true << 0;
        QTest::newRow("the file itself") << false << false << 0;
    }
    void compare()
    {
        QFETCH(bool, editFile);
        QFETCH(bool, editWindow);
        QFETCH(int, differences);
        MainWindowFixture f;
        const QString opened = f.writeFullSample();
        // The configuration is opened from a real file, so the current file name can be checked at
        // the end.
        QVERIFY(f.window->openPath(opened));
        if (editWindow)
            f.workspace().edit([](Configuration &c, NavigationTree &) { toggleUserRight(c); });
        const QString other = f.configurationPath(QStringLiteral("другой.cnf"));
        // The compared file holds either the edited sample or the untouched sample bytes.
        QVERIFY(writeFileBytes(other, editFile ? editedSample(toggleUserRight) : fullSampleBytes()));
        // This is the answer to the comparison's file dialog.
        f.script.fileNames = {other};

        f.window->action(Command::CompareWithFile)->trigger();

        QCOMPARE(f.script.fileDialogs.size(), 1);
        QCOMPARE(f.script.fileDialogs.first(), compareFileDialog());
        QCOMPARE(f.script.fileDialogs.first().filters, QStringList{"Файл конфигурации (*.cnf)"});
        QVERIFY(f.script.messages.isEmpty());
        ComparisonDialog *dialog = f.openedWindow<ComparisonDialog>("comparisonDialog");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        // The dialog is not modal, which lets the window be used while the list stays open.
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Сравнение: текущая конфигурация → другой.cnf"));
        QCOMPARE(dialog->differences().size(), differences);
        QCOMPARE(findControl<QLabel>(dialog, "differenceCount")->text(),
                 differences ? QStringLiteral("Различий: %1").arg(differences) : QStringLiteral("Различий нет."));
        if (differences)
            QCOMPARE(dialog->differences().first().sectionId, QStringLiteral("users"));
        else
            QCOMPARE(findControl<QTreeView>(dialog, "differenceList")->model()->rowCount(), 0);
        // The window keeps its configuration and its file.
        QCOMPARE(f.workspace().currentFileName(), opened);
        // Comparing neither saves nor marks the window's configuration, so it is edited only when
        // the window side was edited.
        QCOMPARE(f.workspace().isEdited(), editWindow);
    }

    void differenceSelectsItsNode()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        const QString other = f.configurationPath(QStringLiteral("другой.cnf"));
        QVERIFY(writeFileBytes(other, editedSample(toggleUserRight)));
        f.script.fileNames = {other};
        f.window->action(Command::CompareWithFile)->trigger();
        ComparisonDialog *dialog = f.openedWindow<ComparisonDialog>("comparisonDialog");
        QVERIFY(dialog);
        QCOMPARE(dialog->differences().size(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Opening the sample starts on the General page, so the page change below comes from the
        // difference.
        QCOMPARE(f.window->currentPage(), Page::General);

        // A click on the difference opens "Пользователь 12".
        QTreeView *list = findControl<QTreeView>(dialog, "differenceList");
        // The index of the first difference gives the row whose rectangle is clicked.
        const QModelIndex row = dialog->indexOfDifference(0);
        QVERIFY(row.isValid());
        // The click goes to the row's centre in viewport coordinates, as a user's click would.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
        const NavigationTree::Node *user = f.node({QStringLiteral("Пользователи"), QStringLiteral("Пользователь 12")});
        QVERIFY(user);
        QCOMPARE(f.treeModel()->node(f.tree()->currentIndex()), user);
        QCOMPARE(f.window->currentPage(), Page::User);

        // Elsewhere in the window, then Enter on the difference: back to it.
        QVERIFY(f.clickNode(f.workspace().tree().root()));
        QCOMPARE(f.window->currentPage(), Page::General);
        QVERIFY(dialog->isVisible());
        // The dialog and its list are given focus again, because clicking the tree moved focus
        // into the main window.
        dialog->activateWindow();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.treeModel()->node(f.tree()->currentIndex()), user);
        QCOMPARE(f.window->currentPage(), Page::User);

        // Another configuration makes the list stale: it goes.
        f.window->action(Command::EventLogView)->trigger();
        QVERIFY(dialog->isVisible());
        // Loading another file has to hide the dialog, since its differences refer to the previous
        // configuration.
        QVERIFY(f.openFullSample(QStringLiteral("снова.cnf")));
        QVERIFY(!dialog->isVisible());
    }

    // An empty message means only the title is checked. For a folder the text comes from the
    // loader and is not fixed here.
    void unreadableFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "нет.cnf"
                                 << "Файл конфигурации не найден !!!";
        QTest::newRow("a folder") << "папка.cnf"
                                  << "";
    }
    void unreadableFile()
    {
        // Told as "Открыть файл..." tells it; the window and its
        // configuration stay as they were.
        QFETCH(QString, name);
        QFETCH(QString, message);
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        const QByteArray image = f.workspace().image().toByteArray();
        const QString path = f.configurationPath(name);
        // A directory is created under the .cnf name, so the path exists but cannot be read as a
        // file.
        if (name.startsWith(QStringLiteral("папка")))
            QVERIFY(QDir().mkpath(path));
        ConfigurationImage scratch;
        // The loader used by "Открыть файл..." is run on the same path to get the messages the
        // comparison is expected to repeat.
        const LoadResult expected = loadConfigurationFile(path, scratch);
        QVERIFY(!expected.ok);
        f.script.fileNames = {path};

        f.window->action(Command::CompareWithFile)->trigger();

        // The comparison reports exactly what opening the file would report, message for message.
        QCOMPARE(f.script.messages, expected.messages);
        QCOMPARE(f.script.messages.size(), 1);
        QCOMPARE(f.script.messages.first().title, QStringLiteral("Ошибка чтения..."));
        if (!message.isEmpty())
            QCOMPARE(f.script.messages.first().text, message);
        QVERIFY(!f.openedWindow<ComparisonDialog>("comparisonDialog"));
        // The loaded image and the page shown stay as they were after a failed read.
        QCOMPARE(f.workspace().image().toByteArray(), image);
        QCOMPARE(f.window->currentPage(), Page::General);
    }

    void cancelledDialogComparesNothing()
    {
        MainWindowFixture f;
        QVERIFY(f.openFullSample());
        // A nullopt answer stands for the user cancelling the file dialog. No message and no
        // dialog may follow.
        f.script.fileNames = {std::nullopt};
        f.window->action(Command::CompareWithFile)->trigger();
        QVERIFY(f.script.messages.isEmpty());
        QVERIFY(!f.openedWindow<ComparisonDialog>("comparisonDialog"));
    }
};

// This provides main(), which creates the application object the widget tests need and runs each
// private slot as a test.
QTEST_MAIN(WindowReportTest)
#include "tst_window_report.moc"
