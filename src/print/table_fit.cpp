#include "print/table_fit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <numeric>
#include <unordered_map>

namespace {

constexpr double HeadingStep = 0.5;

// The widest pieces of text a line may not break, measured for the device
// with the fonts of the document. The same texts come back row after row
// ("Пожарная", "1–32"), so each is measured once per font.
class WordMeter
{
public:
    WordMeter(const QTextDocument &document, const QPaintDevice &device)
        : defaultFont_(document.defaultFont())
        , device_(device)
    { }

    // The widest piece of block's text no line may break, in pointSize
    // (when above 0) rather than the block's own size; whole: the text is
    // one piece.
    qreal widest(const QTextBlock &block, bool whole, qreal pointSize = 0)
    {
        qreal width = 0;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QFont font = fragment.charFormat().font().resolve(defaultFont_);
            if (pointSize > 0)
                font.setPointSizeF(pointSize);
            width = qMax(width, widest(font, fragment.text(), whole));
        }
        return width;
    }

    qreal pointSize(const QTextBlock &block) const
    {
        const QTextBlock::iterator it = block.begin();
        const QTextCharFormat format = it.atEnd() ? block.charFormat() : it.fragment().charFormat();
        return format.font().resolve(defaultFont_).pointSizeF();
    }

private:
    struct Font {
        Font(const QFont &font, const QPaintDevice &device)
            : metrics(font, &device)
        { }
        QFontMetricsF metrics;
        QHash<QString, qreal> wholeTexts;
        QHash<QString, qreal> widestWords;
    };

    qreal widest(const QFont &font, const QString &text, bool whole)
    {
        Font &measured = fonts_.try_emplace(font.key(), font, device_).first->second;
        QHash<QString, qreal> &known = whole ? measured.wholeTexts : measured.widestWords;
        if (const auto found = known.constFind(text); found != known.constEnd())
            return *found;
        qreal width = 0;
        if (whole) {
            width = measured.metrics.horizontalAdvance(text);
        } else {
            QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
            qsizetype start = 0;
            for (qsizetype end = lines.toNextBoundary(); end > 0; end = lines.toNextBoundary()) {
                // A line ends after the blanks that follow a word; they take no room.
                QStringView piece = QStringView(text).mid(start, end - start);
                while (!piece.isEmpty() && piece.back().isSpace())
                    piece.chop(1);
                width = qMax(width, measured.metrics.horizontalAdvance(piece.toString()));
                start = end;
            }
        }
        known.insert(text, width);
        return width;
    }

    QFont defaultFont_;
    const QPaintDevice &device_;
    std::unordered_map<QString, Font> fonts_;
};

QList<QTextBlock> cellBlocks(const QTextTableCell &cell)
{
    QList<QTextBlock> blocks;
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid())
            blocks << it.currentBlock();
    return blocks;
}

// The cells that start at (row, column): a spanned cell counts once.
bool startsAt(const QTextTableCell &cell, int row, int column)
{
    return cell.isValid() && cell.row() == row && cell.column() == column;
}

// The width a table takes beyond the widest words of its columns (borders,
// padding, spacing, what a cell adds to its text), as QTextDocument lays it
// out on the device: a table of one-letter cells laid out in no width at
// all is those letters and nothing else.
qreal tableOverhead(const QTextDocument &document, const QTextTableFormat &format, int columns, QPaintDevice &device)
{
    QTextDocument probe;
    probe.documentLayout()->setPaintDevice(&device);
    probe.setDefaultFont(document.defaultFont());
    probe.setDocumentMargin(0);
    QTextCursor cursor(&probe);
    QTextTable *table = cursor.insertTable(1, columns, format);
    const QString letter = QStringLiteral("Ш");
    for (int c = 0; c < columns; ++c)
        table->cellAt(0, c).firstCursorPosition().insertText(letter);
    probe.setTextWidth(0);
    const qreal letterWidth = QFontMetricsF(document.defaultFont(), &device).horizontalAdvance(letter);
    return probe.documentLayout()->frameBoundingRect(table).width() - columns * letterWidth;
}

// False when the widest words do not fit even so.
bool fitTable(QTextDocument &document, QTextTable &table, WordMeter &meter, QPaintDevice &device, qreal textWidth)
{
    const QTextTableFormat format = table.format();
    const int rows = table.rows();
    const int columns = table.columns();
    const int headerRows = qBound(0, format.headerRowCount(), rows);
    if (columns == 0)
        return true;

    // What the table takes beside its words, and a device unit a column
    // for rounding.
    const qreal available
        = textWidth - 2 * document.documentMargin() - tableOverhead(document, format, columns, device) - columns;

    // The widest word of each column below the header, with the one-line
    // texts whole and, in case they must give way, broken between words.
    QList<qreal> body(columns, 0);
    QList<qreal> bodyWrapped(columns, 0);
    QList<QTextBlock> oneLineBlocks;
    for (int r = headerRows; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (!startsAt(cell, r, c))
                continue;
            for (const QTextBlock &block : cellBlocks(cell)) {
                const qreal words = meter.widest(block, false);
                bodyWrapped[c] = qMax(bodyWrapped[c], words);
                if (block.blockFormat().nonBreakableLines()) {
                    oneLineBlocks << block;
                    body[c] = qMax(body[c], meter.widest(block, true));
                } else {
                    body[c] = qMax(body[c], words);
                }
            }
        }
    }

    QList<QTextTableCell> headerCells;
    for (int r = 0; r < headerRows; ++r)
        for (int c = 0; c < columns; ++c)
            if (const QTextTableCell cell = table.cellAt(r, c); startsAt(cell, r, c))
                headerCells << cell;
    const auto fits = [&](const QList<qreal> &words, qreal headingSize) {
        QList<qreal> widths = words;
        for (const QTextTableCell &cell : headerCells)
            for (const QTextBlock &block : cellBlocks(cell))
                widths[cell.column()] = qMax(widths[cell.column()], meter.widest(block, false, headingSize));
        return std::accumulate(widths.begin(), widths.end(), qreal(0)) <= available;
    };

    const qreal headingSize = headerCells.isEmpty() ? 0 : meter.pointSize(cellBlocks(headerCells.first()).value(0));
    if (fits(body, headingSize))
        return true;
    if (headingSize <= 0)
        return false;
    const auto setHeadingSize = [&](qreal size) {
        QTextCharFormat smaller;
        smaller.setFontPointSize(size);
        for (const QTextTableCell &cell : headerCells) {
            QTextCursor cursor(&document);
            cursor.setPosition(cell.firstPosition());
            cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(smaller);
        }
    };
    for (qreal size = headingSize - HeadingStep; size >= SmallestHeadingPointSize - 0.01; size -= HeadingStep) {
        if (fits(body, size)) {
            setHeadingSize(size);
            return true;
        }
    }
    if (oneLineBlocks.isEmpty())
        return false;
    for (qreal size = headingSize; size >= SmallestHeadingPointSize - 0.01; size -= HeadingStep) {
        if (fits(bodyWrapped, size)) {
            QTextBlockFormat wraps;
            wraps.setNonBreakableLines(false);
            for (const QTextBlock &block : oneLineBlocks)
                QTextCursor(block).mergeBlockFormat(wraps);
            if (size < headingSize)
                setHeadingSize(size);
            return true;
        }
    }
    return false;
}

} // namespace

bool fitTableWords(QTextDocument &document, QPaintDevice &device, double textWidth)
{
    WordMeter meter(document, device);
    bool fitted = true;
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            fitted = fitTable(document, *table, meter, device, textWidth) && fitted;
    return fitted;
}
