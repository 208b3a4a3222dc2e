// velnar show prints the configuration section by section as the report has
// it, in text and JSON, with passwords and access codes masked unless
// --show-passwords; velnar resave saves a .cnf again.

#include "app/data_folder.h"
#include "support/small_configuration.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// These are searched for verbatim in the output; secrets expects each one to appear exactly when
// --show-passwords is given.
constexpr auto InstallerPassword = "246813";
constexpr auto UserPassword = "9753";
constexpr auto AccessCode = "00112233AABBCC";

// The small configuration with secrets that no other setting could print.
SmallConfiguration securedConfiguration()
{
    SmallConfiguration s;
    buildSmallConfiguration(s);
    commitUserPassword(s.config, s.tree, 12, QString::fromLatin1(UserPassword));
    commitUserCard(s.config, 12, QString::fromLatin1(AccessCode));
    // The installer password is set on the image after save, so it is part of the bytes that
    // initTestCase takes from the image.
    s.save();
    s.image.setInstallerPassword(QString::fromLatin1(InstallerPassword));
    return s;
}

// The configuration as the command reads it back from its file.
QList<ConfigurationSection> sectionsOfFile(const QByteArray &bytes, const SectionOptions &options)
{
    // Decodes the bytes into a fresh model, so the expected sections come from the file on disk
    // and not from securedConfiguration's in-memory state. The result of decodeImage is not
    // checked.
    SmallConfiguration s;
    s.image = ConfigurationImage::fromByteArray(bytes);
    decodeImage(s.image, s.config, s.tree);
    return configurationSections(s.view(), options);
}

// Any parse error yields an empty object, so malformed output fails later as missing keys rather
// than stopping the test here.
QJsonObject parsed(const QString &out)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(out.toUtf8(), &error);
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject();
}

// Linear search where the first match wins; returns an empty object when no id matches, and
// cellsOfRow then returns an empty array.
QJsonObject sectionById(const QJsonObject &root, const QString &id)
{
    for (const QJsonValue &s : root.value(QStringLiteral("sections")).toArray())
        if (s.toObject().value(QStringLiteral("id")).toString() == id)
            return s.toObject();
    return {};
}

// Returns an empty array when either the section or the row is missing, which secrets rejects with
// its non-empty check.
QJsonArray cellsOfRow(const QJsonObject &section, const QString &key)
{
    for (const QJsonValue &r : section.value(QStringLiteral("rows")).toArray())
        if (r.toObject().value(QStringLiteral("key")).toString() == key)
            return r.toObject().value(QStringLiteral("cells")).toArray();
    return {};
}

// Finds the first line made of two spaces, the key, a colon and a space. Because ": " follows the
// key, "Зона 7" does not match a line starting "  Зона 70: ". It returns empty when no line
// matches.
QString lineOf(const QString &out, const QString &key)
{
    for (const QString &line : out.split(u'\n'))
        if (line.startsWith(QStringLiteral("  ") + key + QStringLiteral(": ")))
            return line;
    return {};
}

} // namespace

