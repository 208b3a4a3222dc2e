// The "МППЗУ" starters, the operation dialog and the About box's program
// write against the in-process module: reads and what follows them, a write
// refused by the check, a write, the not-found cases, "Отмена", the
// disk-change boxes, and the access sequence.

#include "app/default_image_data.h"
#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "dialogs/operation_dialog.h"
#include "find_control.h"
#include "link/fake_module_channel.h"
#include "link/operation_texts.h"
#include "link/operation_thread.h"
#include "link/program_code.h"
#include "module_commands.h"
#include "support/test_support.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

Q_DECLARE_METATYPE(OperationOutcome)

namespace {

enum class Line { Module, NoPorts, SilentPort, SilentRealTime };

struct Fixture {
    QTemporaryDir home;
    Workspace workspace;
    ScriptedPrompter prompter;
    ModuleOperationController controller;
    QList<Page> shownPages;
    int logShows = 0;
    QList<bool> busy;
    int settleCalls = 0;
    bool settleAnswer = true;
    std::shared_ptr<ModuleResponder> module;
    std::atomic<int> channelsMade{0};
    std::unique_ptr<ModuleCommands> commands;

    explicit Fixture(Line line = Line::Module, ModuleFaults faults = {})
        : module(std::make_shared<ModuleResponder>(faults))
    {
        qputenv("VELNAR_HOME", home.path().toUtf8());
        auto clock = std::make_shared<VirtualClock>();
        auto responder = module;
        std::atomic<int> *made = &channelsMade;
        controller.setChannelFactory([=]() {
            ++*made;
            auto channel = line == Line::SilentRealTime ? std::make_unique<FakeModuleChannel>()
                                                        : std::make_unique<FakeModuleChannel>(*clock);
            if (line == Line::Module)
                channel->addPort(1, [responder](const QByteArray &r) { return responder->receive(r); });
            else if (line == Line::SilentPort || line == Line::SilentRealTime)
                channel->addPort(1);
            return std::unique_ptr<SerialChannel>(std::move(channel));
        });
        if (line != Line::SilentRealTime)
            controller.setClockFactory([clock]() { return std::make_unique<SharedClock>(clock); });
        ModuleCommandHooks hooks;
        hooks.showPage = [this](Page p) { shownPages.append(p); };
        hooks.logReplaced = [this]() { ++logShows; };
        hooks.setBusy = [this](bool b) { busy.append(b); };
        hooks.settleUnsavedChanges = [this]() {
            ++settleCalls;
            return settleAnswer;
        };
        commands = std::make_unique<ModuleCommands>(workspace, prompter, controller, hooks, nullptr);
    }

    // The factory configuration, described, as the workspace's.
    void loadFactoryConfiguration(const QString &name = QStringLiteral("СКЛАД"))
    {
        workspace.image() = ConfigurationImage::fromByteArray(
            QByteArray(reinterpret_cast<const char *>(defaultImageData), DefaultImageDataSize));
        QStringList values(7);
        values[0] = name;
        workspace.writeObjectDescription(values);
        workspace.enterLoadedState(name);
        workspace.decode();
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const UserMessage &m : prompter.messages)
            texts.append(m.text);
        return texts;
    }
};

QByteArray describedImage(const QString &name)
{
    ConfigurationImage image = ConfigurationImage::fromByteArray(
        QByteArray(reinterpret_cast<const char *>(defaultImageData), DefaultImageDataSize));
    QStringList values(7);
    values[0] = name;
    image.writeDescription(values);
    return image.toByteArray();
}

