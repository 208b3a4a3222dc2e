// Scripted runs of the configuration commands: new configuration, object
// choice, open, save and save-as, the description dialog and the checks
// before a module write, each in a data folder of its own.

#include "app/configuration_procedures.h"
#include "app/data_folder.h"
#include "app/object_list.h"
#include "app/scripted_prompter.h"
#include "model/configuration_json.h"
#include "model/cp1251.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QJsonDocument>

#include <QProcess>
#include <QtTest>

#include <limits>
#include <sys/stat.h>

namespace {

// Each slot gets a fresh temporary VELNAR_HOME from init, which cleanup deletes again, so files,
// the default image and the object list never carry over between slots. The procedures under test
// take a Workspace and a prompter: newConfiguration, chooseObject, openConfiguration,
// saveConfiguration, describeObject and prepareConfigurationWrite. ScriptedPrompter hands out
// queued answers and records the dialogs and messages it was shown, and the checks compare those
// records. Helpers build described 8192-byte images, read the object list back from disk, and
// snapshot a workspace as WorkspaceState, so a cancelled run can be shown to have changed nothing.
// Some slots force failures with a file-size limit or folder permissions and skip where the
// platform allows neither.
QStringList named(const QString &name)
{
    QStringList values(7);
    values[0] = name;
    return values;
}

QByteArray describedImageBytes(const QString &name, char fill)
{
    ConfigurationImage image = ConfigurationImage::fromByteArray(QByteArray(8192, fill));
    for (int a = 0; a < 5; ++a)
        image[3471 + 2 * a] = 1; // valid frequency letters, which the decoder would reset
    // Written after the fill, so the description sits over the fill bytes.
    image.writeDescription(named(name));
    return image.toByteArray();
}

QStringList listedPaths()
{
    // Reads the list from disk on every call, so it shows what the last save wrote; the result of
    // load is not checked.
    ObjectList list;
    list.load(objectListPath());
    return list.paths();
}

QStringList texts(const UserMessages &messages)
{
    QStringList out;
    for (const UserMessage &m : messages)
        out.append(m.text);
    return out;
}

// A configuration that passes validation: one user with every right.
void makeSound(Configuration &c)
{
    c.user(1).Password = QStringLiteral("1234");
    c.user(1).Rights = {true, true, true, true, true, true, true};
}

// Presses "Отмена" of the decoding progress at checkpoint cancelAt (0: the
// first); counts the checkpoints it saw.
class CancellingPrompter : public ScriptedPrompter
{
public:
    // With this default the callback never cancels and only counts, which the last-checkpoint rows
    // use to learn the count.
    int cancelAt = std::numeric_limits<int>::max();
    int checkpoints = 0;

    DecodeProgressCallback decodeProgress() override
    {
        // Post-increment: call k (from 0) compares k with cancelAt and then counts itself. With
        // cancelAt 0, the first call sees 0 < 0, returns false to cancel and leaves checkpoints at
        // 1, hence checkpoints == cancelAt + 1 after a cancel.
        return [this](const DecodeProgress &) { return checkpoints++ < cancelAt; };
    }
};

// Everything the window shows of a workspace.
struct WorkspaceState {
    QByteArray image;
    QByteArray model;
    QString tree;
    QString fileName;
    bool loaded = false;
    QString caption;

    // The model is serialised to JSON and the tree dumped to text, so two snapshots compare as
    // plain bytes and strings.
    explicit WorkspaceState(const Workspace &ws)
        : image(ws.image().toByteArray())
        , model(QJsonDocument(configurationToJson(ws.configuration())).toJson())
        , tree(ws.tree().dump())
        , fileName(ws.currentFileName())
        , loaded(ws.isLoaded())
        , caption(ws.caption())
    { }
};

const QString savedText = QStringLiteral("Файл конфигурации сохранен.");
const QString overwriteText = QStringLiteral("Файл с таким именем существует. Переписать ?");

} // namespace

class ConfigurationProceduresTest : public QObject
{
    Q_OBJECT

private:
    // A pointer, so init can make a new folder for each slot and cleanup can delete it, and the
    // folder with it.
    QTemporaryDir *home_ = nullptr;

    // Depends on the current VELNAR_HOME, so it gives a path in this slot's folder only once init
    // has run.
    QString cnf(const QString &name) const { return configurationFolder() + QLatin1Char('/') + name; }

private Q_SLOTS:
    void init()
    {
        home_ = new QTemporaryDir;
        // Set before ensureDataFolder so the data folder, its default image and its object list
        // are created under the new home.
        qputenv("VELNAR_HOME", home_->path().toUtf8());
        QString error;
        QVERIFY2(ensureDataFolder(&error), qPrintable(error));
    }
    void cleanup()
    {
        delete home_;
        home_ = nullptr;
    }

