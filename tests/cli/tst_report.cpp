// velnar report: the format follows the output's extension, outputs follow
// the rules of every other output, and a PDF is made without a display.

#include "model/configuration_image.h"
#include "model/image_encoder.h"
#include "support/test_support.h"
#include "support/velnar_process.h"

#include <QtTest>

namespace {

// Builds the fixture .cnf bytes: user 1 gets password 9753 and seven rights all set, is encoded
// with an empty navigation tree, and gets a description with angle brackets in it. It returns an
// empty array if encoding fails, and initTestCase catches that by comparing the size with
// ConfigurationImage::Size.
QByteArray fixtureImage()
{
    Configuration config;
    config.user(1).Password = QStringLiteral("9753");
    config.user(1).Rights = {true, true, true, true, true, true, true};
    NavigationTree tree;
    ConfigurationImage image;
    if (!encodeConfiguration(config, tree, image))
        return {};
    image.writeDescription({QStringLiteral("СКЛАД <№4>")});
    return image.toByteArray();
}

} // namespace

// Runs velnar report as a child process with VELNAR_HOME pointed at home_, then checks the exit
// code, the stderr text and exactly which files remain in dir_.
class CliReportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home_;
    // Holds every input and output; init empties and refills it before each test function, so each
    // data row starts from the same three files.
    QTemporaryDir dir_;

    QString path(const QString &name) const { return dir_.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        QVERIFY(dir_.isValid());
        QCOMPARE(fixtureImage().size(), ConfigurationImage::Size);
    }
    void init()
    {
        // Removing and recreating the folder drops r.pdf, r.HTML or any other file an earlier row
        // wrote, so the file-list check in report sees only this row's result.
        QDir(dir_.path()).removeRecursively();
        QVERIFY(QDir().mkpath(dir_.path()));
        QVERIFY(writeFileBytes(path("object.cnf"), fixtureImage()));
        QVERIFY(writeFileBytes(path("object.html"), fixtureImage())); // a .cnf under a report's name
        // The three bytes "old" let the refusing rows check that the file is untouched, and let
        // the --force row see it replaced by a PDF.
        QVERIFY(writeFileBytes(path("old.pdf"), "old"));
    }

    // {dir} stands for dir_'s path. An empty output means no new file may appear, and error must
    // be a substring of stderr. In these rows, exit code 2 goes with bad arguments or input and 1
    // with a refused or failed write.
    void report_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("output");    // the file written, empty: none
        QTest::addColumn<QByteArray>("starts"); // how the written file starts
        QTest::addColumn<QString>("error");     // part of stderr
        // The input and -o swap places between rows, so options are accepted both before and after
        // the input path.
        QTest::newRow("pdf") << QStringList{"{dir}/object.cnf", "-o", "{dir}/r.pdf"} << 0 << "r.pdf"
                             << QByteArray("%PDF-") << "";
        QTest::newRow("html, extension in capitals") << QStringList{"-o", "{dir}/r.HTML", "{dir}/object.cnf"} << 0
                                                     << "r.HTML" << QByteArray("<!DOCTYPE html>") << "";
        QTest::newRow("existing output, --force") << QStringList{"{dir}/object.cnf", "-o", "{dir}/old.pdf", "--force"}
                                                  << 0 << "old.pdf" << QByteArray("%PDF-") << "";
        QTest::newRow("existing output") << QStringList{"{dir}/object.cnf", "-o", "{dir}/old.pdf"} << 1 << ""
                                         << QByteArray() << "--force";
        QTest::newRow("other extension") << QStringList{"{dir}/object.cnf", "-o", "{dir}/r.txt"} << 2 << ""
                                         << QByteArray()
                                         << "{dir}/r.txt: неизвестный формат отчета: нужно расширение .pdf или .html";
        // Here "pdf" is the whole file name with no extension, and it must still be refused as an
        // unknown format.
        QTest::newRow("no extension") << QStringList{"{dir}/object.cnf", "-o", "{dir}/pdf"} << 2 << "" << QByteArray()
                                      << "неизвестный формат отчета";
        QTest::newRow("no output") << QStringList{"{dir}/object.cnf"} << 2 << "" << QByteArray()
                                   << "не указан файл отчета";
        // Passing --force shows that even forcing does not let the report overwrite its own input.
        QTest::newRow("output is the input") << QStringList{"{dir}/object.html", "-o", "{dir}/object.html", "--force"}
                                             << 2 << "" << QByteArray() << "совпадает с входным";
        QTest::newRow("missing input") << QStringList{"{dir}/none.cnf", "-o", "{dir}/r.pdf"} << 2 << "" << QByteArray()
                                       << "{dir}/none.cnf: Файл конфигурации не найден !!!";
        // The folder none is never created, so the write itself fails after the arguments have
        // been accepted.
        QTest::newRow("missing folder") << QStringList{"{dir}/object.cnf", "-o", "{dir}/none/r.pdf"} << 1 << ""
                                        << QByteArray() << "отчет не записан";
    }
    void report()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, output);
        QFETCH(QByteArray, starts);
        QFETCH(QString, error);
        // {dir} is replaced in both the arguments and the expected message, so "{dir}/r.txt: ..."
        // matches the full temporary path that the command echoes.
        args.replaceInStrings(QStringLiteral("{dir}"), dir_.path());
        error.replace(QStringLiteral("{dir}"), dir_.path());
        VelnarRun run;
        run.args = QStringList{QStringLiteral("report")} + args;
        run.env.insert(QStringLiteral("VELNAR_HOME"), home_.path());
        const CliRun result = runVelnar(run);
        // stderr is printed on failure, so an unexpected exit code shows the command's own
        // message.
        QVERIFY2(result.code == code, qPrintable(result.err));
        QVERIFY2(result.err.contains(error), qPrintable(result.err));
        if (code == 0) // nothing but the command's own lines on stderr, and none on success
            QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        // The three files init writes must always remain. A written output is added only when it
        // is new, so the --force row over old.pdf still expects exactly three files.
        QStringList expectedFiles{QStringLiteral("object.cnf"), QStringLiteral("object.html"),
                                  QStringLiteral("old.pdf")};
        if (!output.isEmpty()) {
            // Only the leading bytes are checked, e.g. "%PDF-" for a PDF and the doctype for HTML.
            QVERIFY(readFileBytes(path(output)).startsWith(starts));
            if (!expectedFiles.contains(output))
                expectedFiles << output;
        } else {
            // When nothing may be written, both existing files must be byte-for-byte unchanged;
            // this covers the existing-output and output-is-input rows.
            QCOMPARE(readFileBytes(path("old.pdf")), QByteArray("old"));
            QCOMPARE(readFileBytes(path("object.html")), fixtureImage());
        }
        // Sorting both lists makes the check independent of listing order; a leftover temporary or
        // partial file would make them differ.
        expectedFiles.sort();
        QStringList files = QDir(dir_.path()).entryList(QDir::Files);
        files.sort();
        QCOMPARE(files, expectedFiles);
    }

    // Passwords are masked unless asked for; texts from the file are
    // escaped in the HTML.
    void passwordsAndTexts_data()
    {
        QTest::addColumn<bool>("show");
        QTest::newRow("masked") << false;
        QTest::newRow("--show-passwords") << true;
    }
    void passwordsAndTexts()
    {
        QFETCH(bool, show);
        VelnarRun run;
        run.args = QStringList{"report", path("object.cnf"), "-o", path("r.html")};
        if (show)
            run.args << QStringLiteral("--show-passwords");
        run.env.insert(QStringLiteral("VELNAR_HOME"), home_.path());
        const CliRun result = runVelnar(run);
        QVERIFY2(result.code == 0, qPrintable(result.err));
        const QString html = QString::fromUtf8(readFileBytes(path("r.html")));
        // The fixture password must appear in the HTML exactly when --show-passwords is passed.
        QCOMPARE(html.contains(QStringLiteral("9753")), show);
        QVERIFY(html.contains(QStringLiteral("СКЛАД &lt;№4&gt;")));
        // Checking for the absence of the raw text ensures the escaped form is not accompanied by
        // an unescaped copy elsewhere in the page.
        QVERIFY(!html.contains(QStringLiteral("<№4>")));
    }

    // A PDF needs fonts but no screen: a platform that cannot start here is
    // not used.
    void pdfWithoutDisplay()
    {
        VelnarRun run;
        run.args = QStringList{"report", path("object.cnf"), "-o", path("r.pdf")};
        run.env.insert(QStringLiteral("VELNAR_HOME"), home_.path());
        // xcb is forced while DISPLAY and WAYLAND_DISPLAY are given empty values, so the run must
        // still exit 0 and write a real PDF.
        run.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        run.env.insert(QStringLiteral("DISPLAY"), QString());
        run.env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
        const CliRun result = runVelnar(run);
        QVERIFY2(result.code == 0, qPrintable(result.err));
        QVERIFY(readFileBytes(path("r.pdf")).startsWith("%PDF-"));
    }
};

QTEST_MAIN(CliReportTest)
#include "tst_report.moc"