// An Intel HEX text filling the whole program buffer with a pattern.
QByteArray programHex()
{
    QByteArray text;
    const auto record = [&](int type, int address, const QByteArray &data) { text += hexRecord(type, address, data); };
    for (int page = 0; page < 2; ++page) {
        record(4, 0, QByteArray::fromHex(page ? "0001" : "0000"));
        for (int address = 0; address < 0x10000; address += 32) {
            QByteArray data;
            for (int i = 0; i < 32; ++i)
                data.append(char((page * 0x10000 + address + i) * 7 / 3));
            record(0, address, data);
        }
    }
    record(1, 0, {});
    return text;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class TestModuleCommands : public QObject
{
    Q_OBJECT
private slots:
    void readConfiguration_data();
    void readConfiguration();
    void readConfigurationStopsAtUnsavedChanges();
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
    QTest::newRow("nothing loaded: no question") << false << QList<bool>{} << true;
    QTest::newRow("loaded, Yes") << true << QList<bool>{true} << true;
    QTest::newRow("loaded, No: nothing sent") << true << QList<bool>{false} << false;
}

void TestModuleCommands::readConfiguration()
{
    QFETCH(bool, loadedBefore);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, taken);
    Fixture f;
    const QByteArray moduleImage = describedImage(QStringLiteral("МАГАЗИН 7"));
    f.module->memory().replace(0, moduleImage.size(), moduleImage);
    if (loadedBefore)
        f.loadFactoryConfiguration();
    f.workspace.setCurrentFileName(QStringLiteral("/tmp/old.cnf"));
    const QByteArray imageBefore = f.workspace.image().toByteArray();
    f.prompter.confirmations = answers;

    f.commands->readConfiguration();

    QCOMPARE(f.settleCalls, 1);
    QCOMPARE(f.prompter.messages.size(), answers.size()); // the question, if any, and nothing else
    if (!answers.isEmpty())
        QCOMPARE(f.prompter.messages.first(), *operationConfirmation(OperationCode::ReadConfiguration, false));
    if (taken) {
        QCOMPARE(f.workspace.image().toByteArray(), moduleImage);
        QVERIFY(f.workspace.isLoaded());
        QVERIFY(f.workspace.caption().contains(QStringLiteral("(Объект: МАГАЗИН 7)")));
        QCOMPARE(f.shownPages, QList<Page>{Page::General});
        QCOMPARE(f.workspace.currentFileName(), QString());
        QCOMPARE(f.busy, (QList<bool>{true, false}));
        QCOMPARE(f.commands->dialog()->windowTitle(), QStringLiteral("Считывание конфигурации"));
        auto *state = findControl<QLabel>(f.commands->dialog(), "stateLabel");
        auto *percent = findControl<QLabel>(f.commands->dialog(), "percentLabel");
        QCOMPARE(state->text(), OperationText::LoadDone);
        QCOMPARE(findControl<QProgressBar>(f.commands->dialog(), "progressBar")->value(), 128);
        QCOMPARE(percent->text(), QStringLiteral("100%"));
        // Screen readers hear the state and the percentage as they stand.
        QCOMPARE(state->accessibleName(), OperationText::LoadDone);
        QCOMPARE(state->accessibleDescription(), QStringLiteral("Состояние"));
        QCOMPARE(percent->accessibleName(), QStringLiteral("100%"));
    } else {
        QCOMPARE(f.channelsMade.load(), 0);
        QCOMPARE(f.workspace.image().toByteArray(), imageBefore);
        QCOMPARE(f.workspace.currentFileName(), QStringLiteral("/tmp/old.cnf"));
        QVERIFY(f.shownPages.isEmpty());
    }
    QVERIFY(!f.commands->dialog()->isVisible());
    QVERIFY(!f.controller.isBusy());
}

