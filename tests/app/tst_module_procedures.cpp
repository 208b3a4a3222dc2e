// The "МППЗУ" procedures with a scripted installer and a scripted operation:
// which questions come before and after each read or write, what is taken
// over, what the module is known to hold afterwards, and what the installer
// is told when the module was not found or a transfer broke off.

#include "app/default_image_data.h"
#include "app/module_procedures.h"
#include "app/scripted_prompter.h"
#include "link/operation_texts.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// How the scripted operation ends.
enum class Ends {
    Completed,      // every block; a read gives `data`
    BrokeOff,       // the module stopped answering after ten blocks
    NotFound,       // no port answered
    CancelledEarly, // "Отмена" before anything was sent
    CancelledMidway // "Отмена" after ten blocks
};

// Builds the OperationResult an operation would return for each ending, with portsOpened 1 in
// every case. Only Completed carries data, so a broken or cancelled run never delivers bytes.
// blocksDone = 10 is why the expected messages name block 11.
OperationResult scripted(Ends ends, const QByteArray &data = {})
{
    OperationResult r;
    r.portsOpened = 1;
    switch (ends) {
    case Ends::Completed:
        r.outcome = OperationOutcome::Completed;
        r.transferRan = true;
        r.portNumber = 1;
        r.data = data;
        break;
    case Ends::BrokeOff:
        // The NoReply failure is what the rows expect to be reported as the module not answering.
        r.outcome = OperationOutcome::TransferFailed;
        r.failure = TransferFailure::NoReply;
        r.transferRan = true;
        r.portNumber = 1;
        r.blocksDone = 10;
        break;
    // transferRan stays false and no port number is set, which separates "not found" from a
    // transfer that started and broke.
    case Ends::NotFound:
        r.outcome = OperationOutcome::ModuleNotFound;
        break;
    // The two cancel endings differ only in transferRan, portNumber and blocksDone. The
    // bookkeeping rows show a cancel before the transfer keeps the earlier module image, while one
    // half-way forgets it.
    case Ends::CancelledEarly:
        r.outcome = OperationOutcome::Cancelled;
        break;
    case Ends::CancelledMidway:
        r.outcome = OperationOutcome::Cancelled;
        r.transferRan = true;
        r.portNumber = 1;
        r.blocksDone = 10;
        break;
    }
    return r;
}

// What the module's configuration area holds for a read.
enum class Holds { Configuration, Erased, Program };

QByteArray factoryBytes()
{
    // Same bytes as factoryImage() in the content test: the default image, which holds no
    // description.
    return QByteArray(reinterpret_cast<const char *>(defaultImageData), DefaultImageDataSize);
}

QByteArray describedBytes(const QString &name)
{
    // Seven description values with only the name set, as in the content test's described(); the
    // result is a valid configuration image.
    ConfigurationImage image = ConfigurationImage::fromByteArray(factoryBytes());
    QStringList values(7);
    values[0] = name;
    image.writeDescription(values);
    return image.toByteArray();
}

QByteArray moduleBytes(Holds holds)
{
    // Every case gives 8192 bytes: a described configuration, all 0xFF, or patternBytes with seed
    // 11.
    switch (holds) {
    case Holds::Configuration:
        return describedBytes(QStringLiteral("МАГАЗИН 7"));
    case Holds::Erased:
        return QByteArray(8192, char(0xFF));
    case Holds::Program:
        return patternBytes(8192, 11);
    }
    // Reached only if holds is outside the enum; it keeps the function from ending without a
    // return value.
    return {};
}

// A scripted operation that records what it was asked to do.
struct Module {
    // Each call to the runner appends its request, so tests can check whether zero or one request
    // was sent and inspect its code, image, verify flag and programCode.
    QList<OperationRequest> requests;
    // Returned unchanged for every call; tests set it with scripted() before running a procedure.
    OperationResult result;

    ModuleOperationRunner runner()
    {
        // The lambda captures this, so the Module must outlive every use of the runner; each test
        // keeps it on the stack around the single procedure call.
        return [this](const OperationRequest &request) {
            requests.append(request);
            return result;
        };
    }
};

