// "Последние файлы" in the program's own settings: newest first, at most
// six, carried over once from the first line of "Configurator.ini" where an
// earlier version kept them, and never written into that file.

#include "support/temporary_data_folder.h"

#include "app/data_folder.h"
#include "app/object_list.h"
#include "app/program_settings.h"
#include "app/recent_files.h"
#include "model/cp1251.h"
#include "support/test_support.h"
#include <memory>

#include <QtTest>

class RecentFilesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryDataFolder> home_;

private Q_SLOTS:
    void init()
    {
        home_ = std::make_unique<TemporaryDataFolder>();
        QVERIFY(home_->ready);
    }
    void cleanup()
    {
        finishRecentFileWrites();
        home_.reset();
    }

    void firstLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("new list") << "[Velnar-A objects]" << QStringList{};
        QTest::newRow("two files") << "[Velnar-A objects]|/a/b.cnf|C:\\Журнал\\x.mag"
                                   << QStringList{"/a/b.cnf", "C:\\Журнал\\x.mag"};
        QTest::newRow("empty fields skipped") << "[Velnar-A objects]||/a.cnf|" << QStringList{"/a.cnf"};
        QTest::newRow("duplicates once") << "[Velnar-A objects]|/a.cnf|/a.cnf" << QStringList{"/a.cnf"};
        // Someone else's first line (an older list, an object path put
        // there by hand) is not ours: no recent files are read from it.
        QTest::newRow("an object path") << "C:\\Конфигуратор Велнар-А\\Конфигурация\\дом.cnf" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("more than kept") << "[Velnar-A objects]|/1.cnf|/2.cnf|/3.cnf|/4.cnf|/5.cnf|/6.cnf|/7.cnf"
                                        << QStringList{"/1.cnf", "/2.cnf", "/3.cnf", "/4.cnf", "/5.cnf", "/6.cnf"};
    }
    void firstLine()
    {
        QFETCH(QString, line);
        const ObjectList list = ObjectList::fromBytes((line + "\r\n/x/y.cnf\r\n").toUtf8());
        QTEST(recentFilesOf(list), "files");
        QCOMPARE(list.paths(), QStringList{"/x/y.cnf"});
    }

    // The list file stays byte for byte as it was, whatever its first line.
    void listFileIsNeverWritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("carried"); // files an earlier version kept in the line
        QTest::newRow("as created") << QByteArray("[Velnar-A objects]\n") << QStringList{};
        QTest::newRow("an older installation's line")
            << toCp1251(QStringLiteral("Список объектов\r\nC:\\Дом.cnf\r\n")) << QStringList{};
        QTest::newRow("files of an earlier version")
            << QByteArray("[Velnar-A objects]|/r/a.cnf\r\n/o/one.cnf\r\n") << QStringList{"/r/a.cnf"};
        QTest::newRow("no line break") << QByteArray("head") << QStringList{};
    }
    void listFileIsNeverWritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, carried);
        QVERIFY(writeFileBytes(objectListPath(), content));
        QVERIFY(rememberRecentFile(home_->filePath("a.cnf")));
        QVERIFY(rememberRecentFile(home_->filePath("b.mag")));
        QVERIFY(forgetRecentFile(home_->filePath("a.cnf")));
        const QStringList expected = QStringList{home_->filePath("b.mag")} + carried;
        QCOMPARE(recentFiles(), expected);
        QCOMPARE(readFileBytes(objectListPath()), content);
        const std::unique_ptr<QSettings> settings = programSettings();
        QCOMPARE(settings->value("recentFiles").toStringList(), expected);
    }

    // Files an earlier version kept in the first line are offered until the
    // settings hold a list of their own, then never again.
    void carriedOverOnce()
    {
        QVERIFY(writeFileBytes(objectListPath(), "[Velnar-A objects]|/r/a.cnf|/r/b.mag\r\n/o/one.cnf\r\n"));
        QCOMPARE(recentFiles(), (QStringList{"/r/a.cnf", "/r/b.mag"}));
        QVERIFY(forgetRecentFile("/r/a.cnf"));
        QCOMPARE(recentFiles(), QStringList{"/r/b.mag"});
        QVERIFY(forgetRecentFile("/r/b.mag"));
        QCOMPARE(recentFiles(), QStringList{}); // not read from the line again
    }

    void rememberAndForget()
    {
        const QString a = home_->filePath("a.cnf"), b = home_->filePath("b.mag");
        QVERIFY(rememberRecentFile(a));
        QVERIFY(rememberRecentFile(b));
        QCOMPARE(recentFiles(), (QStringList{b, a}));
        QVERIFY(rememberRecentFile(a));
        QCOMPARE(recentFiles(), (QStringList{a, b})); // moved to the top, not doubled
        for (int i = 0; i < RecentFileCount + 2; ++i)
            QVERIFY(rememberRecentFile(home_->filePath(QStringLiteral("n%1.cnf").arg(i))));
        QCOMPARE(recentFiles().size(), RecentFileCount);
        QVERIFY(!recentFiles().contains(a));

        QVERIFY(forgetRecentFile(home_->filePath("n7.cnf")));
        QCOMPARE(recentFiles().first(), home_->filePath("n6.cnf"));

        // The object list is still as created.
        QCOMPARE(readFileBytes(objectListPath()), QByteArray("[Velnar-A objects]\n"));
    }

    void withRecentFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("into an empty list") << QStringList{} << "/a.cnf" << QStringList{"/a.cnf"};
        QTest::newRow("on top") << QStringList{"/a.cnf"} << "/b.mag" << QStringList{"/b.mag", "/a.cnf"};
        QTest::newRow("moved up, not doubled")
            << QStringList{"/a.cnf", "/b.mag", "/c.cnf"} << "/c.cnf" << QStringList{"/c.cnf", "/a.cnf", "/b.mag"};
        QTest::newRow("the oldest drops out") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6"} << "/7"
                                              << QStringList{"/7", "/1", "/2", "/3", "/4", "/5"};
    }
    void withRecentFile()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, path);
        QTEST(::withRecentFile(files, path), "expected");
    }

    // Remembered on the writer's thread: in the order asked for, and every
    // read or change here sees what was asked before it.
    void rememberedLater()
    {
        QStringList expected;
        for (int i = 0; i < RecentFileCount + 2; ++i) {
            const QString path = home_->filePath(QStringLiteral("n%1.cnf").arg(i));
            QCOMPARE(rememberRecentFileLater(path), path);
            expected = ::withRecentFile(expected, path);
        }
        QCOMPARE(recentFiles(), expected);

        const QString a = home_->filePath("a.cnf");
        rememberRecentFileLater(a);
        QVERIFY(forgetRecentFile(a));             // after the write of a, not before it
        expected = ::withRecentFile(expected, a); // pushes the oldest out
        expected.removeAll(a);
        QCOMPARE(recentFiles(), expected);
        QCOMPARE(expected.size(), RecentFileCount - 1);

        rememberRecentFileLater(a);
        finishRecentFileWrites();
        const std::unique_ptr<QSettings> settings = programSettings();
        QCOMPARE(settings->value("recentFiles").toStringList().first(), a);
        QCOMPARE(readFileBytes(objectListPath()), QByteArray("[Velnar-A objects]\n"));
    }

    // A relative path is listed as the absolute one of the moment it was given.
    void rememberedLaterIsAbsolute()
    {
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(home_->path()));
        const QString listed = rememberRecentFileLater(QStringLiteral("rel.cnf"));
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(listed, home_->filePath("rel.cnf"));
        QCOMPARE(recentFiles(), QStringList{listed});
    }

    void objectsSurviveRecentFiles()
    {
        QVERIFY(writeFileBytes(objectListPath(), "[Velnar-A objects]\r\n/o/one.cnf\r\n"));
        QVERIFY(rememberRecentFile(home_->filePath("a.cnf")));
        ObjectList list;
        QVERIFY(list.load(objectListPath()));
        QCOMPARE(list.paths(), QStringList{"/o/one.cnf"});
    }

    void missingFileMessages()
    {
        QCOMPARE(recentFileMissingMessage("/x/log.MAG"),
                 infoMessage("Файл журнала событий не найден !!!", "Ошибка чтения..."));
        QCOMPARE(recentFileMissingMessage("/x/a.cnf"),
                 infoMessage("Файл конфигурации не найден !!!", "Ошибка чтения..."));
    }
};

QTEST_GUILESS_MAIN(RecentFilesTest)
#include "tst_recent_files.moc"
