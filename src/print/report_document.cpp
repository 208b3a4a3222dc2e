#include "print/report_document.h"

#include "common/atomic_file.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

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
    return font;
}

qreal footerHeight(const QPagedPaintDevice &device)
{
    return FooterMm * device.logicalDpiY() / 25.4;
}

// Draws the laid-out document page by page into the device's paint area.
void paintPages(QTextDocument &document, QPagedPaintDevice &device, QPainter &painter)
{
    const QSizeF page = document.pageSize();
    const int pages = document.pageCount();
    const qreal footer = footerHeight(device);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        const QRectF view(0, p * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        context.clip = view;
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.setFont(reportFont(FooterPointSize));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, page.height(), page.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("стр. %1 из %2").arg(p + 1).arg(pages));
    }
}

} // namespace

void setUpReportPage(QPagedPaintDevice &device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
}

std::unique_ptr<QTextDocument> reportDocument(const QString &html, QPagedPaintDevice &device)
{
    auto document = std::make_unique<QTextDocument>();
    // Fonts, borders and padding measured for the device, not the screen.
    document->documentLayout()->setPaintDevice(&device);
    document->setDefaultFont(reportFont(BodyPointSize));
    document->setHtml(html);
    document->setPageSize(QSizeF(device.width(), device.height() - footerHeight(device)));
    return document;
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
