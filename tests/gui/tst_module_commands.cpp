// The "МППЗУ" commands through the window, by the routes an installer takes
// (shortcuts, the tool bar, the menu, the About box's key sequence), against
// the in-process module: reads and what follows them, a write refused by the
// check, a write, the not-found cases, "Отмена", the disk-change boxes and
// the access sequence.

#include "app/scripted_prompter.h"
#include "dialog_driver.h"
#include "dialogs/about_dialog.h"
#include "dialogs/operation_dialog.h"
#include "find_control.h"
#include "in_process_module.h"
#include "link/fake_module_channel.h"
#include "link/operation_texts.h"
#include "link/operation_thread.h"
#include "link/program_code.h"
#include "main_window_fixture.h"
#include "module_commands.h"
#include "support/event_records.h"

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>

#include <atomic>

namespace {

// Which line the window's channels reach; ModuleWindow's constructor below builds each kind.
enum class Line { Module, NoPorts, SilentPort, SilentRealTime };

// The window over a line: the in-process module on port 1 with a virtual
// clock, no port at all, or a port that never answers.
struct ModuleWindow {
    ModuleOperationController controller; // outlives the window, which borrows it
    // Shared with the channel factory's lambda, so the test can seed and inspect the module's
    // memory around every operation.
    std::shared_ptr<ModuleResponder> module;
    // Counts the channels the factory made; a count of zero is how the tests show that nothing was
    // sent.
    std::shared_ptr<std::atomic<int>> channelsMade = std::make_shared<std::atomic<int>>(0);
    // Declared after the controller, so the window is destroyed before the controller it borrows.
    MainWindowFixture f;

    explicit ModuleWindow(Line line = Line::Module, ModuleFaults faults = {})
        : module(std::make_shared<ModuleResponder>(faults))
    {
        // One clock object is captured by both factories, so the channels and the controller's
        // clock share it.
        auto clock = std::make_shared<VirtualClock>();
        // The factory is called once per operation and captures everything by value, so it does
        // not depend on this object's address.
        controller.setChannelFactory([clock, line, responder = module, made = channelsMade]() {
            ++*made;
            // The real-time line gets a channel without the shared clock; every other line gets
            // the shared clock.
            auto channel = line == Line::SilentRealTime ? std::make_unique<FakeModuleChannel>()
                                                        : std::make_unique<FakeModuleChannel>(*clock);
            // The module line answers on port 1 through the responder; the silent lines add port 1
            // with no responder; NoPorts adds no port.
            if (line == Line::Module)
                channel->addPort(1, [responder](const QByteArray &r) { return responder->receive(r); });
            else if (line == Line::SilentPort || line == Line::SilentRealTime)
                channel->addPort(1);
            return std::unique_ptr<SerialChannel>(std::move(channel));
        });
        // The real-time line keeps the controller's own clock, so its waits take real time.
        if (line != Line::SilentRealTime)
            controller.setClockFactory([clock]() { return std::make_unique<SharedClock>(clock); });
        f.window->enableModuleOperations(&controller);
    }

    MainWindow &window() { return *f.window; }
    Workspace &workspace() { return f.workspace(); }
    ScriptedPrompter &script() { return f.script; }
    TForm4 *dialog() { return f.window->findChild<TForm4 *>(); }
    int channels() const { return channelsMade->load(); }

    bool open(const QByteArray &image)
    {
        const QString path = f.configurationPath(QStringLiteral("склад.cnf"));
        // Writes the image to a file in the fixture's directory, then opens it through the window;
        // false if either step fails.
        return writeFileBytes(path, image) && window().openPath(path);
    }