// Compares the command's output with sections computed in this process from the same file bytes.
class CliShowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home_;
    QTemporaryDir dir_;
    // The secured image, written once to object.cnf in initTestCase and read by every test
    // function without being rewritten.
    QByteArray bytes_;

    QString path(const QString &name) const { return dir_.filePath(name); }

    // Each child run gets VELNAR_HOME set to home_, the same folder initTestCase prepared.
    CliRun velnar(const QStringList &args) const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("VELNAR_HOME"), home_.path());
        return runVelnar(args, env);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        QVERIFY(dir_.isValid());
        // Sets VELNAR_HOME for this process too, so ensureDataFolder, which runs here, works on
        // the same home that the child processes are given.
        qputenv("VELNAR_HOME", home_.path().toUtf8());
        QVERIFY(ensureDataFolder());
        bytes_ = securedConfiguration().image.toByteArray();
        QVERIFY(writeFileBytes(path("object.cnf"), bytes_));
    }

    // Every section, row and cell of the model reaches the JSON as it is,
    // and every row a line of the text under its section's title.
    void showsEverySection_data()
    {
        QTest::addColumn<bool>("showPasswords");
        QTest::newRow("masked") << false;
        QTest::newRow("--show-passwords") << true;
    }
    void showsEverySection()
    {
        QFETCH(bool, showPasswords);
        SectionOptions options;
        options.showPasswords = showPasswords;
        // The expected sections are built with the same showPasswords flag as the command, so both
        // masked and shown values come from the model.
        const QList<ConfigurationSection> sections = sectionsOfFile(bytes_, options);
        QStringList extra;
        if (showPasswords)
            extra << QStringLiteral("--show-passwords");

        const CliRun json = velnar(QStringList{"show", path("object.cnf"), "--json"} + extra);
        QVERIFY2(json.code == 0 && json.err.isEmpty(), qPrintable(json.err));
        const QJsonObject root = parsed(json.out);
        QCOMPARE(root.value(QStringLiteral("objectName")).toString(), QStringLiteral("СКЛАД №2"));
        const QJsonArray list = root.value(QStringLiteral("sections")).toArray();
        // Sections are compared index by index, so the JSON must keep the model's order as well as
        // its count.
        QCOMPARE(list.size(), sections.size());
        for (qsizetype i = 0; i < sections.size(); ++i) {
            const ConfigurationSection &want = sections.at(i);
            const QJsonObject got = list.at(i).toObject();
            QCOMPARE(got.value(QStringLiteral("id")).toString(), want.id);
            QCOMPARE(got.value(QStringLiteral("title")).toString(), want.title);
            QCOMPARE(got.value(QStringLiteral("keyColumn")).toString(), want.keyColumn);
            QCOMPARE(got.value(QStringLiteral("columns")).toVariant().toStringList(), want.columns);
            const QJsonArray rows = got.value(QStringLiteral("rows")).toArray();
            QCOMPARE(rows.size(), want.rows.size());
            for (qsizetype r = 0; r < rows.size(); ++r) {
                const QJsonObject row = rows.at(r).toObject();
                QCOMPARE(row.value(QStringLiteral("key")).toString(), want.rows.at(r).key);
                QStringList cells;
                // Only each cell's text is expected in the JSON; cells are compared as plain
                // string arrays.
                for (const SectionCell &cell : want.rows.at(r).cells)
                    cells << cell.text;
                QCOMPARE(row.value(QStringLiteral("cells")).toVariant().toStringList(), cells);
            }
        }

        const CliRun text = velnar(QStringList{"show", path("object.cnf")} + extra);
        QVERIFY2(text.code == 0 && text.err.isEmpty(), qPrintable(text.err));
        QVERIFY(text.out.startsWith(QStringLiteral("Объект: СКЛАД №2\n")));
        // at only moves forward, so each section title must appear after the previous one. Each
        // title must also stand after a blank line and on a line of its own.
        qsizetype at = 0;
        for (const ConfigurationSection &section : sections) {
            at = text.out.indexOf(QStringLiteral("\n\n") + section.title + u'\n', at);
            QVERIFY2(at >= 0, qPrintable(section.title));
            for (const SectionRow &row : section.rows) {
                // The description lists only the lines that were filled in.
                if (section.id == QLatin1String("description") && row.cells.value(0).text.isEmpty())
                    continue;
                // A row's line only has to appear somewhere after its section's title, not
                // necessarily before the next title.
                QVERIFY2(text.out.indexOf(QStringLiteral("\n  ") + row.key + QStringLiteral(": "), at) > at,
                         qPrintable(row.key));
            }
        }
    }

    // What the old summary printed reads the same way now: a row's cells
    // named by their columns, texts of the keypad's display quoted.
    void textLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("parameter") << "  Наименование объекта: СКЛАД №2";
        // Each cell is written as "column: value; ", so even the last cell carries a trailing ";
        // ".
        QTest::newRow("zone type and partitions") << "  Зона 70: Тип зоны: Пожарная; ";
        QTest::newRow("partition text quoted") << "  Раздел 3: Текстовое описание: \"ВХОД\"; Зоны: 5, 70; ";
        // An empty parameter is printed as "-" rather than left blank.
        QTest::newRow("empty parameter") << "  Номера для дозвона 2: -";
    }
    void textLines()
    {
        QFETCH(QString, line);
        const CliRun r = velnar({"show", path("object.cnf")});
        QCOMPARE(r.code, 0);
        // On failure, the text before the first colon (e.g. "Зона 70") picks the actual line to
        // print next to the expected one.
        QVERIFY2(r.out.contains(QStringLiteral("\n") + line),
                 qPrintable(lineOf(r.out, line.section(u':', 0, 0).trimmed())));
    }

    // No secret leaves the file unless asked for, in text or JSON; the mask
    // is the report's.
    void secrets_data()
    {
        QTest::addColumn<bool>("json");
        QTest::addColumn<bool>("showPasswords");
        QTest::addColumn<QString>("sectionId");
        QTest::addColumn<QString>("rowKey");
        // Gives the cell index in the row's JSON cells; the access code sits in the last cell of
        // user 12's row.
        QTest::addColumn<int>("column"); // -1: the last
        QTest::addColumn<QString>("secret");
        struct Secret {
            const char *name, *section, *row;
            int column;
            const char *value;
        };
        const Secret secrets[] = {{"installer password", "description", "Пароль установщика", 0, InstallerPassword},
                                  {"user password", "users", "Пользователь 12", 0, UserPassword},
                                  {"access code", "users", "Пользователь 12", -1, AccessCode}};
        // Three secrets times text or JSON times masked or shown gives twelve rows.
        for (const Secret &s : secrets)
            for (bool json : {false, true})
                for (bool show : {false, true})
                    QTest::addRow("%s, %s, %s", s.name, json ? "json" : "text", show ? "shown" : "masked")
                        << json << show << QString::fromLatin1(s.section) << QString::fromUtf8(s.row) << s.column
                        << QString::fromLatin1(s.value);
    }
    void secrets()
    {
        QFETCH(bool, json);
        QFETCH(bool, showPasswords);
        QFETCH(QString, sectionId);
        QFETCH(QString, rowKey);
        QFETCH(int, column);
        QFETCH(QString, secret);
        QStringList args{"show", path("object.cnf")};
        if (json)
            args << QStringLiteral("--json");
        if (showPasswords)
            args << QStringLiteral("--show-passwords");
        const CliRun r = velnar(args);
        QCOMPARE(r.code, 0);
        // Checked over the whole output, so the secret may not leak anywhere else either.
        QCOMPARE(r.out.contains(secret), showPasswords);
        // When masked, the exact cell text must be "****".
        const QString shown = showPasswords ? secret : QStringLiteral("****");
        if (json) {
            const QJsonArray cells = cellsOfRow(sectionById(parsed(r.out), sectionId), rowKey);
            QVERIFY(!cells.isEmpty());
            // With column -1 and, say, five cells, the index is 4.
            QCOMPARE(cells.at(column < 0 ? cells.size() - 1 : column).toString(), shown);
        } else {
            const QString line = lineOf(r.out, rowKey);
            // In text, the last column must end the line; any other column only needs to appear
            // after some ": ".
            QVERIFY2(column < 0 ? line.endsWith(QStringLiteral(": ") + shown)
                                : line.contains(QStringLiteral(": ") + shown),
                     qPrintable(line));
        }
    }

    void refusesAMissingFile()
    {
        const CliRun run = velnar({"show", path("missing.cnf")});
        QCOMPARE(run.code, 2);
        QVERIFY(run.out.isEmpty());
        // The whole stderr must be this single line, prefixed "velnar: " and naming the path, with
        // nothing on stdout.
        QCOMPARE(run.err.trimmed(),
                 QStringLiteral("velnar: %1: Файл конфигурации не найден !!!").arg(path("missing.cnf")));
    }

    void resave_data()
    {
        QTest::addColumn<bool>("described");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("name");
        // An image that already has a description keeps its name, which the saved image must
        // report as "Склад".
        QTest::newRow("described image needs no name") << true << QStringList() << true << QStringLiteral("Склад");
        QTest::newRow("no description and no name is refused") << false << QStringList() << false << QString();
        QTest::newRow("name of 3 characters is refused")
            << false << QStringList{QStringLiteral("--name"), QStringLiteral("Дом")} << false << QString();
        QTest::newRow("name of 4 characters is written")
            << false << QStringList{QStringLiteral("--name"), QStringLiteral("Дача")} << true << QStringLiteral("Дача");
        // Forty-four characters exceed what the name line holds, so resave refuses and writes
        // nothing.
        QTest::newRow("name too long for its line is refused")
            << false << QStringList{QStringLiteral("--name"), QString(44, u'Я')} << false << QString();
    }
    void resave()
    {
        QFETCH(bool, described);
        QFETCH(QStringList, extra);
        QFETCH(bool, ok);
        QFETCH(QString, name);
        // Each row uses its own temporary folder, so a refused run cannot be mistaken for a
        // success through an out.cnf left by an earlier row.
        QTemporaryDir dir;
        ConfigurationImage image = makeFactoryDefaultImage();
        if (described)
            image.writeDescription({QStringLiteral("Склад")});
        image[98 + 4] = 5;  // zone 5 immediate
        image[4096] = 0x77; // a kept byte
        const QString in = dir.filePath(QStringLiteral("in.cnf"));
        QVERIFY(writeFileBytes(in, image.toByteArray()));
        const QString out = dir.filePath(QStringLiteral("out.cnf"));
        const CliRun run = velnar(QStringList{QStringLiteral("resave"), in, out} + extra);
        // Success and the existence of out.cnf must agree with ok; a refused resave leaves no file
        // behind.
        QCOMPARE(run.code == 0, ok);
        QCOMPARE(QFileInfo::exists(out), ok);
        if (!ok)
            return;
        // The output is read back as an image, so the name and the raw bytes set on the input can
        // be checked after resave.
        const ConfigurationImage saved = ConfigurationImage::fromByteArray(readFileBytes(out));
        QCOMPARE(saved.objectName(), name);
        QCOMPARE(saved[4096], quint8(0x77));
        QCOMPARE(saved[98 + 4], quint8(5));
        QCOMPARE(saved[178 + 4], quint8(1)); // loop byte of a zone in service
    }

    // Only the message is checked here: a three-character name reports the missing object name in
    // the dialog's words.
    void resaveNameTooShortShowsTheDialogMessage()
    {
        QTemporaryDir dir;
        const QString in = dir.filePath(QStringLiteral("in.cnf"));
        QVERIFY(writeFileBytes(in, makeFactoryDefaultImage().toByteArray()));
        const CliRun run = velnar({QStringLiteral("resave"), in, dir.filePath(QStringLiteral("o.cnf")),
                                   QStringLiteral("--name"), QStringLiteral("abc")});
        QVERIFY(run.err.contains(QStringLiteral("Необходимо ввести: Наименование объекта")));
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication; everything shown or saved happens in the
// child velnar processes.
QTEST_GUILESS_MAIN(CliShowTest)
#include "tst_show.moc"
