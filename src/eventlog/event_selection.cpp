/*
 * Builds the log page's record filter from a LogSelection. RecordSelector copies the mode,
 * partition, zone and checked kinds, and turns the pickers into Julian day bounds once, so
 * operator() does only integer compares per record. isSelected builds a selector for a single
 * record. Event kind membership goes through eventCatalogueIndex, so a code outside the catalogue
 * can be neither checked nor selected by kind.
 */
#include "event_selection.h"

#include "event_text.h"

#include <limits>

LogSelection LogSelection::initial(LogViewMode mode)
{
    LogSelection s;
    s.mode = mode;
    s.from = QDateTime(initialFromDate(), QTime(0, 0));
    s.to = QDateTime(QDate::currentDate(), QTime(0, 0));
    return s;
}

void LogSelection::setChecked(EventCode code, bool on)
{
    const int index = eventCatalogueIndex(code);
    // A code with no catalogue entry (index -1) is ignored and sets no bit.
    if (index >= 0)
        checkedKinds.set(std::size_t(index), on);
}

int selectionNumber(const QString &editText)
{
    bool ok = false;
    const int value = editText.trimmed().toInt(&ok);
    // Non-numbers and negative numbers both give -1: " 7 " gives 7, while "-3" and "" give -1.
    return ok && value >= 0 ? value : -1;
}

RecordSelector::RecordSelector(const LogSelection &s)
    : mode_(s.mode)
    , partition_(s.partition)
    , zone_(s.zone)
    , checked_(s.checkedKinds)
    , firstDay_(std::numeric_limits<qint64>::min())
    , lastDay_(std::numeric_limits<qint64>::max())
{
    // The pickers show dates only, so both ends count by date: a time of day
    // left in "С:" must not hide records of the very day the user chose.
    if (s.from.isValid())
        firstDay_ = s.from.toLocalTime().date().toJulianDay();
    if (s.to.isValid())
        lastDay_ = s.to.toLocalTime().date().toJulianDay();
}

bool RecordSelector::inDateRange(const EventRecord &record) const
{
    const QDate date = normalisedDate(record).toQDate();
    if (!date.isValid())
        return false;
    const qint64 day = date.toJulianDay();
    return firstDay_ <= day && day <= lastDay_;
}

bool RecordSelector::operator()(const EventRecord &record) const
{
    switch (mode_) {
    case LogViewMode::All:
        return true;
    case LogViewMode::ByDate:
        return inDateRange(record);
    case LogViewMode::ByPartition:
        // Partition mode takes only codes below 64, and zone mode only codes below 32. Either way
        // the record must also lie in the date range.
        return partition_ == record.p && record.code < 64 && inDateRange(record);
    case LogViewMode::ByZone:
        return zone_ == record.z && record.code < 32 && inDateRange(record);
    case LogViewMode::ByEventKind: {
        if (!inDateRange(record))
            return false;
        const int index = eventCatalogueIndex(record.code);
        return index >= 0 && checked_.test(std::size_t(index));
    }
    }
    // Reached only for a mode value outside the enum.
    return false;
}

bool isSelected(const EventRecord &record, const LogSelection &selection)
{
    return RecordSelector(selection)(record);
}
