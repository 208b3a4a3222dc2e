// The report on paper: a PDF of the full configuration, how its pages are
// cut, and that a failed write keeps the file that was there.

#include "app/configuration_report.h"
#include "editors/image_decoder.h"
#include "print/report_document.h"
#include "support/file_size_limit.h"
#include "support/full_sample.h"
#include "support/test_support.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QtTest>

#include <algorithm>

namespace {

// zoneText, when given, replaces the text of every zone.
QString fullReportHtml(const QString &zoneText = QString())
{
    ConfigurationImage image = fullSampleImage();
    Configuration config;
    NavigationTree tree;
    decodeImage(image, config, tree);
    if (!zoneText.isEmpty())
        for (int z = 1; z <= ZoneCount; ++z)
            config.zone(z).Text = zoneText;
    ReportOptions options;
    options.printedAt = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
    return configurationReportHtml({config, tree, image}, options);
}

int pdfPageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

struct Row {
    qreal top = 0;
    qreal bottom = 0;
    bool body = false; // below the table's header rows
};

// The text of every row of every table, in document coordinates.
QList<Row> tableRows(const QTextDocument &document)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    QList<Row> rows;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        for (int r = 0; r < table->rows(); ++r) {
            Row row{std::numeric_limits<qreal>::max(), 0, r >= table->format().headerRowCount()};
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                for (QTextBlock b = document.findBlock(cell.firstPosition());
                     b.isValid() && b.position() <= cell.lastPosition(); b = b.next()) {
                    const QRectF rect = layout->blockBoundingRect(b);
                    row.top = qMin(row.top, rect.top());
                    row.bottom = qMax(row.bottom, rect.bottom());
                }
            }
            rows.append(row);
        }
    }
    return rows;
}

QList<QRectF> headingRects(const QTextDocument &document)
{
    QList<QRectF> rects;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0)
            rects << document.documentLayout()->blockBoundingRect(b);
    return rects;
}

// The cell texts of every table whose lines break inside a word, and the
// texts kept on one line that take more than one.
QStringList brokenCellTexts(const QTextDocument &document)
{
    QStringList broken;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
                    const QTextBlock block = it.currentBlock();
                    const QTextLayout *layout = block.layout();
                    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, block.text());
                    for (int l = 1; l < layout->lineCount(); ++l) {
                        lines.setPosition(layout->lineAt(l).textStart());
                        if (!lines.isAtBoundary() || block.blockFormat().nonBreakableLines())
                            broken << block.text();
                    }
                }
            }
        }
    }
    broken.removeDuplicates();
    return broken;
}

} // namespace

class ReportDocumentTest : public QObject
{
    Q_OBJECT

    QString html;

private Q_SLOTS:
    void initTestCase() { html = fullReportHtml(); }

