#pragma once

// The log grid of the "Журнал событий" page: always 2048 data rows, column 0
// the row number, columns 1..5 the decoded texts; rows past the decoded ones
// are blank.

#include "decoded_log.h"

#include <QAbstractTableModel>

#include <array>

class EventLogTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NumberColumn, EventColumn, PartitionColumn, ZoneColumn, TimeColumn, DateColumn, ColumnCount };
    static constexpr int RowHeight = 22;

    explicit EventLogTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Replaces every row and the widths of the event, partition and zone
    // columns with one decode's result.
    void setLog(const DecodedLog &log);
    // Decodes the buffer with the selection and shows the result.
    void decode(const EventLogBuffer &buffer, const LogSelection &selection);

    const DecodedLog &log() const { return log_; }
    const QStringList &textLines() const { return log_.textLines; }
    // Pixel width of a column; 0 means hidden.
    int columnWidth(int column) const;

Q_SIGNALS:
    void columnWidthsChanged();

private:
    DecodedLog log_;
    std::array<int, ColumnCount> widths_;
};
