// velnar module against the simulator: files written only after a complete
// read and completely or not at all, existing outputs kept without --force,
// write-config refused on validation errors, faulty HEX files refused and the
// program written only after a yes, a port that does not open named, exit
// codes and messages.

#include "link/frames.h"
#include "model/configuration_image.h"
#include "model/image_encoder.h"
#include "sim_process.h"
#include "support/test_support.h"
#include "support/velnar_process.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

// A configuration that passes validation, optionally with an object description.
QByteArray soundImage(bool described, const QString &name = QStringLiteral("СКЛАД"))
{
    // Builds a configuration where only user 1 is set, with a password and all seven rights, and
    // encodes it against an empty navigation tree. If encoding fails the result is an empty array,
    // which commands() checks only for sound.cnf.
    Configuration config;
    config.user(1).Password = QStringLiteral("1234");
    config.user(1).Rights = {true, true, true, true, true, true, true};
    NavigationTree tree;
    ConfigurationImage image;
    if (!encodeConfiguration(config, tree, image))
        return {};
    if (described) {
        // One value per description key, all empty except the first, which holds the object name.
        // So "СКЛАД" and "ПРЕЖНИЙ" images differ only in that name.
        QStringList values(ConfigurationImage::descriptionKeys().size());
        values[0] = name;
        image.writeDescription(values);
    }
    return image.toByteArray();
}

} // namespace

// Runs velnar as a separate process against the simulator on a pseudo-terminal, then reads the
// simulator's memory dump and the output file to check what the command really did.
class TestCliModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void commands_data();
    void commands();
    void interruptedWriteSaysSo();

private:
    // Created once for the whole test case and passed as VELNAR_HOME to every run, so all rows and
    // interruptedWriteSaysSo share it.
    QTemporaryDir home_;
};

void TestCliModule::initTestCase()
{
    QVERIFY(home_.isValid());
}

