/*
 * An application-wide event filter lets the focused widget keep the clipboard keys before the
 * window's shortcuts see them. For a ShortcutOverride it accepts the event when widgetTakes says
 * the widget handles that key itself, so Qt delivers the key as a key press instead of firing the
 * window's command. On the KeyPress that follows, it does the copying itself only for tables,
 * through selectionText, and lets other widgets handle the press.
 */
#include "shortcut_guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

#include <climits>
#include <map>
#include <optional>

namespace {

std::optional<ShortcutGuard::Key> clipboardKey(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy))
        return ShortcutGuard::Key::Copy;
    if (event->matches(QKeySequence::Paste))
        return ShortcutGuard::Key::Paste;
    if (event->matches(QKeySequence::Cut))
        return ShortcutGuard::Key::Cut;
    return std::nullopt;
}

bool textTakes(bool readOnly, ShortcutGuard::Key key)
{
    // Copy works on read-only text too; paste and cut need the field to be writable.
    return key == ShortcutGuard::Key::Copy || !readOnly;
}

} // namespace

ShortcutGuard::ShortcutGuard(QObject *parent)
    : QObject(parent)
{ }

bool ShortcutGuard::widgetTakes(const QWidget *w, Key key)
{
    if (!w)
        return false;
    // A spin box's or drop-down's own line edit answers like a text field.
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return textTakes(edit->isReadOnly(), key);
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(w))
        return textTakes(spin->isReadOnly(), key);
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(w))
        return textTakes(text->isReadOnly(), key);
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return textTakes(text->isReadOnly(), key);
    // An editable drop-down takes every key whatever the key is; a non-editable one takes none.
    if (const auto *combo = qobject_cast<const QComboBox *>(w))
        return combo->isEditable();
    if (qobject_cast<const QTableView *>(w))
        return key == Key::Copy;
    return false;
}

QString ShortcutGuard::selectionText(const QTableView *table)
{
    const QAbstractItemModel *model = table->model();
    if (!model || !table->selectionModel())
        return {};
    QModelIndexList cells = table->selectionModel()->selectedIndexes();
    // With nothing selected, the current cell alone is copied; with no current cell either, the
    // text is empty.
    if (cells.isEmpty() && table->currentIndex().isValid())
        cells.append(table->currentIndex());
    // std::map orders rows and columns by number, whatever order the selection model reports.
    // Every line spans the same first-to-last column range, so the gaps of a ragged selection
    // become empty fields. For example, cells (2,1)="x" and (3,3)="y" give "x\t\t" and "\t\ty".
    std::map<int, std::map<int, QString>> rows;
    int firstColumn = INT_MAX, lastColumn = -1;
    for (const QModelIndex &cell : cells) {
        rows[cell.row()][cell.column()] = cell.data(Qt::DisplayRole).toString();
        firstColumn = std::min(firstColumn, cell.column());
        lastColumn = std::max(lastColumn, cell.column());
    }
    QStringList lines;
    for (const auto &[row, columns] : rows) {
        QStringList fields;
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const auto it = columns.find(c);
            fields.append(it == columns.end() ? QString() : it->second);
        }
        lines.append(fields.join(u'\t'));
    }
    return lines.join(u'\n');
}

bool ShortcutGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    // Only the focused widget is judged, not the parents the event may also pass through.
    if (widget != QApplication::focusWidget())
        return false;
    const auto key = clipboardKey(static_cast<QKeyEvent *>(event));
    if (!key || !widgetTakes(widget, *key))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Accepted: the key reaches the widget instead of the window's command.
        event->accept();
        return true;
    }
    // For a table the filter fills the clipboard itself and consumes the press. Other widgets
    // receive the press normally.
    if (auto *table = qobject_cast<QTableView *>(widget); table && *key == Key::Copy) {
        QApplication::clipboard()->setText(selectionText(table));
        event->accept();
        return true;
    }
    return false;
}