    void fileDialogs()
    {
        const FileDialogRequest open = openConfigurationDialog();
        QCOMPARE(open.title, QStringLiteral("Открыть файл конфигурации"));
        // The filter preselected in the dialog must be the .cnf one, among three offered.
        QCOMPARE(open.filters.value(open.selectedFilter), QStringLiteral("Файл конфигурации (*.cnf)"));
        QCOMPARE(open.filters.size(), 3);
        QCOMPARE(open.folder, configurationFolder());
        const FileDialogRequest save = saveConfigurationDialog();
        QCOMPARE(save.title, QStringLiteral("Сохранить файл конфигурации"));
        QCOMPARE(save.filters, QStringList{QStringLiteral("Файл конфигурации (*.cnf)")});
        QCOMPARE(save.defaultSuffix, QStringLiteral("cnf"));
    }

    void newConfigurationWithNothingLoadedAsksNothing()
    {
        Workspace ws;
        QSignalSpy captions(&ws, &Workspace::captionChanged);
        ScriptedPrompter p;
        // Two dialogs open. The first answer is refused with the message checked below, and the
        // second dialog shows that answer again; the object ends up named by the second answer.
        p.descriptions = {named(QStringLiteral("Дом")), named(QStringLiteral("Склад"))};
        QVERIFY(newConfiguration(ws, p));
        QCOMPARE(texts(p.messages), QStringList{QStringLiteral("Необходимо ввести: Наименование объекта")});
        QCOMPARE(p.descriptionDialogs, (QList<DescriptionMode>{DescriptionMode::New, DescriptionMode::New}));
        QCOMPARE(p.descriptionTitles.first(), QStringLiteral("Создание новой конфигурации"));
        // The refused answer comes back into the dialog, not an empty form.
        QCOMPARE(p.descriptionValues.value(0), QStringList(7, QString()));
        QCOMPARE(p.descriptionValues.value(1), named(QStringLiteral("Дом")));
        QVERIFY(p.unanswered.isEmpty());
        QVERIFY(ws.isLoaded());
        QVERIFY(ws.currentFileName().isEmpty());
        QCOMPARE(ws.caption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Склад)"));
        // Exactly one caption change for the whole procedure, refused answer included.
        QCOMPARE(captions.size(), 1);
        QCOMPARE(ws.image().objectName(), QStringLiteral("Склад"));
        QVERIFY(ws.configuration().Description.Present);
        // Saved nowhere yet: it counts as unsaved.
        QVERIFY(ws.isEdited());
        // Beyond its description the image is the factory default.
        const QByteArray image = ws.image().toByteArray();
        const QByteArray factory = readFileBytes(defaultImagePath());
        // Only bytes 3648 up to 4096 may differ from the factory file.
        QCOMPARE(image.left(3648), factory.left(3648));
        QCOMPARE(image.mid(4096), factory.mid(4096));
    }

    void newConfigurationWhenLoadedAsksFirst()
    {
        Workspace ws;
        ScriptedPrompter first;
        first.descriptions = {named(QStringLiteral("Первый"))};
        QVERIFY(newConfiguration(ws, first));
        const QByteArray before = ws.image().toByteArray();

        ScriptedPrompter no;
        no.descriptions = {named(QStringLiteral("Второй"))};
        // Declining the warning ends the procedure with false; the image and caption stay those of
        // "Первый".
        no.confirmations = {false};
        QVERIFY(!newConfiguration(ws, no));
        QCOMPARE(no.messages.size(), 1);
        QCOMPARE(no.messages.first(), question(QStringLiteral("Введенная конфигурация будет удалена. Продолжить ?"),
                                               QStringLiteral("Предупреждение...")));
        QCOMPARE(ws.image().toByteArray(), before);
        QCOMPARE(ws.caption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Первый)"));

        ScriptedPrompter yes;
        yes.descriptions = {named(QStringLiteral("Второй"))};
        yes.confirmations = {true};
        QVERIFY(newConfiguration(ws, yes));
        QCOMPARE(ws.image().objectName(), QStringLiteral("Второй"));
    }