void TestCliModule::commands_data()
{
    // {dir} is the work folder; the simulator's port is added unless --port is
    // given; a leading {limit} runs velnar with a file-size limit of 4 KiB, a
    // leading {erased} starts the module erased. The module holds another
    // configuration than sound.cnf otherwise.
    QTest::addColumn<QStringList>("command");
    // Each entry is handed to the simulator as its own --fault argument; an empty list runs a
    // faultless module.
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("exitCode");
    // A substring of velnar's stderr; {dir} in it is replaced with the row's folder before the
    // check.
    QTest::addColumn<QString>("stderrHas");
    // What the module must hold afterwards: "same", "config", "id", "program",
    // "unmarked" (some blocks written, the identification block not), "any".
    QTest::addColumn<QString>("module");
    // The output file: "absent", "old" (the earlier content), "config", "log".
    QTest::addColumn<QString>("output");

    QTest::newRow("read-config writes the file") << QStringList{"read-config", "{dir}/out.cnf", "--force"}
                                                 << QStringList{} << 0 << "Состояние: Загрузка завершена."
                                                 << "same"
                                                 << "config";
    QTest::newRow("read-config that fails keeps the old file")
        << QStringList{"read-config", "{dir}/out.cnf", "--force"} << QStringList{"disconnect@50"} << 1
        << "Данные не считаны!!!"
        << "same"
        << "old";
    QTest::newRow("read-config keeps an existing file without --force")
        << QStringList{"read-config", "{dir}/out.cnf"} << QStringList{} << 1
        << "{dir}/out.cnf: Файл с таким именем существует"
        << "same"
        << "old";
    // With {limit} velnar may write only 4096 bytes, but a configuration file is 8192 bytes
    // (memory.left(8192) in the "config" check), so the save must break off.
    QTest::newRow("read-config cut short by the disk keeps the old file")
        << QStringList{"{limit}", "read-config", "{dir}/out.cnf", "--force"} << QStringList{} << 1
        << "{dir}/out.cnf: Файл конфигурации не сохранен !!! ("
        << "same"
        << "old";
    // The log compared under "log" is 16384 bytes, four times the 4096-byte limit.
    QTest::newRow("read-log cut short by the disk leaves no file")
        << QStringList{"{limit}", "read-log", "{dir}/out.mag"} << QStringList{} << 1
        << "{dir}/out.mag: Файл журнала событий не сохранен !!! ("
        << "same"
        << "absent";
    QTest::newRow("read-log writes the file")
        << QStringList{"read-log", "{dir}/out.mag"} << QStringList{"start39@9"} << 0 << "Порт: "
        << "same"
        << "log";
    QTest::newRow("read-log from a silent port")
        << QStringList{"read-log", "{dir}/out.mag"} << QStringList{"silent"} << 1 << "МППЗУ не найдено."
        << "same"
        << "absent";
    QTest::newRow("write-config with validation errors is refused")
        << QStringList{"write-config", "{dir}/invalid.cnf", "--yes"} << QStringList{} << 1
        << "Проверка конфигурации прошла с ошибками!"
        << "same"
        << "absent";
    QTest::newRow("write-config without an object description is refused")
        << QStringList{"write-config", "{dir}/undescribed.cnf", "--yes"} << QStringList{} << 1 << "описания объекта"
        << "same"
        << "absent";
    // Without --yes the question goes to a run in which nobody answers, so nothing is written and
    // the exit is 1.
    QTest::newRow("write-config unanswered is not done")
        << QStringList{"write-config", "{dir}/sound.cnf"} << QStringList{} << 1
        << "Данные МППЗУ будут перезаписаны. Продолжить?"
        << "same"
        << "absent";
    QTest::newRow("write-config") << QStringList{"write-config", "{dir}/sound.cnf", "--yes"} << QStringList{} << 0
                                  << "Состояние: Запись завершена."
                                  << "config"
                                  << "absent";
    // "unmarked" demands that the 64 bytes at 0x3FC0 and everything from 0x2000 on are unchanged,
    // while the first 8192 bytes may differ.
    QTest::newRow("write-config ending by timeouts fails")
        << QStringList{"write-config", "{dir}/sound.cnf", "--yes"} << QStringList{"drop@20-24"} << 1
        << "Запись не завершена!!! МППЗУ содержит неполную конфигурацию"
        << "unmarked"
        << "absent";
    QTest::newRow("write-config reads the module back")
        << QStringList{"write-config", "{dir}/sound.cnf", "--yes"} << QStringList{} << 0
        << "Состояние: Проверка записи...\nСостояние: Запись завершена."
        << "config"
        << "absent";
    // 128 blocks of 64 bytes span the 8192-byte configuration. Address 0x0100 is 256 = 4 × 64, so
    // the message counts blocks from 1.
    QTest::newRow("write-config catches a block kept wrong")
        << QStringList{"write-config", "{dir}/sound.cnf", "--yes"} << QStringList{"corrupt@5"} << 1
        << "velnar: Ошибка записи... Проверка записи: блок 5 из 128 (адрес 0x0100) в МППЗУ отличается от записанного."
        << "any"
        << "absent";
    // Same fault as the row above, but the stderr text goes straight from writing data to done,
    // with no "Проверка записи" step, and the exit is 0.
    QTest::newRow("write-config --no-verify trusts the acknowledgements")
        << QStringList{"write-config", "{dir}/sound.cnf", "--yes", "--no-verify"} << QStringList{"corrupt@5"} << 0
        << "Состояние: Запись данных...\nСостояние: Запись завершена."
        << "any"
        << "absent";
    // The module's first 8192 bytes are all 0xFF. The question stays unanswered, so out.cnf keeps
    // its "earlier file" content even with --force.
    QTest::newRow("read-config of an erased module asks first")
        << QStringList{"{erased}", "read-config", "{dir}/out.cnf", "--force"} << QStringList{} << 1
        << "Предупреждение: МППЗУ стёрто (все байты 0xFF): МППЗУ не содержит конфигурации. Всё равно сохранить "
           "считанные данные в файл? [д/н] velnar: МППЗУ не содержит конфигурации; файл не записан"
        << "same"
        << "old";
    // Here "config" compares the file with memory.left(8192), which for an erased module is 8192
    // bytes of 0xFF.
    QTest::newRow("read-config of an erased module with --yes")
        << QStringList{"{erased}", "read-config", "{dir}/out.cnf", "--force", "--yes"} << QStringList{} << 0
        << "МППЗУ не содержит конфигурации. Всё равно сохранить считанные данные в файл? [да]"
        << "same"
        << "config";
    QTest::newRow("read-config from another device")
        << QStringList{"read-config", "{dir}/out.cnf", "--force"} << QStringList{"probe-reply@49"} << 1
        << "ответило другое устройство, а не МППЗУ"
        << "same"
        << "old";
    // The command still succeeds. Under "id" only the 64 bytes from 0x3FC0 may change, and they
    // must equal identificationBlock().
    QTest::newRow("write-id to a module of another kind")
        << QStringList{"write-id"} << QStringList{"probe-reply@49"} << 0 << "Запись кода идентификации"
        << "id"
        << "absent";
    QTest::newRow("write-program with a damaged record is refused")
        << QStringList{"write-program", "{dir}/damaged.hex", "--yes"} << QStringList{} << 2 << "Ошибка в строке 2 файла"
        << "same"
        << "absent";
    QTest::newRow("write-program") << QStringList{"write-program", "{dir}/program.hex", "--yes"} << QStringList{} << 0
                                   << "Вставте диск 4"
                                   << "program"
                                   << "absent";
    QTest::newRow("write-program unanswered is not done")
        << QStringList{"write-program", "{dir}/program.hex"} << QStringList{} << 1
        << "Файл: {dir}/program.hex\nПредупреждение: Код программы ГН-1 из файла \"program.hex\" будет записан в "
           "МППЗУ. Данные МППЗУ будут перезаписаны. Продолжить? [д/н] "
        << "same"
        << "absent";
    // A usage error also gives exit 2, like the damaged HEX file.
    QTest::newRow("unknown subcommand") << QStringList{"erase"} << QStringList{} << 2
                                        << "неизвестная операция \"erase\""
                                        << "same"
                                        << "absent";
    // Nothing named ttyNone is ever created in the folder. Because --port is given, the
    // simulator's own device is not appended.
    QTest::newRow("missing port") << QStringList{"write-id", "--port", "{dir}/ttyNone"} << QStringList{} << 1
                                  << "{dir}/ttyNone: порт не найден"
                                  << "same"
                                  << "absent";
    // memory.bin exists, being the simulator's memory file, but it is a regular file and not a
    // terminal.
    QTest::newRow("port that is no serial port") << QStringList{"write-id", "--port", "{dir}/memory.bin"}
                                                 << QStringList{} << 1 << "{dir}/memory.bin: порт не открывается"
                                                 << "same"
                                                 << "absent";
}

