// Module faults through the window's "МППЗУ" menu and the in-process
// module: what the installer is told and what the module and the window
// hold afterwards, for a write cut off by "Отмена" or by the module, a
// module that keeps a wrong block, the "Проверять запись" item, another
// device on the port, and a read of a module that holds no configuration.

#include "app/configuration_comparison.h"
#include "app/default_image_data.h"
#include "app/program_settings.h"
#include "dialogs/operation_dialog.h"
#include "in_process_module.h"
#include "link/fake_module_channel.h"
#include "link/operation_texts.h"
#include "link/operation_thread.h"
#include "main_window_fixture.h"
#include "model/image_encoder.h"
#include "module_commands.h"

#include <QMenu>
#include <QPushButton>
#include <QSemaphore>

namespace {

// The window over the in-process module on port 1. A gate can hold the
// module's answer to one request until the test lets it go, so that the
// window's "Отмена" lands at a known block.
struct ModuleWindow {
    ModuleOperationController controller;
    std::shared_ptr<ModuleResponder> module;
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>(0);
    std::shared_ptr<std::atomic<int>> holdAtRequest = std::make_shared<std::atomic<int>>(-1);
    MainWindowFixture f;

    explicit ModuleWindow(ModuleFaults faults = {})
        : module(std::make_shared<ModuleResponder>(faults))
    {
        auto clock = std::make_shared<VirtualClock>();
        auto responder = module;
        auto gateHere = gate;
        auto hold = holdAtRequest;
        controller.setChannelFactory([clock, responder, gateHere, hold]() {
            auto channel = std::make_unique<FakeModuleChannel>(*clock);
            channel->addPort(1, [responder, gateHere, hold](const QByteArray &r) {
                if (responder->requests().size() == *hold)
                    gateHere->acquire();
                return responder->receive(r);
            });
            return std::unique_ptr<SerialChannel>(std::move(channel));
        });
        controller.setClockFactory([clock]() { return std::make_unique<SharedClock>(clock); });
        f.window->enableModuleOperations(&controller);
    }

    MainWindow &window() { return *f.window; }
    TForm4 *dialog() { return f.window->moduleCommands()->dialog(); }
    QAction *verifyItem() { return findControl<QAction>(f.window.get(), "verifyWriteAction"); }

    // Clicks the dialog's "Отмена" when the write's progress reaches `position`.
    void cancelAt(int position)
    {
        *holdAtRequest = 1 + position; // the probe, then `position` blocks
        QObject::connect(&controller, &ModuleOperationController::progressChanged, dialog(),
                         [this, position](int p, const QString &percent) {
                             if (p != position || percent.startsWith(OperationText::VerifyPercentPrefix))
                                 return;
                             QTest::mouseClick(findControl<QPushButton>(dialog(), "cancelButton"), Qt::LeftButton);
                             gate->release();
                         });
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const UserMessage &m : f.script.messages)
            texts.append(m.text);
        return texts;
    }
};

// Opens `image` from a file in the window.
bool openImage(ModuleWindow &w, const QByteArray &image)
{
    const QString path = w.f.configurationPath(QStringLiteral("склад.cnf"));
    return writeFileBytes(path, image) && w.window().openPath(path);
}

enum class Cut { None, CancelHalfWay, NoAnswer };

} // namespace

Q_DECLARE_METATYPE(Cut)

class ModuleFaultsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One table for the write: fault x message x what the module holds.
    void write_data()
    {
        QTest::addColumn<QStringList>("faults");
        QTest::addColumn<Cut>("cut");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<QString>("title");       // of the box after the dialog; empty: none
        QTest::addColumn<QStringList>("message"); // parts of its text
        QTest::addColumn<bool>("moduleHoldsImage");

        const QString incomplete = QStringLiteral("МППЗУ содержит неполную конфигурацию");
        QTest::newRow("verified write") << QStringList{} << Cut::None << true << QString() << QStringList{} << true;
        QTest::newRow("cancelled half-way")
            << QStringList{} << Cut::CancelHalfWay << true << QStringLiteral("Предупреждение")
            << QStringList{"Запись конфигурации отменена. Запись не завершена!!!", incomplete} << false;
        QTest::newRow("the module stops answering")
            << QStringList{"drop@40-44"} << Cut::NoAnswer << true << QStringLiteral("Ошибка записи...")
            << QStringList{"Сбой на блоке 40 из 129. Запись не завершена!!!", incomplete} << false;
        QTest::newRow("a block kept wrong")
            << QStringList{"corrupt@77"} << Cut::None << true << QStringLiteral("Ошибка записи...")
            << QStringList{"Проверка записи: блок 77 из 128 (адрес 0x1300)", "Запись не выполнена!!!"} << false;
        QTest::newRow("a block kept wrong, the check turned off")
            << QStringList{"corrupt@77"} << Cut::None << false << QString() << QStringList{} << false;
    }

    void write()
    {
        QFETCH(QStringList, faults);
        QFETCH(Cut, cut);
        QFETCH(bool, verify);
        QFETCH(QString, title);
        QFETCH(QStringList, message);
        QFETCH(bool, moduleHoldsImage);

        ModuleFaults moduleFaults;
        for (const QString &f : faults)
            QVERIFY(moduleFaults.add(f));
        ModuleWindow w(moduleFaults);
        const QByteArray before = patternBytes(8192, 9); // differs from the image in every block
        w.module->memory().replace(0, before.size(), before);
        const QByteArray image = writableImage();
        QVERIFY(openImage(w, image));
        QVERIFY(w.verifyItem());
        QVERIFY(w.verifyItem()->isChecked()); // on by default
        if (!verify)
            w.verifyItem()->trigger();
        if (cut == Cut::CancelHalfWay)
            w.cancelAt(64);

        w.f.script.confirmations = {true};
        w.window().action(Command::WriteConfiguration)->trigger();

        QVERIFY(w.f.script.unanswered.isEmpty());
        const qsizetype reads = std::count_if(w.module->requests().cbegin(), w.module->requests().cend(),
                                              [](const ModuleRequest &r) { return r.type == 2; });
        QCOMPARE(reads > 0, verify && cut == Cut::None);
        QCOMPARE(w.module->memory().left(8192) == image, moduleHoldsImage);
        if (cut != Cut::None) // the old end of the configuration is still there: a blend
            QCOMPARE(w.module->memory().mid(8192 - 64, 64), before.right(64));
        const QList<UserMessage> &shown = w.f.script.messages;
        QCOMPARE(shown.last().buttons == UserMessage::Buttons::Ok, !title.isEmpty());
        if (title.isEmpty())
            return;
        QCOMPARE(shown.last().title, title);
        for (const QString &part : message)
            QVERIFY2(shown.last().text.contains(part), qPrintable(shown.last().text));
        QVERIFY(!w.window().isBusy());
    }

    // The item sits in the "МППЗУ" menu and is kept in the program's
    // settings for the next run.
    void verifyItemIsKept()
    {
        ModuleWindow w;
        QVERIFY(w.verifyItem()->isChecked());
        QCOMPARE(w.verifyItem()->text(), QStringLiteral("Проверять запись"));
        QVERIFY(findControl<QMenu>(w.f.window.get(), "menuModule")->actions().contains(w.verifyItem()));
        w.verifyItem()->trigger();
        QVERIFY(!verifyAfterWrite());
        // A second window on the same data folder starts with it off.
        MainWindow second(&w.f.script);
        auto *item = findControl<QAction>(&second, "verifyWriteAction");
        QVERIFY(item && !item->isChecked());
    }

    void otherDeviceAnswers()
    {
        ModuleFaults faults;
        QVERIFY(faults.add(QStringLiteral("probe-reply@49")));
        ModuleWindow w(faults);
        QVERIFY(openImage(w, writableImage()));
        w.window().action(Command::ReadConfiguration)->trigger();
        // "Данные в компьютере будут перезаписаны" went unanswered: nothing read.
        w.f.script.unanswered.clear();
        w.f.script.confirmations = {true};
        w.window().action(Command::ReadConfiguration)->trigger();
        QCOMPARE(w.f.script.messages.last().title, QStringLiteral("Ошибка чтения..."));
        QVERIFY2(w.f.script.messages.last().text.startsWith(
                     QStringLiteral("На порту COM1 ответило другое устройство, а не МППЗУ.")),
                 qPrintable(w.f.script.messages.last().text));
    }

    // Reading a module without a configuration asks first; "Нет" keeps the
    // window exactly as it was.
    void moduleWithoutConfiguration_data()
    {
        QTest::addColumn<QByteArray>("memory");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("questionStart");
        const QString erased = QStringLiteral("МППЗУ стёрто (все байты 0xFF)");
        const QString program = QStringLiteral("В считанных данных нет описания объекта");
        QByteArray code(8192, '\0');
        for (int i = 0; i < code.size(); ++i)
            code[i] = char((i * 91 + 7) & 0xFF);
        QTest::newRow("erased, kept") << QByteArray(8192, char(0xFF)) << false << erased;
        QTest::newRow("erased, taken") << QByteArray(8192, char(0xFF)) << true << erased;
        QTest::newRow("never written, kept")
            << QByteArray(8192, '\0') << false << QStringLiteral("МППЗУ не записано (все байты 0x00)");
        QTest::newRow("program code, kept") << code << false << program;
        QTest::newRow("a configuration: no question") << writableImage(QStringLiteral("МОДУЛЬ")) << true << QString();
    }

    void moduleWithoutConfiguration()
    {
        QFETCH(QByteArray, memory);
        QFETCH(bool, answer);
        QFETCH(QString, questionStart);
        ModuleWindow w;
        w.module->memory().replace(0, memory.size(), memory);
        const QByteArray opened = writableImage();
        QVERIFY(openImage(w, opened));
        MainWindow &window = w.window();
        const QString caption = window.windowTitle();
        const QString fileName = window.workspace().currentFileName();

        // "Данные в компьютере будут перезаписаны", then the module's question.
        w.f.script.confirmations = {true, answer};
        window.action(Command::ReadConfiguration)->trigger();

        const QList<UserMessage> &shown = w.f.script.messages;
        if (questionStart.isEmpty()) {
            QCOMPARE(shown.size(), 1);
            QVERIFY(window.windowTitle().contains(QStringLiteral("МОДУЛЬ")));
            return;
        }
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.at(1).text.startsWith(questionStart), qPrintable(shown.at(1).text));
        QCOMPARE(shown.at(1).buttons, UserMessage::Buttons::YesNo);
        QCOMPARE(window.workspace().image().toByteArray() != opened, answer);
        if (!answer) {
            QCOMPARE(window.workspace().image().toByteArray(), opened);
            QCOMPARE(window.windowTitle(), caption);
            QCOMPARE(window.workspace().currentFileName(), fileName);
            QVERIFY(!window.workspace().isEdited());
        }
    }
};

QTEST_MAIN(ModuleFaultsTest)
#include "tst_module_faults.moc"