    void newConfigurationCancelledChangesNothing()
    {
        Workspace ws;
        ScriptedPrompter p;
        // A nullopt description is a cancelled dialog: nothing loads and the caption stays the
        // bare title.
        p.descriptions = {std::nullopt};
        QVERIFY(!newConfiguration(ws, p));
        QVERIFY(!ws.isLoaded());
        QCOMPARE(ws.caption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А"));
    }

    void newConfigurationWithoutDefaultImage()
    {
        // With the default file removed outright, the procedure fails with "not found" and does
        // not fall back to the built-in image, unlike the damaged-file rows below.
        QVERIFY(QFile::remove(defaultImagePath()));
        Workspace ws;
        ScriptedPrompter p;
        p.descriptions = {named(QStringLiteral("Склад"))};
        QVERIFY(!newConfiguration(ws, p));
        QCOMPARE(p.messages, (UserMessages{infoMessage(QStringLiteral("Файл конфигурации по умолчанию не найден !!!"),
                                                       QStringLiteral("Ошибка чтения..."))}));
        QVERIFY(!ws.isLoaded());
        QVERIFY(!ws.image().isDescribed());
    }

    void newConfigurationFromDamagedDefaultImageUsesTheBuiltInOne_data()
    {
        QTest::addColumn<QByteArray>("defaultFile");
        QTest::newRow("truncated") << QByteArray(100, '\x11');
        QTest::newRow("empty") << QByteArray();
        // 8193 bytes, one more than the image, counts as damaged just as a short or empty file
        // does.
        QTest::newRow("one byte too long") << QByteArray(8193, '\x11');
    }
    void newConfigurationFromDamagedDefaultImageUsesTheBuiltInOne()
    {
        QFETCH(QByteArray, defaultFile);
        QVERIFY(writeFileBytes(defaultImagePath(), defaultFile));
        Workspace ws;
        ScriptedPrompter p;
        p.descriptions = {named(QStringLiteral("Склад"))};
        QVERIFY(newConfiguration(ws, p));
        QCOMPARE(texts(p.messages), QStringList{QStringLiteral("Неудалось прочитать файл !!!")});
        // Neither half-read nor all zeros: the factory image built into the program.
        ConfigurationImage expected = ConfigurationImage::fromByteArray(embeddedDefaultImage());
        expected.writeDescription(named(QStringLiteral("Склад")));
        QCOMPARE(ws.image().toByteArray(), expected.toByteArray());
        // The installer password comes from the built-in image, since the damaged file is not used
        // at all.
        QCOMPARE(ws.configuration().InstallerPassword, QStringLiteral("123456"));
    }

    void newConfigurationFromAFifoDoesNotHang()
    {
        QVERIFY(QFile::remove(defaultImagePath()));
        // A FIFO in place of the default file would block a read, so the slot only finishes if the
        // procedure rejects it; it then falls back to the built-in image with the same message as
        // a damaged file.
        VELNAR_MAKE_FIFO(defaultImagePath());
        Workspace ws;
        ScriptedPrompter p;
        p.descriptions = {named(QStringLiteral("Склад"))};
        QVERIFY(newConfiguration(ws, p));
        QCOMPARE(texts(p.messages), QStringList{QStringLiteral("Неудалось прочитать файл !!!")});
        // Only the first 3648 bytes are compared, the same stretch that new configurations keep
        // unchanged.
        QCOMPARE(ws.image().toByteArray().left(3648), embeddedDefaultImage().left(3648));
    }

    // "Отмена" of the decoding progress, at any point, leaves the workspace
    // as it was: image, model, tree, file name, loaded state and caption;
    // the next "Сохранить в файл..." still writes the file that was open.
    void cancelledDecodeLeavesTheWorkspace_data()
    {
        QTest::addColumn<bool>("choose"); // "Выбрать объект...", else "Новая конфигурация"
        QTest::addColumn<int>("cancelAt"); // checkpoint; -1: the last one
        QTest::newRow("new, at once") << false << 0;
        QTest::newRow("new, halfway") << false << 20;
        QTest::newRow("new, at the last checkpoint") << false << -1;
        QTest::newRow("chosen object, at once") << true << 0;
        QTest::newRow("chosen object, at the last checkpoint") << true << -1;
    }
    void cancelledDecodeLeavesTheWorkspace()
    {
        QFETCH(bool, choose);
        QFETCH(int, cancelAt);
        const QString opened = cnf(QStringLiteral("открытый.cnf"));
        const QByteArray openedBytes = describedImageBytes(QStringLiteral("Открытый"), '\x22');
        QVERIFY(writeFileBytes(opened, openedBytes));
        const QString chosen = cnf(QStringLiteral("склад.cnf"));
        const QByteArray chosenBytes = describedImageBytes(QStringLiteral("Склад"), '\x44');
        QVERIFY(writeFileBytes(chosen, chosenBytes));
        // The first line of the list ("head") is not offered as an object, so choice 0 picks the
        // chosen file.
        QVERIFY(writeFileBytes(objectListPath(), toCp1251("head\r\n" + chosen + "\r\n")));

        const auto run = [&](Workspace &ws, CancellingPrompter &p) {
            p.descriptions = {named(QStringLiteral("Новый"))};
            p.confirmations = {true};
            p.choices = {0};
            // One set of answers serves both procedures; each takes only the answers it asks for.
            return choose ? chooseObject(ws, p) : newConfiguration(ws, p);
        };
        // For -1, an uncancelled run on a separate workspace counts the checkpoints, and the
        // cancel is then placed at the last index, count − 1.
        if (cancelAt < 0) {
            Workspace counting;
            CancellingPrompter all;
            QVERIFY(run(counting, all));
            cancelAt = all.checkpoints - 1;
        }

        Workspace ws;
        ScriptedPrompter open;
        open.fileNames = {opened};
        // Opening first gives a loaded workspace with a file name, so the snapshot has something
        // to lose.
        QVERIFY(openConfiguration(ws, open));
        const WorkspaceState before(ws);
        QSignalSpy replaced(&ws, &Workspace::configurationReplaced);
        QSignalSpy names(&ws, &Workspace::currentFileNameChanged);

        CancellingPrompter p;
        p.cancelAt = cancelAt;
        QVERIFY(!run(ws, p));
        // The count proves the cancel came at the intended checkpoint and that decoding asked
        // nothing after it.
        QCOMPARE(p.checkpoints, cancelAt + 1);
        const WorkspaceState after(ws);
        QCOMPARE(after.image, before.image);
        QCOMPARE(after.model, before.model);
        QCOMPARE(after.tree, before.tree);
        QCOMPARE(after.fileName, before.fileName);
        QCOMPARE(after.loaded, before.loaded);
        QCOMPARE(after.caption, before.caption);
        QCOMPARE(replaced.size(), 0);
        QCOMPARE(names.size(), 0);

        ScriptedPrompter save;
        // Save with a current name shows no dialog. The chosen file is untouched, and the opened
        // file still carries its own object name.
        QVERIFY(saveConfiguration(ws, save, SaveKind::Save));
        QVERIFY(save.fileDialogs.isEmpty());
        QCOMPARE(readFileBytes(chosen), chosenBytes);
        QCOMPARE(ConfigurationImage::fromByteArray(readFileBytes(opened)).objectName(), QStringLiteral("Открытый"));
    }

    void completedDecodeWithProgressTakesOver()
    {
        const QString chosen = cnf(QStringLiteral("склад.cnf"));
        QVERIFY(writeFileBytes(chosen, describedImageBytes(QStringLiteral("Склад"), '\x44')));
        QVERIFY(writeFileBytes(objectListPath(), toCp1251("head\r\n" + chosen + "\r\n")));
        Workspace ws;
        CancellingPrompter p;
        p.choices = {0};
        QVERIFY(chooseObject(ws, p));
        // At least one checkpoint shows the progress callback was used, and with no cancel the
        // chosen object takes over the workspace.
        QVERIFY(p.checkpoints > 0);
        QCOMPARE(ws.currentFileName(), chosen);
        QVERIFY(ws.isLoaded());
        QCOMPARE(ws.configuration().Description.Lines[0], QStringLiteral("Наименование объекта=Склад"));
    }

    void savingTwiceUnderOneNewName()
    {
        Workspace ws;
        ScriptedPrompter p;
        p.descriptions = {named(QStringLiteral("Склад"))};
        QVERIFY(newConfiguration(ws, p));
        const QString path = cnf(QStringLiteral("склад.cnf"));

        ScriptedPrompter first;
        first.fileNames = {path};
        QVERIFY(saveConfiguration(ws, first, SaveKind::Save));
        QCOMPARE(first.fileDialogs, QList<FileDialogRequest>{saveConfigurationDialog()});
        QVERIFY(first.messages.isEmpty());
        QCOMPARE(ws.currentFileName(), path);
        // After the first save the list holds the new path once, and the second save does not add
        // it again.
        QCOMPARE(listedPaths(), QStringList{path});
        QCOMPARE(readFileBytes(path), ws.image().toByteArray());

        // An edit between the saves; the second save goes to the known name without a dialog and
        // confirms with an info message.
        ws.configuration().Timers[2] = 9;
        ScriptedPrompter second;
        QVERIFY(saveConfiguration(ws, second, SaveKind::Save));
        QVERIFY(second.fileDialogs.isEmpty());
        QCOMPARE(second.messages, (UserMessages{infoMessage(savedText, QStringLiteral("Информация"))}));
        QCOMPARE(listedPaths(), QStringList{path});
        QCOMPARE(readFileBytes(path), ws.image().toByteArray());
        QVERIFY(second.unanswered.isEmpty());
    }

    void saveAsOverAnExistingFileAsks_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("no keeps the file") << false;
        QTest::newRow("yes overwrites") << true;
    }
    void saveAsOverAnExistingFileAsks()
    {
        QFETCH(bool, overwrite);
        Workspace ws;
        ScriptedPrompter p;
        p.descriptions = {named(QStringLiteral("Склад"))};
        QVERIFY(newConfiguration(ws, p));
        const QString path = cnf(QStringLiteral("старый.cnf"));
        QVERIFY(writeFileBytes(path, "old"));

        ScriptedPrompter s;
        s.fileNames = {path};
        s.confirmations = {overwrite};
        QCOMPARE(saveConfiguration(ws, s, SaveKind::SaveAs), overwrite);
        QCOMPARE(s.messages, (UserMessages{question(overwriteText, QStringLiteral("Предупреждение..."))}));
        QCOMPARE(readFileBytes(path), overwrite ? ws.image().toByteArray() : QByteArray("old"));
        // A declined overwrite leaves the current name empty, since the new configuration was
        // never saved anywhere.
        QCOMPARE(ws.currentFileName(), overwrite ? path : QString());
        QCOMPARE(listedPaths(), overwrite ? QStringList{path} : QStringList{});
    }