void TestCliModule::commands()
{
    QFETCH(QStringList, command);
    QFETCH(QStringList, faults);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHas);
    QFETCH(QString, module);
    QFETCH(QString, output);

    // Each row gets its own folder, so files and dumps never carry over between rows.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A 64 KiB module image. Bytes above 8192 keep this pattern, which lets "same", "id" and
    // "unmarked" notice stray writes.
    QByteArray memory = patternBytes(65536, 3);
    // The {erased} marker must come first and is removed before {limit} is looked for, so a row
    // with both would have to list {erased} first.
    const bool erased = command.first() == "{erased}";
    if (erased)
        command.removeFirst();
    // The module starts either erased or with a valid configuration named "ПРЕЖНИЙ". That differs
    // from sound.cnf ("СКЛАД"), so a completed write shows in the dump.
    memory.replace(0, 8192, erased ? QByteArray(8192, char(0xFF)) : soundImage(true, QStringLiteral("ПРЕЖНИЙ")));
    QVERIFY(writeFileBytes(dir.filePath("memory.bin"), memory));
    const QByteArray sound = soundImage(true);
    QVERIFY(!sound.isEmpty());
    QVERIFY(writeFileBytes(dir.filePath("sound.cnf"), sound));
    QVERIFY(writeFileBytes(dir.filePath("undescribed.cnf"), soundImage(false)));
    // An empty Configuration is encoded, its result ignored, and then given a description. The
    // description check therefore cannot be what refuses it; the row expects the validation
    // message.
    QVERIFY(writeFileBytes(dir.filePath("invalid.cnf"), [&] {
        Configuration empty;
        NavigationTree tree;
        ConfigurationImage image;
        encodeConfiguration(empty, tree, image);
        image.writeDescription(QStringList{"ПУСТО", "", "", "", "", "", ""});
        return image.toByteArray();
    }()));
    // Intel HEX: for each of two pages, a type-4 record sets the upper address to 0x0000 or
    // 0x0001. It is followed by 16 data bytes at 0x0100, filled with 0x10 for page 0 and 0x11 for
    // page 1. A type-1 end record closes the file.
    QByteArray program;
    for (int page = 0; page < 2; ++page) {
        program += hexRecord(4, 0, QByteArray::fromHex(page ? "0001" : "0000"));
        program += hexRecord(0, 0x0100, QByteArray(16, char(0x10 + page)));
    }
    program += hexRecord(1, 0, {});
    QVERIFY(writeFileBytes(dir.filePath("program.hex"), program));
    QByteArray damaged = program;
    damaged.replace(":10010000", ":10010000Z");
    QVERIFY(writeFileBytes(dir.filePath("damaged.hex"), damaged));
    // out.cnf exists before every run. Rows without --force must meet it, and "old" compares
    // against this content.
    const QByteArray old("earlier file");
    QVERIFY(writeFileBytes(dir.filePath("out.cnf"), old));

    // The simulator reads memory.bin as the module's content and writes dump.bin when stopped.
    QStringList simArgs{"--memory", dir.filePath("memory.bin"), "--dump", dir.filePath("dump.bin")};
    for (const QString &f : faults)
        simArgs << "--fault" << f;
    SimProcess sim;
    const QString device = sim.start(simArgs);
    QVERIFY(!device.isEmpty());

    VelnarRun velnar; // nobody answers the questions
    if (command.first() == "{limit}") {
        command.removeFirst();
        velnar.fileSizeLimit = 4096;
    }
    velnar.args = QStringList{"module"};
    for (const QString &a : command)
        velnar.args << QString(a).replace("{dir}", dir.path());
    // contains() matches whole list elements, so only a literal "--port" argument suppresses the
    // simulator's device.
    if (!command.contains("--port"))
        velnar.args << "--port" << device;
    velnar.env.insert("VELNAR_HOME", home_.path());
    const CliRun run = runVelnar(velnar);
    QCOMPARE(run.code, exitCode);
    // replace() edits the fetched copy in place; the failure message prints all of stderr.
    QVERIFY2(run.err.contains(stderrHas.replace("{dir}", dir.path())), qPrintable(run.err));

    // stop() must see a normal exit with code 0, and the dump read next exists only after that
    // stop.
    QVERIFY(sim.stop());
    const QByteArray dump = readFileBytes(dir.filePath("dump.bin"));
    // "same": all 65536 bytes, configuration area included, are exactly as they started.
    if (module == "same") {
        QCOMPARE(dump, memory);
    } else if (module == "config") {
        // The configuration area holds sound.cnf byte for byte, and the block at 0x3FC0 carries
        // the identification frame's content.
        QCOMPARE(dump.left(8192), sound);
        QCOMPARE(dump.mid(0x3FC0, 64), identificationBlock());
    } else if (module == "id") {
        // "id": nothing below 0x3FC0 may change, so only the identification block was written.
        QCOMPARE(dump.left(0x3FC0), memory.left(0x3FC0));
        QCOMPARE(dump.mid(0x3FC0, 64), identificationBlock());
    } else if (module == "unmarked") {
        QCOMPARE(dump.mid(0x3FC0, 64), memory.mid(0x3FC0, 64));
        QCOMPARE(dump.mid(0x2000), memory.mid(0x2000));
    } else if (module == "any") {
        // what the fault left
    } else if (module == "program") {
        // The module holds the last two parts: page 1 of the program.
        QCOMPARE(dump.mid(0x100, 16), QByteArray(16, char(0x11)));
        QCOMPARE(dump.at(0), char(0xFF));
    }

    // After the markers are removed, command.value(1) is the file argument. A .mag path selects
    // out.mag, anything else out.cnf. "absent" is checked only for .mag paths.
    const QString outPath = dir.filePath(command.value(1).endsWith(".mag") ? "out.mag" : "out.cnf");
    if (output == "config")
        QCOMPARE(readFileBytes(outPath), memory.left(8192));
    else if (output == "log")
        QCOMPARE(readFileBytes(outPath), memory.mid(0x4000, 16384));
    else if (output == "old")
        QCOMPARE(readFileBytes(outPath), old);
    else if (command.value(1).endsWith(".mag"))
        QVERIFY(!QFile::exists(outPath));
}

