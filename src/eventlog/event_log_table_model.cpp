/*
 * Serves the log grid from one DecodedLog. rowCount is fixed at EventLogBuffer::RecordCount
 * whatever was decoded, so data() itself fills the number column and the rows past the decoded
 * ones. Widths start from a fixed table. setLog replaces the event, partition and zone widths with
 * the decode's, and signals columnWidthsChanged after the reset, so a view that reads columnWidth
 * sees the new log's widths. Cells and headers both answer SizeHintRole from the same widths, with
 * RowHeight as the height.
 */
#include "event_log_table_model.h"

#include "log_table_html.h"

#include <QSize>

namespace {

// Pixel widths in Column order: number, event, partition, zone, time, date. Each setLog overwrites
// the event, partition and zone entries, while the number, time and date widths keep these values.
constexpr std::array<int, EventLogTableModel::ColumnCount> initialWidths{32, 394, 60, 40, 64, 88};

} // namespace

EventLogTableModel::EventLogTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , widths_(initialWidths)
{ }

int EventLogTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : EventLogBuffer::RecordCount;
}

int EventLogTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EventLogTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= EventLogBuffer::RecordCount || index.column() >= ColumnCount)
        return {};
    if (role == Qt::SizeHintRole)
        return QSize(widths_[std::size_t(index.column())], RowHeight);
    if (role != Qt::DisplayRole)
        return {};
    // The number column is filled for every row, decoded or not: row 0 shows "1" even in an empty
    // log.
    if (index.column() == NumberColumn)
        return QString::number(index.row() + 1);
    // Rows past the decoded ones give an empty string rather than an empty variant, so the grid
    // draws them as blank text.
    if (index.row() >= log_.rows.size())
        return QString();
    const DecodedRow &row = log_.rows.at(index.row());
    switch (index.column()) {
    case EventColumn:
        return row.event;
    case PartitionColumn:
        return row.partition;
    case ZoneColumn:
        return row.zone;
    case TimeColumn:
        return row.time;
    case DateColumn:
        return row.date;
    default:
        return {};
    }
}

QVariant EventLogTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::SizeHintRole)
        return QSize(widths_[std::size_t(section)], RowHeight);
    if (role != Qt::DisplayRole)
        return {};
    return logColumnTitles().value(section);
}

void EventLogTableModel::setLog(const DecodedLog &log)
{
    beginResetModel();
    log_ = log;
    widths_[EventColumn] = log.widths.event;
    widths_[PartitionColumn] = log.widths.partition;
    widths_[ZoneColumn] = log.widths.zone;
    endResetModel();
    // Emitted after endResetModel, so a listener that resizes columns works on the already reset
    // model and its new widths.
    Q_EMIT columnWidthsChanged();
}

void EventLogTableModel::decode(const EventLogBuffer &buffer, const LogSelection &selection)
{
    setLog(decodeEventLog(buffer, selection));
}

int EventLogTableModel::columnWidth(int column) const
{
    // An out-of-range column gives 0, the hidden width.
    if (column < 0 || column >= ColumnCount)
        return 0;
    return widths_[std::size_t(column)];
}
