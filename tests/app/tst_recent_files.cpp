// "Последние файлы" in the first line of "Configurator.ini": read, written,
// newest first, and never in the way of the object list.

#include "support/temporary_data_folder.h"

#include <memory>
#include "app/data_folder.h"
#include "app/object_list.h"
#include "app/recent_files.h"
#include "support/test_support.h"

#include <QtTest>

class RecentFilesTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryDataFolder> home_;

private slots:
    void init()
    {
        home_ = std::make_unique<TemporaryDataFolder>();
        QVERIFY(home_->ready);
    }
    void cleanup()
    {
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
        QTest::newRow("more than kept")
            << "[Velnar-A objects]|/1.cnf|/2.cnf|/3.cnf|/4.cnf|/5.cnf|/6.cnf|/7.cnf"
            << QStringList{"/1.cnf", "/2.cnf", "/3.cnf", "/4.cnf", "/5.cnf", "/6.cnf"};
    }
    void firstLine()
    {
        QFETCH(QString, line);
        const ObjectList list = ObjectList::fromBytes((line + "\r\n/x/y.cnf\r\n").toUtf8());
        QTEST(recentFilesOf(list), "files");
        QCOMPARE(list.paths(), QStringList{"/x/y.cnf"});
    }

    void writingKeepsTheObjects()
    {
        ObjectList list = ObjectList::fromBytes("[Velnar-A objects]\r\n/o/one.cnf\r\n/o/two.cnf\r\n");
        setRecentFiles(list, {"/r/a.cnf", "/r/bad|name.cnf", "/r/b.mag"});
        const ObjectList back = ObjectList::fromBytes(list.toBytes());
        QCOMPARE(recentFilesOf(back), (QStringList{"/r/a.cnf", "/r/b.mag"}));
        QCOMPARE(back.paths(), (QStringList{"/o/one.cnf", "/o/two.cnf"}));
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

        // The objects of the list are still there, untouched.
        ObjectList list;
        QVERIFY(list.load(objectListPath()));
        QVERIFY(list.paths().isEmpty());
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
