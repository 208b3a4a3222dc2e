/*
 * GridDelegate paints each cell as bold, centred lines and creates an editor for each cell kind,
 * read from the model's TraitsRole: a drop-down for Choice, a line edit for Number and Text, and a
 * "..." button for Button. ReadOnly and Toggle cells get no editor; Toggle cells flip in
 * editorEvent. The delegate remembers the one editor it opened last and its index, and
 * editorClosed forgets them; the drop-down checks this before closing itself. Editors report back
 * through commitData and closeEditor and through the delegate's own signals, some of which are
 * delayed through the event loop so they run after the editor is in place or after a key press has
 * finished. setModelData writes only values that actually changed.
 */
#include "grid/grid_delegate.h"
#include "named_widget.h"

#include "grid/grid_combo_box.h"
#include "grid/grid_table_model.h"
#include "grid/grid_text_validator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace {

// The gap in pixels above a cell's first line; lineStep and linesHeight both count it, so painting
// and size hints agree.
constexpr int FirstLineTop = 2;
// A dynamic property on a line edit that holds the text it was loaded with, so setModelData can
// tell a real edit from merely leaving the field.
const char InitialTextProperty[] = "gridInitialText";

CellTraits traitsOf(const QModelIndex &index)
{
    return index.data(GridTableModel::TraitsRole).value<CellTraits>();
}

QFont boldFont(QFont font)
{
    font.setBold(true);
    return font;
}

