#include "print/report_document.h"

#include "common/atomic_file.h"
#include "print/table_fit.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

constexpr qreal MarginMm = 15;
constexpr int BodyPointSize = 9;
constexpr int FooterPointSize = 8;
// The band at the foot of each page that holds "стр. N из M".
constexpr qreal FooterMm = 8;

// The system's own sans font has Cyrillic on every platform we print on.
QFont reportFont(int pointSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(pointSize);
    // Paper needs no hinting to the pixel grid, and at a printer's
    // resolution it costs more than the whole layout.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal footerHeight(const QPagedPaintDevice &device)
{
    return FooterMm * device.logicalDpiY() / 25.4;
}

// A place where a page may end, and the header of the table it falls in
// (repeated at the top of the next page).
struct Span {
    qreal top = 0;
    qreal bottom = 0; // no span when not below top
    bool isEmpty() const { return bottom <= top; }
};
struct Cut {
    qreal y = 0;
    Span header;
};

// Lengths of the HTML (borders, padding) are in CSS pixels; the layout
// scales them to the device as it does here.
qreal deviceLength(const QTextDocument &document, qreal cssPixels)
{
    const QPaintDevice *device = document.documentLayout()->paintDevice();
    return device ? cssPixels * device->logicalDpiY() / 96.0 : cssPixels;
}

// textAbove: the bottom of the text before the table, which a repeated
// header must not take along (it would not show, but a PDF reader would
// find it).
void addTableCuts(const QTextDocument &document, const QTextTable &table, bool cutBefore, qreal textAbove,
                  QList<Cut> &cuts)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const QTextTableFormat format = table.format();
    // The top of row r: its first cell's text less the padding and the
    // cell's border above it.
    const qreal above = deviceLength(document, format.cellPadding() + format.border());
    const auto rowTop = [&](int r) {
        return layout->blockBoundingRect(table.cellAt(r, 0).firstCursorPosition().block()).top() - above;
    };
    // The table's own border lies above its first row.
    const qreal tableTop = qMax(rowTop(0) - deviceLength(document, format.border()), textAbove);
    if (cutBefore)
        cuts.append(Cut{tableTop, {}});
    const int headerRows = qBound(0, format.headerRowCount(), table.rows() - 1);
    const Span header = headerRows > 0 ? Span{tableTop, rowTop(headerRows)} : Span{};
    // The header and the first row stay together.
    for (int r = headerRows + 1; r < table.rows(); ++r)
        cuts.append(Cut{rowTop(r), header});
}

QList<Cut> cutsOf(const QTextDocument &document)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    QList<Cut> cuts{{0, {}}};
    bool afterHeading = false;
    qreal textBottom = 0;
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (const auto *table = qobject_cast<const QTextTable *>(it.currentFrame())) {
            addTableCuts(document, *table, !afterHeading, textBottom, cuts);
            afterHeading = false;
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (!block.isValid() || block.text().isEmpty())
            continue; // the empty blocks around tables take no room of their own
        const QRectF rect = layout->blockBoundingRect(block);
        if (!afterHeading)
            cuts.append(Cut{rect.top(), {}});
        textBottom = rect.bottom();
        afterHeading = block.blockFormat().headingLevel() > 0;
    }
    // Cuts in document order, each below the last.
    QList<Cut> ordered;
    for (const Cut &cut : cuts)
        if (ordered.isEmpty() || cut.y > ordered.last().y)
            ordered.append(cut);
    return ordered;
}

