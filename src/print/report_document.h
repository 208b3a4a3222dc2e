#pragma once

// Puts a report's HTML on paper: one page set-up (A4, margins, a font that
// has Cyrillic) for the print preview, the printer and PDF files alike.

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// A4 portrait with 15 mm margins: what a PDF gets, and what a printer starts
// with before the installer changes it in the preview.
void setUpReportPage(QPagedPaintDevice &device);

// The document laid out for device (a QPrinter or a QPdfWriter) with the
// device's current page layout; room is left at the foot of every page for
// its number.
std::unique_ptr<QTextDocument> reportDocument(const QString &html, QPagedPaintDevice &device);
// Prints html on device, page numbers at the foot of every page.
void printReport(const QString &html, QPagedPaintDevice &device);
// Writes html as a PDF file, whole or not at all; false with the system's
// reason. Needs a QGuiApplication (fonts).
bool writeReportPdf(const QString &html, const QString &path, QString *reason);
