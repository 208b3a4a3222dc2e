#pragma once

// The one delegate of every grid: draws data cells and headers by the shared
// rule (cell text split at "\r" into lines, each trimmed, bold, centred; the
// first line 2 px below the top, each further line a third of the row height
// lower) and opens the in-cell editor the cell's traits ask for: a drop-down,
// a number field committed when it loses focus, a text field, a "..." button.

#include <QStyledItemDelegate>

class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    // The shared drawing rule, for headers and corners too.
    static void paintCellText(QPainter *painter, const QRect &rect, const QString &text, int rowHeight);

signals:
    // A "..." button cell was pressed (the page opens its dialog).
    void buttonClicked(const QModelIndex &index);
};
