/*
 * Answers every query from a snapshot of the source's GridView, plus a traits table built
 * alongside it, so the two always have the same shape. setData checks the value against the cell's
 * traits, passes it to the source's commit and calls refresh. refresh takes a new snapshot and
 * compares it with the old one. A different row or column count resets the model; otherwise only
 * runs of changed headers and cells are signalled.
 */
#include "grid/grid_table_model.h"

namespace {

// One entry per row, each holding columnCount default-constructed CellTraits; without a traits
// function they all stay default.
QList<QList<CellTraits>> buildTraits(const GridSource &source, const GridView &view)
{
    QList<QList<CellTraits>> traits;
    traits.reserve(view.rowCount());
    for (int row = 0; row < view.rowCount(); ++row) {
        QList<CellTraits> line(view.columnCount());
        if (source.traits)
            for (int column = 0; column < view.columnCount(); ++column)
                line[column] = source.traits(row, column);
        traits.append(std::move(line));
    }
    return traits;
}

} // namespace

GridTableModel::GridTableModel(GridSource source, QObject *parent)
    : QAbstractTableModel(parent)
    , source_(std::move(source))
{
    // Without a view function view_ stays a default GridView, and the traits table is built to its
    // counts.
    if (source_.view)
        view_ = source_.view();
    traits_ = buildTraits(source_, view_);
}

QString GridTableModel::readableText(const QString &text)
{
    // A line ending in a hyphen goes on without a blank: a word broken over
    // two lines ("Исклю-\rчение") or a hyphenated one ("вход-\rвыход")
    // stays one word; which of the two it is no rule can tell.
    QString result;
    // Empty lines are dropped, and the others are joined with one blank. For example, "Total\r of
    // \r\rrows" gives "Total of rows" and "Exclu-\rsion" gives "Exclu-sion".
    for (const QString &part : text.split(u'\r')) {
        const QString line = part.trimmed();
        if (line.isEmpty())
            continue;
        // No blank goes before the first line or after a line ending in "-".
        if (!result.isEmpty() && !result.endsWith(u'-'))
            result += u' ';
        result += line;
    }
    return result;
}

int GridTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : view_.rowCount();
}

int GridTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : view_.columnCount();
}

CellTraits GridTableModel::traits(int row, int column) const
{
    // An index outside the table gives default traits rather than failing, so a stale row or
    // column is harmless.
    if (row < 0 || row >= traits_.size() || column < 0 || column >= traits_.at(row).size())
        return {};
    return traits_.at(row).at(column);
}

QVariant GridTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return view_.cell(row, column);
    case Qt::EditRole: {
        const CellTraits cell = traits(row, column);
        // A drop-down is edited by its current index; other cells use editText when it is set,
        // else the shown text.
        if (cell.kind == CellKind::Choice)
            return cell.currentChoice;
        return cell.editText.value_or(view_.cell(row, column));
    }
    case Qt::AccessibleTextRole:
        return readableText(view_.cell(row, column));
    case Qt::AccessibleDescriptionRole:
        // value() yields an empty string for a missing header, so a grid without row headers gives
        // ", " followed by the column header.
        return readableText(view_.rowHeaders.value(row)) + QStringLiteral(", ")
               + readableText(view_.columnHeaders.value(column));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignTop);
    case TraitsRole:
        return QVariant::fromValue(traits(row, column));
    default:
        return {};
    }
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The corner text is returned for any section and orientation, before the range check.
    if (role == CornerRole)
        return view_.corner;
    const QStringList &texts = orientation == Qt::Horizontal ? view_.columnHeaders : view_.rowHeaders;
    if (section < 0 || section >= texts.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return texts.at(section);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return readableText(texts.at(section));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignTop);
    default:
        return {};
    }
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex &index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Editability follows the cell kind alone.
    switch (traits(index.row(), index.column()).kind) {
    case CellKind::Choice:
    case CellKind::Number:
    case CellKind::Text:
    case CellKind::Button:
        result |= Qt::ItemIsEditable;
        break;
    case CellKind::ReadOnly:
    case CellKind::Toggle: // flipped by the delegate, no editor
        break;
    }
    return result;
}

