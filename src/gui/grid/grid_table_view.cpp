#include "grid/grid_table_view.h"
#include "named_widget.h"

#include "grid/grid_delegate.h"
#include "grid/grid_header_view.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionHeader>

#include <utility>

GridTableView::GridTableView(const QString &name, GridSource source, QWidget *parent)
    : QTableView(parent)
    , model_(new GridTableModel(std::move(source), this))
    , delegate_(new GridDelegate(this))
    , columnHeader_(new GridHeaderView(Qt::Horizontal, this))
    , rowHeader_(new GridHeaderView(Qt::Vertical, this))
{
    setObjectName(name);
    setAccessibleName(name);
    named(columnHeader_, name + QStringLiteral("ColumnHeader"), name);
    named(rowHeader_, name + QStringLiteral("RowHeader"), name);

    setHorizontalHeader(columnHeader_);
    setVerticalHeader(rowHeader_);
    setModel(model_);
    setItemDelegate(delegate_);

    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A plain click opens the cell's editor (mouseReleaseEvent); from the
    // keyboard F2 or a typed key does, so arrow keys only move.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);

    const int height = GridDelegate::cellTextSize(font(), QStringLiteral("0")).height();
    rowHeader_->setMinimumSectionSize(height);
    rowHeader_->setDefaultSectionSize(height);
    rowHeader_->setSectionResizeMode(QHeaderView::Fixed);

    // The corner shows the grid's corner text by the same rule as the headers.
    corner_ = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_) {
        corner_->setObjectName(name + QStringLiteral("Corner"));
        corner_->installEventFilter(this);
    }

    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridTableView::hideEditors);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GridTableView::hideEditors);
    connect(model_, &GridTableModel::cornerTextChanged, this, &GridTableView::applyHeaderLayout);
    connect(model_, &GridTableModel::headerRowHeightChanged, this, &GridTableView::applyHeaderLayout);
    connect(model_, &GridTableModel::modelAboutToBeReset, this,
            [this] { delegate_->editorClosed(delegate_->openEditor()); });
    connect(model_, &GridTableModel::modelReset, this, &GridTableView::applyHeaderLayout);
    connect(delegate_, &GridDelegate::committedWhileTyping, this, &GridTableView::moveToNextRow);
    applyHeaderLayout();
}

void GridTableView::refresh()
{
    model_->refresh();
    fitColumnsToTexts();
}

void GridTableView::fitColumnsToTexts()
{
    const QFont font = this->font();
    for (int column = 0; column < model_->columnCount(); ++column) {
        QSet<QString> texts{model_->headerData(column, Qt::Horizontal).toString()};
        for (int row = 0; row < model_->rowCount(); ++row) {
            texts.insert(model_->data(model_->index(row, column)).toString());
            const CellTraits traits = model_->traits(row, column);
            if (traits.kind == CellKind::Choice)
                for (const QString &choice : traits.choices)
                    texts.insert(choice);
        }
        int width = 0;
        for (const QString &text : std::as_const(texts))
            width = qMax(width, GridDelegate::cellTextSize(font, text).width());
        if (columnWidth(column) < width)
            setColumnWidth(column, width);
    }
}

int GridTableView::rowHeight() const
{
    return rowHeader_->defaultSectionSize();
}

void GridTableView::hideEditors()
{
    QWidget *editor = delegate_->openEditor();
    if (!editor)
        return;
    commitData(editor);
    // The commit may have rebuilt the grid and closed the editor already.
    if (state() == QAbstractItemView::EditingState && delegate_->openEditor() == editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    else
        delegate_->editorClosed(editor);
}

void GridTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab out of the last cell's editor (Shift+Tab out of the first) leaves
    // the grid instead of opening the first (last) cell's editor.
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    const bool leaving = (forward || hint == QAbstractItemDelegate::EditPreviousItem) && atEnd(forward);
    QTableView::closeEditor(editor, leaving ? QAbstractItemDelegate::NoHint : hint);
    delegate_->editorClosed(editor);
    if (leaving)
        leaveGrid(forward);
}

void GridTableView::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+Tab reaches here (Qt moves the focus on plain Tab only): out of
    // the grid from any cell, as from a text box.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && (event->modifiers() & Qt::ControlModifier)) {
        const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        leaveGrid(forward);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool GridTableView::focusNextPrevChild(bool next)
{
    if (atEnd(next))
        return leaveGrid(next);
    return QTableView::focusNextPrevChild(next);
}

bool GridTableView::atEnd(bool forward)
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return false;
    // Where Tab would go, skipping hidden columns as the view does; at the
    // end it wraps to the other end (or stays).
    const QModelIndex next = moveCursor(forward ? MoveNext : MovePrevious, Qt::NoModifier);
    if (!next.isValid() || next == current)
        return true;
    const auto order = [this](const QModelIndex &i) {
        return std::pair{i.row(), horizontalHeader()->visualIndex(i.column())};
    };
    return forward ? order(next) < order(current) : order(current) < order(next);
}

bool GridTableView::leaveGrid(bool forward)
{
    return QAbstractScrollArea::focusNextPrevChild(forward);
}

void GridTableView::mousePressEvent(QMouseEvent *event)
{
    pressed_ = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
}

void GridTableView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && index.isValid() && index == pressed_
                       && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    pressed_ = QPersistentModelIndex();
    QTableView::mouseReleaseEvent(event);
    if (!click || state() == QAbstractItemView::EditingState)
        return;
    // Selecting a cell edits it in place: a drop-down, a field, a "..." button.
    switch (model_->traits(index.row(), index.column()).kind) {
    case CellKind::Choice:
    case CellKind::Number:
    case CellKind::Text:
    case CellKind::Button:
        // Bring the whole cell into view first: the view would scroll to it
        // a moment later, and a scroll closes the editor.
        scrollTo(index);
        QAbstractItemView::edit(index, QAbstractItemView::AllEditTriggers, nullptr);
        break;
    case CellKind::ReadOnly:
    case CellKind::Toggle:
        break;
    }
}

bool GridTableView::eventFilter(QObject *object, QEvent *event)
{
    if (object == corner_ && event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        QStyleOptionHeader option;
        option.initFrom(corner_);
        option.rect = corner_->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, corner_);
        painter.setPen(palette().color(QPalette::ButtonText));
        GridDelegate::paintCellText(&painter, corner_->rect(), model_->view().corner, corner_->height());
        return true;
    }
    return QTableView::eventFilter(object, event);
}

void GridTableView::applyHeaderLayout()
{
    columnHeader_->setFixedRowHeight(model_->view().headerRowHeight);
    if (corner_) {
        const QString corner = GridTableModel::readableText(model_->view().corner);
        corner_->setAccessibleName(corner.isEmpty() ? accessibleName() : corner);
        corner_->update();
    }
    updateGeometries();
}

void GridTableView::moveToNextRow(const QModelIndex &from)
{
    if (!from.isValid() || from.row() + 1 >= model_->rowCount())
        return;
    setCurrentIndex(model_->index(from.row() + 1, from.column()));
}
