// A saved file takes the old one's place even while another reader (the
// window's list writer, a virus scanner) has that one open for a moment;
// one that never lets go leaves the old file whole and names the file.

#include "common/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

class FileReplaceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replaceWhileRead_data()
    {
        QTest::addColumn<int>("holdMs"); // how long the reader keeps the file; -1: throughout
        QTest::addColumn<bool>("replaced");
        QTest::newRow("reader lets go after 150 ms") << 150 << true;
#ifdef Q_OS_WIN
        QTest::newRow("reader never lets go") << -1 << false; // Windows keeps an open file in place
#else
        QTest::newRow("reader never lets go") << -1 << true; // a rename replaces it whoever reads
#endif
    }
    void replaceWhileRead()
    {
        QFETCH(int, holdMs);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("Configurator.ini"));
        QVERIFY(writeFileAtomically(path, "old\n").ok());

        QFile reader(path);
        QVERIFY(reader.open(QIODevice::ReadOnly));
        std::thread release;
        if (holdMs >= 0)
            release = std::thread([&reader, holdMs] {
                std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
                reader.close();
            });
        const FileWriteResult result = writeFileAtomically(path, "new\n");
        if (release.joinable())
            release.join();
        reader.close();

        QCOMPARE(result.ok(), replaced);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), replaced ? QByteArray("new\n") : QByteArray("old\n"));
        if (!replaced)
            QVERIFY2(result.error.contains(QDir::toNativeSeparators(path)), qPrintable(result.error));
        // No temporary copy is left beside it either way.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Configurator.ini")});
    }
};

QTEST_GUILESS_MAIN(FileReplaceTest)
#include "tst_file_replace.moc"
