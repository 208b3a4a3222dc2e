#pragma once

// A table page as data: the fixed header texts and the text of every cell,
// as the shared grid painter draws them ("\r" separates the lines of a cell).

#include <QList>
#include <QString>
#include <QStringList>

struct GridView {
    QString corner;            // top-left fixed cell
    QStringList columnHeaders; // fixed row, one per data column
    QStringList rowHeaders;    // fixed column, one per data row
    QList<QStringList> cells;  // cells[row][column], data cells only
    int headerRowHeight = 0;   // pixels; 0 = the grid's default

    int rowCount() const { return int(rowHeaders.size()); }
    int columnCount() const { return int(columnHeaders.size()); }
    QString cell(int row, int column) const
    {
        if (row < 0 || row >= cells.size() || column < 0 || column >= cells.at(row).size())
            return QString();
        return cells.at(row).at(column);
    }
};

// A check box of a page: caption, state and whether it may be clicked.
struct CheckBoxView {
    QString caption;
    bool checked = false;
    bool enabled = true;

    friend bool operator==(const CheckBoxView &, const CheckBoxView &) = default;
};
using CheckBoxViews = QList<CheckBoxView>;

// Member cell of the relation tables.
inline QString memberMark(bool member)
{
    return member ? QStringLiteral("X") : QString();
}
