#pragma once

// The one table model of every grid of the window. Data cells come from a
// GridSource; header texts too (the view's fixed row and column). After a
// change, refresh() rebuilds the grid data and signals only the cells whose
// text or traits changed, so the selection and an open editor survive.

#include "grid/grid_source.h"

#include <QAbstractTableModel>

class GridTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Roles beyond Qt's: the cell's traits (CellTraits as QVariant) and the
    // corner text (on headerData(0, Qt::Horizontal, CornerRole)).
    enum Role { TraitsRole = Qt::UserRole + 1, CornerRole };

    explicit GridTableModel(GridSource source, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Commits through the source: EditRole with the value as described in
    // GridSource::commit; a toggle cell takes any value.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    CellTraits traits(int row, int column) const;
    const GridView &view() const { return view_; }
    // Rebuilds from the source; emits dataChanged for changed cells only, or
    // a model reset when the shape changed.
    void refresh();

    // A cell or header text as one line for screen readers: the lines
    // trimmed and joined, a line ending in "-" joined without a blank.
    static QString readableText(const QString &text);

Q_SIGNALS:
    void cornerTextChanged();
    void headerRowHeightChanged(int height);

private:
    GridSource source_;
    GridView view_;
    QList<QList<CellTraits>> traits_; // traits_[row][column], taken with view_
};
Q_DECLARE_METATYPE(CellTraits)
