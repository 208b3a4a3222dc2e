// velnar diff: exit codes, the text grouped by section and the JSON form.

#include "support/small_configuration.h"
#include "support/test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class CliDiffTest : public QObject
{
    Q_OBJECT

private:
    // Three files written once in initTestCase and shared by every test: same_ is the base, other_
    // differs in two places, and escape_ carries a control sequence in its description.
    QTemporaryDir home_;
    QString same_, other_, escape_;

    // Every run is the diff command, with the given arguments after it.
    CliRun velnar(const QStringList &args)
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("VELNAR_HOME"), home_.path());
        return runVelnar(QStringList{QStringLiteral("diff")} + args, env);
    }

    // Returns the path written, or an empty string if writing failed. initTestCase checks all
    // three.
    QString write(const QString &name, const SmallConfiguration &s)
    {
        const QString path = home_.filePath(name);
        return writeFileBytes(path, s.image.toByteArray()) ? path : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        SmallConfiguration base;
        buildSmallConfiguration(base);
        same_ = write(QStringLiteral("объект.cnf"), base);

        SmallConfiguration other;
        buildSmallConfiguration(other);
        // Zone 5's loop type changes and user 13 gets a password. save() runs before writing,
        // since write stores s.image and not s.config.
        setZoneLoopType(other.config, 5, LoopType::Supervised);
        commitUserPassword(other.config, other.tree, 13, QStringLiteral("5555"));
        other.save();
        other_ = write(QStringLiteral("другой.cnf"), other);

        // A text from a file that would drive the terminal.
        SmallConfiguration escape;
        buildSmallConfiguration(escape);
        // Written straight into the image, the description keeps the raw escape byte, so the file
        // really holds it.
        escape.image.writeDescription({QStringLiteral("СКЛАД \x1b[2J")});
        escape_ = write(QStringLiteral("управляющий.cnf"), escape);
        QVERIFY(!same_.isEmpty() && !other_.isEmpty() && !escape_.isEmpty());
    }

    void exitCodes_data()
    {
        // Exit codes are 0 for equal files and 1 for different ones, with or without --json. Any
        // usage or file error gives 2.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("equal") << QStringList{same_, same_} << 0;
        QTest::newRow("different") << QStringList{same_, other_} << 1;
        QTest::newRow("different, json") << QStringList{QStringLiteral("--json"), same_, other_} << 1;
        QTest::newRow("missing file") << QStringList{same_, home_.filePath(QStringLiteral("нет.cnf"))} << 2;
        QTest::newRow("folder") << QStringList{home_.path(), same_} << 2;
        QTest::newRow("one file") << QStringList{same_} << 2;
        QTest::newRow("three files") << QStringList{same_, same_, same_} << 2;
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--all"), same_, same_} << 2;
    }
    void exitCodes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        const CliRun r = velnar(args);
        QCOMPARE(r.code, code);
        // Every code-2 error starts with the program's own prefix on standard error.
        if (code == 2)
            QVERIFY2(r.err.startsWith(QStringLiteral("velnar: ")), qPrintable(r.err));
    }

    void textGroupedBySection()
    {
        // Equal files give a single sentence.
        CliRun r = velnar({same_, same_});
        QCOMPARE(r.out, QStringLiteral("Конфигурации совпадают.\n"));
        r = velnar({same_, other_});
        // Each section title stands on its own line with its changes indented two spaces below it,
        // and sections are separated by a blank line. Zones come before users.
        QCOMPARE(r.out, QStringLiteral("Зоны\n"
                                       "  Зона 5: тип шлейфа \"Адресный\" → \"Контролируемый\"\n"
                                       "\n"
                                       "Пользователи\n"
                                       "  Пользователь 13: добавлен\n"));
        QCOMPARE(r.err, QString());
    }

    void json()
    {
        // --json is accepted after the files as well.
        const CliRun r = velnar({same_, other_, QStringLiteral("--json")});
        QJsonParseError error;
        const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(root.value(QStringLiteral("equal")), QJsonValue(false));
        const QJsonArray list = root.value(QStringLiteral("differences")).toArray();
        // Two differences, one for each change made to other_. Each carries a section key, its
        // title and the change text without indentation.
        QCOMPARE(list.size(), 2);
        const QJsonObject first = list.at(0).toObject();
        QCOMPARE(first.value(QStringLiteral("section")).toString(), QStringLiteral("zones"));
        QCOMPARE(first.value(QStringLiteral("title")).toString(), QStringLiteral("Зоны"));
        QCOMPARE(first.value(QStringLiteral("text")).toString(),
                 QStringLiteral("Зона 5: тип шлейфа \"Адресный\" → \"Контролируемый\""));

        // Equal files give equal set to true and an empty differences array.
        const CliRun equal = velnar({QStringLiteral("--json"), same_, same_});
        const QJsonObject none = QJsonDocument::fromJson(equal.out.toUtf8()).object();
        QCOMPARE(none.value(QStringLiteral("equal")), QJsonValue(true));
        QCOMPARE(none.value(QStringLiteral("differences")).toArray().size(), 0);
    }

    // A text given to a switched-off zone is the text change it is.
    void textOfASwitchedOffZone()
    {
        SmallConfiguration texted;
        buildSmallConfiguration(texted);
        // Zone 40 gets a text through setDescriptionText. The diff reports it as a text change
        // from the empty text.
        setDescriptionText(texted.config, TextTarget::Zone, 40, QStringLiteral("ОКНО"));
        texted.save();
        const QString path = write(QStringLiteral("текст.cnf"), texted);
        QVERIFY(!path.isEmpty());
        const CliRun r = velnar({same_, path});
        QCOMPARE(r.code, 1);
        QCOMPARE(r.out, QStringLiteral("Зоны\n  Зона 40: текстовое описание \"\" → \"ОКНО\"\n"));
    }

    void controlCharactersShown()
    {
        const CliRun r = velnar({same_, escape_});
        QCOMPARE(r.code, 1);
        // The escape byte must not reach the output raw. It appears as the four characters \x1B,
        // with the rest of the sequence as plain text.
        QVERIFY2(!r.out.contains(QChar(0x1b)), qPrintable(r.out));
        QVERIFY2(r.out.contains(QStringLiteral("\\x1B[2J")), qPrintable(r.out));
    }
};

QTEST_GUILESS_MAIN(CliDiffTest)
#include "tst_diff.moc"