    // The routes: Ctrl+L and Ctrl+M, the tool bar's button, the menu's item.
    bool shortcut(Qt::Key key)
    {
        // The key reaches the shortcut only in an active window; false lets QVERIFY report it.
        if (!QTest::qWaitForWindowActive(f.window.get()))
            return false;
        // The key goes to the focused widget, where a user's key press would land, or to the
        // window when nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.window.get(), key,
                        Qt::ControlModifier);
        return true;
    }
    bool toolBarButton(Command command)
    {
        auto *bar = f.window->findChild<QToolBar *>(QStringLiteral("toolBar"));
        QWidget *button = bar ? bar->widgetForAction(f.window->action(command)) : nullptr;
        // A missing or disabled button returns false, so a disabled command fails the test instead
        // of quietly doing nothing.
        if (!button || !button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    bool menuItem(const QString &text)
    {
        auto *menu = f.window->findChild<QMenu *>(QStringLiteral("menuModule"));
        // Only an enabled item with exactly this text is triggered.
        for (QAction *a : menu ? menu->actions() : QList<QAction *>{})
            if (a->text() == text && a->isEnabled()) {
                a->trigger();
                return true;
            }
        return false;
    }

    // The log view, where "Считать журнал событий" is on, and its rows.
    bool logView()
    {
        f.window->action(Command::EventLogView)->trigger();
        return f.window->view() == View::EventLog;
    }
    QString logShown() const
    {
        // Joins every cell of every row, each followed by '|'. The result is empty without a grid
        // or model, and tests compare it before and after a command.
        auto *grid = f.window->findChild<QTableView *>(QStringLiteral("logGrid"));
        QString text;
        const QAbstractItemModel *m = grid ? grid->model() : nullptr;
        for (int r = 0; m && r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                text += m->index(r, c).data().toString() + u'|';
        return text;
    }

    // Opens "О программе...", types keys into it where the focus is (the
    // keypad's digits when `keypad`), then closes it.
    bool typeIntoAboutBox(const QString &keys, bool keypad = false)
    {
        // The handler is set up and started before the trigger; when the trigger returns,
        // finished() must report that it ran without a timeout.
        DialogDriver driver;
        driver.on<AboutDialog>(nullptr, [&](AboutDialog *box) {
            for (QChar key : keys) {
                // The focus is read again for each key, since it can move between keys.
                QWidget *target = box->focusWidget() ? box->focusWidget() : box;
                // With keypad set, each digit carries the keypad modifier; accessSequence expects
                // such digits not to count.
                QTest::keyClick(target, key.toLatin1(), keypad ? Qt::KeypadModifier : Qt::NoModifier);
            }
            // The box closes after the last key.
            box->accept();
        });
        driver.start();
        f.window->action(Command::About)->trigger();
        return driver.finished() && !driver.timedOut();
    }
};

// An Intel HEX text filling the whole program buffer with a pattern.
QByteArray programHex()
{
    QByteArray text;
    // Two 64 KiB pages: an extended linear address record (type 4) of 0000 or 0001 sets the upper
    // address, so page 1 covers 0x10000 to 0x1FFFF.
    for (int page = 0; page < 2; ++page) {
        text += hexRecord(4, 0, QByteArray::fromHex(page ? "0001" : "0000"));
        // 2048 data records of 32 bytes fill each page.
        for (int address = 0; address < 0x10000; address += 32) {
            QByteArray data;
            for (int i = 0; i < 32; ++i)
                data.append(char((page * 0x10000 + address + i) * 7 / 3));
            text += hexRecord(0, address, data);
        }
    }
    // The type 1 record ends the file.
    text += hexRecord(1, 0, {});
    return text;
}

// The key sequence typed into the About box that opens the program-code command's file dialog.
const QString sequence = QStringLiteral("14927281");

} // namespace

class TestModuleCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readConfiguration_data();
    void readConfiguration();
    void readConfigurationAsksAboutEdits();
    void failedConfigurationReadKeepsTheModel();
    void readEventLog_data();
    void readEventLog();
    void writeRefusedByTheCheck();
    void writeConfiguration_data();
    void writeConfiguration();
    void writeIdentification();
    void notFound_data();
    void notFound();
    void cancelEndsTheOperation();
    void programCodeWithDiskChanges();
    void programCodeRefusedOrDeclined_data();
    void programCodeRefusedOrDeclined();
    void accessSequence_data();
    void accessSequence();
};

void TestModuleCommands::readConfiguration_data()
{
    QTest::addColumn<bool>("loadedBefore");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("taken");
    // With nothing loaded, the read starts without a question.
    QTest::newRow("nothing loaded: no question") << false << QList<bool>{} << true;
    QTest::newRow("loaded, Yes") << true << QList<bool>{true} << true;
    // Answering No must leave the channel count at zero and the model as it was.
    QTest::newRow("loaded, No: nothing sent") << true << QList<bool>{false} << false;
}

void TestModuleCommands::readConfiguration()
{
    QFETCH(bool, loadedBefore);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, taken);
    ModuleWindow w;
    const QByteArray moduleImage = writableImage(QStringLiteral("МАГАЗИН 7"));
    // The module's memory starts with a configuration whose object name differs from the file's,
    // so the caption shows which one was loaded.
    w.module->memory().replace(0, moduleImage.size(), moduleImage);
    if (loadedBefore)
        QVERIFY(w.open(writableImage()));
    // Snapshots for the declined row, which must leave all three unchanged.
    const QString fileBefore = w.workspace().currentFileName();
    const QByteArray imageBefore = w.workspace().image().toByteArray();
    const Page pageBefore = w.window().currentPage();
    w.script().confirmations = answers;