void TestModuleCommands::readConfigurationStopsAtUnsavedChanges()
{
    Fixture f;
    f.settleAnswer = false;
    f.commands->readConfiguration();
    QCOMPARE(f.channelsMade.load(), 0);
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestModuleCommands::failedConfigurationReadKeepsTheModel()
{
    ModuleFaults faults;
    faults.disconnectAfter = 11; // the probe and ten blocks
    Fixture f(Line::Module, faults);
    f.loadFactoryConfiguration(QStringLiteral("СКЛАД"));
    f.workspace.setCurrentFileName(QStringLiteral("/tmp/old.cnf"));
    const QByteArray before = f.workspace.image().toByteArray();
    const QString caption = f.workspace.caption();
    f.prompter.confirmations = {true};

    f.commands->readConfiguration();

    QCOMPARE(f.workspace.image().toByteArray(), before);
    QCOMPARE(f.workspace.caption(), caption);
    QVERIFY(f.shownPages.isEmpty());
    // The module was reached: the file name no longer stands for the model.
    QCOMPARE(f.workspace.currentFileName(), QString());
    QCOMPARE(f.prompter.messages.last().title, QStringLiteral("Ошибка чтения..."));
    QVERIFY2(f.prompter.messages.last().text.contains(QStringLiteral("Сбой на блоке 11 из 128")),
             qPrintable(f.prompter.messages.last().text));
}

void TestModuleCommands::readEventLog_data()
{
    QTest::addColumn<int>("disconnectAfter");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("failure");
    QTest::newRow("every block") << -1 << true << QString();
    QTest::newRow("line dead after 40 blocks") << 41 << false << QStringLiteral("Сбой на блоке 41 из 256");
}

void TestModuleCommands::readEventLog()
{
    QFETCH(int, disconnectAfter);
    QFETCH(bool, taken);
    QFETCH(QString, failure);
    ModuleFaults faults;
    faults.disconnectAfter = disconnectAfter;
    Fixture f(Line::Module, faults);
    QByteArray log(EventLogBuffer::Size, '\0');
    for (int i = 0; i < log.size(); ++i)
        log[i] = char(i * 13 + i / 64);
    f.module->memory().replace(0x4000, log.size(), log);
    EventLogBuffer previous;
    previous.fill(0x5A);
    f.workspace.eventLog() = previous;

    f.commands->readEventLog();

    QCOMPARE(f.commands->dialog()->windowTitle(), QStringLiteral("Считывание журнала событий"));
    if (taken) {
        QCOMPARE(f.workspace.eventLog().toByteArray(), log);
        QCOMPARE(f.logShows, 1);
        QVERIFY(f.prompter.messages.isEmpty());
    } else {
        QCOMPARE(f.workspace.eventLog(), previous);
        QCOMPARE(f.logShows, 0);
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY2(f.prompter.messages.first().text.contains(failure), qPrintable(f.prompter.messages.first().text));
    }
}

void TestModuleCommands::writeRefusedByTheCheck()
{
    Fixture f;
    f.loadFactoryConfiguration();
    // No user may administer the panel: a programming error.
    f.workspace.edit([](Configuration &c, NavigationTree &) {
        for (User &u : c.Users)
            u.Rights.Administrator = false;
    });
    f.commands->writeConfiguration();
    QVERIFY(f.workspace.errorLines().value(0) != QStringLiteral("Нет ошибок."));
    QCOMPARE(f.channelsMade.load(), 0);
    QCOMPARE(f.shownPages, QList<Page>{Page::Errors});
    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(f.prompter.messages.first().text, QStringLiteral("Проверка конфигурации прошла с ошибками!"));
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
    Fixture f;
    f.loadFactoryConfiguration();
    f.workspace.edit([](Configuration &c, NavigationTree &) {
        User &u = c.user(1);
        u.Password = QStringLiteral("1234");
        u.Rights.Administrator = true;
        u.Rights.ClearFaults = true;
    });
    QVERIFY2(f.workspace.validate().value(0) == QStringLiteral("Нет ошибок."),
             qPrintable(f.workspace.errorLines().join(QLatin1Char('\n'))));
    const QByteArray erased = f.module->memory();
    f.prompter.confirmations = {answer};

    f.commands->writeConfiguration();

    QCOMPARE(f.prompter.messages.first(), *operationConfirmation(OperationCode::WriteConfiguration, false));
    if (!answer) {
        QCOMPARE(f.channelsMade.load(), 0);
        QCOMPARE(f.module->memory(), erased);
        return;
    }
    QCOMPARE(f.module->memory().left(8192), f.workspace.image().toByteArray());
    QCOMPARE(f.module->memory().mid(0x3FC0, 6), QByteArray::fromHex("2B0E15070431"));
    QCOMPARE(findControl<QLabel>(f.commands->dialog(), "stateLabel")->text(), OperationText::WriteDone);
    QCOMPARE(f.prompter.messages.size(), 1);
}

void TestModuleCommands::writeIdentification()
{
    Fixture f;
    f.commands->writeIdentification();
    QCOMPARE(f.module->memory().mid(0x3FC0, 6), QByteArray::fromHex("2B0E15070431"));
    QVERIFY(f.prompter.messages.isEmpty());
    QCOMPARE(f.commands->dialog()->windowTitle(), QStringLiteral("Запись кода идентификации"));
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
    Fixture f{Line(line)};
    QSignalSpy ended(f.commands.get(), &ModuleCommands::operationEnded);
    f.commands->readEventLog();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(1).value<OperationResult>().outcome, OperationOutcome::ModuleNotFound);
    // The dialog showed the state and closed by itself.
    QCOMPARE(findControl<QLabel>(f.commands->dialog(), "stateLabel")->text(), OperationText::NotFound);
    QCOMPARE(findControl<QLabel>(f.commands->dialog(), "stateLabel")->accessibleName(), OperationText::NotFound);
    QVERIFY(!f.commands->dialog()->isVisible());
    QCOMPARE(f.logShows, 0);
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY2(f.prompter.messages.first().text.contains(reason), qPrintable(f.prompter.messages.first().text));
}

