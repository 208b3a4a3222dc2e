#pragma once

// Puts a report's HTML on paper: one page set-up (A4, margins, a font that
// has Cyrillic) for the print preview, the printer and PDF files alike.

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// The document laid out for device (a QPrinter or a QPdfWriter).
std::unique_ptr<QTextDocument> reportDocument(const QString &html, QPagedPaintDevice &device);
// Prints html on device, page numbers at the foot of every page.
void printReport(const QString &html, QPagedPaintDevice &device);
// Writes html as a PDF file, whole or not at all; false with the system's
// reason. Needs a QGuiApplication (fonts).
bool writeReportPdf(const QString &html, const QString &path, QString *reason);
