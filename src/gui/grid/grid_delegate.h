#pragma once

// The one delegate of every grid: draws data cells and headers by the shared
// rule (cell text split at "\r" into lines, each trimmed, bold, centred; the
// first line 2 px below the top, each further line a third of the row height
// lower) and opens the in-cell editor the cell's traits ask for: a drop-down,
// a number field committed when it loses focus, a text field, a "..." button.

#include "common/user_message.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit GridDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The shared drawing rule, for headers and corners too.
    static void paintCellText(QPainter *painter, const QRect &rect, const QString &text, int rowHeight);
    // The size the rule needs for `text` in `font` (made bold): the widest
    // line, and a row height that leaves room under the last line.
    static QSize cellTextSize(const QFont &font, const QString &text);

    // The in-cell editor now open and its cell; null/invalid when none.
    QWidget *openEditor() const { return openEditor_; }
    QModelIndex openIndex() const { return openIndex_; }
    // The view closed `editor`.
    void editorClosed(QWidget *editor);

Q_SIGNALS:
    // A "..." button cell was pressed (the page opens its dialog).
    void buttonClicked(const QModelIndex &index);
    // An in-cell editor opened on `index` (some pages fill the cell then).
    void editorOpened(const QModelIndex &index);
    // A text refused by the cell's filter carried a message for the installer.
    void inputRefused(const QModelIndex &index, const UserMessage &message);
    // A cell with CellTraits::commitAtLength was committed while typing; the
    // view moves on to the next row.
    void committedWhileTyping(const QModelIndex &index);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    mutable QPointer<QWidget> openEditor_;
    mutable QPersistentModelIndex openIndex_;
};
