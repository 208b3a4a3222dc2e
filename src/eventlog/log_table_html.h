#pragma once

// The event log as the log view shows it, as a printed table: the mode and
// what it selected, "Показано N из M записей", then the log grid's columns
// with one row per shown event. HTML for QTextDocument.

#include "decoded_log.h"
#include "event_selection.h"

#include <QString>
#include <QStringList>

// "Показано N из M записей": the log view's count line.
QString shownRecordsText(int shown, int total);

// The headings of the log grid's columns, "№" to "Дата".
QStringList logColumnTitles();

// The lines that say how the rows were chosen: the mode's selector text and,
// for a selection, its period, partition, zone or event kinds.
QStringList logSelectionLines(const LogSelection &selection);

// `log` is the decode on show, made with `selection`; `total` the number of
// rows without a selection. The partition and zone columns are printed only
// where the grid shows them.
QString logTableHtml(const DecodedLog &log, const LogSelection &selection, int total);
