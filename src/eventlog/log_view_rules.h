#pragma once

// The rules of the "Журнал событий" page as data: the mode selector, which
// controls of the "Параметры сортировки" panel are enabled in each mode, and
// the partition and zone edits' key filter. The window only shows them.

#include "event_selection.h"

#include <QChar>
#include <QString>
#include <QStringList>

// Mode selector items; the mode is item index + 1.
QStringList logModeItems();
LogViewMode logModeOfItem(int itemIndex);
int logItemOfMode(LogViewMode mode);

// The selection panel in one mode. Group boxes and the "Выполнить сортировку"
// button are always enabled and have no entry here.
struct SelectionPanelState {
    bool visible = false;
    bool fromPicker = true;
    bool toPicker = true;
    bool partitionLabel = false; // "По разделу:"
    bool partitionEdit = false;
    bool zoneLabel = false; // "По зоне:"
    bool zoneEdit = false;
    bool eventLabel = false; // "По извещению:"
    bool eventList = false;

    friend bool operator==(const SelectionPanelState &, const SelectionPanelState &) = default;
};

SelectionPanelState selectionPanelState(LogViewMode mode);

// Choosing "Не сортировать" decodes at once; the other items wait for the
// "Выполнить сортировку" button.
bool modeChangeDecodesAtOnce(LogViewMode mode);

constexpr int MaxLogPartition = 32;
constexpr int MaxLogZone = 80;

// The edits' key filter: digits and Backspace only, and a digit is refused
// when the text with it appended would exceed maximum.
bool acceptsLogEditKey(const QString &currentText, QChar key, int maximum);
bool acceptsPartitionKey(const QString &currentText, QChar key);
bool acceptsZoneKey(const QString &currentText, QChar key);

// An edit left empty gets "1".
QString logEditTextOnLeave(const QString &text);

// Entering the log view (menu item and toolbar button "Журнал событий"):
// the window enables and disables its commands by the command table of the
// application (the log view state), then the selector goes back to "Не
// сортировать", "По:" to today, the tree and the selection panel hide, the
// mode selector shows, and the log is decoded with mode 1. Reading the log
// from the module and opening a .mag file also decode with mode 1 but leave
// the selector as it is.

// The event kinds list of the "По извещению:" check list: the panel's event
// catalogue names in catalogue order.
QStringList eventKindNames();
