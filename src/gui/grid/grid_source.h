#pragma once

// What one grid shows and how it changes the model, in three pieces: the
// editors' grid data, the traits of each cell, and the commit of a value
// into the editors. A page builds one of these from the editors' functions;
// GridTableModel does the rest.

#include "editors/cell_traits.h"
#include "editors/grid_view.h"

#include <QVariant>

#include <functional>

struct GridSource {
    // Header and cell texts, rebuilt from the model after every change.
    std::function<GridView()> view;
    // What a data cell lets the installer do; empty = every cell read-only.
    std::function<CellTraits(int row, int column)> traits;
    // Applies a value to a data cell: a toggle passes no value (QVariant()),
    // a drop-down the chosen index (int), a number or text field its text
    // (QString), a "..." button no value. The page runs it through
    // Workspace::edit, so the model, the tree and the edited state follow.
    std::function<void(int row, int column, const QVariant &value)> commit;
};