    QVERIFY(w.shortcut(Qt::Key_L));

    QVERIFY(w.script().unanswered.isEmpty());
    // One message if a question was scripted, none otherwise: no error or completion box.
    QCOMPARE(w.script().messages.size(), answers.size()); // the question, if any, and nothing else
    if (!answers.isEmpty())
        QCOMPARE(w.script().messages.first(), *operationConfirmation(OperationCode::ReadConfiguration, false));
    if (!taken) {
        QCOMPARE(w.channels(), 0);
        QCOMPARE(w.workspace().image().toByteArray(), imageBefore);
        QCOMPARE(w.workspace().currentFileName(), fileBefore);
        QCOMPARE(w.window().currentPage(), pageBefore);
        return;
    }
    QCOMPARE(w.workspace().image().toByteArray(), moduleImage);
    QVERIFY(w.workspace().isLoaded());
    QCOMPARE(w.window().windowTitle(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: МАГАЗИН 7)"));
    QCOMPARE(w.window().currentPage(), Page::General);
    // The image read from the module no longer belongs to a file, so the file name is cleared.
    QCOMPARE(w.workspace().currentFileName(), QString());
    QVERIFY(!w.window().isBusy());
    TForm4 *dialog = w.dialog();
    QVERIFY(dialog);
    // The operation dialog closed itself but remains as a child for the next operation.
    QVERIFY(!dialog->isVisible());
    QVERIFY(!w.controller.isBusy());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Считывание конфигурации"));
    QCOMPARE(findControl<QLabel>(dialog, "stateLabel")->text(), OperationText::LoadDone);
    // The bar's maximum of 128 matches the read's block count (see "из 128" below).
    QCOMPARE(findControl<QProgressBar>(dialog, "progressBar")->value(), 128);
    QCOMPARE(findControl<QLabel>(dialog, "percentLabel")->text(), QStringLiteral("100%"));
    // Screen readers hear the state and the percentage as they stand.
    QCOMPARE(findControl<QLabel>(dialog, "stateLabel")->accessibleName(), OperationText::LoadDone);
    QCOMPARE(findControl<QLabel>(dialog, "stateLabel")->accessibleDescription(), QStringLiteral("Состояние"));
    QCOMPARE(findControl<QLabel>(dialog, "percentLabel")->accessibleName(), QStringLiteral("100%"));
}

void TestModuleCommands::readConfigurationAsksAboutEdits()
{
    ModuleWindow w;
    const QByteArray moduleImage = writableImage(QStringLiteral("МАГАЗИН 7"));
    w.module->memory().replace(0, moduleImage.size(), moduleImage);
    QVERIFY(w.f.openFullSample());
    w.f.editSomething();
    // "Отмена" keeps the edits and sends nothing; "Не сохранять" goes on.
    w.script().saveChangesAnswers = {SaveChangesAnswer::Cancel};
    QVERIFY(w.menuItem(QStringLiteral("Считать конфигурацию")));
    // Cancel at the save question stops everything before any channel is made.
    QCOMPARE(w.channels(), 0);
    QVERIFY(w.workspace().isEdited());
    QCOMPARE(w.script().messages.size(), 1);
    QCOMPARE(w.script().messages.last().text, QStringLiteral("Сохранить изменения?"));

    // Discard is followed by the read's own confirmation, which is answered Yes.
    w.script().saveChangesAnswers = {SaveChangesAnswer::Discard};
    w.script().confirmations = {true};
    QVERIFY(w.menuItem(QStringLiteral("Считать конфигурацию")));
    QVERIFY(w.script().unanswered.isEmpty());
    // Exactly one channel: the read ran once.
    QCOMPARE(w.channels(), 1);
    QCOMPARE(w.script().messages.last(), *operationConfirmation(OperationCode::ReadConfiguration, false));
    QCOMPARE(w.workspace().image().toByteArray(), moduleImage);
}

void TestModuleCommands::failedConfigurationReadKeepsTheModel()
{
    ModuleFaults faults;
    faults.disconnectAfter = 11; // the probe and ten blocks
    ModuleWindow w(Line::Module, faults);
    QVERIFY(w.open(writableImage()));
    const QByteArray before = w.workspace().image().toByteArray();
    const QString caption = w.window().windowTitle();
    w.script().confirmations = {true};

    QVERIFY(w.shortcut(Qt::Key_L));

    // The failed read leaves the image and caption as they were.
    QCOMPARE(w.workspace().image().toByteArray(), before);
    QCOMPARE(w.window().windowTitle(), caption);
    // The module was reached: the file name no longer stands for the model.
    QCOMPARE(w.workspace().currentFileName(), QString());
    QCOMPARE(w.script().messages.last().title, QStringLiteral("Ошибка чтения..."));
    QVERIFY2(w.script().messages.last().text.contains(QStringLiteral("Сбой на блоке 11 из 128")),
             qPrintable(w.script().messages.last().text));
}

void TestModuleCommands::readEventLog_data()
{
    QTest::addColumn<int>("disconnectAfter");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("failure");
    // -1 never disconnects, so the whole log is read.
    QTest::newRow("every block") << -1 << true << QString();
    // Disconnect after 41 fails on block 41 of 256, and the earlier log stays.
    QTest::newRow("line dead after 40 blocks") << 41 << false << QStringLiteral("Сбой на блоке 41 из 256");
}

void TestModuleCommands::readEventLog()
{
    QFETCH(int, disconnectAfter);
    QFETCH(bool, taken);
    QFETCH(QString, failure);
    ModuleFaults faults;
    faults.disconnectAfter = disconnectAfter;
    ModuleWindow w(Line::Module, faults);
    EventLogBuffer log;
    // Three records at positions 0 to 2, so the log read differs from the empty one shown before.
    log.setRecord(0, eventRecord(3, 12, 1, 5, 3, 2007));
    log.setRecord(1, eventRecord(3, 0, 32, 7, 3, 2007));
    log.setRecord(2, eventRecord(0, 0, 103, 11, 3, 2008));
    // Placed at 0x4000, where the read must find it for the taken row's comparison to hold.
    w.module->memory().replace(0x4000, EventLogBuffer::Size, log.toByteArray());
    const EventLogBuffer previous = w.workspace().eventLog();
    // The log view is where Read event log is enabled.
    QVERIFY(w.logView());
    const QString shownBefore = w.logShown();

    QVERIFY(w.shortcut(Qt::Key_M));

    // The dialog is titled for the log read whether the read succeeded or failed.
    QCOMPARE(w.dialog()->windowTitle(), QStringLiteral("Считывание журнала событий"));
    if (taken) {
        QCOMPARE(w.workspace().eventLog(), log);
        QVERIFY(w.logShown() != shownBefore); // the log read is shown
        QVERIFY(w.script().messages.isEmpty());
    } else {
        QCOMPARE(w.workspace().eventLog(), previous);
        QCOMPARE(w.logShown(), shownBefore);
        QCOMPARE(w.script().messages.size(), 1);
        QVERIFY2(w.script().messages.first().text.contains(failure), qPrintable(w.script().messages.first().text));
    }
}

void TestModuleCommands::writeRefusedByTheCheck()
{
    ModuleWindow w;
    QVERIFY(w.open(writableImage()));
    // No user may administer the panel: a programming error.
    w.workspace().edit([](Configuration &c, NavigationTree &) {
        for (User &u : c.Users)
            u.Rights.Administrator = false;
    });
    QVERIFY(w.toolBarButton(Command::WriteConfiguration));
    // The first error line is not the no-errors line, so the check found something.
    QVERIFY(w.workspace().errorLines().value(0) != QStringLiteral("Нет ошибок."));
    // The refusal comes before any channel is made.
    QCOMPARE(w.channels(), 0);
    QCOMPARE(w.window().currentPage(), Page::Errors);
    QCOMPARE(w.script().messages.size(), 1);
    QCOMPARE(w.script().messages.first(),
             infoMessage(QStringLiteral("Проверка конфигурации прошла с ошибками!"), QStringLiteral("Ошибка ...")));
}

void TestModuleCommands::writeConfiguration_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << true;
    QTest::newRow("No: nothing sent") << false;
}

