#pragma once

// Ctrl+C, Ctrl+V and Ctrl+X are the window's view toggles and "Выход", but
// they never take copy, paste and cut from the widget that has the focus:
// - a text field, spin box or date field (an editable drop-down too) keeps
//   all three; a read-only one keeps copy only;
// - a table keeps copy and copies its selected cells (rows by line breaks,
//   columns by tabs);
// - anything else (the tree, buttons, check boxes) leaves them to the window.
// Installed once on the application.

#include <QObject>

class QTableView;
class QWidget;

class ShortcutGuard : public QObject
{
    Q_OBJECT

public:
    explicit ShortcutGuard(QObject *parent = nullptr);

    enum class Key { Copy, Paste, Cut };
    // Whether the focused widget takes this key before the window's command.
    static bool widgetTakes(const QWidget *focus, Key key);
    // The selected cells of a table as text.
    static QString selectionText(const QTableView *table);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