// Ctrl+C during a write stops it as "Отмена" does: the port is closed, the
// module is said to hold an incomplete configuration, the exit is 1.
void TestCliModule::interruptedWriteSaysSo()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A different pattern seed from commands() and no {erased} handling; the whole 64 KiB starts
    // as pattern.
    const QByteArray memory = patternBytes(65536, 5);
    QVERIFY(writeFileBytes(dir.filePath("memory.bin"), memory));
    const QByteArray sound = soundImage(true);
    QVERIFY(writeFileBytes(dir.filePath("sound.cnf"), sound));
    SimProcess sim;
    const QString device
        = sim.start({"--paced", "--memory", dir.filePath("memory.bin"), "--dump", dir.filePath("dump.bin")});
    QVERIFY(!device.isEmpty());

    // A plain QProcess instead of runVelnar, so stderr can be read while velnar runs and a signal
    // sent to it midway.
    QProcess velnar;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELNAR_HOME", home_.path());
    velnar.setProcessEnvironment(env);
    velnar.start(builtBinary("velnar"),
                 {"module", "write-config", dir.filePath("sound.cnf"), "--yes", "--port", device});
    QVERIFY(velnar.waitForStarted(5000));
    QByteArray err;
    // Polls stderr in 20 ms slices for up to 10 s. It stops once the data-writing phase is
    // announced or velnar has already exited.
    QVERIFY(QTest::qWaitFor(
        [&] {
            velnar.waitForReadyRead(20);
            err += velnar.readAllStandardError();
            return err.contains("Состояние: Запись данных...") || velnar.state() == QProcess::NotRunning;
        },
        10000));
    // If velnar had already ended, the SIGINT would come too late and the test would prove
    // nothing.
    QVERIFY(velnar.state() == QProcess::Running);
    QTest::qWait(300); // some blocks on the way
    ::kill(pid_t(velnar.processId()), SIGINT);
    QVERIFY(velnar.waitForFinished(10000));
    err += velnar.readAllStandardError();
    const QString text = QString::fromUtf8(err);
    // A normal exit with code 1 shows velnar handled SIGINT itself rather than being killed by it.
    QCOMPARE(velnar.exitStatus(), QProcess::NormalExit);
    QCOMPARE(velnar.exitCode(), 1);
    QVERIFY2(text.contains(QStringLiteral("Прервано (Ctrl+C)")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("velnar: Предупреждение Запись конфигурации отменена. Запись не завершена!!! "
                                          "МППЗУ содержит неполную конфигурацию")),
             qPrintable(text));
    QVERIFY(sim.stop());
    const QByteArray dump = readFileBytes(dir.filePath("dump.bin"));
    // The first 64-byte block already holds sound.cnf's data, so the write had started.
    QVERIFY(dump.left(64) == sound.left(64));                     // begun
    // The last block of the 8192-byte configuration area is still the pattern, so the write
    // stopped partway.
    QCOMPARE(dump.mid(8192 - 64, 64), memory.mid(8192 - 64, 64)); // not ended: a blend
}

QTEST_GUILESS_MAIN(TestCliModule)
#include "tst_cli_module.moc"