void TestModuleCommands::writeConfiguration()
{
    QFETCH(bool, answer);
    ModuleWindow w;
    QVERIFY(w.open(writableImage()));
    // The module's memory before the command, for the declined row's comparison.
    const QByteArray erased = w.module->memory();
    w.script().confirmations = {answer};

    QVERIFY(w.toolBarButton(Command::WriteConfiguration));

    QCOMPARE(w.script().messages.size(), 1);
    QCOMPARE(w.script().messages.first(), *operationConfirmation(OperationCode::WriteConfiguration, false));
    if (!answer) {
        QCOMPARE(w.channels(), 0);
        QCOMPARE(w.module->memory(), erased);
        return;
    }
    // The configuration fills the first 8192 bytes of module memory.
    QCOMPARE(w.module->memory().left(8192), w.workspace().image().toByteArray());
    // The same six bytes that writeIdentification checks, so a configuration write also writes
    // them.
    QCOMPARE(w.module->memory().mid(0x3FC0, 6), QByteArray::fromHex("2B0E15070431"));
    QCOMPARE(w.dialog()->windowTitle(), QStringLiteral("Запись конфигурации"));
    QCOMPARE(findControl<QLabel>(w.dialog(), "stateLabel")->text(), OperationText::WriteDone);
    QVERIFY(!w.window().isBusy());
}

