#pragma once

// A QTableView set up as every grid of the pages: the GridTableModel, the
// GridDelegate, fixed header row and column drawn by the shared rule with
// the corner text, fixed header heights, and every open in-cell editor
// closed (committing) when the grid scrolls or hideEditors() is called.

#include "grid/grid_table_model.h"

#include <QTableView>

class GridDelegate;

class GridTableView : public QTableView
{
    Q_OBJECT

public:
    // objectName and accessibleName are set from `name`.
    GridTableView(const QString &name, GridSource source, QWidget *parent = nullptr);

    GridTableModel *gridModel() const { return model_; }
    GridDelegate *gridDelegate() const { return delegate_; }
    // Rebuilds from the model (GridTableModel::refresh).
    void refresh();
    // Commits and closes the open in-cell editor, if any.
    void hideEditors();

private:
    GridTableModel *model_;
    GridDelegate *delegate_;
};
