#pragma once

// What the window asks of the event-log page (page 14) beyond PageWidget.
// The page implements it next to PageWidget; until it does, the window
// refreshes the page and exports the whole log unsorted.

#include <QString>
#include <QStringList>

class QWidget;

class EventLogPageHooks
{
public:
    virtual ~EventLogPageHooks() = default;
    // "Журнал событий" was chosen: selector back to "Не сортировать", "По:"
    // to today, decode with mode 1.
    virtual void enterLogView() = 0;
    // The log buffer was replaced (a .mag file opened, the module read):
    // decode with mode 1, the selector as it is.
    virtual void logReplaced() = 0;
    // The log text lines of the last decode, for "Печать...".
    virtual QStringList logTextLines() const = 0;
    // The last decode as a printed table, for "Предварительный просмотр...".
    virtual QString shownLogHtml() const = 0;
    // The mode selector the window puts at the end of its tool bar, shown
    // only in the log view; null for none.
    virtual QWidget *modeSelector() { return nullptr; }
};
