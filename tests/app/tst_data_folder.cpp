// The data folder: where it is, what is created when missing, and that
// existing files are never touched.

#include "app/data_folder.h"
#include "model/factory_defaults.h"

#include <QtTest>

class DataFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void homeOverrideAndLayout()
    {
        QTemporaryDir dir;
        qputenv("VELNAR_HOME", dir.path().toUtf8());
        QCOMPARE(dataFolder(), QDir::cleanPath(dir.path()));
        QCOMPARE(configurationFolder(), dir.path() + QStringLiteral("/Конфигурация"));
        QCOMPARE(eventLogFolder(), dir.path() + QStringLiteral("/Журнал событий"));
        QCOMPARE(objectListPath(), dir.path() + QStringLiteral("/Configurator.ini"));
        QCOMPARE(defaultImagePath(), dir.path() + QStringLiteral("/Конфигурация/default.cnf"));
    }

    void withoutOverrideTheFolderIsInHome()
    {
        const QByteArray saved = qgetenv("VELNAR_HOME");
        qunsetenv("VELNAR_HOME");
        QCOMPARE(dataFolder(), QDir::homePath() + QStringLiteral("/Конфигуратор Велнар-А"));
        qputenv("VELNAR_HOME", saved);
    }

    void createsWhatIsMissing()
    {
        QTemporaryDir dir;
        const QString home = dir.path() + QStringLiteral("/new/home");
        qputenv("VELNAR_HOME", home.toUtf8());
        QString error;
        QVERIFY2(ensureDataFolder(&error), qPrintable(error));
        QVERIFY(QFileInfo(configurationFolder()).isDir());
        QVERIFY(QFileInfo(eventLogFolder()).isDir());
        QVERIFY(QFileInfo::exists(objectListPath()));
        QFile image(defaultImagePath());
        QVERIFY(image.open(QIODevice::ReadOnly));
        QCOMPARE(image.readAll(), embeddedDefaultImage());
    }

    void keepsExistingFiles()
    {
        QTemporaryDir dir;
        qputenv("VELNAR_HOME", dir.path().toUtf8());
        QVERIFY(QDir().mkpath(configurationFolder()));
        QFile list(objectListPath());
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("first line\n/some/object.cnf\n");
        list.close();
        QFile image(defaultImagePath());
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(QByteArray(8192, '\x42'));
        image.close();
        QVERIFY(ensureDataFolder());
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(list.readAll(), QByteArray("first line\n/some/object.cnf\n"));
        QVERIFY(image.open(QIODevice::ReadOnly));
        QCOMPARE(image.readAll(), QByteArray(8192, '\x42'));
    }

    void reportsAFolderThatCannotBeMade()
    {
        QTemporaryDir dir;
        const QString blocker = dir.path() + QStringLiteral("/file");
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        qputenv("VELNAR_HOME", (blocker + QStringLiteral("/home")).toUtf8());
        QString error;
        QVERIFY(!ensureDataFolder(&error));
        QVERIFY(!error.isEmpty());
    }

    void embeddedImageIsTheDataFileAndTheFactoryImage()
    {
        QFile file(QStringLiteral(VELNAR_SOURCE_DIR "/data/default.cnf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), 8192);
        QVERIFY2(bytes == embeddedDefaultImage(), "run make-default-image to refresh the embedded copy");
        QVERIFY2(bytes == makeFactoryDefaultImage().toByteArray(),
                 "data/default.cnf no longer matches the factory configuration");
    }
};

QTEST_GUILESS_MAIN(DataFolderTest)
#include "tst_data_folder.moc"
