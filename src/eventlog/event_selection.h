#pragma once

// Which records the log page shows. The page calls it sorting, but records
// are only selected: rows always stay in buffer order.

#include "event_log_buffer.h"
#include "model/event_code.h"

#include <QDateTime>

#include <bitset>

// The log view mode; the number is the mode selector's item index + 1.
enum class LogViewMode {
    All = 1,         // "Не сортировать"
    ByDate = 2,      // "Сортировать по дате"
    ByPartition = 3, // "Сортировать по разделу"
    ByZone = 4,      // "Сортировать по зоне"
    ByEventKind = 5, // "Сортировать по извещениям"
};

// The selection panel's values, as the decode reads them.
struct LogSelection {
    LogViewMode mode = LogViewMode::All;
    // The "С:" and "По:" pickers; a record is in range when its date lies
    // from the date of one to the date of the other, both included, whatever
    // time of day the pickers carry.
    QDateTime from;
    QDateTime to;
    // The partition and zone edits' values; -1 (an edit not holding a
    // number) matches no record.
    int partition = 1;
    int zone = 1;
    // Checked entries of the event kinds list, by catalogue index.
    std::bitset<EventCatalogueSize> checkedKinds;

    // The page's initial panel: "С:" 26.10.2004, "По:" today at midnight.
    static LogSelection initial(LogViewMode mode = LogViewMode::All);
    static QDate initialFromDate() { return QDate(2004, 10, 26); }

    void setChecked(EventCode code, bool on = true);
};

// A partition or zone edit's text as the decode takes it: the integer, or -1.
int selectionNumber(const QString &editText);

// Tells whether a record is selected by the mode (its code may still have no
// text). A record whose normalised date is not a calendar date is never
// selected by a date range, so it appears only in mode 1. Codes 20 and 21 have
// no entry in the event kinds list, so mode 5 never selects them. The pickers
// are read once, so a whole buffer is scanned without date-time arithmetic.
class RecordSelector
{
public:
    explicit RecordSelector(const LogSelection &selection);
    bool operator()(const EventRecord &record) const;

private:
    bool inDateRange(const EventRecord &record) const;

    LogViewMode mode_;
    int partition_;
    int zone_;
    std::bitset<EventCatalogueSize> checked_;
    // Julian days of the first and last selectable dates; an invalid picker
    // leaves its end open.
    qint64 firstDay_;
    qint64 lastDay_;
};

bool isSelected(const EventRecord &record, const LogSelection &selection);