    void saveAsCancelledKeepsTheCurrentName()
    {
        Workspace ws;
        ScriptedPrompter p;
        p.descriptions = {named(QStringLiteral("Склад"))};
        p.fileNames = {cnf(QStringLiteral("a.cnf"))};
        QVERIFY(newConfiguration(ws, p));
        // The same prompter serves both calls: newConfiguration uses the description and the save
        // takes the file name.
        QVERIFY(saveConfiguration(ws, p, SaveKind::Save));

        ScriptedPrompter s;
        s.fileNames = {std::nullopt};
        QVERIFY(!saveConfiguration(ws, s, SaveKind::SaveAs));
        QCOMPARE(s.fileDialogs.size(), 1);
        QCOMPARE(ws.currentFileName(), cnf(QStringLiteral("a.cnf")));

        // "Сохранить в файл..." still goes to a.cnf without asking; "Сохранить
        // как ..." to a new name makes that the current one.
        ScriptedPrompter again;
        QVERIFY(saveConfiguration(ws, again, SaveKind::Save));
        QVERIFY(again.fileDialogs.isEmpty());
        ScriptedPrompter other;
        other.fileNames = {cnf(QStringLiteral("b.cnf"))};
        QVERIFY(saveConfiguration(ws, other, SaveKind::SaveAs));
        QVERIFY(other.messages.isEmpty());
        QCOMPARE(ws.currentFileName(), cnf(QStringLiteral("b.cnf")));
        // Both names stay listed, in the order they were saved.
        QCOMPARE(listedPaths(), (QStringList{cnf(QStringLiteral("a.cnf")), cnf(QStringLiteral("b.cnf"))}));
    }

