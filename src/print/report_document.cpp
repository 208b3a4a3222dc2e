#include "print/report_document.h"

#include <QPagedPaintDevice>
#include <QTextDocument>

std::unique_ptr<QTextDocument> reportDocument(const QString &html, QPagedPaintDevice &device)
{
    Q_UNUSED(device);
    auto document = std::make_unique<QTextDocument>();
    document->setHtml(html);
    return document;
}

void printReport(const QString &html, QPagedPaintDevice &device)
{
    Q_UNUSED(html);
    Q_UNUSED(device);
}

bool writeReportPdf(const QString &html, const QString &path, QString *reason)
{
    Q_UNUSED(html);
    Q_UNUSED(path);
    if (reason)
        *reason = QStringLiteral("not built yet");
    return false;
}
