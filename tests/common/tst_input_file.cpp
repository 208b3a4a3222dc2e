// The reader's opening of a file: missing, not a regular file and
// unreadable told apart, and a FIFO or a device refused without blocking.

#include "common/input_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QtTest>

#include <sys/stat.h>

class InputFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row names a file in the temporary folder, except an empty name, which stays empty, and
    // an absolute path such as /dev/zero, which is used as given. The expected error is a text
    // prefix, with %1 standing for the path in native separators. The unreadable row stops at the
    // opening parenthesis because the system's reason follows it.
    void openingInputFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<InputFileStatus>("status");
        QTest::addColumn<QString>("error"); // %1: the path
        QTest::newRow("regular") << "a.cnf" << InputFileStatus::Ok << "";
        QTest::newRow("link to a regular file") << "link.cnf" << InputFileStatus::Ok << "";
        QTest::newRow("missing") << "нет.cnf" << InputFileStatus::NotFound << "Файл \"%1\" не найден";
        QTest::newRow("missing folder") << "нет/a.cnf" << InputFileStatus::NotFound << "Файл \"%1\" не найден";
        QTest::newRow("empty name") << "" << InputFileStatus::NotFound << "Файл \"%1\" не найден";
        QTest::newRow("folder") << "папка" << InputFileStatus::NotRegular << "\"%1\" не является обычным файлом";
        // A plain read-only open of a FIFO waits for a writer, so this row returns only if
        // openInputFile refuses the FIFO without such a wait.
        QTest::newRow("fifo without a writer")
            << "fifo" << InputFileStatus::NotRegular << "\"%1\" не является обычным файлом";
        QTest::newRow("device") << "/dev/zero" << InputFileStatus::NotRegular << "\"%1\" не является обычным файлом";
        QTest::newRow("no permission") << "closed.cnf" << InputFileStatus::Unreadable
                                       << "Файл \"%1\" не удалось открыть для чтения (";
    }
    void openingInputFiles()
    {
        QFETCH(QString, name);
        QFETCH(InputFileStatus, status);
        QFETCH(QString, error);
        QTemporaryDir dir;
        // 8191 bytes is the size and content the Ok branch later checks through check.size and
        // readAll.
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("a.cnf")), patternBytes(8191, 0)));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("a.cnf")), dir.filePath(QStringLiteral("link.cnf"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка")));
        // mkfifo returns 0 on success; mode 0600 gives the owner read and write access.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600), 0);
        QVERIFY(writeFileBytes(dir.filePath(QStringLiteral("closed.cnf")), "x"));
        // Owner-write only, so an ordinary user is refused read access.
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("closed.cnf")), QFileDevice::WriteOwner));
        // If the file still opens for reading, permissions are not enforced, so the unreadable row
        // is skipped rather than failed.
        if (name == QStringLiteral("closed.cnf") && QFile(dir.filePath(name)).open(QIODevice::ReadOnly))
            QSKIP("running as root: permissions do not stop reading");

        // An empty name is not joined to the folder, because dir.filePath("") would name the
        // folder itself and test the folder row instead of NotFound.
        const QString path = name.isEmpty() || name.startsWith(u'/') ? name : dir.filePath(name);
        QFile file;
        const InputFileCheck check = openInputFile(file, path);
        QCOMPARE(check.status, status);
        QCOMPARE(check.ok(), status == InputFileStatus::Ok);
        // On any failure the QFile must be left closed.
        QCOMPARE(file.isOpen(), status == InputFileStatus::Ok);
        if (status == InputFileStatus::Ok) {
            QVERIFY(check.error.isEmpty());
            QCOMPARE(check.size, 8191);
            QCOMPARE(file.readAll(), patternBytes(8191, 0));
        } else {
            QVERIFY2(check.error.startsWith(error.arg(QDir::toNativeSeparators(path))), qPrintable(check.error));
        }
    }

    void sizeWarningNamesTheFileAndBothSizes()
    {
        // The warning names the path, then the actual size, then the expected size.
        QCOMPARE(fileSizeWarning(QStringLiteral("/a/b.cnf"), 8191, 8192),
                 QStringLiteral("Размер файла \"/a/b.cnf\": 8191 байт вместо 8192."));
    }
};

QTEST_GUILESS_MAIN(InputFileTest)
#include "tst_input_file.moc"
