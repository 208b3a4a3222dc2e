// The question before "Запись конфигурации" through the window and the
// in-process module: once the module's configuration was read in this run
// it names how many settings the write changes; without a read, or after a
// transfer that broke off, it stays the plain question.

#include "app/configuration_comparison.h"
#include "app/default_image_data.h"
#include "in_process_module.h"
#include "link/fake_module_channel.h"
#include "link/operation_texts.h"
#include "link/operation_thread.h"
#include "main_window_fixture.h"
#include "model/image_encoder.h"

namespace {

// The window over the in-process module on port 1. The controller outlives
// the window, which borrows it.
struct ModuleWindow {
    ModuleOperationController controller;
    std::shared_ptr<ModuleResponder> module;
    MainWindowFixture f;

    explicit ModuleWindow(ModuleFaults faults = {})
        : module(std::make_shared<ModuleResponder>(faults))
    {
        connectInProcessModule(controller, module, *f.window);
    }

    // The last question asked, or an empty text.
    QString lastQuestion() const
    {
        for (auto m = f.script.messages.crbegin(); m != f.script.messages.crend(); ++m)
            if (m->buttons == UserMessage::Buttons::YesNo)
                return m->text;
        return {};
    }
};

void editOneSetting(Workspace &workspace)
{
    workspace.edit(
        [](Configuration &c, NavigationTree &) { c.user(1).Rights.RelayControl = !c.user(1).Rights.RelayControl; });
}

enum class History { Opened, ReadAndEdited, ReadAndWritten, WriteBrokeOff };

const QString plainQuestion = QStringLiteral("Данные МППЗУ будут перезаписаны. Продолжить?");

} // namespace

Q_DECLARE_METATYPE(History)

class WriteConfirmationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void question_data()
    {
        QTest::addColumn<History>("history");
        QTest::addColumn<QString>("expected");
        QTest::newRow("opened from a file, never read") << History::Opened << plainQuestion;
        QTest::newRow("read, one setting edited")
            << History::ReadAndEdited << "Данные МППЗУ будут перезаписаны. Изменится настроек: 1. Продолжить?";
        // What was written is what the module holds now.
        QTest::newRow("read, written, nothing edited since")
            << History::ReadAndWritten << "Данные МППЗУ будут перезаписаны. Изменится настроек: 0. Продолжить?";
        // Half the image went over: what the module holds is not known.
        QTest::newRow("read, a write broke off") << History::WriteBrokeOff << plainQuestion;
    }
    void question()
    {
        QFETCH(History, history);
        QFETCH(QString, expected);
        ModuleFaults faults;
        if (history == History::WriteBrokeOff)
            faults.disconnectAfter = 1 + 128 + 1 + 10; // the read, then the probe and ten blocks
        ModuleWindow w(faults);
        const QByteArray image = writableImage();
        w.module->memory().replace(0, image.size(), image);
        MainWindow &window = *w.f.window;

        if (history == History::Opened) {
            const QString path = w.f.configurationPath(QStringLiteral("склад.cnf"));
            QVERIFY(writeFileBytes(path, image));
            QVERIFY(window.openPath(path));
        } else {
            window.action(Command::ReadConfiguration)->trigger(); // nothing loaded: no question
            QVERIFY(window.workspace().isLoaded());
            QCOMPARE(window.workspace().image().toByteArray(), image);
        }
        if (history == History::ReadAndEdited)
            editOneSetting(window.workspace());
        if (history == History::ReadAndWritten || history == History::WriteBrokeOff) {
            editOneSetting(window.workspace());
            w.f.script.confirmations = {true};
            window.action(Command::WriteConfiguration)->trigger();
            QVERIFY(w.f.script.unanswered.isEmpty());
            QCOMPARE(w.module->memory().left(image.size()) == window.workspace().image().toByteArray(),
                     history == History::ReadAndWritten);
        }
        const int asked = int(w.f.script.messages.size());
        w.f.script.confirmations = {false};

        window.action(Command::WriteConfiguration)->trigger();

        QCOMPARE(w.f.script.messages.size(), asked + 1); // the question alone: declined, nothing sent
        QCOMPARE(w.lastQuestion(), expected);
        QCOMPARE(w.f.script.messages.last().title, QStringLiteral("Предупреждение"));
    }
};

QTEST_MAIN(WriteConfirmationTest)
#include "tst_write_confirmation.moc"