// Draws the laid-out document page by page into the device's paint area.
void paintPages(QTextDocument &document, QPagedPaintDevice &device, QPainter &painter)
{
    const QList<QList<ReportPiece>> pages = reportPages(document, reportBodyHeight(device));
    const qreal width = device.width();
    const qreal body = reportBodyHeight(device);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0)
            device.newPage();
        for (const ReportPiece &piece : pages.at(p)) {
            // Wide enough for a border that stands out of the text width.
            const QRectF view(-width, piece.top, 3 * width, piece.bottom - piece.top);
            painter.save();
            painter.translate(0, piece.y - piece.top);
            painter.setClipRect(view);
            // A paragraph that only touches the piece is left out: clipped
            // away it would not show, but a PDF reader would find its text.
            context.clip = view.adjusted(0, 0.5, 0, -0.5);
            document.documentLayout()->draw(&painter, context);
            painter.restore();
        }
        painter.setFont(reportFont(FooterPointSize));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, body, width, footerHeight(device)), Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("стр. %1 из %2").arg(p + 1).arg(pages.size()));
    }
}

} // namespace

void setUpReportPage(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
}

qreal reportBodyHeight(const QPagedPaintDevice &device)
{
    return device.height() - footerHeight(device);
}

std::unique_ptr<QTextDocument> reportDocument(const QString &html, QPagedPaintDevice &device)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(reportFont(BodyPointSize));
    document->setUndoRedoEnabled(false);
    // The tables are fitted before the document has a layout: each change
    // would lay the whole document out again.
    document->setHtml(html);
    if (fitTableWords(*document, device, device.width())) {
        QTextOption wrapping = document->defaultTextOption();
        wrapping.setWrapMode(QTextOption::WordWrap);
        document->setDefaultTextOption(wrapping);
    }
    // Fonts, borders and padding measured for the device, not the screen.
    document->documentLayout()->setPaintDevice(&device);
    document->setTextWidth(device.width());
    return document;
}

QList<QList<ReportPiece>> reportPages(const QTextDocument &document, qreal pageHeight)
{
    const QList<Cut> cuts = cutsOf(document);
    const qreal end = document.documentLayout()->documentSize().height();
    QList<QList<ReportPiece>> pages;
    qreal start = 0;
    Span header;
    qsizetype next = 1; // the first cut below start
    while (start < end) {
        QList<ReportPiece> page;
        qreal room = pageHeight;
        if (!header.isEmpty() && header.bottom - header.top < pageHeight / 2) {
            page.append({header.top, header.bottom, 0});
            room -= header.bottom - header.top;
        }
        qreal stop = start;
        Span stopHeader;
        if (end - start <= room) {
            stop = end;
        } else {
            while (next < cuts.size() && cuts.at(next).y - start <= room) {
                stop = cuts.at(next).y;
                stopHeader = cuts.at(next).header;
                ++next;
            }
            // Something taller than a page is cut where the page ends.
            if (stop == start) {
                stop = start + room;
                stopHeader = {};
                while (next < cuts.size() && cuts.at(next).y <= stop)
                    ++next;
            }
        }
        page.append({start, stop, room < pageHeight ? pageHeight - room : 0});
        pages.append(page);
        start = stop;
        header = stopHeader;
    }
    if (pages.isEmpty())
        pages.append(QList<ReportPiece>{});
    return pages;
}

void printReport(const QString &html, QPagedPaintDevice &device)
{
    const std::unique_ptr<QTextDocument> document = reportDocument(html, device);
    QPainter painter;
    if (!painter.begin(&device))
        return;
    paintPages(*document, device, painter);
    painter.end();
}

bool writeReportPdf(const QString &html, const QString &path, QString *reason)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (reason)
            *reason = QStringLiteral("для PDF нужны шрифты: программа запущена без графической подсистемы");
        return false;
    }
    // The whole PDF is made in memory first, so the file is written at once
    // and a failure leaves an older file as it was.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        setUpReportPage(writer);
        writer.setCreator(QStringLiteral("Конфигуратор Велнар-А"));
        const std::unique_ptr<QTextDocument> document = reportDocument(html, writer);
        writer.setTitle(document->metaInformation(QTextDocument::DocumentTitle));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (reason)
                *reason = QStringLiteral("не удалось начать страницу PDF");
            return false;
        }
        paintPages(*document, writer, painter);
        painter.end();
    }
    const FileWriteResult written = writeFileAtomically(path, buffer.data());
    if (!written.ok() && reason)
        *reason = written.error;
    return written.ok();
}
