// The command line's files, paths and options: inputs that are not readable
// regular files, .cnf files of another size, outputs that would overwrite an
// input or an existing file, saves cut short by a full disk, standard output
// that refuses its bytes, texts from a file shown harmlessly, help and
// option errors.

#include "model/configuration_image.h"
#include "model/image_encoder.h"
#include "support/test_support.h"
#include "support/velnar_process.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray describedImage(const Configuration &config, const QStringList &description)
{
    NavigationTree tree;
    ConfigurationImage image;
    if (!encodeConfiguration(config, tree, image))
        return {};
    if (!description.isEmpty())
        image.writeDescription(description);
    return image.toByteArray();
}

QByteArray soundImage(bool described = true)
{
    // One user with a password and all rights, so the image validates. The description is СКЛАД
    // unless described is false. The same bytes also serve as the expected content after a resave.
    Configuration config;
    config.user(1).Password = QStringLiteral("1234");
    config.user(1).Rights = {true, true, true, true, true, true, true};
    return describedImage(config, described ? QStringList{QStringLiteral("СКЛАД")} : QStringList{});
}

} // namespace

class CliFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home_;
    // The work folder for inputs and outputs, kept apart from home_, which each run receives as
    // its data folder.
    QTemporaryDir dir_;

    QString path(const QString &name) const { return dir_.filePath(name); }

    // Fills the caller's VelnarRun with the arguments and VELNAR_HOME. Other settings, such as the
    // timeout, file size limit or stdout file, come from the caller.
    CliRun velnar(const QStringList &args, VelnarRun run = {})
    {
        run.args = args;
        run.env.insert(QStringLiteral("VELNAR_HOME"), home_.path());
        return runVelnar(run);
    }

    // {dir}/NAME in args becomes a path in the work folder.
    QStringList expanded(QStringList args) const
    {
        // Replaces every "{dir}" in every argument, so "{dir}/sound.cnf" becomes a path in the
        // work folder.
        args.replaceInStrings(QStringLiteral("{dir}"), dir_.path());
        return args;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        QVERIFY(dir_.isValid());
        // undescribed.cnf has no description, so resaveName can give it a name.
        QVERIFY(writeFileBytes(path("sound.cnf"), soundImage()));
        QVERIFY(writeFileBytes(path("undescribed.cnf"), soundImage(false)));
        // 16384 bytes, the size the log tests treat as exact.
        QVERIFY(writeFileBytes(path("journal.mag"), QByteArray(16384, '\xFF')));
        QVERIFY(QDir(dir_.path()).mkdir("folder"));
        // A FIFO that nothing ever writes to; mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(qPrintable(path("fifo")), 0600), 0);
        QVERIFY(writeFileBytes(path("locked.cnf"), soundImage()));
        // With every permission removed, only root can still read this file, which is why
        // unusableInput skips that row when run as root.
        QVERIFY(QFile::setPermissions(path("locked.cnf"), QFileDevice::Permissions()));
        // A symbolic link to sound.cnf, so resaveOutput can reach the same file under another
        // path.
        QVERIFY(QFile::link(path("sound.cnf"), path("link.cnf")));
    }

    // A path that is no readable regular file is named with what it is, and
    // nothing waits on a FIFO nobody writes to.
    void unusableInput_data()
    {
        // "message" is the start of standard error after the program's prefix. "needsNonRoot"
        // marks the row that only fails for an ordinary user.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("needsNonRoot");
        QTest::newRow("show: missing") << QStringList{"show", "{dir}/none.cnf"}
                                       << "{dir}/none.cnf: Файл конфигурации не найден !!!" << false;
        QTest::newRow("show: folder") << QStringList{"show", "{dir}/folder"} << "{dir}/folder: это папка" << false;
        QTest::newRow("show: FIFO") << QStringList{"show", "{dir}/fifo"} << "{dir}/fifo: это не обычный файл" << false;
        QTest::newRow("show: device") << QStringList{"show", "/dev/zero"} << "/dev/zero: это не обычный файл" << false;
        QTest::newRow("show: no permission")
            << QStringList{"show", "{dir}/locked.cnf"} << "{dir}/locked.cnf: Неудалось прочитать файл !!! (" << true;
        QTest::newRow("check: FIFO") << QStringList{"check", "{dir}/fifo"} << "{dir}/fifo: это не обычный файл"
                                     << false;
        QTest::newRow("resave: FIFO") << QStringList{"resave", "{dir}/fifo", "{dir}/out.cnf"}
                                      << "{dir}/fifo: это не обычный файл" << false;
        QTest::newRow("log: FIFO") << QStringList{"log", "{dir}/fifo"} << "{dir}/fifo: это не обычный файл" << false;
        QTest::newRow("log: folder") << QStringList{"log", "{dir}/folder"} << "{dir}/folder: это папка" << false;
        QTest::newRow("log: missing") << QStringList{"log", "{dir}/none.mag"}
                                      << "{dir}/none.mag: Файл журнала событий не найден !!!" << false;
        QTest::newRow("module write-config: FIFO")
            << QStringList{"module", "write-config", "{dir}/fifo", "--port", "/nonexistent"}
            << "{dir}/fifo: это не обычный файл" << false;
        QTest::newRow("module write-program: device")
            << QStringList{"module", "write-program", "/dev/zero", "--port", "/nonexistent"}
            << "/dev/zero: это не обычный файл" << false;
    }
    void unusableInput()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFETCH(bool, needsNonRoot);
        if (needsNonRoot && ::geteuid() == 0)
            QSKIP("root reads every file");
        VelnarRun run;
        // A 10-second limit, so a command that opened the FIFO and waited on it would end the run
        // instead of hanging it.
        run.timeoutMs = 10000;
        const CliRun r = velnar(expanded(args), run);
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        // Expected messages hold {dir} too and are expanded the same way as the arguments.
        message.replace(QStringLiteral("{dir}"), dir_.path());
        QVERIFY2(r.err.startsWith(QStringLiteral("velnar: ") + message), qPrintable(r.err));
        // Only the resave row names out.cnf, and it must not have been created.
        QVERIFY(!QFile::exists(path("out.cnf")));
    }

    // Another size is still read over the factory image, as the window does,
    // but the command line says so, once.
    void sizeWarning_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("warning");
        // Every size other than 8192 warns, and the warning gives the actual byte count.
        QTest::newRow("empty") << 0 << "размер файла 0 байт вместо 8192";
        QTest::newRow("one byte") << 1 << "размер файла 1 байт вместо 8192";
        QTest::newRow("one byte short") << 8191 << "размер файла 8191 байт вместо 8192";
        QTest::newRow("one byte over") << 8193 << "размер файла 8193 байт вместо 8192";
        // An empty warning means standard error must stay empty.
        QTest::newRow("exact") << 8192 << "";
    }
    void sizeWarning()
    {
        QFETCH(int, size);
        QFETCH(QString, warning);
        const QString file = path(QStringLiteral("size%1.cnf").arg(size));
        // leftJustified with truncation pads with zero bytes or cuts the image to exactly this
        // size.
        QVERIFY(writeFileBytes(file, soundImage().leftJustified(size, '\0', true)));
        // show and check both read the file, and each gives the same single warning.
        for (const QString &command : {QStringLiteral("show"), QStringLiteral("check")}) {
            const CliRun r = velnar({command, file});
            // Either 0 or 1 is accepted, because the code here reflects validation, not the size.
            QVERIFY2(r.code == 0 || r.code == 1, qPrintable(r.err));
            if (warning.isEmpty()) {
                QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
            } else {
                QVERIFY2(r.err.startsWith(QStringLiteral("velnar: предупреждение: ") + file + QStringLiteral(": ")
                                          + warning),
                         qPrintable(r.err));
                // Said once, not again in the window's words.
                QVERIFY2(r.err.count(u'\n') == 1, qPrintable(r.err));
            }
        }
    }

    // A log of another size than 16384 bytes is read into an empty buffer,
    // and the command line says so.
    void logSizeWarning_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("warning");
        // A short log leaves the entries past its end empty.
        QTest::newRow("empty") << 0 << "размер файла 0 байт вместо 16384: записи за концом файла пусты";
        QTest::newRow("100 bytes") << 100 << "размер файла 100 байт вместо 16384: записи за концом файла пусты";
        // A longer log is cut to its first 16384 bytes.
        QTest::newRow("one record over") << 16392
                                         << "размер файла 16392 байт вместо 16384: прочитаны только первые 16384 байт";
        QTest::newRow("exact") << 16384 << "";
    }
    void logSizeWarning()
    {
        QFETCH(int, size);
        QFETCH(QString, warning);
        const QString file = path(QStringLiteral("size%1.mag").arg(size));
        // The content is all zero bytes, and the command exits with 0 for every size.
        QVERIFY(writeFileBytes(file, QByteArray(size, '\0')));
        const CliRun r = velnar({QStringLiteral("log"), file});
        QCOMPARE(r.code, 0);
        if (warning.isEmpty())
            QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        else
            QCOMPARE(r.err.trimmed(),
                     QStringLiteral("velnar: предупреждение: ") + file + QStringLiteral(": ") + warning);
    }

    // resave, like new, never overwrites an input nor, without --force, an
    // existing file; a folder or a device is never an output.
    void resaveOutput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("replaced"); // {dir}/old.cnf now holds the resaved image
        // An output equal to the input is refused with 2, even with --force on the next rows.
        QTest::newRow("same path") << QStringList{"{dir}/old.cnf", "{dir}/old.cnf"} << 2 << "совпадает с входным"
                                   << false;
        // The two spellings name the same file, so it is still recognised as the input.
        QTest::newRow("same file by another spelling")
            << QStringList{"{dir}/old.cnf", "{dir}/folder/../old.cnf", "--force"} << 2 << "совпадает с входным"
            << false;
        // link.cnf points at sound.cnf, so input and output are one file.
        QTest::newRow("same file through a link")
            << QStringList{"{dir}/link.cnf", "{dir}/sound.cnf", "--force"} << 2 << "совпадает с входным" << false;
        // Without --force an existing output gives 1 and a message mentioning --force.
        QTest::newRow("existing output") << QStringList{"{dir}/sound.cnf", "{dir}/old.cnf"} << 1 << "--force" << false;
        QTest::newRow("existing output, --force")
            << QStringList{"{dir}/sound.cnf", "{dir}/old.cnf", "--force"} << 0 << "" << true;
        QTest::newRow("folder") << QStringList{"{dir}/sound.cnf", "{dir}/folder", "--force"} << 2 << "это папка"
                                << false;
        // /dev/full can be opened but refuses writes. It is rejected as not a regular file, with
        // 2.
        QTest::newRow("device that refuses bytes")
            << QStringList{"{dir}/sound.cnf", "/dev/full", "--force"} << 2 << "/dev/full: это не обычный файл" << false;
        // A missing parent folder only fails when the save happens, with 1.
        QTest::newRow("missing folder") << QStringList{"{dir}/sound.cnf", "{dir}/none/x.cnf"} << 1
                                        << "Файл конфигурации не сохранен !!! (" << false;
    }
    void resaveOutput()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        QFETCH(bool, replaced);
        // old.cnf is reset before every row, so "replaced" can be checked against known bytes.
        const QByteArray old("earlier content");
        QVERIFY(writeFileBytes(path("old.cnf"), old));
        const CliRun r = velnar(expanded(QStringList{"resave"} + args));
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // Resaving sound.cnf gives back exactly its bytes, so a replaced old.cnf equals
        // soundImage().
        QCOMPARE(readFileBytes(path("old.cnf")), replaced ? soundImage() : old);
        // No row may touch the input.
        QCOMPARE(readFileBytes(path("sound.cnf")), soundImage());
    }

    // The object name given to resave passes the checks of new.
    void resaveName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("control character")
            << QStringLiteral("Склад\x1b[2J") << "недопустимый символ в имени объекта: \"\\x1B\"";
        QTest::newRow("backspace") << QStringLiteral("Склад\b\b") << "\\x08";
        QTest::newRow("line break") << QStringLiteral("Склад\nЛожь") << "\\x0A";
        QTest::newRow("outside code page 1251") << QStringLiteral("Склад 中") << "недопустимый символ";
        QTest::newRow("three characters") << QStringLiteral("Дом") << "Необходимо ввести: Наименование объекта";
        // 44 characters is one past the 43 the message allows.
        QTest::newRow("longer than its line") << QString(44, u'Ж') << "не более 43";
    }
    void resaveName()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString out = path("named.cnf");
        // Each name is tried with resave on the undescribed image and with new. Both must exit
        // with 2 and create no named.cnf.
        for (const QString &command : {QStringLiteral("resave"), QStringLiteral("new")}) {
            const QStringList args = command == QLatin1String("resave")
                                         ? QStringList{command, path("undescribed.cnf"), out, "--name", name}
                                         : QStringList{command, out, "--name", name};
            const CliRun r = velnar(args);
            QCOMPARE(r.code, 2);
            QVERIFY2(r.err.contains(message), qPrintable(r.err));
            // The message itself must not carry the escape byte.
            QVERIFY(!r.err.contains(QChar(0x1b)));
            QVERIFY(!QFile::exists(out));
        }
    }

    // Texts from the file reach the terminal with their control characters
    // shown, so they cannot clear the screen or forge lines.
    void fileTextsMadeVisible()
    {
        Configuration config;
        config.zone(1).Type = ZoneType::Fire;
        config.zone(1).Text = QStringLiteral("Зона\x1b[2J").leftJustified(16); // texts are 16 characters
        config.partition(2).Text = QStringLiteral("Раздел\rЛожь").leftJustified(16);
        // The description lines carry an escape sequence ending in a bell, and a line break
        // followed by text that imitates the no-errors line.
        QVERIFY(writeFileBytes(path("crafted.cnf"), describedImage(config, {QStringLiteral("Объект\x1b]0;x\x07"),
                                                                            QStringLiteral("Адрес\nНет ошибок.")})));
        const CliRun r = velnar({"show", path("crafted.cnf")});
        QCOMPARE(r.code, 0);
        // Apart from line breaks, no character in the output may be a control character.
        for (QChar c : r.out)
            QVERIFY2(c == u'\n' || c.category() != QChar::Other_Control, qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("Объект: Объект\\x1B]0;x\\x07\n")), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("\"Зона\\x1B[2J\"")), qPrintable(r.out));
        QVERIFY(r.out.contains(QStringLiteral("\"Раздел\\x0DЛожь\"")));
        // The embedded line break is shown as \x0A, so the imitated line stays part of the address
        // line.
        QVERIFY(r.out.contains(QStringLiteral("Адрес\\x0AНет ошибок.")));
    }

    // A save that the disk cuts short fails and leaves the old file whole.
    void fileSizeLimit_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("existed");
        QTest::newRow("resave over an existing file")
            << QStringList{"resave", "{dir}/undescribed.cnf", "{dir}/limited.cnf", "--name", "Новый", "--force"}
            << "limited.cnf" << true;
        QTest::newRow("resave to a new file")
            << QStringList{"resave", "{dir}/undescribed.cnf", "{dir}/limited.cnf", "--name", "Новый"} << "limited.cnf"
            << false;
        QTest::newRow("new") << QStringList{"new", "{dir}/limited.cnf", "--name", "Новый"} << "limited.cnf" << false;
    }
    void fileSizeLimit()
    {
        VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QFETCH(QStringList, args);
        QFETCH(QString, target);
        QFETCH(bool, existed);
        const QByteArray old("the earlier file");
        // Rows share limited.cnf, so each starts from a known state.
        QFile::remove(path(target));
        if (existed)
            QVERIFY(writeFileBytes(path(target), old));
        // The data folder exists beforehand, so only the save meets the limit.
        QCOMPARE(velnar({"new", path("warmup.cnf"), "--name", "Разогрев", "--force"}).code, 0);
        VelnarRun run;
        // The limit of 4096 bytes is below the 8192-byte image, so writing the whole image must
        // fail.
        run.fileSizeLimit = 4096;
        const CliRun r = velnar(expanded(args), run);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("Файл конфигурации не сохранен !!!")), qPrintable(r.err));
        // No success line may be printed.
        QVERIFY(!r.out.contains(QStringLiteral("Записано")));
        if (existed)
            QCOMPARE(readFileBytes(path(target)), old);
        // No partial or temporary file, hidden or not, is left beside the target. Only the old
        // file remains if there was one, and nothing otherwise.
        QCOMPARE(QDir(dir_.path()).entryList({target + "*"}, QDir::Files | QDir::Hidden),
                 existed ? QStringList{target} : QStringList{});
    }

    // Standard output that refuses the bytes is a failure, not a success.
    void stdoutRefused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("show") << QStringList{"show", "{dir}/sound.cnf"};
        QTest::newRow("show --json") << QStringList{"show", "{dir}/sound.cnf", "--json"};
        QTest::newRow("check") << QStringList{"check", "{dir}/sound.cnf"};
        QTest::newRow("help") << QStringList{"show", "--help"};
    }
    void stdoutRefused()
    {
        QFETCH(QStringList, args);
        VelnarRun run;
        // /dev/full as standard output makes every write fail for lack of space.
        run.stdoutFile = QStringLiteral("/dev/full");
        const CliRun r = velnar(expanded(args), run);
        // Even a help run, with nothing else to do, exits with 1 when its text cannot be written.
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("velnar: не удалось вывести результат на стандартный вывод (")),
                 qPrintable(r.err));
    }

    // --help and -h anywhere print the usage on stdout and do nothing else.
    void help_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("usage");
        // The program-level usage lists its commands, checked here by one of their lines.
        QTest::newRow("program") << QStringList{"--help"} << "  velnar gn12 load";
        QTest::newRow("program -h") << QStringList{"-h"} << "  velnar show FILE.cnf";
        QTest::newRow("show -h") << QStringList{"show", "-h"} << "Использование: velnar show FILE.cnf";
        // --help after a file name still prints the show usage, which mentions --json.
        QTest::newRow("show FILE --help") << QStringList{"show", "{dir}/sound.cnf", "--help"} << "--json";
        QTest::newRow("resave -h") << QStringList{"resave", "-h"} << "--force";
        QTest::newRow("check --help") << QStringList{"check", "--help"} << "velnar check FILE.cnf";
        QTest::newRow("new -h") << QStringList{"new", "-h"} << "--name NAME";
        QTest::newRow("log -h") << QStringList{"log", "-h"} << "-o OUT.txt";
        QTest::newRow("module -h") << QStringList{"module", "-h"} << "--port DEVICE";
        QTest::newRow("module read-config -h") << QStringList{"module", "read-config", "-h"} << "read-config OUT.cnf";
        QTest::newRow("module write-id --help") << QStringList{"module", "write-id", "--help"} << "--yes";
        QTest::newRow("gn12 load -h") << QStringList{"gn12", "load", "-h"} << "--timeout SECONDS";
        // A host before --help still gives usage with exit 0 and nothing on standard error.
        QTest::newRow("gn12 store HOST --help") << QStringList{"gn12", "store", "127.0.0.1", "--help"} << "--station";
    }
    void help()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, usage);
        const CliRun r = velnar(expanded(args));
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(usage), qPrintable(r.out));
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    }

    // Option errors name the option alone, in one form, with exit code 2.
    void optionErrors_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("unknown option") << QStringList{"show", "{dir}/sound.cnf", "--bogus"}
                                        << "velnar: неизвестный параметр --bogus";
        // Only the option name before "=" is reported, not the value.
        QTest::newRow("unknown option with a value")
            << QStringList{"resave", "{dir}/sound.cnf", "{dir}/x.cnf", "--nmae=Склад"}
            << "velnar: неизвестный параметр --nmae";
        QTest::newRow("unknown short option")
            << QStringList{"log", "{dir}/journal.mag", "-x"} << "velnar: неизвестный параметр -x";
        // Two unknown options are reported together, in the plural, in the order they appear.
        QTest::newRow("two unknown options")
            << QStringList{"check", "--a1", "{dir}/sound.cnf", "--b2"} << "velnar: неизвестные параметры --a1, --b2";
        QTest::newRow("missing value") << QStringList{"resave", "{dir}/sound.cnf", "{dir}/x.cnf", "--name"}
                                       << "velnar: у параметра --name нет значения";
        QTest::newRow("value for a flag") << QStringList{"show", "{dir}/sound.cnf", "--json=yes"}
                                          << "velnar: параметр --json указывается без значения";
        QTest::newRow("unknown command") << QStringList{"erase"} << "velnar: неизвестная команда \"erase\"";
        // With no file named, the error says which kind of file is missing.
        QTest::newRow("missing file") << QStringList{"show"} << "velnar: не указан файл конфигурации (.cnf)";
        QTest::newRow("stray argument") << QStringList{"check", "{dir}/sound.cnf", "more"}
                                        << "velnar: лишние аргументы: more";
    }
    void optionErrors()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, firstLine);
        const CliRun r = velnar(expanded(args));
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        // Only the first line of standard error is compared; more lines may follow.
        QCOMPARE(r.err.section(u'\n', 0, 0), firstLine);
        // Nothing may be written when the arguments are wrong.
        QVERIFY(!QFile::exists(path("x.cnf")));
    }

    // Options may also come before the files; "--" ends them.
    void optionsAnywhere()
    {
        // --json before the file name is accepted.
        QCOMPARE(velnar({"show", "--json", path("sound.cnf")}).code, 0);
        QVERIFY(QFile::copy(path("sound.cnf"), path("-dash.cnf")));
        // The relative name -dash.cnf is resolved against the current folder, which is set here to
        // the work folder.
        QDir::setCurrent(dir_.path());
        // After "--", -dash.cnf is taken as a file name, not as an option.
        const CliRun r = velnar({"show", "--", "-dash.cnf"});
        QCOMPARE(r.code, 0);
        // The output begins with the object line taken from sound.cnf's description.
        QVERIFY(r.out.startsWith(QStringLiteral("Объект: СКЛАД")));
    }
};

QTEST_GUILESS_MAIN(CliFilesTest)
#include "tst_files.moc"