void TestModuleCommands::writeIdentification()
{
    ModuleWindow w;
    // This menu command runs with nothing loaded and asks no question, so no message appears.
    QVERIFY(w.menuItem(QStringLiteral("Запись кода идентификации")));
    QCOMPARE(w.module->memory().mid(0x3FC0, 6), QByteArray::fromHex("2B0E15070431"));
    QVERIFY(w.script().messages.isEmpty());
    QCOMPARE(w.dialog()->windowTitle(), QStringLiteral("Запись кода идентификации"));
}

void TestModuleCommands::notFound_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no port opens") << int(Line::NoPorts) << QStringLiteral("Ни один COM-порт не открылся");
    QTest::newRow("a port that never answers") << int(Line::SilentPort) << QStringLiteral("не ответил ни один");
}

void TestModuleCommands::notFound()
{
    QFETCH(int, line);
    QFETCH(QString, reason);
    ModuleWindow w{Line(line)};
    QVERIFY(w.logView());
    const QString shownBefore = w.logShown();
    QVERIFY(w.shortcut(Qt::Key_M));
    // The dialog showed the state and closed by itself.
    QCOMPARE(findControl<QLabel>(w.dialog(), "stateLabel")->text(), OperationText::NotFound);
    QCOMPARE(findControl<QLabel>(w.dialog(), "stateLabel")->accessibleName(), OperationText::NotFound);
    QVERIFY(!w.dialog()->isVisible());
    QCOMPARE(w.logShown(), shownBefore);
    QCOMPARE(w.script().messages.size(), 1);
    QVERIFY2(w.script().messages.first().text.contains(reason), qPrintable(w.script().messages.first().text));
}

void TestModuleCommands::cancelEndsTheOperation()
{
    // A port that opens and never answers, in real time: the search would
    // take minutes over all port numbers.
    ModuleWindow w(Line::SilentRealTime);
    // Asking for the dialog creates it now, so the connection below has a receiver.
    TForm4 *dialog = w.window().moduleCommands()->dialog();
    // Queued, so the click runs from the event loop after the port text changes; Cancel is clicked
    // only while it is enabled.
    connect(
        &w.controller, &ModuleOperationController::portTextChanged, dialog,
        [dialog]() {
            if (dialog->cancelButton()->isEnabled())
                QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        },
        Qt::QueuedConnection);
    QVERIFY(w.logView());
    QVERIFY(w.shortcut(Qt::Key_M));
    // After the cancel, the dialog is closed and neither the controller nor the window is busy.
    QVERIFY(!dialog->isVisible());
    QVERIFY(!w.controller.isBusy());
    QVERIFY(!w.window().isBusy());
    QVERIFY(w.script().messages.isEmpty()); // the installer asked for it: no message
}