void TestModuleCommands::cancelEndsTheOperation()
{
    // A port that opens and never answers, in real time: the search would
    // take minutes over all port numbers.
    Fixture f(Line::SilentRealTime);
    TForm4 *dialog = f.commands->dialog();
    connect(&f.controller, &ModuleOperationController::portTextChanged, dialog, [dialog]() {
        auto *cancel = findControl<QPushButton>(dialog, "cancelButton");
        if (cancel->isEnabled())
            QTest::mouseClick(cancel, Qt::LeftButton);
    }, Qt::QueuedConnection);
    QSignalSpy ended(f.commands.get(), &ModuleCommands::operationEnded);
    f.commands->readEventLog();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(1).value<OperationResult>().outcome, OperationOutcome::Cancelled);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!f.controller.isBusy());
    QVERIFY(f.prompter.messages.isEmpty()); // the installer asked for it: no message
    QCOMPARE(f.logShows, 0);
}

void TestModuleCommands::programCodeWithDiskChanges()
{
    Fixture f;
    QTemporaryDir dir;
    const QByteArray hex = programHex();
    const QString path = writeFile(dir, QStringLiteral("gn1.hex"), hex);
    QByteArray program;
    QVERIFY(loadIntelHex(hex, program).ok);
    f.prompter.fileNames = {path};
    f.prompter.confirmations = {true};

    QVERIFY(f.commands->writeProgramCode());

    QCOMPARE(f.prompter.fileDialogs.size(), 1);
    QCOMPARE(f.prompter.fileDialogs.first().title, QStringLiteral("Открыть файл"));
    QCOMPARE(f.prompter.fileDialogs.first().filters,
             (QStringList{QStringLiteral("Hex-файл (*.hex)"), QStringLiteral("Все (*.*)")}));
    QCOMPARE(f.prompter.messages.size(), 5);
    QCOMPARE(f.prompter.messages.at(0), programCodeQuestion(QStringLiteral("gn1.hex")));
    for (int disk = 1; disk <= 4; ++disk)
        QCOMPARE(f.prompter.messages.at(disk), diskChangeMessage(disk));
    QCOMPARE(f.commands->dialog()->windowTitle(), QStringLiteral("Запись кода программы ГН-1"));
    QCOMPARE(findControl<QLabel>(f.commands->dialog(), "stateLabel")->text(), OperationText::WriteDone);
    // Parts 3 and 4 overwrote parts 1 and 2 in the module's 64 KiB.
    QCOMPARE(f.module->memory(), program.mid(0x10000, 0x10000));
    QCOMPARE(f.commands->accessSequence().position(), 0);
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
    broken[end - 1] = broken[end - 1] == '0' ? '1' : '0';
    QTest::newRow("damaged file") << broken << QList<bool>{} << QStringLiteral("Ошибка в строке 3");
    QTest::newRow("question declined") << programHex() << QList<bool>{false}
                                       << programCodeQuestion(QStringLiteral("gn1.hex")).text;
}

void TestModuleCommands::programCodeRefusedOrDeclined()
{
    QFETCH(QByteArray, hex);
    QFETCH(QList<bool>, answers);
    QFETCH(QString, message);
    Fixture f;
    QTemporaryDir dir;
    f.prompter.fileNames = {writeFile(dir, QStringLiteral("gn1.hex"), hex)};
    f.prompter.confirmations = answers;
    QVERIFY(!f.commands->writeProgramCode());
    QCOMPARE(f.channelsMade.load(), 0);
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY2(f.prompter.messages.first().text.startsWith(message), qPrintable(f.prompter.messages.first().text));
}

void TestModuleCommands::accessSequence_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("the sequence") << "14927281" << false << 1;
    QTest::newRow("broken at the fifth key") << "14925281" << false << 0;
    QTest::newRow("broken, then typed again") << "1492514927281" << false << 1;
    QTest::newRow("keypad digits") << "14927281" << true << 0;
    QTest::newRow("twice") << "1492728114927281" << false << 2;
}

void TestModuleCommands::accessSequence()
{
    QFETCH(QString, keys);
    QFETCH(bool, keypad);
    QFETCH(int, dialogs);
    Fixture f;
    QDialog box;
    auto *ok = new QPushButton(QStringLiteral("ОК"), &box);
    auto *label = new QLabel(QStringLiteral("О программе"), &box);
    Q_UNUSED(label);
    box.show();
    ok->setFocus();
    f.commands->watchAboutBox(&box);
    // Every file dialog is cancelled: the sequence starts over.
    for (QChar key : keys)
        QTest::keyClick(ok, key.toLatin1(), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(f.prompter.fileDialogs.size(), dialogs);
    QCOMPARE(f.channelsMade.load(), 0);
}

QTEST_MAIN(TestModuleCommands)
#include "tst_module_commands.moc"
