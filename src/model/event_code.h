#pragma once

// The panel's event catalogue: 55 events with their byte codes, in the order
// that the relay event lists, the dialler exclusion list and the event kinds
// list of the log page all show.

#include "configuration.h"

#include <QList>
#include <QString>

struct EventCatalogueEntry {
    EventCode Code;
    QString Name;
};

constexpr int EventCatalogueSize = 55;

const QList<EventCatalogueEntry> &eventCatalogue();

// Index of the first catalogue entry with this code, or -1.
int eventCatalogueIndex(EventCode code);
// Code of the entry with exactly this name, or -1.
int eventCodeByName(const QString &name);
// Catalogue name of a code, or an empty string.
QString eventName(EventCode code);
bool isCatalogued(EventCode code);

// Orders a list of codes by catalogue position, dropping unknown codes and repeats.
EventList sortedByCatalogue(const EventList &codes);
