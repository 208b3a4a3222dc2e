#pragma once

// The fixed header row or column of a grid, drawn by the shared cell rule
// (lines split at "\r", bold, centred). The header row keeps the height the
// page gives it.

#include <QHeaderView>

class GridHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit GridHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Header row only: its height in pixels; 0 = as the texts need.
    void setFixedRowHeight(int height);
    int fixedRowHeight() const { return fixedRowHeight_; }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    int fixedRowHeight_ = 0;
};
