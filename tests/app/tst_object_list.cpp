// "Configurator.ini": the first line kept byte for byte, round trips in both
// encodings, the pass of "Выбрать объект..." that prunes the list, and how
// objects of the same name are told apart.

#include "app/object_list.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include "model/configuration_image.h"
#include "model/cp1251.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

// Returns the raw bytes of an image whose description holds only the object name, as a file the
// scan can recognise.
QByteArray describedImage(const QString &name)
{
    ConfigurationImage image;
    QStringList values(7);
    values[0] = name;
    image.writeDescription(values);
    return image.toByteArray();
}

} // namespace

class ObjectListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The first line of the file is kept apart as a header. Paths are taken only from the lines
    // after it.
    void loadKeepsFirstLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("crlf") << QByteArray("[Объекты]\r\nC:\\a.cnf\r\nC:\\b.cnf\r\n") << "[Объекты]"
                              << QStringList{"C:\\a.cnf", "C:\\b.cnf"};
        // Even a line that looks like a path is taken as the header when it comes first.
        QTest::newRow("first line is a path, never an object")
            << QByteArray("/x/first.cnf\n/x/second.cnf") << "/x/first.cnf" << QStringList{"/x/second.cnf"};
        // An empty file loads as an empty header and no paths.
        QTest::newRow("empty file") << QByteArray() << "" << QStringList{};
        QTest::newRow("blank lines skipped") << QByteArray("h\n\n/x/a.cnf\n\n") << "h" << QStringList{"/x/a.cnf"};
        // The same layout is read whether the file is in code page 1251, UTF-8 or UTF-8 with its
        // mark. The mark never becomes part of the header.
        QTest::newRow("code page 1251 paths")
            << toCp1251(QStringLiteral("заголовок\r\nC:\\Конфигуратор Велнар-А\\Конфигурация\\Дом.cnf\r\n"))
            << "заголовок" << QStringList{"C:\\Конфигуратор Велнар-А\\Конфигурация\\Дом.cnf"};
        QTest::newRow("utf-8 edited by hand")
            << QString("шапка\n/home/я/Дом.cnf\n").toUtf8() << "шапка" << QStringList{"/home/я/Дом.cnf"};
        QTest::newRow("utf-8 with its mark")
            << QByteArray("\xEF\xBB\xBF") + QString("h\n/x/ż.cnf").toUtf8() << "h" << QStringList{"/x/ż.cnf"};
    }
    // Loads, saves and loads again, checking that the header and paths survive the round trip
    // unchanged.
    void loadKeepsFirstLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, first);
        QFETCH(QStringList, paths);
        QTemporaryDir dir;
        const QString path = dir.filePath("Configurator.ini");
        QVERIFY(writeFileBytes(path, content));
        ObjectList list;
        QVERIFY(list.load(path));
        QCOMPARE(list.firstLine(), first);
        QCOMPARE(list.paths(), paths);

        // Written back and read again, nothing changes.
        QVERIFY(list.save(path));
        ObjectList again;
        QVERIFY(again.load(path));
        QCOMPARE(again.firstLine(), first);
        QCOMPARE(again.paths(), paths);
    }

    // Appended paths are written in code page 1251, each ended by CRLF, after the header as read.
    void saveWritesCp1251WithCrlf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Configurator.ini");
        QVERIFY(writeFileBytes(path, "head\r\n"));
        ObjectList list;
        QVERIFY(list.load(path));
        list.append(QStringLiteral("C:\\Дом.cnf"));
        list.append(QStringLiteral("C:\\Дом.cnf")); // appended again, as saved
        QVERIFY(list.save(path));
        // Both copies appear, so append keeps duplicates.
        QCOMPARE(readFileBytes(path), QByteArray("head\r\nC:\\") + toCp1251(QStringLiteral("Дом")) + ".cnf\r\nC:\\"
                                          + toCp1251(QStringLiteral("Дом")) + ".cnf\r\n");
    }

    // Any path must read back equal after a save. For characters outside code page 1251, the file
    // must be written in an encoding that can hold them.
    void pathsOfEveryKindSurvive_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("outside the code page") << QStringLiteral("/home/użytkownik/Дом.cnf");
        // Code page 1251 bytes that would read back as other UTF-8 text.
        QTest::newRow("ambiguous bytes") << QStringLiteral("/x/Рё.cnf");
        // Only the one mark the list starts with is taken away.
        QTest::newRow("marks inside the text") << QStringLiteral("\uFEFF\uFEFF&");
        QTest::newRow("plain Cyrillic") << QStringLiteral("C:\\Конфигуратор Велнар-А\\Дом.cnf");
    }
    void pathsOfEveryKindSurvive()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        const QString file = dir.filePath("Configurator.ini");
        QVERIFY(writeFileBytes(file, ""));
        // The file is empty, so the header is empty and the appended path is the only content.
        ObjectList list;
        QVERIFY(list.load(file));
        list.append(path);
        QVERIFY(list.save(file));
        ObjectList again;
        QVERIFY(again.load(file));
        QCOMPARE(again.firstLine(), QString()); // the path never lands on the first line
        QCOMPARE(again.paths(), QStringList{path});
    }

    // Another installation's first line goes back byte for byte, whatever
    // its encoding and line break, while paths are added after it.
    void firstLineKeptByteForByte_data()
    {
        // Each row pairs a header with an added path, sometimes one the header's encoding cannot
        // hold.
        QTest::addColumn<QByteArray>("head"); // the first line with its break, if any
        QTest::addColumn<QByteArray>("rest");
        QTest::addColumn<QString>("added");
        const QString outside = QStringLiteral("/home/użytkownik/Дом.cnf"); // not in code page 1251
        const QString cyrillic = QStringLiteral("C:\\Конфигуратор Велнар-А\\Дом.cnf");
        QTest::newRow("code page 1251, a path beyond it added")
            << toCp1251(QStringLiteral("Объекты Велнар\r\n")) << toCp1251(cyrillic + "\r\n") << outside;
        QTest::newRow("utf-8 without its mark") << QString("Объекты\n").toUtf8() << QByteArray() << cyrillic;
        QTest::newRow("utf-8 with its mark") << QByteArray("\xEF\xBB\xBF") + QString("Объекты\r\n").toUtf8()
                                             << QString(cyrillic + "\r\n").toUtf8() << outside;
        QTest::newRow("unix line break") << QByteArray("[Velnar-A objects]\n") << QByteArray("/o/a.cnf\n") << cyrillic;
        QTest::newRow("no line break at the end") << QByteArray("[list]") << QByteArray() << cyrillic;
        QTest::newRow("an earlier version's recent files")
            << QByteArray("[Velnar-A objects]|/r/a.cnf|C:\\x.mag\r\n") << QByteArray() << cyrillic;
        QTest::newRow("trailing blanks and a lone carriage return")
            << QByteArray("head \r \r\n") << QByteArray() << cyrillic;
        // These bytes decode cleanly in no code page, yet they must still be written back
        // unchanged.
        QTest::newRow("bytes of no code page") << QByteArray("\x98\xFF\r\n") << QByteArray() << outside;
    }
    void firstLineKeptByteForByte()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, rest);
        QFETCH(QString, added);
        // Works on bytes in memory, with no file involved.
        ObjectList list = ObjectList::fromBytes(head + rest);
        const QStringList before = list.paths();
        list.append(added);
        const QByteArray written = list.toBytes();
        // A header with no line break at the end is expected back followed by CRLF, so the
        // appended path starts on its own line.
        const QByteArray kept = head.endsWith('\n') ? head : head + "\r\n";
        // On failure, the written bytes are printed in hex.
        QVERIFY2(written.startsWith(kept), written.toHex(' ').constData());
        const ObjectList again = ObjectList::fromBytes(written);
        QCOMPARE(again.firstLine(), list.firstLine());
        // The added path comes after the paths that were already there.
        QCOMPARE(again.paths(), before + QStringList{added});
        // Written once more, nothing moves.
        QCOMPARE(again.toBytes(), written);
    }

    void unchangedListWrittenBackAsItWas_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("code page 1251") << toCp1251(QStringLiteral("Шапка\r\nC:\\Дом.cnf\r\n"));
        QTest::newRow("utf-8 with its mark")
            << QByteArray("\xEF\xBB\xBF") + QString("Шапка\r\n/home/я/Дом.cnf\r\n").toUtf8();
        QTest::newRow("first line only, no break") << QByteArray("Шапка");
        QTest::newRow("empty") << QByteArray();
    }
    void unchangedListWrittenBackAsItWas()
    {
        QFETCH(QByteArray, content);
        // Parsing and writing back without any change must give the exact input bytes, including
        // an empty file and a header with no break.
        QCOMPARE(ObjectList::fromBytes(content).toBytes(), content);
    }

    // Objects of the same name are told apart by file and date; the others
    // show their name alone.
    void choiceLabels()
    {
        QTemporaryDir dir;
        const auto file = [&dir](const QString &folder, const QString &name, const QDateTime &written) {
            QDir().mkpath(dir.filePath(folder));
            const QString path = dir.filePath(folder + u'/' + name);
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || !f.setFileTime(written, QFileDevice::FileModificationTime))
                return QString();
            return path;
        };
        const QDateTime may(QDate(2026, 5, 17), QTime(9, 5));
        const QDateTime june(QDate(2026, 6, 1), QTime(18, 30));
        const QString a = file("a", QStringLiteral("склад.cnf"), may);
        const QString b = file("a", QStringLiteral("склад-2.cnf"), june);
        const QString c = file("b", QStringLiteral("склад.cnf"), june);
        const QString d = file("a", QStringLiteral("дача.cnf"), may);
        for (const QString &p : {a, b, c, d})
            QVERIFY(!p.isEmpty());
        // Three objects share the name "Склад". Two of them (a and c) have the same file name in
        // different folders, so only their full paths tell them apart, while b's file name is
        // unique and is shown alone. After the name and a newline, the label gives the file and
        // its time as day.month.year hours:minutes. Dacha and the missing garage file have unique
        // names and show the name alone. Labels keep the input order.
        const QList<KnownObject> objects{{QStringLiteral("Склад"), a},
                                         {QStringLiteral("Дача"), d},
                                         {QStringLiteral("Склад"), b},
                                         {QStringLiteral("Склад"), c},
                                         {QStringLiteral("Гараж"), dir.filePath("нет.cnf")}};
        QCOMPARE(
            objectChoiceLabels(objects),
            (QStringList{QStringLiteral("Склад\n") + QDir::toNativeSeparators(a) + QStringLiteral(", 17.05.2026 09:05"),
                         QStringLiteral("Дача"), QStringLiteral("Склад\nсклад-2.cnf, 01.06.2026 18:30"),
                         QStringLiteral("Склад\n") + QDir::toNativeSeparators(c) + QStringLiteral(", 01.06.2026 18:30"),
                         QStringLiteral("Гараж")}));
        // An empty input gives no labels.
        QCOMPARE(objectChoiceLabels({}), QStringList{});
    }

    // Whatever the file holds, the list written back reads as the same list.
    void writtenBackReadsTheSame_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Odd input is not required to survive byte for byte, only to read back as the same header
        // and paths after one write.
        QTest::newRow("several marks at the start") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF&");
        QTest::newRow("invalid utf-8 after a mark") << QByteArray("\xEF\xBB\xBF\xC0\xC1\n\xFF");
        QTest::newRow("lone carriage returns") << QByteArray("a\rb\r\r\nc\r\n\r");
        QTest::newRow("undefined code page byte") << QByteArray("\x98\n\x98");
    }
    void writtenBackReadsTheSame()
    {
        QFETCH(QByteArray, content);
        const ObjectList list = ObjectList::fromBytes(content);
        // Writing and parsing again must give the same header and paths.
        const ObjectList again = ObjectList::fromBytes(list.toBytes());
        QCOMPARE(again.firstLine(), list.firstLine());
        QCOMPARE(again.paths(), list.paths());
    }

    // A list that can't be written whole (a file-size limit, as on a full
    // disk) is a failure and the old list stays.
    void saveCutShortKeepsTheOldList()
    {
        // The test is skipped where a file-size limit cannot be set.
        VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QTemporaryDir dir;
        const QString path = dir.filePath("Configurator.ini");
        const QByteArray old = toCp1251(QStringLiteral("head\r\nC:\\Дом.cnf\r\n"));
        QVERIFY(writeFileBytes(path, old));
        ObjectList list;
        QVERIFY(list.load(path));
        // Two hundred long paths make the list far larger than the 4096-byte limit used below.
        for (int i = 0; i < 200; ++i)
            list.append(QStringLiteral("C:\\Конфигуратор Велнар-А\\Конфигурация\\объект %1.cnf").arg(i));

        // The save runs under a 4096-byte file-size limit. The lambda's text is its result, which
        // must be present before it is used.
        const std::optional<QByteArray> answer = runWithFileSizeLimit(4096, [&] {
            QString error;
            // Returns "saved" on success, otherwise the error text as UTF-8.
            return list.save(path, &error) ? QByteArray("saved") : error.toUtf8();
        });
        QVERIFY(answer);
        QVERIFY2(answer->startsWith("Не удалось записать файл"), answer->constData());
        // After the failed save, the file on disk still holds the old bytes, with no partial
        // write.
        QCOMPARE(readFileBytes(path), old);
    }

    void missingListIsAnError()
    {
        QTemporaryDir dir;
        ObjectList list;
        QString error;
        // A missing file makes load return false and fill in the error text.
        QVERIFY(!list.load(dir.filePath("nothing.ini"), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(objectListUnreadableMessage().title, QStringLiteral("Ошибка чтения..."));
    }

    void scanPrunesAndOffers()
    {
        QTemporaryDir dir;
        const QString described = dir.filePath("склад.cnf");
        const QString plain = dir.filePath("plain.cnf");
        const QString shortFile = dir.filePath("short.cnf");
        const QString halfDescribed = dir.filePath("half.cnf");
        const QString gone = dir.filePath("gone.cnf");
        const QString fifo = dir.filePath("fifo.cnf"); // never opened, so the pass can't hang on it
        VELNAR_MAKE_FIFO(fifo);
        QVERIFY(writeFileBytes(described, describedImage(QStringLiteral("Склад"))));
        // 8192 zero bytes carry no description: the file stays in the list but is not offered.
        QVERIFY(writeFileBytes(plain, QByteArray(8192, '\0')));
        // A described image cut to 4000 bytes is shorter than the 4096 the scan reads. It stays in
        // the list but is not offered.
        QVERIFY(writeFileBytes(shortFile, describedImage(QStringLiteral("Обрезан")).left(4000)));
        // The pass reads only the first 4096 bytes, which hold the description.
        QVERIFY(writeFileBytes(halfDescribed, describedImage(QStringLiteral("Половина")).left(4096)));

        ObjectList list;
        // The six paths go straight into the list, without a file.
        list.setPaths({described, gone, plain, fifo, shortFile, halfDescribed});
        // The scan changes the list itself and returns what it offers along with its messages.
        const ObjectScan scan = scanObjectList(list);
        // The missing file and the FIFO are removed. All the others stay, in their original order.
        QCOMPARE(list.paths(), (QStringList{described, plain, shortFile, halfDescribed}));
        // Only the two files holding a full description are offered, in list order.
        QCOMPARE(scan.offered.size(), 2);
        QCOMPARE(scan.offered.at(0).name, QStringLiteral("Склад"));
        QCOMPARE(scan.offered.at(0).path, described);
        QCOMPARE(scan.offered.at(1).name, QStringLiteral("Половина"));
        // One message is produced for the whole pass, not one per dropped path.
        QCOMPARE(scan.messages.size(), 1);
        QCOMPARE(scan.messages.first().text, QStringLiteral("Неудалось прочитать файл !!!"));
        QCOMPARE(scan.messages.first().title, QStringLiteral("Ошибка чтения..."));
    }
};

QTEST_GUILESS_MAIN(ObjectListTest)
#include "tst_object_list.moc"
