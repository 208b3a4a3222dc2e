// The command line: "velnar check" prints the validation lines with its exit
// code, "velnar new" creates a named configuration from default.cnf.

#include "app/data_folder.h"
#include "app/object_list.h"
#include "model/configuration_image.h"
#include "model/image_encoder.h"
#include "support/test_support.h"

#include <QtTest>

namespace {

// Encodes the configuration into a fresh image with an empty tree. If encoding fails it returns an
// empty array, which the size check in check() then rejects.
QByteArray encoded(const Configuration &config)
{
    NavigationTree tree;
    ConfigurationImage image;
    if (!encodeConfiguration(config, tree, image))
        return {};
    return image.toByteArray();
}

} // namespace

class CliCheckTest : public QObject
{
    Q_OBJECT

private:
    // The data folder for every run, handed to the program through VELNAR_HOME.
    QTemporaryDir home_;

    // Builds an environment holding only VELNAR_HOME and hands it, with the arguments, to
    // runVelnar.
    CliRun velnar(const QStringList &args)
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("VELNAR_HOME"), home_.path());
        return runVelnar(args, env);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        // Points this test process at the same folder, since newConfiguration reads
        // defaultImagePath and objectListPath itself.
        qputenv("VELNAR_HOME", home_.path().toUtf8());
    }

    void check_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");

        Configuration sound;
        // One user with a password and all seven rights is enough for a configuration with no
        // errors.
        sound.user(1).Password = QStringLiteral("1234");
        sound.user(1).Rights = {true, true, true, true, true, true, true};
        QTest::newRow("no errors") << encoded(sound) << 0 << "Нет ошибок.\n";

        Configuration broken = sound;
        // Taking away administrator rights, and making zone 7 a fire zone that can be excluded at
        // partial arming, gives two errors, numbered [1] and [2].
        broken.user(1).Rights.Administrator = false;
        broken.zone(7).Type = ZoneType::Fire;
        broken.zone(7).ExcludableAtPartialArming = true;
        QTest::newRow("errors") << encoded(broken) << 1
                                << "[1] Ни один пользователь не иммет права администратора.\n"
                                   "[2] Зона(ы) 7 не могут быть исключены так, как они круглосуточные.\n";
    }
    void check()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, code);
        QFETCH(QString, out);
        // A failed encode would give an empty array and stop the row here, before the program
        // runs.
        QCOMPARE(content.size(), 8192);
        const QString path = home_.filePath(QStringLiteral("проверка.cnf"));
        QVERIFY(writeFileBytes(path, content));
        const CliRun r = velnar({QStringLiteral("check"), path});
        QCOMPARE(r.out, out);
        // Exit code 0 means no errors and 1 means errors were found; output is compared whole,
        // line breaks included.
        QCOMPARE(r.code, code);
    }

    void checkUnreadable_data()
    {
        // A missing file, no file at all and a folder each exit with 2, print nothing to standard
        // output and write a message on standard error.
        QTest::addColumn<QStringList>("args");
        QTest::newRow("missing file") << QStringList{"check", "/nonexistent/x.cnf"};
        QTest::newRow("no file") << QStringList{"check"};
        QTest::newRow("a folder") << QStringList{"check", "/"};
    }
    void checkUnreadable()
    {
        QFETCH(QStringList, args);
        const CliRun r = velnar(args);
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
    }

    void newConfiguration()
    {
        const QString out = home_.filePath(QStringLiteral("склад.cnf"));
        // new writes an 8192-byte image named as given. Its first 3648 bytes equal those of
        // default.cnf, and its path is added to the object list.
        const CliRun r = velnar({QStringLiteral("new"), out, QStringLiteral("--name"), QStringLiteral("Склад")});
        QCOMPARE(r.code, 0);
        const QByteArray bytes = readFileBytes(out);
        QCOMPARE(bytes.size(), 8192);
        const ConfigurationImage image = ConfigurationImage::fromByteArray(bytes);
        QCOMPARE(image.objectName(), QStringLiteral("Склад"));
        QCOMPARE(bytes.left(3648), readFileBytes(defaultImagePath()).left(3648));
        ObjectList list;
        QVERIFY(list.load(objectListPath()));
        QVERIFY(list.paths().contains(out));

        // An existing file is never replaced.
        const CliRun again = velnar({QStringLiteral("new"), out, QStringLiteral("--name"), QStringLiteral("Другой")});
        // A second new on the same path exits with 1 and leaves the bytes as they were.
        QCOMPARE(again.code, 1);
        QCOMPARE(readFileBytes(out), bytes);
    }

    void newRefusesBadNames_data()
    {
        // Each bad name exits with 2, leaves no file and writes a message containing the row's
        // fragment. Three characters is too short, and 44 is one past the 43 that the resaveName
        // test expects in its message.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("three characters") << QStringList{"--name", "Дом"} << "Необходимо ввести: Наименование объекта";
        QTest::newRow("no name") << QStringList{} << "velnar new";
        QTest::newRow("too long for its line") << QStringList{"--name", QString(44, u'Ж')} << "имя объекта";
        QTest::newRow("outside the code page") << QStringList{"--name", "Склад 中"} << "недопустимый";
    }
    void newRefusesBadNames()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        const QString out = home_.filePath(QStringLiteral("отказ.cnf"));
        const CliRun r = velnar(QStringList{QStringLiteral("new"), out} + args);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!QFile::exists(out));
    }
};

QTEST_GUILESS_MAIN(CliCheckTest)
#include "tst_check.moc"