    // A PDF of as many pages as the document was laid out in, and more than
    // one for a full configuration; nothing left beside it.
    void pdfOfAFullConfiguration()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("отчет.pdf"));
        QString reason;
        QVERIFY2(writeReportPdf(html, path, &reason), qPrintable(reason));
        const QByteArray pdf = readFileBytes(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        setUpReportPage(writer);
        const int pages = int(reportPages(*reportDocument(html, writer), reportBodyHeight(writer)).size());
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
        QCOMPARE(pdfPageCount(pdf), pages);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("отчет.pdf")});
    }

    // Tables fit the width of the page. The pages take the document in
    // order, each stretch once, and end between two rows, never inside one
    // and never right after a heading; a table that runs on starts the page
    // with its header row. A row taller than the page (here on a quarter
    // page) is cut where the page ends, and nothing is lost.
    void pagination_data()
    {
        QTest::addColumn<qreal>("pageFraction");
        QTest::newRow("A4") << 1.0;
        QTest::newRow("quarter page") << 0.25;
    }
    void pagination()
    {
        QFETCH(qreal, pageFraction);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        setUpReportPage(writer);
        const std::unique_ptr<QTextDocument> document = reportDocument(html, writer);
        for (QTextFrame *frame : document->rootFrame()->childFrames())
            QVERIFY2(document->documentLayout()->frameBoundingRect(frame).right() <= writer.width(),
                     "a table is wider than the page");

        const qreal pageHeight = reportBodyHeight(writer) * pageFraction;
        const QList<QList<ReportPiece>> pages = reportPages(*document, pageHeight);
        const QList<Row> rows = tableRows(*document);
        QVERIFY(rows.size() > 200);
        qreal covered = 0;
        int repeatedHeaders = 0;
        for (const QList<ReportPiece> &page : pages) {
            QVERIFY(page.size() == 1 || page.size() == 2);
            const ReportPiece &content = page.last();
            QCOMPARE(content.top, covered);
            covered = content.bottom;
            QVERIFY(content.y + content.bottom - content.top <= pageHeight + 0.01);
            if (page.size() == 2) {
                ++repeatedHeaders;
                const ReportPiece &header = page.first();
                QCOMPARE(header.y, 0.0);
                QCOMPARE(content.y, header.bottom - header.top);
                // A header row of the table the page continues.
                QVERIFY(std::any_of(rows.begin(), rows.end(), [&](const Row &r) {
                    return !r.body && r.top >= header.top && r.bottom <= header.bottom;
                }));
            }
            for (const Row &row : rows) {
                const bool crosses = row.top < content.bottom && row.bottom > content.bottom;
                if (crosses && row.bottom - row.top < pageHeight / 2)
                    QFAIL(qPrintable(
                        QStringLiteral("row %1..%2 cut at %3").arg(row.top).arg(row.bottom).arg(content.bottom)));
            }
            for (const QRectF &heading : headingRects(*document))
                QVERIFY2(!(heading.top() >= content.top && heading.bottom() <= content.bottom
                           && content.bottom - heading.bottom() < heading.height()),
                         "a heading ends a page");
        }
        QCOMPARE(covered, document->documentLayout()->documentSize().height());
        QVERIFY(repeatedHeaders > 0);
    }

    // Headings of wide tables ("Пользователь", "Исключаемая при частичной
    // постановке") and settings break only between words, and a zone's text
    // stays on one line, on a portrait page: the headings of the zone and
    // user tables are set smaller for it. Zone texts of one long word that
    // cannot fit beside the other columns may break, but every table stays
    // on the page.
    void tableWords_data()
    {
        QTest::addColumn<QString>("zoneText");
        QTest::addColumn<bool>("wordsWhole");
        QTest::newRow("full configuration") << QString() << true;
        QTest::newRow("zone texts of one wide word") << QString(16, u'Ш') << false;
    }
    void tableWords()
    {
        QFETCH(QString, zoneText);
        QFETCH(bool, wordsWhole);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        setUpReportPage(writer);
        const std::unique_ptr<QTextDocument> document = reportDocument(fullReportHtml(zoneText), writer);
        for (QTextFrame *frame : document->rootFrame()->childFrames())
            QVERIFY2(document->documentLayout()->frameBoundingRect(frame).right() <= writer.width(),
                     "a table is wider than the page");
        if (wordsWhole) {
            int oneLineTexts = 0;
            for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
                oneLineTexts += b.blockFormat().nonBreakableLines() && b.text().startsWith(QStringLiteral("ЗОНА "));
            QCOMPARE(oneLineTexts, ZoneCount);
            const QStringList broken = brokenCellTexts(*document);
            QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QStringLiteral(" | "))));
        }
    }

    // The file that was there stays whole when the new one cannot be
    // written (a full disk, a folder that is gone), and the reason is told.
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("sizeLimit");
        QTest::newRow("full disk") << "отчет.pdf" << qint64(4096);
        QTest::newRow("folder is gone") << "нет/отчет.pdf" << qint64(-1);
    }
    void failedWriteKeepsTheOldFile()
    {
        VELNAR_SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QFETCH(QString, name);
        QFETCH(qint64, sizeLimit);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const QString old = dir.filePath(QStringLiteral("отчет.pdf"));
        QVERIFY(writeFileBytes(old, QByteArray("%PDF-old") + QByteArray(100, 'x')));

        QByteArray answer;
        if (sizeLimit >= 0) {
            const auto child = runWithFileSizeLimit(rlim_t(sizeLimit), [&] {
                QString reason;
                return writeReportPdf(html, path, &reason) ? QByteArray("written") : reason.toUtf8();
            });
            QVERIFY(child);
            answer = *child;
        } else {
            QString reason;
            answer = writeReportPdf(html, path, &reason) ? QByteArray("written") : reason.toUtf8();
        }
        QVERIFY2(answer != "written", "a failed write was reported as done");
        QVERIFY2(QString::fromUtf8(answer).contains(path), answer.constData());
        QCOMPARE(readFileBytes(old), QByteArray("%PDF-old") + QByteArray(100, 'x'));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("отчет.pdf")});
    }
};

QTEST_MAIN(ReportDocumentTest)
#include "tst_report_document.moc"
