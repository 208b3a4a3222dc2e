/*
 * Keeps the log page's mode selector and selection panel rules apart from the widgets. Mode and
 * item index differ by one both ways. The panel shows only the label and edit or list of the
 * chosen mode, and key presses in the partition and zone edits go through the shared numeric
 * filter, each with its own maximum.
 */
#include "log_view_rules.h"

#include "model/event_code.h"
#include "model/numeric_key_filter.h"

QStringList logModeItems()
{
    return {
        QStringLiteral("Не сортировать"),
        QStringLiteral("Сортировать по дате"),
        QStringLiteral("Сортировать по разделу"),
        QStringLiteral("Сортировать по зоне"),
        QStringLiteral("Сортировать по извещениям"),
    };
}

LogViewMode logModeOfItem(int itemIndex)
{
    // Any index outside 0..4, such as -1, falls back to mode 1.
    if (itemIndex < 0 || itemIndex > 4)
        return LogViewMode::All;
    return LogViewMode(itemIndex + 1);
}

int logItemOfMode(LogViewMode mode)
{
    return int(mode) - 1;
}

SelectionPanelState selectionPanelState(LogViewMode mode)
{
    SelectionPanelState s;
    s.visible = mode != LogViewMode::All;
    s.partitionLabel = s.partitionEdit = mode == LogViewMode::ByPartition;
    s.zoneLabel = s.zoneEdit = mode == LogViewMode::ByZone;
    s.eventLabel = s.eventList = mode == LogViewMode::ByEventKind;
    return s;
}

bool modeChangeDecodesAtOnce(LogViewMode mode)
{
    // True only for mode 1, the one mode with no selection panel.
    return mode == LogViewMode::All;
}

bool acceptsLogEditKey(const QString &currentText, QChar key, int maximum)
{
    // The accepted range starts at 0 and ends at the given maximum.
    return acceptNumericKey(NumericFieldRule{0, maximum, -1, false}, currentText, key);
}

bool acceptsPartitionKey(const QString &currentText, QChar key)
{
    return acceptsLogEditKey(currentText, key, MaxLogPartition);
}

bool acceptsZoneKey(const QString &currentText, QChar key)
{
    return acceptsLogEditKey(currentText, key, MaxLogZone);
}

QString logEditTextOnLeave(const QString &text)
{
    // An edit left empty becomes "1", so selectionNumber then reads 1 rather than -1.
    return text.isEmpty() ? QStringLiteral("1") : text;
}

QStringList eventKindNames()
{
    QStringList names;
    for (const EventCatalogueEntry &e : eventCatalogue())
        names.append(e.Name);
    return names;
}
