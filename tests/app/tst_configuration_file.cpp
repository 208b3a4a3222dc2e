// Opening a .cnf as the configurator does: the factory image beneath files
// of another size, a failed read leaving the image as it was.

#include "app/configuration_file.h"
#include "app/data_folder.h"
#include "model/factory_defaults.h"
#include "support/test_support.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// loadConfigurationFile is checked against files in temporary folders, with VELNAR_HOME pointing
// at a temporary data folder. Files shorter than 8192 bytes are topped up from the factory image,
// and longer ones are cut at 8192. Missing, non-regular and unreadable paths fail with one message
// and leave the destination image as it was. Other slots point VELNAR_HOME at folders whose
// default file is short or absent and expect the built-in factory image in its place. writeFile
// ignores an open failure and returns the path anyway, so a failed write shows only in the checks
// that follow.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QByteArray pattern(int size, char fill)
{
    return QByteArray(size, fill);
}

} // namespace

class ConfigurationFileTest : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so the data folder made in initTestCase stays for every
    // slot.
    QTemporaryDir home;

private Q_SLOTS:
    void initTestCase()
    {
        // Set before ensureDataFolder so the folder and its default file are created under home.
        qputenv("VELNAR_HOME", home.path().toUtf8());
        QVERIFY(ensureDataFolder());
    }

    void sizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("fromFile"); // bytes that come from the file
        QTest::newRow("exact image") << 8192 << 8192;
        QTest::newRow("4096 bytes over the factory image") << 4096 << 4096;
        QTest::newRow("empty file is the factory image") << 0 << 0;
        // 9000 bytes in, yet only the first 8192 reach the image.
        QTest::newRow("longer file gives its first 8192 bytes") << 9000 << 8192;
    }

    void sizes()
    {
        QFETCH(int, size);
        QFETCH(int, fromFile);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("a.cnf"), pattern(size, '\x5A'));
        ConfigurationImage image;
        // Prefilled with 0x11, so any byte that comes from neither the file nor the factory image
        // breaks the comparison.
        std::memset(image.data(), 0x11, ConfigurationImage::Size);
        const LoadResult result = loadConfigurationFile(path, image);
        QVERIFY(result.ok);
        QVERIFY(result.messages.isEmpty());
        QCOMPARE(result.input.status, InputFileStatus::Ok);
        QCOMPARE(result.input.size, size);
        QCOMPARE(result.wrongSize(), size != 8192); // the command line warns about these
        // A 4096-byte file gives 4096 bytes of 0x5A followed by the factory bytes from 4096 on. An
        // empty file gives the whole factory image. For 8192 and 9000, fromFile is 8192 and no
        // factory bytes follow.
        const QByteArray expected
            = pattern(fromFile, '\x5A')
              + (size == 8192 || size > 8192 ? QByteArray() : embeddedDefaultImage().mid(fromFile));
        QCOMPARE(image.toByteArray(), expected);
    }

    void missingFile()
    {
        ConfigurationImage image;
        // A marker byte: the failed load must leave it at 7.
        image[0] = 7;
        const LoadResult result = loadConfigurationFile(home.filePath(QStringLiteral("nope.cnf")), image);
        QVERIFY(!result.ok);
        QCOMPARE(result.messages.size(), 1);
        QCOMPARE(result.messages.first().text, QStringLiteral("Файл конфигурации не найден !!!"));
        QCOMPARE(result.messages.first().title, QStringLiteral("Ошибка чтения..."));
        QCOMPARE(result.input.status, InputFileStatus::NotFound);
        QCOMPARE(image[0], quint8(7));
    }

    // What is not a regular file is said as such, never opened (a FIFO
    // would block the read), and leaves the image as it was.
    void notARegularFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << "папка";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("device") << "/dev/zero";
    }
    void notARegularFile()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // Both the folder and the FIFO are made in every row, so whichever row runs finds its path
        // present.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка")));
        VELNAR_MAKE_FIFO(dir.filePath(QStringLiteral("fifo")));
        // "/dev/zero" starts with '/' and is used as it stands; the other names live inside the
        // temporary folder.
        const QString path = name.startsWith(u'/') ? name : dir.filePath(name);
        ConfigurationImage image;
        image[100] = 9;
        const LoadResult result = loadConfigurationFile(path, image);
        QVERIFY(!result.ok);
        QCOMPARE(result.input.status, InputFileStatus::NotRegular);
        QVERIFY(!result.wrongSize());
        QCOMPARE(image[100], quint8(9));
        QCOMPARE(result.messages,
                 (UserMessages{infoMessage(
                     QStringLiteral("\"%1\" не является обычным файлом").arg(QDir::toNativeSeparators(path)),
                     QStringLiteral("Ошибка чтения..."))}));
    }

    void unreadableIsNotMissing()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("closed.cnf"), pattern(8192, '\x01'));
        // Only WriteOwner is set, so opening for reading fails unless the process ignores
        // permissions, which the next line tests for.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("running as root: permissions do not stop reading");
        ConfigurationImage image;
        const LoadResult result = loadConfigurationFile(path, image);
        QVERIFY(!result.ok);
        QCOMPARE(result.input.status, InputFileStatus::Unreadable);
        QCOMPARE(result.messages.size(), 1);
        QVERIFY2(result.messages.first().text.startsWith(
                     QStringLiteral("Файл \"%1\" не удалось открыть для чтения (").arg(QDir::toNativeSeparators(path))),
                 qPrintable(result.messages.first().text));
    }

    void shortFactoryImageIsReportedAndNotUsed()
    {
        QTemporaryDir other;
        // Points the loader at a data folder whose default.cnf is then cut to 100 bytes.
        qputenv("VELNAR_HOME", other.path().toUtf8());
        QVERIFY(ensureDataFolder());
        writeFile(other, QStringLiteral("Конфигурация/default.cnf"), pattern(100, '\x33'));
        const QString path = writeFile(other, QStringLiteral("b.cnf"), pattern(10, '\x44'));
        ConfigurationImage image;
        std::memset(image.data(), 0x11, ConfigurationImage::Size);
        const LoadResult result = loadConfigurationFile(path, image);
        // Restored before any check, so a failing QVERIFY, which returns from the slot, cannot
        // leave later slots pointing at this folder.
        qputenv("VELNAR_HOME", home.path().toUtf8());
        QVERIFY(result.ok);
        QCOMPARE(result.messages.size(), 1);
        QCOMPARE(result.messages.first().text, QStringLiteral("Неудалось прочитать файл заводских установок!!!"));
        // The built-in factory image serves instead, never what was in the image before.
        QCOMPARE(image.toByteArray(), pattern(10, '\x44') + embeddedDefaultImage().mid(10));
    }

    void withoutDefaultFileTheBuiltInImageServes()
    {
        QTemporaryDir empty;
        // ensureDataFolder is not called here, so the folder has no default file at all.
        qputenv("VELNAR_HOME", empty.path().toUtf8());
        const QString path = writeFile(empty, QStringLiteral("c.cnf"), pattern(1, '\x01'));
        ConfigurationImage image;
        const LoadResult result = loadConfigurationFile(path, image);
        qputenv("VELNAR_HOME", home.path().toUtf8());
        QVERIFY(result.ok);
        QCOMPARE(image.toByteArray(), QByteArray(1, '\x01') + embeddedDefaultImage().mid(1));
    }
};

QTEST_GUILESS_MAIN(ConfigurationFileTest)
#include "tst_configuration_file.moc"
