#pragma once

// Puts a report's HTML on paper: one page set-up (A4, margins, a font that
// has Cyrillic) for the print preview, the printer and PDF files alike.
//
// The document is laid out once as one long page and then cut into pages
// here: QTextDocument's own pages would cut a table row in two wherever a
// cell wraps onto a second line.

#include <QList>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// A4 portrait with 15 mm margins: what a PDF gets, and what a printer starts
// with before the installer changes it in the preview.
void setUpReportPage(QPagedPaintDevice &device);

// The document laid out for device (a QPrinter or a QPdfWriter): the width
// of its paint area, in one long page.
std::unique_ptr<QTextDocument> reportDocument(const QString &html, QPagedPaintDevice &device);

// The height of the device's paint area left for the document; the rest of
// each page holds its number.
qreal reportBodyHeight(const QPagedPaintDevice &device);

// A stretch [top, bottom) of the laid-out document, drawn at y on its page.
struct ReportPiece {
    qreal top = 0;
    qreal bottom = 0;
    qreal y = 0;
};
// The pages of a laid-out document, each a list of pieces: a page ends only
// between two paragraphs or two table rows, never right after a heading, and
// a table that runs on from the page before starts with its header row again.
QList<QList<ReportPiece>> reportPages(const QTextDocument &document, qreal pageHeight);

// Prints html on device, page numbers at the foot of every page.
void printReport(const QString &html, QPagedPaintDevice &device);
// Writes html as a PDF file, whole or not at all; false with the system's
// reason. Needs a QGuiApplication (fonts).
bool writeReportPdf(const QString &html, const QString &path, QString *reason);