// The texts of the Yes/No questions asked, and the titles of the boxes.
QStringList questions(const ScriptedPrompter &p)
{
    // Keeps only YesNo boxes, in the order asked. The readConfiguration rows expect the
    // save-changes prompt in this list too, so it is recorded as such a box.
    QStringList texts;
    for (const UserMessage &m : p.messages)
        if (m.buttons == UserMessage::Buttons::YesNo)
            texts.append(m.text);
    return texts;
}

QString toldTitle(const ScriptedPrompter &p)
{
    // Walks the messages backwards so the last OK box wins, and joins its title and text with a
    // space, so an expected start such as the read-error title followed by the reason can match.
    // The result is empty when no OK box was shown.
    for (auto m = p.messages.crbegin(); m != p.messages.crend(); ++m)
        if (m->buttons == UserMessage::Buttons::Ok)
            return m->title + QLatin1Char(' ') + m->text;
    return {};
}

// Each expected question is the start of the one asked at its place.
bool askedInOrder(const QStringList &asked, const QStringList &starts)
{
    // Equal sizes are required, so an extra or missing question fails. Prefixes let rows give only
    // the start of long question texts.
    if (asked.size() != starts.size())
        return false;
    for (qsizetype i = 0; i < asked.size(); ++i)
        if (!asked.at(i).startsWith(starts.at(i)))
            return false;
    return true;
}

// The factory configuration with an administrator and a description: it
// passes the check.
void loadWritable(Workspace &workspace, const QString &name = QStringLiteral("СКЛАД"))
{
    // Replaces the workspace image with a described one, then decode() turns those bytes into the
    // editable Configuration.
    workspace.image() = ConfigurationImage::fromByteArray(describedBytes(name));
    workspace.decode();
    // User 1 gets a password and the Administrator right. The "errors" setup clears Administrator
    // for every user to make the check fail, so this is what lets the check pass.
    workspace.edit([](Configuration &c, NavigationTree &) {
        User &u = c.user(1);
        u.Password = QStringLiteral("1234");
        u.Rights.Administrator = true;
        u.Rights.ClearFaults = true;
    });
    // Marks the data as loaded under the given name, then clears the edited flag so procedures see
    // loaded but unchanged data and skip the save-changes prompt.
    workspace.enterLoadedState(name);
    workspace.setEdited(false);
}

// Starts of question texts, compared by askedInOrder with startsWith.
const QString readQuestion = QStringLiteral("Данные в компьютере будут перезаписаны");
const QString erasedQuestion = QStringLiteral("МППЗУ стёрто (все байты 0xFF)");
const QString programQuestion = QStringLiteral("В считанных данных нет описания объекта");
const QString writeQuestion = QStringLiteral("Данные МППЗУ будут перезаписаны.");

} // namespace

// These enums appear as QTest data columns, so each must be a registered metatype.
Q_DECLARE_METATYPE(Ends)
Q_DECLARE_METATYPE(Holds)
Q_DECLARE_METATYPE(OperationCode)
Q_DECLARE_METATYPE(ModuleCommandEnd)

class ModuleProceduresTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before every row. home_ is a member, so all rows of this object share one temporary
    // home directory for settings.
    void init()
    {
        QVERIFY(home_.isValid());
        qputenv("VELNAR_HOME", home_.path().toUtf8());
    }

    // "Считать конфигурацию": which questions before and after the read,
    // what is taken over, and what the file name stands for afterwards.
    void readConfiguration_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("edited"); // the edits are kept ("Отмена" on "Сохранить изменения?")
        QTest::addColumn<Ends>("ends");
        QTest::addColumn<Holds>("holds");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("nameKept");
        QTest::addColumn<QString>("told"); // start of the box after the dialog; empty: none

        const auto config = Holds::Configuration;
        // With nothing loaded, no question comes before the read and the data are taken.
        QTest::newRow("nothing loaded: no question, taken")
            << false << false << Ends::Completed << config << QList<bool>{} << true << QStringList{} << true << false
            << QString();
        QTest::newRow("loaded, Yes: taken") << true << false << Ends::Completed << config << QList<bool>{true} << true
                                            << QStringList{readQuestion} << true << false << QString();
        // Answering No to the overwrite question stops the command before any request, so the
        // result is Stopped and the file name is kept.
        QTest::newRow("loaded, No: nothing sent") << true << false << Ends::Completed << config << QList<bool>{false}
                                                  << false << QStringList{readQuestion} << false << true << QString();
        // The edited workspace gets Cancel on the save-changes prompt, which stops the command
        // before the overwrite question is asked; no confirmations are scripted.
        QTest::newRow("edits kept: nothing sent")
            << true << true << Ends::Completed << config << QList<bool>{} << false
            << QStringList{QStringLiteral("Сохранить изменения?")} << false << true << QString();
        QTest::newRow("erased module, nothing loaded, Yes: taken")
            << false << false << Ends::Completed << Holds::Erased << QList<bool>{true} << true
            << QStringList{erasedQuestion} << true << false << QString();
        // Answers are consumed in order: Yes to the overwrite question, then No to the erased
        // question. The read runs but its bytes are not taken.
        QTest::newRow("erased module, No: the window's data stay")
            << true << false << Ends::Completed << Holds::Erased << QList<bool>{true, false} << true
            << QStringList{readQuestion, erasedQuestion} << false << true << QString();
        QTest::newRow("program code, No: the window's data stay")
            << true << false << Ends::Completed << Holds::Program << QList<bool>{true, false} << true
            << QStringList{readQuestion, programQuestion} << false << true << QString();
        // blocksDone 10 out of 128 blocks gives "block 11 of 128". The file name is cleared here
        // even though the data are not taken.
        QTest::newRow("broke off: the file name goes, the installer is told")
            << true << false << Ends::BrokeOff << config << QList<bool>{true} << true << QStringList{readQuestion}
            << false << false << QStringLiteral("Ошибка чтения... МППЗУ не отвечает. Сбой на блоке 11 из 128.");
        // Unlike a broken transfer, a module that was not found leaves the file name in place.
        QTest::newRow("not found: the file name stays, the installer is told")
            << true << false << Ends::NotFound << config << QList<bool>{true} << true << QStringList{readQuestion}
            << false << true << QStringLiteral("Ошибка чтения... МППЗУ не найдено: не ответил ни один");
        // CancelledEarly shows no box after the dialog.
        QTest::newRow("cancelled before the transfer: nothing said")
            << true << false << Ends::CancelledEarly << config << QList<bool>{true} << true << QStringList{readQuestion}
            << false << true << QString();
    }

    void readConfiguration()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, edited);
        QFETCH(Ends, ends);
        QFETCH(Holds, holds);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, sent);
        QFETCH(QStringList, asked);
        QFETCH(bool, taken);
        QFETCH(bool, nameKept);
        QFETCH(QString, told);

        Workspace workspace;
        if (loaded)
            loadWritable(workspace);
        if (edited) {
            workspace.setEdited(true);
            // Scripts Cancel for the save-changes prompt, which is what stops the "edits kept"
            // row.
            prompter_.saveChangesAnswers = {SaveChangesAnswer::Cancel};
        }
        // A known file name is set first so each row can check whether it is kept or cleared to
        // QString().
        const QString oldName = QStringLiteral("/tmp/old.cnf");
        workspace.setCurrentFileName(oldName);
        // Snapshot for rows that must leave the window's bytes untouched.
        const QByteArray before = workspace.image().toByteArray();
        Module module;
        module.result = scripted(ends, moduleBytes(holds));
        prompter_.confirmations = answers;

        const ModuleCommandResult result = readConfigurationFromModule(workspace, prompter_, module.runner());

        // Every prompt the procedure raised found a scripted answer.
        QVERIFY(prompter_.unanswered.isEmpty());
        QCOMPARE(module.requests.size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(module.requests.first().code, OperationCode::ReadConfiguration);
        // Ran means a request was sent, whatever its outcome; Stopped means the command ended
        // before sending.
        QCOMPARE(result.end, sent ? ModuleCommandEnd::Ran : ModuleCommandEnd::Stopped);
        QVERIFY2(askedInOrder(questions(prompter_), asked), qPrintable(questions(prompter_).join(u'|')));
        QCOMPARE(result.accepted, taken);
        // Untaken rows must leave the image byte for byte as it was. A taken configuration must
        // equal the read bytes, while a taken erased or program image is compared only over its
        // first 64 bytes.
        if (!taken)
            QCOMPARE(workspace.image().toByteArray(), before);
        else if (holds == Holds::Configuration)
            QCOMPARE(workspace.image().toByteArray(), module.result.data);
        else // the decoder puts bytes no setting allows right
            QVERIFY(workspace.image().toByteArray().startsWith(module.result.data.left(64)));
        QCOMPARE(workspace.currentFileName(), nameKept ? oldName : QString());
        if (taken) {
            QVERIFY(workspace.isLoaded());
            QVERIFY(!workspace.isEdited());
            // A taken configuration shows its description name in the caption; an image without a
            // description shows the "Без имени" name instead.
            const QString name
                = holds == Holds::Configuration ? QStringLiteral("МАГАЗИН 7") : QStringLiteral("Без имени");
            QVERIFY2(workspace.caption().contains(QStringLiteral("(Объект: %1)").arg(name)),
                     qPrintable(workspace.caption()));
        }
        QVERIFY2(told.isEmpty() ? toldTitle(prompter_).isEmpty() : toldTitle(prompter_).startsWith(told),
                 qPrintable(toldTitle(prompter_)));
    }

    // What the run knows the module holds after each operation, starting
    // from a configuration read earlier.
    void moduleImageBookkeeping_data()
    {
        QTest::addColumn<OperationCode>("code");
        QTest::addColumn<Ends>("ends");
        QTest::addColumn<QString>("known"); // "earlier", "read", "written", "unknown"

        const auto readCfg = OperationCode::ReadConfiguration;
        const auto writeCfg = OperationCode::WriteConfiguration;
        const auto program = OperationCode::WriteProgramCode;
        // Only a full read or write makes the known module image the new bytes. A transfer that
        // ran and stopped leaves it unknown, and an operation that never reached the module keeps
        // the earlier one.
        QTest::newRow("read in full") << readCfg << Ends::Completed << "read";
        QTest::newRow("read broken off") << readCfg << Ends::BrokeOff << "unknown";
        QTest::newRow("read, module not found") << readCfg << Ends::NotFound << "earlier";
        QTest::newRow("read cancelled before the transfer") << readCfg << Ends::CancelledEarly << "earlier";
        QTest::newRow("write in full") << writeCfg << Ends::Completed << "written";
        QTest::newRow("write broken off") << writeCfg << Ends::BrokeOff << "unknown";
        QTest::newRow("write cancelled half-way") << writeCfg << Ends::CancelledMidway << "unknown";
        QTest::newRow("write, module not found") << writeCfg << Ends::NotFound << "earlier";
        // Writing program code, even in full, makes the configuration area unknown; cancelled
        // before the transfer, it keeps the earlier image.
        QTest::newRow("program code in full") << program << Ends::Completed << "unknown";
        QTest::newRow("program code cancelled half-way") << program << Ends::CancelledMidway << "unknown";
        QTest::newRow("program code cancelled before") << program << Ends::CancelledEarly << "earlier";
        // Reading the log or writing the identification code does not touch what is known about
        // the configuration area.
        QTest::newRow("log read") << OperationCode::ReadEventLog << Ends::Completed << "earlier";
        QTest::newRow("identification written")
            << OperationCode::WriteIdentificationCode << Ends::Completed << "earlier";
    }

    void moduleImageBookkeeping()
    {
        QFETCH(OperationCode, code);
        QFETCH(Ends, ends);
        QFETCH(QString, known);
        Workspace workspace;
        // The earlier, read and written images carry different names, so their bytes differ and
        // the expected one is unambiguous.
        const QByteArray earlier = describedBytes(QStringLiteral("ПРЕЖНИЙ"));
        workspace.setModuleImage(ConfigurationImage::fromByteArray(earlier));
        OperationRequest request;
        request.code = code;
        const QByteArray read = describedBytes(QStringLiteral("СЧИТАННЫЙ"));
        const QByteArray written = describedBytes(QStringLiteral("ЗАПИСАННЫЙ"));
        // Only a configuration write carries an image; it is the bytes that become known after a
        // full write.
        if (code == OperationCode::WriteConfiguration)
            request.image = written;
        // A configuration read delivers `read`. A log read delivers 16384 bytes of 0x33, which
        // must not be taken as the module's configuration.
        const QByteArray data = code == OperationCode::ReadConfiguration ? read
                                : code == OperationCode::ReadEventLog    ? QByteArray(16384, char(0x33))
                                                                         : QByteArray();

        // Called directly with the request and its scripted result, without any prompting.
        noteModuleImage(workspace, request, scripted(ends, data));

        const std::optional<ConfigurationImage> &image = workspace.moduleImage();
        // "unknown" means the optional is empty, not an empty image.
        if (known == QLatin1String("unknown")) {
            QVERIFY(!image);
            return;
        }
        QVERIFY(image);
        const QByteArray expected = known == QLatin1String("read")      ? read
                                    : known == QLatin1String("written") ? written
                                                                        : earlier;
        QCOMPARE(image->toByteArray(), expected);
    }

    // "Запись конфигурации": the check, the description, the question (with
    // the number of changed settings when the module's configuration is
    // known), the write, and what is said when it did not end well.
    void writeConfiguration_data()
    {
        QTest::addColumn<QString>("setup"); // "sound", "errors", "undescribed", "known module"
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<Ends>("ends");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<ModuleCommandEnd>("end");
        QTest::addColumn<QString>("asked"); // start of the question; empty: none
        QTest::addColumn<QString>("told");  // part of the box after it; empty: none

        // The plain overwrite question; the "known module" row expects a version that also states
        // the number of changed settings.
        const QString plain = QStringLiteral("Данные МППЗУ будут перезаписаны. Продолжить?");
        const QString incomplete = QStringLiteral("МППЗУ содержит неполную конфигурацию");
        // Failed checks refuse the command before any question or request, and an OK box says so.
        QTest::newRow("programming errors: refused, nothing asked")
            << "errors" << QList<bool>{} << Ends::Completed << true << ModuleCommandEnd::Refused << QString()
            << QStringLiteral("Проверка конфигурации прошла с ошибками!");
        // The row name has the description dialog cancelled: no answer is scripted for it, so the
        // command stops before asking and no box follows.
        QTest::newRow("no description, dialog cancelled") << "undescribed" << QList<bool>{} << Ends::Completed << true
                                                          << ModuleCommandEnd::Stopped << QString() << QString();
        QTest::newRow("No: nothing sent") << "sound" << QList<bool>{false} << Ends::Completed << true
                                          << ModuleCommandEnd::Stopped << plain << QString();
        QTest::newRow("Yes: written and checked")
            << "sound" << QList<bool>{true} << Ends::Completed << true << ModuleCommandEnd::Ran << plain << QString();
        QTest::newRow("Yes: written, check turned off")
            << "sound" << QList<bool>{true} << Ends::Completed << false << ModuleCommandEnd::Ran << plain << QString();
        // One right is toggled after the module image was taken from the encoded configuration, so
        // the question reports one changed setting.
        QTest::newRow("module's configuration known: the question counts the changes")
            << "known module" << QList<bool>{true} << Ends::Completed << true << ModuleCommandEnd::Ran
            << QStringLiteral("Данные МППЗУ будут перезаписаны. Изменится настроек: 1. Продолжить?") << QString();
        // blocksDone 10 again gives block 11; a configuration write counts 129 blocks, and the box
        // adds that the module holds an incomplete configuration.
        QTest::newRow("broke off: the module holds an incomplete configuration")
            << "sound" << QList<bool>{true} << Ends::BrokeOff << true << ModuleCommandEnd::Ran << plain
            << QStringLiteral("Сбой на блоке 11 из 129. Запись не завершена!!!\n") + incomplete;
        QTest::newRow("cancelled half-way: said so")
            << "sound" << QList<bool>{true} << Ends::CancelledMidway << true << ModuleCommandEnd::Ran << plain
            << QStringLiteral("Запись конфигурации отменена. Запись не завершена!!!\n") + incomplete;
        // A module that was not found still counts as Ran, since the request was sent.
        QTest::newRow("not found") << "sound" << QList<bool>{true} << Ends::NotFound << true << ModuleCommandEnd::Ran
                                   << plain << QStringLiteral("МППЗУ не найдено");
    }

    void writeConfiguration()
    {
        QFETCH(QString, setup);
        QFETCH(QList<bool>, answers);
        QFETCH(Ends, ends);
        QFETCH(bool, verify);
        QFETCH(ModuleCommandEnd, end);
        QFETCH(QString, asked);
        QFETCH(QString, told);

        Workspace workspace;
        loadWritable(workspace);
        // With no user allowed to administer, the check finds errors.
        if (setup == QLatin1String("errors")) {
            workspace.edit([](Configuration &c, NavigationTree &) {
                for (User &u : c.Users)
                    u.Rights.Administrator = false; // nobody may administer the panel
            });
        } else if (setup == QLatin1String("undescribed")) {
            // The configuration stays decoded, but the image is swapped for the factory bytes,
            // which hold no description.
            workspace.image() = ConfigurationImage::fromByteArray(factoryBytes());
        } else if (setup == QLatin1String("known module")) {
            // Encoding first makes the module image equal the current configuration, so toggling
            // one right afterwards leaves exactly one difference.
            QVERIFY(workspace.encode());
            workspace.setModuleImage(workspace.image());
            workspace.edit([](Configuration &c, NavigationTree &) {
                c.user(1).Rights.RelayControl = !c.user(1).Rights.RelayControl;
            });
        }
        Module module;
        module.result = scripted(ends);
        prompter_.confirmations = answers;

        const ModuleCommandResult result = writeConfigurationToModule(workspace, prompter_, module.runner(), verify);

        // In the "undescribed" row the description dialog has no scripted answer, so it alone may
        // leave an unanswered prompt.
        QVERIFY(prompter_.unanswered.isEmpty() || setup == QLatin1String("undescribed"));
        QCOMPARE(result.end, end);
        QCOMPARE(module.requests.size(), end == ModuleCommandEnd::Ran ? 1 : 0);
        QCOMPARE(questions(prompter_), asked.isEmpty() ? QStringList{} : QStringList{asked});
        if (told.isEmpty())
            QVERIFY2(toldTitle(prompter_).isEmpty(), qPrintable(toldTitle(prompter_)));
        else
            QVERIFY2(toldTitle(prompter_).contains(told), qPrintable(toldTitle(prompter_)));
        if (end != ModuleCommandEnd::Ran)
            return;
        const OperationRequest &request = module.requests.first();
        QCOMPARE(request.code, OperationCode::WriteConfiguration);
        QCOMPARE(request.image, workspace.image().toByteArray()); // encoded, edits included
        // The verify argument is passed through to the request unchanged.
        QCOMPARE(request.verify, verify);
    }

    // A read for a file: a configuration area without a configuration is
    // kept only when the installer says so; a log is never asked about.
    void readIntoFile_data()
    {
        QTest::addColumn<OperationCode>("code");
        QTest::addColumn<Ends>("ends");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("told");

        const auto cfg = OperationCode::ReadConfiguration;
        const QByteArray erased(8192, char(0xFF));
        // The same erased question as in the window case, but ending with the save-to-file form of
        // noConfigurationQuestion.
        const QString intoFile = erasedQuestion
                                 + QStringLiteral(": МППЗУ не содержит конфигурации. Всё равно сохранить "
                                                  "считанные данные в файл?");
        QTest::newRow("a configuration") << cfg << Ends::Completed << moduleBytes(Holds::Configuration) << QList<bool>{}
                                         << true << QString() << QString();
        QTest::newRow("erased, No") << cfg << Ends::Completed << erased << QList<bool>{false} << false << intoFile
                                    << QString();
        QTest::newRow("erased, Yes") << cfg << Ends::Completed << erased << QList<bool>{true} << true << intoFile
                                     << QString();
        // A log of all 0xFF would look erased, but logs are never classified, so no question is
        // asked.
        QTest::newRow("a log of 0xFF: no question")
            << OperationCode::ReadEventLog << Ends::Completed << QByteArray(16384, char(0xFF)) << QList<bool>{} << true
            << QString() << QString();
        // A broken read is not accepted and shows the read error with block 11 of 128.
        QTest::newRow("broke off") << cfg << Ends::BrokeOff << QByteArray() << QList<bool>{} << false << QString()
                                   << QStringLiteral("Ошибка чтения... МППЗУ не отвечает. Сбой на блоке 11 из 128.");
    }

    void readIntoFile()
    {
        QFETCH(OperationCode, code);
        QFETCH(Ends, ends);
        QFETCH(QByteArray, data);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, accepted);
        QFETCH(QString, asked);
        QFETCH(QString, told);
        Module module;
        module.result = scripted(ends, data);
        prompter_.confirmations = answers;

        // No workspace is passed: the result carries the bytes only when accepted.
        const ModuleCommandResult result = readModuleIntoFile(code, prompter_, module.runner());

        // Exactly one request in every row, even when the installer declines, because the question
        // comes after the read.
        QCOMPARE(module.requests.size(), 1);
        QCOMPARE(module.requests.first().code, code);
        QCOMPARE(result.accepted, accepted);
        QCOMPARE(questions(prompter_), asked.isEmpty() ? QStringList{} : QStringList{asked});
        QVERIFY2(told.isEmpty() ? toldTitle(prompter_).isEmpty() : toldTitle(prompter_).startsWith(told),
                 qPrintable(toldTitle(prompter_)));
    }

    // The log buffer changes only with a read in full.
    void readEventLog_data()
    {
        QTest::addColumn<Ends>("ends");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("told");
        QTest::newRow("in full") << Ends::Completed << true << QString();
        // The log read counts 256 blocks, so the failure names block 11 of 256.
        QTest::newRow("broke off") << Ends::BrokeOff << false
                                   << QStringLiteral("Ошибка чтения... МППЗУ не отвечает. Сбой на блоке 11 из 256.");
        // A log read cancelled half-way neither replaces the buffer nor shows a box.
        QTest::newRow("cancelled half-way") << Ends::CancelledMidway << false << QString();
    }

    void readEventLog()
    {
        QFETCH(Ends, ends);
        QFETCH(bool, replaced);
        QFETCH(QString, told);
        Workspace workspace;
        EventLogBuffer previous;
        // The previous buffer is filled with 0x5A so that keeping it can be told apart from the
        // patterned 16384-byte log.
        previous.fill(0x5A);
        workspace.eventLog() = previous;
        Module module;
        const QByteArray log = patternBytes(16384, 4);
        module.result = scripted(ends, log);

        const ModuleCommandResult result = readEventLogFromModule(workspace, prompter_, module.runner());

        QCOMPARE(module.requests.size(), 1);
        QCOMPARE(module.requests.first().code, OperationCode::ReadEventLog);
        QCOMPARE(result.accepted, replaced);
        QCOMPARE(workspace.eventLog().toByteArray(), replaced ? log : previous.toByteArray());
        QVERIFY2(told.isEmpty() ? toldTitle(prompter_).isEmpty() : toldTitle(prompter_).startsWith(told),
                 qPrintable(toldTitle(prompter_)));
        // No row asks a question, whether the read completes or not.
        QVERIFY(questions(prompter_).isEmpty());
    }

    // The program code: the file dialog, the file refused with its line or
    // read, the question naming it, and what a write broken off leaves.
    void programCode_data()
    {
        QTest::addColumn<QString>("file"); // "none" (dialog cancelled), "missing", "damaged", "good"
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<Ends>("ends");
        QTest::addColumn<ModuleCommandEnd>("end");
        QTest::addColumn<QString>("told");

        // No file name is scripted, so the file dialog returns nothing and the command stops
        // without a box.
        QTest::newRow("no file chosen") << "none" << QList<bool>{} << Ends::Completed << ModuleCommandEnd::Stopped
                                        << QString();
        // The file is never written, so reading it fails and the command is refused with a read
        // error.
        QTest::newRow("file that can't be read")
            << "missing" << QList<bool>{} << Ends::Completed << ModuleCommandEnd::Refused
            << QStringLiteral("Ошибка чтения... Неудалось прочитать файл !!!");
        QTest::newRow("damaged record") << "damaged" << QList<bool>{} << Ends::Completed << ModuleCommandEnd::Refused
                                        << QStringLiteral("Ошибка в строке 2");
        QTest::newRow("question declined")
            << "good" << QList<bool>{false} << Ends::Completed << ModuleCommandEnd::Stopped << QString();
        QTest::newRow("written") << "good" << QList<bool>{true} << Ends::Completed << ModuleCommandEnd::Ran
                                 << QString();
        QTest::newRow("broke off: the module holds an incomplete program")
            << "good" << QList<bool>{true} << Ends::BrokeOff << ModuleCommandEnd::Ran
            << QStringLiteral("МППЗУ содержит неполный код программы");
    }

    void programCode()
    {
        QFETCH(QString, file);
        QFETCH(QList<bool>, answers);
        QFETCH(Ends, ends);
        QFETCH(ModuleCommandEnd, end);
        QFETCH(QString, told);

        QTemporaryDir dir;
        // One record of 16 bytes of 0x42 at address 0x0100, followed by an end record.
        QByteArray hex = hexRecord(0, 0x0100, QByteArray(16, char(0x42))) + hexRecord(1, 0, {});
        if (file == QLatin1String("damaged"))
            hex.replace(":00000001", ":0000000Z");
        const QString path = dir.filePath(QStringLiteral("gn1.hex"));
        if (file != QLatin1String("missing"))
            QVERIFY(writeFileBytes(path, hex));
        // The "none" row leaves fileNames empty, which stands for the installer cancelling the
        // dialog.
        if (file != QLatin1String("none"))
            prompter_.fileNames = {path};
        prompter_.confirmations = answers;
        Workspace workspace;
        // The module image is known beforehand so the test can show it is forgotten only after a
        // program write was sent.
        workspace.setModuleImage(ConfigurationImage::fromByteArray(describedBytes(QStringLiteral("ПРЕЖНИЙ"))));
        Module module;
        module.result = scripted(ends);

        const ModuleCommandResult result = writeProgramCodeToModule(workspace, prompter_, module.runner());

        // Every row opens the dialog exactly once, with a fixed title and hex-then-all filters.
        QCOMPARE(prompter_.fileDialogs.size(), 1);
        QCOMPARE(prompter_.fileDialogs.first().title, QStringLiteral("Открыть файл"));
        QCOMPARE(prompter_.fileDialogs.first().filters,
                 (QStringList{QStringLiteral("Hex-файл (*.hex)"), QStringLiteral("Все (*.*)")}));
        QCOMPARE(result.end, end);
        QCOMPARE(module.requests.size(), end == ModuleCommandEnd::Ran ? 1 : 0);
        // Asked only about a file that loaded, naming it.
        QCOMPARE(questions(prompter_),
                 answers.isEmpty() ? QStringList{} : QStringList{programCodeQuestion(QStringLiteral("gn1.hex")).text});
        QVERIFY2(told.isEmpty() ? toldTitle(prompter_).isEmpty() : toldTitle(prompter_).contains(told),
                 qPrintable(toldTitle(prompter_)));
        if (end != ModuleCommandEnd::Ran) {
            QVERIFY(workspace.moduleImage()); // nothing sent: still known
            return;
        }
        const QByteArray &program = module.requests.first().programCode;
        // The request always holds ProgramCodeSize bytes, with the file's 16 bytes placed at their
        // address 0x100.
        QCOMPARE(program.size(), ModuleOperation::ProgramCodeSize);
        QCOMPARE(program.mid(0x100, 16), QByteArray(16, char(0x42)));
        QVERIFY(!workspace.moduleImage()); // the program covers the configuration area
    }

    // Resets the scripted answers and recorded messages so nothing carries over from one row to
    // the next.
    void cleanup() { prompter_ = ScriptedPrompter(); }

private:
    // Created once for the test object; init points the home variable at it before every row.
    QTemporaryDir home_;
    // Collects every box, question and file dialog of the current row and supplies its scripted
    // answers.
    ScriptedPrompter prompter_;
};

// Runs the tests without a GUI application; the prompter stands in for all dialogs.
QTEST_GUILESS_MAIN(ModuleProceduresTest)
#include "tst_module_procedures.moc"