    // A save cut short (here by a file-size limit, as on a full disk) is
    // reported and leaves the old file, the current name and the list as
    // they were.
    void saveCutShortIsReported_data()
    {
        QTest::addColumn<bool>("saveAs");
        QTest::newRow("over the current file") << false;
        QTest::newRow("under a new name") << true;
    }
    void saveCutShortIsReported()
    {
        VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QFETCH(bool, saveAs);
        const QString current = cnf(QStringLiteral("старый.cnf"));
        const QString fresh = cnf(QStringLiteral("новый.cnf"));
        const QByteArray old = describedImageBytes(QStringLiteral("Старый"), '\x5A');
        QVERIFY(writeFileBytes(current, old));
        QVERIFY(writeFileBytes(objectListPath(), toCp1251("head\r\n" + current + "\r\n")));
        const QByteArray oldList = readFileBytes(objectListPath());

        // The limit of 4096 bytes is half the 8192-byte image, so writing it cannot complete. The
        // lambda reports its outcome as three newline-separated fields: the result, the current
        // file name and the messages joined by '|'.
        const std::optional<QByteArray> answer = runWithFileSizeLimit(4096, [&] {
            Workspace ws;
            // Described beforehand, so the save asks for no description. In the Save row the
            // current name is used, and only the SaveAs row takes the scripted file name.
            ws.image().writeDescription(named(QStringLiteral("Новый")));
            ws.setCurrentFileName(current);
            ScriptedPrompter s;
            s.fileNames = {fresh};
            const bool saved = saveConfiguration(ws, s, saveAs ? SaveKind::SaveAs : SaveKind::Save);
            return QByteArray(saved ? "saved" : "failed") + '\n' + ws.currentFileName().toUtf8() + '\n'
                   + texts(s.messages).join(u'|').toUtf8();
        });
        QVERIFY(answer);
        const QList<QByteArray> parts = answer->split('\n');
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0), QByteArray("failed"));
        QCOMPARE(parts.at(1), current.toUtf8());
        // The message names the system's reason.
        QVERIFY2(parts.at(2).startsWith("Файл конфигурации не сохранен !!! (") && parts.at(2).endsWith(')'),
                 parts.at(2).constData());
        QCOMPARE(readFileBytes(current), old);
        // The failed save-as leaves no file, partial or otherwise, under the new name.
        QVERIFY(!QFile::exists(fresh));
        QCOMPARE(readFileBytes(objectListPath()), oldList);
    }

    void cancelledDescriptionWritesNothing()
    {
        Workspace ws;
        ws.setCurrentFileName(cnf(QStringLiteral("без описания.cnf")));
        ScriptedPrompter s;
        // The first description answer is refused with the message below, and the second dialog is
        // cancelled.
        s.descriptions = {named(QStringLiteral("Дом")), std::nullopt};
        QVERIFY(!saveConfiguration(ws, s, SaveKind::Save));
        QCOMPARE(s.descriptionDialogs, (QList<DescriptionMode>{DescriptionMode::Save, DescriptionMode::Save}));
        QCOMPARE(s.descriptionTitles.first(), QStringLiteral("Запись конфигурации"));
        QCOMPARE(texts(s.messages), QStringList{QStringLiteral("Необходимо ввести: Наименование объекта")});
        // The cancel comes before any write: no file, the same current name, an empty list and
        // still no description.
        QVERIFY(!QFile::exists(cnf(QStringLiteral("без описания.cnf"))));
        QCOMPARE(ws.currentFileName(), cnf(QStringLiteral("без описания.cnf")));
        QVERIFY(listedPaths().isEmpty());
        QVERIFY(!ws.image().isDescribed());
    }

    void saveDemandsADescriptionAndSetsTheCaption()
    {
        Workspace ws;
        ScriptedPrompter s;
        s.descriptions = {named(QStringLiteral("Гараж"))};
        // With no current name, the save asks for the description first and then for a file name.
        s.fileNames = {cnf(QStringLiteral("гараж.cnf"))};
        QVERIFY(saveConfiguration(ws, s, SaveKind::Save));
        QCOMPARE(ws.caption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Гараж)"));
        const ConfigurationImage saved
            = ConfigurationImage::fromByteArray(readFileBytes(cnf(QStringLiteral("гараж.cnf"))));
        QCOMPARE(saved.objectName(), QStringLiteral("Гараж"));
    }

    void missingObjectListIsRecreatedBySave()
    {
        QVERIFY(QFile::remove(objectListPath()));
        Workspace ws;
        ScriptedPrompter s;
        s.descriptions = {named(QStringLiteral("Гараж"))};
        s.fileNames = {cnf(QStringLiteral("гараж.cnf"))};
        QVERIFY(saveConfiguration(ws, s, SaveKind::Save));
        // The save creates the object list again, holding the new file alone.
        QCOMPARE(listedPaths(), QStringList{cnf(QStringLiteral("гараж.cnf"))});
    }

    void failedSaveLeavesTheOldFileWhole()
    {
        const QString folder = home_->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/старый.cnf");
        const QByteArray old = describedImageBytes(QStringLiteral("Старый"), '\x5A');
        QVERIFY(writeFileBytes(path, old));
        // Read and execute only, so creating files in the folder should fail. The probe write
        // checks this, and succeeds when permissions do not apply.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        bool immutable = false;
        if (writeFileBytes(folder + QStringLiteral("/probe"), "x")) {
            // Running as root: only an immutable folder refuses new files.
            QFile::remove(folder + QStringLiteral("/probe"));
            immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
            // chattr failing or the probe still succeeding means the folder cannot be locked; the
            // slot undoes the attribute, removes the probe and skips.
            if (!immutable || writeFileBytes(folder + QStringLiteral("/probe"), "x")) {
                QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
                QFile::remove(folder + QStringLiteral("/probe"));
                QSKIP("no way to make a folder unwritable here");
            }
        }

        Workspace ws;
        ws.image().writeDescription(named(QStringLiteral("Новый")));
        ws.setCurrentFileName(path);
        ScriptedPrompter s;
        const bool saved = saveConfiguration(ws, s, SaveKind::Save);

        // Unlocked before any check, so a failing check, which returns from the slot, cannot leave
        // a folder that cleanup is unable to delete.
        if (immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!saved);
        // Named with the system's reason, as a full disk is.
        QCOMPARE(s.messages.size(), 1);
        QCOMPARE(s.messages.first().title, QStringLiteral("Ошибка записи..."));
        const QString reason = QStringLiteral("Файл конфигурации не сохранен !!! (");
        QVERIFY2(s.messages.first().text.startsWith(reason) && s.messages.first().text.size() > reason.size() + 1,
                 qPrintable(s.messages.first().text));
        // Accepts the permission reason in either English or Russian wording, as the system gives
        // it.
        QVERIFY2(s.messages.first().text.contains(QStringLiteral("ermission"))
                     || s.messages.first().text.contains(QStringLiteral("not permitted"))
                     || s.messages.first().text.contains(QStringLiteral("доступ")),
                 qPrintable(s.messages.first().text));
        // The old file stays whole after the failed save.
        QCOMPARE(readFileBytes(path), old);
    }

    void openingAShortFileLandsOnTheDefaults()
    {
        const QString path = home_->filePath(QStringLiteral("half.cnf"));
        // The first 4096 bytes of a described image: the fill, the bytes set from 3471 on and the
        // description.
        QVERIFY(writeFileBytes(path, describedImageBytes(QStringLiteral("Половина"), '\x33').left(4096)));
        Workspace ws;
        ScriptedPrompter p;
        p.fileNames = {path};
        QVERIFY(openConfiguration(ws, p));
        QCOMPARE(p.fileDialogs, QList<FileDialogRequest>{openConfigurationDialog()});
        // Laid over the factory image, and the installer is told, with the size.
        QCOMPARE(p.messages, (UserMessages{configurationSizeWarning(path, 4096)}));
        QCOMPARE(p.messages.first().text,
                 QStringLiteral("Размер файла \"%1\": 4096 байт вместо 8192. Недостающее взято из заводских установок.")
                     .arg(QDir::toNativeSeparators(path)));
        const QByteArray image = ws.image().toByteArray();
        // Up to byte 3470 the fill survives decoding; from 4096 the factory file supplies the
        // rest.
        QCOMPARE(image.left(3470), QByteArray(3470, '\x33'));
        QCOMPARE(image.mid(4096), readFileBytes(defaultImagePath()).mid(4096));
        QCOMPARE(ws.currentFileName(), path);
        QCOMPARE(ws.caption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Половина)"));
        QVERIFY(ws.isLoaded());
    }

    void openingAnUnnamedFileClearsTheCurrentName()
    {
        const QString path = home_->filePath(QStringLiteral("plain.cnf"));
        // A copy of the factory file carries no object name, so opening it clears the earlier
        // current name, and the caption shows "Без имени".
        QVERIFY(writeFileBytes(path, readFileBytes(defaultImagePath())));
        Workspace ws;
        ws.setCurrentFileName(QStringLiteral("/somewhere/else.cnf"));
        ScriptedPrompter p;
        p.fileNames = {path};
        QVERIFY(openConfiguration(ws, p));
        QVERIFY(ws.currentFileName().isEmpty());
        QCOMPARE(ws.caption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Без имени)"));

        // The next save asks for a name (after the description).
        ScriptedPrompter s;
        s.descriptions = {named(QStringLiteral("Теперь с именем"))};
        // The description is answered but the name dialog is cancelled, so exactly one file dialog
        // opens and nothing is saved.
        s.fileNames = {std::nullopt};
        QVERIFY(!saveConfiguration(ws, s, SaveKind::Save));
        QCOMPARE(s.fileDialogs.size(), 1);
    }

    void openingCancelledOrMissing()
    {
        Workspace ws;
        ScriptedPrompter cancel;
        cancel.fileNames = {std::nullopt};
        QVERIFY(!openConfiguration(ws, cancel));
        QVERIFY(cancel.messages.isEmpty());

        ScriptedPrompter missing;
        missing.fileNames = {home_->filePath(QStringLiteral("nothing.cnf"))};
        QVERIFY(!openConfiguration(ws, missing));
        QCOMPARE(missing.messages, (UserMessages{infoMessage(QStringLiteral("Файл конфигурации не найден !!!"),
                                                             QStringLiteral("Ошибка чтения..."))}));
        QVERIFY(!ws.isLoaded());
    }

    void choosingAnObject()
    {
        const QString kept = cnf(QStringLiteral("склад.cnf"));
        const QString firstLine = cnf(QStringLiteral("первая.cnf"));
        const QString undescribed = cnf(QStringLiteral("без описания.cnf"));
        const QString gone = cnf(QStringLiteral("удален.cnf"));
        const QByteArray keptBytes = describedImageBytes(QStringLiteral("Склад"), '\x44');
        QVERIFY(writeFileBytes(kept, keptBytes));
        QVERIFY(writeFileBytes(firstLine, describedImageBytes(QStringLiteral("Первая строка"), '\x01')));
        // An all-zero image stands for a file with no description.
        QVERIFY(writeFileBytes(undescribed, QByteArray(8192, '\0')));
        QVERIFY(writeFileBytes(objectListPath(),
                               toCp1251(firstLine + "\r\n" + gone + "\r\n" + undescribed + "\r\n" + kept + "\r\n")));

        Workspace ws;
        ScriptedPrompter p;
        // -1 is a confirmed list with nothing chosen: a warning, then the list again, where 0
        // picks "Склад", the only name offered.
        p.choices = {-1, 0};
        QVERIFY(chooseObject(ws, p));
        QCOMPARE(p.offeredNames.first(), QStringList{QStringLiteral("Склад")});
        QCOMPARE(p.messages, (UserMessages{infoMessage(QStringLiteral("Необходимо выбрать объект!"),
                                                       QStringLiteral("Предупреждение..."))}));
        QCOMPARE(ws.image().toByteArray().left(3648), keptBytes.left(3648));
        QCOMPARE(ws.image().toByteArray().mid(4096, 2000), keptBytes.mid(4096, 2000));
        QCOMPARE(ws.currentFileName(), kept);
        QCOMPARE(ws.caption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Склад)"));

        ObjectList list;
        QVERIFY(list.load(objectListPath()));
        QCOMPARE(list.firstLine(), firstLine);
        // The missing file drops out of the list and the undescribed one stays; the first line is
        // kept as it was.
        QCOMPARE(list.paths(), (QStringList{undescribed, kept}));
    }

    void choosingCancelledOrVanished()
    {
        const QString path = cnf(QStringLiteral("склад.cnf"));
        QVERIFY(writeFileBytes(path, describedImageBytes(QStringLiteral("Склад"), '\x44')));
        QVERIFY(writeFileBytes(objectListPath(), toCp1251("head\r\n" + path + "\r\n")));
        Workspace ws;
        ScriptedPrompter cancel;
        cancel.choices = {std::nullopt};
        QVERIFY(!chooseObject(ws, cancel));
        QVERIFY(!ws.isLoaded());

        // A file truncated after the list pass is not half-read.
        QVERIFY(writeFileBytes(path, describedImageBytes(QStringLiteral("Склад"), '\x44').left(5000)));
        ScriptedPrompter shortened;
        shortened.choices = {0};
        QVERIFY(!chooseObject(ws, shortened));
        QCOMPARE(texts(shortened.messages), QStringList{QStringLiteral("Неудалось прочитать файл !!!")});
        QVERIFY(!ws.image().isDescribed());
    }

    void describingTheObjectKeepsTheDialogOpen()
    {
        Workspace ws;
        ScriptedPrompter n;
        n.descriptions = {named(QStringLiteral("Склад"))};
        QVERIFY(newConfiguration(ws, n));

        ScriptedPrompter d;
        QStringList values = named(QStringLiteral("Склад 2"));
        values[2] = QStringLiteral("ул. Лесная, 7");
        // Two accepted answers and then a cancel. Each accepted answer is applied while the dialog
        // stays open, so the third title appears too, and the address from the first answer is
        // gone after the second.
        d.descriptions = {values, named(QStringLiteral("Склад 3")), std::nullopt};
        describeObject(ws, d);
        QCOMPARE(d.descriptionTitles, QStringList(3, QStringLiteral("ППКОП \"Велнар-А\"")));
        QCOMPARE(ws.image().objectName(), QStringLiteral("Склад 3"));
        QCOMPARE(ws.image().descriptionLine(2), QStringLiteral("Адрес объекта="));
        QCOMPARE(ws.caption(), QStringLiteral("Программа конфигурации ППКОП Велнар-А (Объект: Склад 3)"));
        QCOMPARE(ws.configuration().Description.Lines[0], QStringLiteral("Наименование объекта=Склад 3"));
    }

    void writeCheck_data()
    {
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("described");
        QTest::addColumn<QList<std::optional<QStringList>>>("descriptions");
        QTest::addColumn<WriteCheck>("outcome");
        QTest::addColumn<QStringList>("messages");
        // Rows cover a sound configuration, one with errors, a missing description answered, and a
        // missing description cancelled before the errors are reported.
        const QList<std::optional<QStringList>> none;
        QTest::newRow("sound and described") << true << true << none << WriteCheck::Proceed << QStringList{};
        QTest::newRow("errors refuse the write")
            << false << true << none << WriteCheck::Refused
            << QStringList{QStringLiteral("Проверка конфигурации прошла с ошибками!")};
        QTest::newRow("description demanded first")
            << true << false << QList<std::optional<QStringList>>{named(QStringLiteral("Склад"))} << WriteCheck::Proceed
            << QStringList{};
        QTest::newRow("cancelled description stops before the error message")
            << false << false << QList<std::optional<QStringList>>{std::nullopt} << WriteCheck::Cancelled
            << QStringList{};
    }
    void writeCheck()
    {
        QFETCH(bool, sound);
        QFETCH(bool, described);
        QFETCH(QList<std::optional<QStringList>>, descriptions);
        QFETCH(WriteCheck, outcome);
        QFETCH(QStringList, messages);
        Workspace ws;
        if (sound)
            makeSound(ws.configuration());
        // Undescribed rows make the check ask for a description before anything else.
        if (described)
            ws.image().writeDescription(named(QStringLiteral("Склад")));
        QSignalSpy lines(&ws, &Workspace::errorLinesChanged);
        ScriptedPrompter p;
        p.descriptions = descriptions;
        QCOMPARE(prepareConfigurationWrite(ws, p), outcome);
        QCOMPARE(texts(p.messages), messages);
        if (!messages.isEmpty())
            QCOMPARE(p.messages.first().title, QStringLiteral("Ошибка ..."));
        // errorLinesChanged fires once in every row, the cancelled one included.
        QCOMPARE(lines.size(), 1);
        // The first error line reads "Нет ошибок." exactly when the configuration is sound.
        QCOMPARE(ws.errorLines().first() == QStringLiteral("Нет ошибок."), sound);
    }
};

QTEST_GUILESS_MAIN(ConfigurationProceduresTest)
#include "tst_configuration_procedures.moc"
