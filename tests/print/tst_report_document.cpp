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
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

namespace {

QString fullReportHtml()
{
    ConfigurationImage image = fullSampleImage();
    Configuration config;
    NavigationTree tree;
    decodeImage(image, config, tree);
    ReportOptions options;
    options.printedAt = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
    return configurationReportHtml({config, tree, image}, options);
}

int pdfPageCount(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

// The top and bottom of every row of every table, in document coordinates.
QList<QPair<qreal, qreal>> tableRowExtents(QTextDocument &document)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    QList<QPair<qreal, qreal>> extents;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        for (int r = 0; r < table->rows(); ++r) {
            qreal top = std::numeric_limits<qreal>::max();
            qreal bottom = 0;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                for (QTextBlock b = document.findBlock(cell.firstPosition());
                     b.isValid() && b.position() <= cell.lastPosition(); b = b.next()) {
                    const QRectF rect = layout->blockBoundingRect(b);
                    top = qMin(top, rect.top());
                    bottom = qMax(bottom, rect.bottom());
                }
            }
            extents.append({top, bottom});
        }
    }
    return extents;
}

} // namespace

class ReportDocumentTest : public QObject
{
    Q_OBJECT

    QString html;

private slots:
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
        const int pages = reportDocument(html, writer)->pageCount();
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
        QCOMPARE(pdfPageCount(pdf), pages);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("отчет.pdf")});
    }

    // Tables fit the width of the page, and a page ends between two rows,
    // never inside one.
    void pagesCutBetweenRows()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        setUpReportPage(writer);
        const std::unique_ptr<QTextDocument> document = reportDocument(html, writer);
        const QSizeF page = document->pageSize();
        QVERIFY(page.width() <= writer.width());
        QVERIFY(page.height() < writer.height());

        for (QTextFrame *frame : document->rootFrame()->childFrames())
            QVERIFY2(document->documentLayout()->frameBoundingRect(frame).right() <= page.width(),
                     "a table is wider than the page");

        const QList<QPair<qreal, qreal>> rows = tableRowExtents(*document);
        QVERIFY(rows.size() > 200);
        for (const auto &[top, bottom] : rows) {
            const int first = int(top / page.height());
            const int last = int((bottom - 1) / page.height());
            QVERIFY2(first == last, qPrintable(QStringLiteral("row from %1 to %2 crosses a page end").arg(top).arg(bottom)));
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
