#pragma once

// The membership matrices: "Разделы" (partitions × zones), "Списки зон"
// (zone lists × zones), "Клавиатуры на разделы" and "Устройства ГН-8 на
// разделы" (devices × partitions). A click on a cell toggles it through the
// editors; the toggle's hint, when it has one, becomes the grid's tool tip.

#include "pages/page_widget.h"

#include "editors/grid_view.h"

class GridTableView;

struct MatrixPageContent {
    QString objectName;
    QString title;
    std::function<GridView(const Configuration &)> grid;
    // Toggles the cell of row `row` and column `column` (both from 1);
    // returns the hint, or an empty text.
    std::function<QString(Configuration &, NavigationTree &, int row, int column)> toggle;
};

class MatrixPage : public PageWidget
{
    Q_OBJECT

public:
    MatrixPage(Page page, MatrixPageContent content, PageContext &context, QWidget *parent = nullptr);

    void refresh() override;
    void hideEditors() override;

    GridTableView *grid() const { return grid_; }

    // The four pages.
    static MatrixPageContent partitions();
    static MatrixPageContent zoneLists();
    static MatrixPageContent keypads();
    static MatrixPageContent armingDevices();

private:
    MatrixPageContent content_;
    GridTableView *grid_ = nullptr;
};
