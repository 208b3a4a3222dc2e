/*
 * Draws header sections with GridDelegate's shared text rule in place of the style's own header
 * text, and sizes them with the same rule. paintSection has the style draw an empty section
 * background and then draws the model's header text on top. For the horizontal header,
 * setFixedRowHeight sets a height floor: sizeHint and sectionSizeFromContents both take the larger
 * of that floor and what the header texts need.
 */
#include "grid/grid_header_view.h"

#include "grid/grid_delegate.h"

#include <QPainter>

GridHeaderView::GridHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    // Header presses neither sort nor select, and the current cell's section is not highlighted.
    setSectionsClickable(false);
    setHighlightSections(false);
}

void GridHeaderView::setFixedRowHeight(int height)
{
    // An unchanged height returns early; a new one asks the layout to query sizeHint again.
    if (height == fixedRowHeight_)
        return;
    fixedRowHeight_ = height;
    updateGeometry();
}

int GridHeaderView::rowHeightForTexts() const
{
    int height = 0;
    if (model())
        for (int i = 0; i < count(); ++i)
            height = qMax(
                height, GridDelegate::cellTextSize(font(), model()->headerData(i, orientation()).toString()).height());
    return height;
}

QSize GridHeaderView::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // The page's height, unless the header's lines need more.
    if (orientation() == Qt::Horizontal && fixedRowHeight_ > 0)
        size.setHeight(qMax(fixedRowHeight_, rowHeightForTexts()));
    return size;
}

void GridHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    // The style draws only the section background; the text follows by the shared rule, using the
    // section's own height as the row height.
    option.text.clear();
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    painter->save();
    painter->setPen(palette().color(QPalette::ButtonText));
    GridDelegate::paintCellText(painter, rect, model()->headerData(logicalIndex, orientation()).toString(),
                                rect.height());
    painter->restore();
}

QSize GridHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    if (!model())
        return {};
    QSize size = GridDelegate::cellTextSize(font(), model()->headerData(logicalIndex, orientation()).toString());
    if (orientation() == Qt::Horizontal && fixedRowHeight_ > 0)
        size.setHeight(qMax(fixedRowHeight_, size.height()));
    return size;
}