QStringList cellLines(const QString &text)
{
    // Lines are separated by carriage returns and each one is trimmed. "A\r\rC" gives three lines:
    // the empty middle one is not drawn, but "C" still lands in the third slot.
    QStringList lines = text.split(u'\r');
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

// The accessible name of an editor: the column's header, read as one line.
QString columnName(const QModelIndex &index)
{
    return GridTableModel::readableText(
        index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
}

// Up to three lines: line i starts a third of the row lower than line i-1,
// which keeps a header's lines where the panel's installers know them. More
// lines than that would run past the row, so they follow one another.
constexpr int ThirdsLines = 3;
constexpr int LineGap = 2;

// Worked example with a row of 60 and a line height of 16: up to three lines step by 20. With five
// lines, (60 - 2 - 2 - 16) / 4 = 10, which is raised to 16, so the lines simply stack and may pass
// the row's bottom.
int lineStep(int lines, int rowHeight, int lineHeight)
{
    if (lines <= ThirdsLines)
        return rowHeight / 3;
    return std::max(lineHeight, (rowHeight - FirstLineTop - LineGap - lineHeight) / (lines - 1));
}

// The height a row needs for `lines` lines: one line takes its height and
// the gaps; with two or three, each third of the row must hold that much, or
// the lines overlap and the last one runs out of the row.
int linesHeight(int lines, int lineHeight)
{
    // With a line height of 16: one line needs 20; two or three lines need 60; five lines need 2 +
    // 4 * 18 + 16 + 2 = 92. In a row of 92, lineStep then gives (92 - 20) / 4 = 18, the line
    // height plus the gap.
    const int one = FirstLineTop + lineHeight + LineGap;
    if (lines <= 1)
        return one;
    if (lines <= ThirdsLines)
        return ThirdsLines * one;
    return FirstLineTop + (lines - 1) * (lineHeight + LineGap) + lineHeight + LineGap;
}

} // namespace

GridDelegate::GridDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void GridDelegate::paintCellText(QPainter *painter, const QRect &rect, const QString &text, int rowHeight)
{
    painter->save();
    // The same bold font that cellTextSize measures, so the drawn lines fit the size hint.
    painter->setFont(boldFont(painter->font()));
    const int lineHeight = painter->fontMetrics().height();
    const QStringList lines = cellLines(text);
    const int step = lineStep(int(lines.size()), rowHeight, lineHeight);
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        // Each line sits in its own slot by index, whatever the lines before it hold.
        const int top = rect.top() + FirstLineTop + i * step;
        painter->drawText(QRect(rect.left(), top, rect.width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop,
                          lines.at(i));
    }
    painter->restore();
}

QSize GridDelegate::cellTextSize(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(boldFont(font));
    const QStringList lines = cellLines(text);
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    // The widest line plus 12 pixels of padding. Empty text still splits into one line, so it
    // takes one line's height.
    return {width + 12, linesHeight(int(lines.size()), metrics.height())};
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const CellTraits cell = traitsOf(index);
    const bool selected = option.state & QStyle::State_Selected;
    // Taking the Inactive group dims the selection when the window loses focus.
    const QPalette::ColorGroup group = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;

    // Read-only cells have the colour of the window around the grid, the
    // cells the installer may change the colour of a field.
    QColor background = option.palette.color(group, cell.editable() ? QPalette::Base : QPalette::Window);
    QColor foreground = option.palette.color(group, QPalette::Text);
    if (selected) {
        background = option.palette.color(group, QPalette::Highlight);
        foreground = option.palette.color(group, QPalette::HighlightedText);
    }
    painter->fillRect(option.rect, background);

    painter->save();
    painter->setPen(foreground);
    painter->setFont(option.font);
    // The step is worked out from this cell's own height, so a row taller than the hint spreads
    // its lines apart.
    paintCellText(painter, option.rect, index.data(Qt::DisplayRole).toString(), option.rect.height());
    painter->restore();

    if (option.state & QStyle::State_HasFocus) {
        painter->save();
        // The frame takes the opposite of the fill colour, so it shows on selected and unselected
        // cells alike; it is inset 1 pixel so the 2-pixel pen stays inside the cell.
        QPen pen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Highlight));
        pen.setWidth(2);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Only the text counts; editors and captions do not change the size hint.
    return cellTextSize(option.font, index.data(Qt::DisplayRole).toString());
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option);
    const CellTraits cell = traitsOf(index);
    // A persistent index stays correct, or becomes invalid, when rows change before the delayed
    // lambdas below run.
    const QPersistentModelIndex persistent(index);
    // Signals and connections need a non-const delegate, while createEditor is const.
    auto *self = const_cast<GridDelegate *>(this);
    QWidget *editor = nullptr;

    switch (cell.kind) {
    case CellKind::ReadOnly:
    case CellKind::Toggle:
        // These kinds return before openEditor_ is set, so the editor already remembered stays as
        // it is.
        return nullptr;

    case CellKind::Choice: {
        auto *combo = new GridComboBox(parent);
        named(combo, QStringLiteral("gridChoice"), columnName(index));
        combo->addItems(cell.choices);
        connect(combo, &QComboBox::activated, self, [self, combo](int chosen) {
            // Set before commitData so setModelData sees the choice; until then chosen stays -1.
            combo->chosen = chosen;
            Q_EMIT self->commitData(combo);
            Q_EMIT self->closeEditor(combo, QAbstractItemDelegate::NoHint);
        });
        // A list closed without a choice (Escape, a click outside) closes the
        // cell; the choice, when there is one, arrives right after the list
        // closes, hence the queued look.
        connect(combo, &GridComboBox::popupHidden, self, [self, combo] {
            QTimer::singleShot(0, combo, [self, combo] {
                // Closes only if nothing was chosen and this box is still the open editor; a box
                // that has already closed or been replaced is left alone.
                if (combo->chosen < 0 && self->openEditor_ == combo)
                    Q_EMIT self->closeEditor(combo, QAbstractItemDelegate::RevertModelCache);
            });
        });
        // The list opens at once, as soon as the box stands in the cell (and
        // not if the cell was closed meanwhile).
        QTimer::singleShot(0, combo, [combo] {
            // Opening the list waits until the view has placed and shown the box.
            if (combo->isVisible())
                combo->showPopup();
        });
        editor = combo;
        break;
    }

    case CellKind::Number:
    case CellKind::Text: {
        auto *field = new QLineEdit(parent);
        field->setFrame(false);
        field->setAlignment(Qt::AlignHCenter);
        // An empty check means no validator is installed at all.
        GridTextValidator::Check check;
        if (cell.kind == CellKind::Number) {
            field->setObjectName(QStringLiteral("gridNumber"));
            if (cell.numericField) {
                const NumericField numeric = *cell.numericField;
                // The field is copied into the lambda, so the check does not depend on the traits
                // after they go out of scope.
                check = [numeric](const QString &text) { return checkNumericText(numeric, text); };
                const int maxLength = numericFieldRule(numeric).maxLength;
                // A negative maximum leaves the field without a length limit.
                if (maxLength >= 0)
                    field->setMaxLength(maxLength);
            }
        } else {
            field->setObjectName(QStringLiteral("gridText"));
            // Here a length of zero or less means no limit.
            if (cell.maxLength > 0)
                field->setMaxLength(cell.maxLength);
            if (cell.textFilter == TextFilter::Description)
                check = checkDescriptionText;
        }
        if (check) {
            // The validator is owned by the field and is deleted with it.
            auto *validator = new GridTextValidator(check, field);
            // Queued: the message box must not open inside the key press.
            connect(
                validator, &GridTextValidator::refused, self,
                [self, persistent](const UserMessage &message) { Q_EMIT self->inputRefused(persistent, message); },
                Qt::QueuedConnection);
            field->setValidator(validator);
        }
        if (!cell.editCaption.isEmpty()) {
            // The caption lies over the field's left end without taking clicks; the text margin
            // starts the typed text just after it, and the text is left-aligned to follow it.
            auto *caption = new QLabel(cell.editCaption, field);
            caption->setObjectName(QStringLiteral("gridCaption"));
            caption->setAttribute(Qt::WA_TransparentForMouseEvents);
            caption->adjustSize();
            field->setTextMargins(caption->width() + 2, 0, 0, 0);
            field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Screen readers get the caption when there is one, otherwise the column header.
        field->setAccessibleName(cell.editCaption.isEmpty() ? columnName(index) : cell.editCaption.trimmed());
        if (cell.commitAtLength > 0) {
            const int length = cell.commitAtLength;
            connect(field, &QLineEdit::textEdited, self, [self, field, persistent, length](const QString &text) {
                // Example with a length of 2: typing "1" waits, typing "12" commits and closes,
                // and clearing the field also commits. textEdited fires only for the installer's
                // own edits, never for setEditorData's setText.
                if (text.size() != length && !text.isEmpty())
                    return;
                Q_EMIT self->commitData(field);
                Q_EMIT self->closeEditor(field, QAbstractItemDelegate::NoHint);
                // Sent after the editor has closed, so receivers see the value already committed.
                Q_EMIT self->committedWhileTyping(persistent);
            });
        }
        editor = field;
        break;
    }

    case CellKind::Button: {
        auto *button = new QToolButton(parent);
        button->setObjectName(QStringLiteral("gridButton"));
        button->setText(QStringLiteral("..."));
        button->setAccessibleName(columnName(index));
        connect(button, &QToolButton::clicked, self, [self, button, persistent] {
            // The button closes before the signal, so the handler works on a grid with no editor
            // open, and only while the index still exists.
            Q_EMIT self->closeEditor(button, QAbstractItemDelegate::NoHint);
            if (persistent.isValid())
                Q_EMIT self->buttonClicked(persistent);
        });
        editor = button;
        break;
    }
    }

    // Only the editor created last is tracked; editorClosed compares against it.
    openEditor_ = editor;
    openIndex_ = persistent;
    // Delayed so that editorOpened is emitted after the view has placed the new editor.
    QTimer::singleShot(0, self, [self, persistent] {
        if (persistent.isValid())
            Q_EMIT self->editorOpened(persistent);
    });
    return editor;
}

