// The one writer every save goes through: a write cut short by a file-size
// limit (as on a full disk) is a failure that leaves the old file whole, and
// a file created for the data folder never replaces one that is there.

#include "common/atomic_file.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

#include <QDir>
#include <QtTest>

namespace {

// The result of a write run in a child with a file-size limit: "ok" or the
// failure number, a newline, the error text.
QByteArray encodeResult(const FileWriteResult &r)
{
    return QByteArray::number(int(r.failure)) + '\n' + r.reason.toUtf8() + '\n' + r.error.toUtf8();
}

FileWriteResult decodeResult(const QByteArray &bytes)
{
    const qsizetype nl = bytes.indexOf('\n');
    const qsizetype nl2 = bytes.indexOf('\n', nl + 1);
    return {FileWriteResult::Failure(bytes.left(nl).toInt()), QString::fromUtf8(bytes.mid(nl2 + 1)),
            QString::fromUtf8(bytes.mid(nl + 1, nl2 - nl - 1))};
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class AtomicFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writeUnderAFileSizeLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("oldSize"); // -1: no old file
        QTest::addColumn<int>("newSize");
        QTest::addColumn<bool>("written");
        QTest::newRow("fits") << 16384 << 100 << 8192 << true;
        QTest::newRow("fits exactly") << 8192 << 100 << 8192 << true;
        QTest::newRow("image over a 4096-byte limit") << 4096 << 8192 << 8192 << false;
        QTest::newRow("one byte too many") << 8192 << 8192 << 8193 << false;
        QTest::newRow("nothing may be written") << 0 << 8192 << 10 << false;
        QTest::newRow("no old file") << 4096 << -1 << 16384 << false;
        QTest::newRow("old file larger than the limit stays") << 4096 << 16384 << 8192 << false;
    }
    void writeUnderAFileSizeLimit()
    {
        VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QFETCH(int, limit);
        QFETCH(int, oldSize);
        QFETCH(int, newSize);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("старый.cnf"));
        const QByteArray old = patternBytes(qMax(oldSize, 0), 1);
        if (oldSize >= 0)
            QVERIFY(writeFileBytes(path, old));
        const QByteArray bytes = patternBytes(newSize, 7);

        const std::optional<QByteArray> answer
            = runWithFileSizeLimit(rlim_t(limit), [&] { return encodeResult(writeFileAtomically(path, bytes)); });
        QVERIFY(answer);
        const FileWriteResult result = decodeResult(*answer);
        QCOMPARE(result.ok(), written);
        if (written) {
            QVERIFY(result.error.isEmpty());
            QCOMPARE(readFileBytes(path), bytes);
        } else {
            QCOMPARE(result.failure, FileWriteResult::Failure::NotWritten);
            QVERIFY2(result.error.startsWith(QStringLiteral("Не удалось записать файл \"%1\" (").arg(path)),
                     qPrintable(result.error));
            QVERIFY(result.error.endsWith(u')'));
            // The system's reason alone, as the window's messages append it.
            QVERIFY(!result.reason.isEmpty());
            QVERIFY(result.error.endsWith(QStringLiteral("(%1)").arg(result.reason)));
            QCOMPARE(withSystemReason(QStringLiteral("Файл не сохранен !!!"), result),
                     QStringLiteral("Файл не сохранен !!! (%1)").arg(result.reason));
            QCOMPARE(QFileInfo::exists(path), oldSize >= 0);
            if (oldSize >= 0)
                QCOMPARE(readFileBytes(path), old);
        }
        // No temporary copy is left behind either way.
        QCOMPARE(entries(dir.path()),
                 oldSize >= 0 || written ? QStringList{QStringLiteral("старый.cnf")} : QStringList());
    }

    void writeThatCannotStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "нет/a.cnf";
        QTest::newRow("a folder's name") << "папка";
    }
    void writeThatCannotStart()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("папка")));
        const FileWriteResult result = writeFileAtomically(dir.filePath(name), "x");
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(dir.filePath(name)), qPrintable(result.error));
        QVERIFY(!result.reason.isEmpty());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("папка"))).isDir());
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("папка")});
    }

    void exclusiveCreationNeverReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("default.cnf"));
        bool existed = true;
        QVERIFY(createFileExclusively(path, "first", &existed).ok());
        QVERIFY(!existed);
        QCOMPARE(readFileBytes(path), QByteArray("first"));

        // Another program's file (here: the first one) stays as it is.
        QVERIFY(createFileExclusively(path, "second", &existed).ok());
        QVERIFY(existed);
        QCOMPARE(readFileBytes(path), QByteArray("first"));
        QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("default.cnf")});
    }

    void exclusiveCreationUnderAFileSizeLimitLeavesNothing()
    {
        VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("default.cnf"));
        const QByteArray bytes = patternBytes(8192, 3);
        const std::optional<QByteArray> answer
            = runWithFileSizeLimit(4096, [&] { return encodeResult(createFileExclusively(path, bytes)); });
        QVERIFY(answer);
        const FileWriteResult result = decodeResult(*answer);
        QCOMPARE(result.failure, FileWriteResult::Failure::NotWritten);
        QVERIFY(result.error.contains(path));
        // No half file that a later start would take for the real one.
        QCOMPARE(entries(dir.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(AtomicFileTest)
#include "tst_atomic_file.moc"
