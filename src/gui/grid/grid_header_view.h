#pragma once

// The fixed header row or column of a grid, drawn by the shared cell rule
// (lines split at "\r", bold, centred). The header row keeps the height the
// page gives it, or more when its lines need more.

#include <QHeaderView>

class GridHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit GridHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Header row only: its height in pixels, at least what the texts need;
    // 0 = as the texts need.
    void setFixedRowHeight(int height);
    int fixedRowHeight() const { return fixedRowHeight_; }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // The highest of the header texts by the drawing rule.
    int rowHeightForTexts() const;

    int fixedRowHeight_ = 0;
};
