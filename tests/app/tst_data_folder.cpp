// The data folder: where it is, what is created when missing, and that
// existing files are never touched.

#include "app/data_folder.h"
#include "model/factory_defaults.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QtTest>

#include <sys/stat.h>

// Tests point the data folder at a temporary directory through VELNAR_HOME. The variable is
// process-wide, so each test sets it before calling any folder function.
class DataFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every path is derived from VELNAR_HOME: the folders and the object list sit directly under
    // it, and default.cnf sits in the configuration folder.
    void homeOverrideAndLayout()
    {
        QTemporaryDir dir;
        qputenv("VELNAR_HOME", dir.path().toUtf8());
        // dataFolder is compared with the cleaned path of the temporary directory.
        QCOMPARE(dataFolder(), QDir::cleanPath(dir.path()));
        QCOMPARE(configurationFolder(), dir.path() + QStringLiteral("/Конфигурация"));
        QCOMPARE(eventLogFolder(), dir.path() + QStringLiteral("/Журнал событий"));
        QCOMPARE(objectListPath(), dir.path() + QStringLiteral("/Configurator.ini"));
        QCOMPARE(defaultImagePath(), dir.path() + QStringLiteral("/Конфигурация/default.cnf"));
    }

    void withoutOverrideTheFolderIsInHome()
    {
        // Saved so that the tests which follow get the variable back after the fallback is
        // checked.
        const QByteArray saved = qgetenv("VELNAR_HOME");
        qunsetenv("VELNAR_HOME");
#ifdef Q_OS_WIN
        // Where the installers' files have always been.
        QCOMPARE(dataFolder(), QStringLiteral("C:/Конфигуратор Велнар-А"));
#else
        QCOMPARE(dataFolder(), QDir::homePath() + QStringLiteral("/Конфигуратор Велнар-А"));
#endif
        qputenv("VELNAR_HOME", saved);
    }

    // Two levels below the temporary directory do not exist yet. ensureDataFolder must create
    // them, both folders and the object list, and write default.cnf with exactly the embedded
    // bytes.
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

    // An object list and a full-size image with foreign contents exist beforehand. After
    // ensureDataFolder both must read back byte for byte.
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

    // On a full disk nothing half-written is left for the next start to take
    // as the real file: the next start, with room, creates both whole.
    void fullDiskLeavesNoHalfFile()
    {
        VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QTemporaryDir dir;
        qputenv("VELNAR_HOME", dir.path().toUtf8());
        // With a 4096-byte limit, writing the 8192-byte image must fail. The lambda returns
        // "created" or the error text, so the caller can inspect it.
        const std::optional<QByteArray> answer = runWithFileSizeLimit(4096, [] {
            QString error;
            return ensureDataFolder(&error) ? QByteArray("created") : error.toUtf8();
        });
        QVERIFY(answer);
        // The error starts with the image path in quotes, followed by the reason in parentheses.
        QVERIFY2(answer->startsWith("Не удалось записать файл \"" + defaultImagePath().toUtf8() + "\" ("),
                 answer->constData());
        QVERIFY(!QFileInfo::exists(defaultImagePath()));
        // Hidden files are listed too, so a leftover temporary copy in the configuration folder
        // fails this check.
        QCOMPARE(QDir(configurationFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());

        // Without the limit, a second call writes the image whole.
        QVERIFY(ensureDataFolder());
        QCOMPARE(readFileBytes(defaultImagePath()), embeddedDefaultImage());
    }

    void readingTheDefaultImage_data()
    {
        // "file:N" writes N bytes; the other kinds put a missing entry, a directory or a FIFO in
        // the image's place.
        QTest::addColumn<QString>("kind"); // what default.cnf is
        QTest::addColumn<int>("state");
        QTest::newRow("whole file") << "file:8192" << int(DefaultImage::Read);
        QTest::newRow("missing") << "missing" << int(DefaultImage::Missing);
        QTest::newRow("truncated") << "file:4096" << int(DefaultImage::Damaged);
        QTest::newRow("empty") << "file:0" << int(DefaultImage::Damaged);
        QTest::newRow("too long") << "file:8193" << int(DefaultImage::Damaged);
        QTest::newRow("a folder") << "folder" << int(DefaultImage::Damaged);
        QTest::newRow("a fifo") << "fifo" << int(DefaultImage::Damaged);
    }
    void readingTheDefaultImage()
    {
        QFETCH(QString, kind);
        QFETCH(int, state);
        QTemporaryDir dir;
        qputenv("VELNAR_HOME", dir.path().toUtf8());
        QVERIFY(QDir().mkpath(configurationFolder()));
        const QByteArray own(8192, '\x42');
        // own.left caps the copy at 8192 bytes, and the second part adds the excess. "file:8193"
        // writes 8192 + 1 bytes, while "file:4096" writes 4096 + 0.
        if (kind.startsWith(QStringLiteral("file:")))
            QVERIFY(writeFileBytes(defaultImagePath(), own.left(kind.mid(5).toInt())
                                                           + QByteArray(qMax(0, kind.mid(5).toInt() - 8192), '\x42')));
        else if (kind == QStringLiteral("folder"))
            QVERIFY(QDir().mkpath(defaultImagePath()));
        else if (kind == QStringLiteral("fifo"))
            VELNAR_MAKE_FIFO(defaultImagePath());

        const DefaultImage read = readDefaultImage();
        QCOMPARE(int(read.state), state);
        // Only a whole 8192-byte file is used; missing or damaged files fall back to the embedded
        // image.
        QCOMPARE(read.image.toByteArray(), state == DefaultImage::Read ? own : embeddedDefaultImage());
        // A problem text is set in every state except Read, and for Damaged it names the native
        // path.
        QCOMPARE(read.problem.isEmpty(), state == DefaultImage::Read);
        if (state == DefaultImage::Damaged)
            QVERIFY2(read.problem.contains(QDir::toNativeSeparators(defaultImagePath())), qPrintable(read.problem));
    }

    // A plain file standing where a parent folder must go makes creation impossible. The call must
    // return false and fill the error.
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

    // The source data file must be 8192 bytes and equal both the embedded copy and the image built
    // by makeFactoryDefaultImage.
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