void GridDelegate::editorClosed(QWidget *editor)
{
    // An older editor that closes late does not clear the record of a newer one.
    if (editor && editor == openEditor_) {
        openEditor_.clear();
        openIndex_ = QPersistentModelIndex();
    }
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<GridComboBox *>(editor)) {
        // Shows the cell's current choice; chosen stays -1, so only a new activation writes.
        combo->setCurrentIndex(traitsOf(index).currentChoice);
    } else if (auto *field = qobject_cast<QLineEdit *>(editor)) {
        const QString text = index.data(Qt::EditRole).toString();
        field->setText(text);
        // Recorded together with the text, so setModelData compares against what was loaded.
        field->setProperty(InitialTextProperty, text);
    }
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<GridComboBox *>(editor)) {
        // Only a choice commits: a list closed without one changes nothing.
        if (combo->chosen >= 0)
            model->setData(index, combo->chosen, Qt::EditRole);
    } else if (auto *field = qobject_cast<QLineEdit *>(editor)) {
        // Leaving a field the installer did not change is no edit.
        const QString initial = field->property(InitialTextProperty).toString();
        if (field->text() == initial)
            return;
        // Updated on commit, so a second commit of the same text, such as Enter followed by losing
        // focus, writes only once.
        field->setProperty(InitialTextProperty, field->text());
        model->setData(index, field->text(), Qt::EditRole);
    }
}

void GridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    Q_UNUSED(index);
    QRect rect = option.rect;
    if (qobject_cast<QToolButton *>(editor)) {
        // A small button at the cell's right end; the cell's text stays in view.
        const int side = rect.height();
        // A square with the row height as its side, aligned to the cell's right edge.
        rect = QRect(rect.right() - side + 1, rect.top(), side, side);
    } else if (auto *field = qobject_cast<QLineEdit *>(editor)) {
        if (auto *caption = field->findChild<QLabel *>(QStringLiteral("gridCaption"))) {
            // Room for the caption, four digits and 8 pixels; the editor may grow past the cell's
            // right edge but never shrinks below it.
            const int needed = caption->width() + field->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 8;
            rect.setWidth(qMax(rect.width(), needed));
            // The caption is centred vertically in the possibly wider editor rectangle.
            caption->move(2, (rect.height() - caption->height()) / 2);
        }
    }
    editor->setGeometry(rect);
}

bool GridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    const CellTraits cell = traitsOf(index);
    if (cell.kind == CellKind::Toggle) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Claiming the left press and double click keeps the view from acting on them, so only
            // the release flips the cell.
            return static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Shift and Ctrl clicks select; a plain click flips.
            if (mouse->button() != Qt::LeftButton || (mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
                || !option.rect.contains(mouse->position().toPoint()))
                return false;
            // An empty value is passed; what the cell becomes is left to the model's setData.
            model->setData(index, QVariant(), Qt::EditRole);
            return true;
        }
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Only Space and Select flip; other keys go to the view.
            if (key != Qt::Key_Space && key != Qt::Key_Select)
                return false;
            model->setData(index, QVariant(), Qt::EditRole);
            return true;
        }
        default:
            return false;
        }
    }
    if (cell.kind == CellKind::Button && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Select) {
            // A Button cell reached by keyboard emits buttonClicked without an editor ever
            // opening.
            Q_EMIT buttonClicked(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Enter and Tab commit a number field even with no value in it yet (the
    // page decides what an empty field means), as leaving the cell does.
    auto *field = qobject_cast<QLineEdit *>(object);
    if (field && event->type() == QEvent::KeyPress) {
        // Stays empty for any other key, which then passes through to the base class unchanged.
        std::optional<QAbstractItemDelegate::EndEditHint> hint;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            hint = QAbstractItemDelegate::NoHint;
            break;
        case Qt::Key_Tab:
            hint = QAbstractItemDelegate::EditNextItem;
            break;
        case Qt::Key_Backtab:
            hint = QAbstractItemDelegate::EditPreviousItem;
            break;
        default:
            break;
        }
        if (hint) {
            Q_EMIT commitData(field);
            Q_EMIT closeEditor(field, *hint);
            // The key is consumed, so neither the line edit nor the base class handles it a second
            // time.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
