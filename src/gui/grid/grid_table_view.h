#pragma once

// A QTableView set up as every grid of the pages: the GridTableModel, the
// GridDelegate, fixed header row and column drawn by the shared rule with
// the corner text, fixed header heights, and every open in-cell editor
// closed (committing) when the grid scrolls or hideEditors() is called.
//
// A page makes one per grid from the editors' functions and wires three
// things:
//   auto *grid = new GridTableView(QStringLiteral("zoneTable"), {view, traits, commit}, this);
//   connect(grid->gridDelegate(), &GridDelegate::buttonClicked, this, ...);  // "..." cells
//   connect(grid->gridDelegate(), &GridDelegate::inputRefused, this,
//           [this](const QModelIndex &, const UserMessage &m) { prompter().inform(m); });
// and calls grid->refresh() from its refresh(), grid->hideEditors() from its
// hideEditors(). A plain click edits a cell in place (a toggle flips at
// once); from the keyboard Space flips or presses "...", F2 or a typed key
// opens the editor. Tab and Shift+Tab move from cell to cell and leave the
// grid past its last or before its first cell (an open editor commits
// first); Ctrl+Tab and Ctrl+Shift+Tab leave it from any cell. Column widths
// are the page's (setColumnWidth, or resizeColumnsToContents, which
// measures by the drawing rule), widened wherever a text would not fit.

#include "grid/grid_table_model.h"

#include <QTableView>

class GridDelegate;
class GridHeaderView;
class QAbstractButton;

class GridTableView : public QTableView
{
    Q_OBJECT

public:
    // objectName and accessibleName are set from `name`.
    GridTableView(const QString &name, GridSource source, QWidget *parent = nullptr);

    GridTableModel *gridModel() const { return model_; }
    GridDelegate *gridDelegate() const { return delegate_; }
    // Rebuilds from the model (GridTableModel::refresh) and widens every
    // column its texts no longer fit.
    void refresh();
    // Widens each column to its widest text by the drawing rule: the
    // header, the cells, and every choice a cell's drop-down offers, so a
    // value chosen later shows whole too. A column is never made narrower.
    void fitColumnsToTexts();
    // Commits and closes the open in-cell editor, if any.
    void hideEditors();
    // The height of every data row (headers included on the left).
    int rowHeight() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *object, QEvent *event) override;

protected Q_SLOTS:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void applyHeaderLayout();
    void moveToNextRow(const QModelIndex &from);
    // Tab (forward) or Shift+Tab from the current cell would wrap around.
    bool atEnd(bool forward);
    // Gives the focus to the widget before or after the grid.
    bool leaveGrid(bool forward);

    GridTableModel *model_;
    GridDelegate *delegate_;
    GridHeaderView *columnHeader_;
    GridHeaderView *rowHeader_;
    QAbstractButton *corner_ = nullptr;
    QPersistentModelIndex pressed_;
};