bool GridTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // A rejected call commits nothing and does not refresh.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) || !source_.commit)
        return false;
    const int row = index.row();
    const int column = index.column();
    const CellTraits cell = traits(row, column);
    switch (cell.kind) {
    case CellKind::ReadOnly:
        return false;
    // These kinds ignore the passed value and always commit an empty QVariant.
    case CellKind::Toggle:
    case CellKind::Button:
        source_.commit(row, column, QVariant());
        break;
    case CellKind::Choice: {
        bool ok = false;
        const int choice = value.toInt(&ok);
        // The value must convert to an index into choices; with three choices only 0, 1 and 2 are
        // accepted.
        if (!ok || choice < 0 || choice >= cell.choices.size())
            return false;
        source_.commit(row, column, choice);
        break;
    }
    case CellKind::Number:
    case CellKind::Text:
        source_.commit(row, column, value.toString());
        break;
    }
    // The page refreshes every grid after an edit too; this one follows at
    // once even when the commit changed nothing the window hears about.
    refresh();
    return true;
}

void GridTableModel::refresh()
{
    GridView next = source_.view ? source_.view() : GridView();
    QList<QList<CellTraits>> nextTraits = buildTraits(source_, next);

    // dataChanged cannot express added or removed rows or columns, so a shape change resets the
    // model. Corner and height are compared before next is moved into view_, since the old values
    // are gone afterwards.
    if (next.rowCount() != view_.rowCount() || next.columnCount() != view_.columnCount()) {
        const bool cornerChanged = next.corner != view_.corner;
        const bool heightChanged = next.headerRowHeight != view_.headerRowHeight;
        beginResetModel();
        view_ = std::move(next);
        traits_ = std::move(nextTraits);
        endResetModel();
        if (cornerChanged)
            Q_EMIT cornerTextChanged();
        if (heightChanged)
            Q_EMIT headerRowHeightChanged(view_.headerRowHeight);
        return;
    }

    // exchange installs the new snapshot and keeps the old one, which the comparisons below need.
    const GridView previous = std::exchange(view_, std::move(next));
    const QList<QList<CellTraits>> previousTraits = std::exchange(traits_, std::move(nextTraits));

    // Changed headers, in runs of neighbouring sections.
    const auto signalHeaders
        = [this](Qt::Orientation orientation, const QStringList &before, const QStringList &after) {
              int first = -1;
              // i runs one past the end so that a run reaching the last section is still closed.
              // For example, headers A,B,C,D becoming A,X,Y,D emit one signal for sections 1 to 2.
              for (int i = 0; i <= after.size(); ++i) {
                  const bool changed = i < after.size() && before.value(i) != after.at(i);
                  if (changed && first < 0)
                      first = i;
                  if (!changed && first >= 0) {
                      Q_EMIT headerDataChanged(orientation, first, i - 1);
                      first = -1;
                  }
              }
          };
    signalHeaders(Qt::Horizontal, previous.columnHeaders, view_.columnHeaders);
    signalHeaders(Qt::Vertical, previous.rowHeaders, view_.rowHeaders);
    if (previous.corner != view_.corner)
        Q_EMIT cornerTextChanged();
    if (previous.headerRowHeight != view_.headerRowHeight)
        Q_EMIT headerRowHeightChanged(view_.headerRowHeight);

    // Changed cells, in runs within a row, so that untouched cells (and an
    // editor open on one of them) hear nothing.
    const int columns = view_.columnCount();
    for (int row = 0; row < view_.rowCount(); ++row) {
        int first = -1;
        // The same sentinel column closes a run ending at the row's last cell. A cell counts as
        // changed when its text or its traits differ. With changes at columns 1, 2 and 4, the row
        // emits two signals: one for 1 to 2 and one for 4 to 4.
        for (int column = 0; column <= columns; ++column) {
            const bool changed = column < columns
                                 && (previous.cell(row, column) != view_.cell(row, column)
                                     || previousTraits.at(row).at(column) != traits_.at(row).at(column));
            if (changed && first < 0)
                first = column;
            if (!changed && first >= 0) {
                Q_EMIT dataChanged(index(row, first), index(row, column - 1));
                first = -1;
            }
        }
    }
}