void TestModuleCommands::programCodeWithDiskChanges()
{
    ModuleWindow w;
    QTemporaryDir dir;
    const QByteArray hex = programHex();
    const QString path = dir.filePath(QStringLiteral("gn1.hex"));
    QVERIFY(writeFileBytes(path, hex));
    QByteArray program;
    // The same text parsed here gives the full 128 KiB the module is compared against.
    QVERIFY(loadIntelHex(hex, program).ok);
    // One file name for the open dialog and one Yes for the question that follows.
    w.script().fileNames = {path};
    w.script().confirmations = {true};

    QVERIFY(w.typeIntoAboutBox(sequence));

    QCOMPARE(w.script().fileDialogs.size(), 1);
    QCOMPARE(w.script().fileDialogs.first().title, QStringLiteral("Открыть файл"));
    QCOMPARE(w.script().fileDialogs.first().filters,
             (QStringList{QStringLiteral("Hex-файл (*.hex)"), QStringLiteral("Все (*.*)")}));
    // The question naming the file, then one disk-change box for each of parts 1 to 4.
    QCOMPARE(w.script().messages.size(), 5);
    QCOMPARE(w.script().messages.at(0), programCodeQuestion(QStringLiteral("gn1.hex")));
    for (int disk = 1; disk <= 4; ++disk)
        QCOMPARE(w.script().messages.at(disk), diskChangeMessage(disk));
    QCOMPARE(w.dialog()->windowTitle(), QStringLiteral("Запись кода программы ГН-1"));
    QCOMPARE(findControl<QLabel>(w.dialog(), "stateLabel")->text(), OperationText::WriteDone);
    // Parts 3 and 4 overwrote parts 1 and 2 in the module's 64 KiB.
    QCOMPARE(w.module->memory(), program.mid(0x10000, 0x10000));
    QVERIFY(!w.window().isBusy());
}

void TestModuleCommands::programCodeRefusedOrDeclined_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QString>("message");
    QByteArray broken = programHex();
    // Line 3 gets a wrong checksum.
    const qsizetype third = broken.indexOf('\n', broken.indexOf('\n') + 1) + 1;
    const qsizetype end = broken.indexOf('\r', third);
    // Lines end in "\r\n", so end - 1 is the checksum's last hex digit; '0' becomes '1' and any
    // other digit becomes '0', so it always changes.
    broken[end - 1] = broken[end - 1] == '0' ? '1' : '0';
    // The damaged file is rejected before any question, so no answers are scripted.
    QTest::newRow("damaged file") << broken << QList<bool>{} << QStringLiteral("Ошибка в строке 3");
    // Declining leaves the question as the only message.
    QTest::newRow("question declined") << programHex() << QList<bool>{false}
                                       << programCodeQuestion(QStringLiteral("gn1.hex")).text;
}

void TestModuleCommands::programCodeRefusedOrDeclined()
{
    QFETCH(QByteArray, hex);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, message);
    ModuleWindow w;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gn1.hex"));
    QVERIFY(writeFileBytes(path, hex));
    w.script().fileNames = {path};
    w.script().confirmations = answers;
    QVERIFY(w.typeIntoAboutBox(sequence));
    // Neither row makes a channel.
    QCOMPARE(w.channels(), 0);
    QCOMPARE(w.script().messages.size(), 1);
    QVERIFY2(w.script().messages.first().text.startsWith(message), qPrintable(w.script().messages.first().text));
}

void TestModuleCommands::accessSequence_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("the sequence") << sequence << false << 1;
    // The fifth key is wrong, so the sequence is not completed.
    QTest::newRow("broken at the fifth key") << "14925281" << false << 0;
    // After the break at the fifth key, the full sequence typed from scratch still counts.
    QTest::newRow("broken, then typed again") << "1492514927281" << false << 1;
    // Keypad digits do not count toward the sequence.
    QTest::newRow("keypad digits") << sequence << true << 0;
    // Each completed sequence opens its own file dialog.
    QTest::newRow("twice") << sequence + sequence << false << 2;
}

void TestModuleCommands::accessSequence()
{
    QFETCH(QString, keys);
    QFETCH(bool, keypad);
    QFETCH(int, dialogs);
    ModuleWindow w;
    // Every file dialog is cancelled: the sequence starts over.
    QVERIFY(w.typeIntoAboutBox(keys, keypad));
    QCOMPARE(w.script().fileDialogs.size(), dialogs);
    QCOMPARE(w.channels(), 0);
    // A box opened again starts from the first key.
    QVERIFY(w.typeIntoAboutBox(sequence.left(4)));
    QVERIFY(w.typeIntoAboutBox(sequence.mid(4)));
    QCOMPARE(w.script().fileDialogs.size(), dialogs);
}

QTEST_MAIN(TestModuleCommands)
#include "tst_module_commands.moc"
