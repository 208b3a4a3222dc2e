#pragma once

// The check for programming errors run before a configuration may be written
// to the memory module and on the page "Ошибки программирования". It only
// reports: a numbered list of error lines, or the single line "Нет ошибок.".
// The caller encodes the configuration first, so the partitions in use are
// those the image carries.

#include "model/configuration.h"

#include <QStringList>

QStringList validateConfiguration(const Configuration &config);

// The first result line of a configuration without errors.
QString noErrorsLine();
inline bool validationPassed(const QStringList &lines)
{
    return !lines.isEmpty() && lines.first() == noErrorsLine();
}

// Zones 1..80 that the fitted modules provide (radio and addressable
// detectors, ГН-3, ГН-4.2, ГН-11).
ZoneSet zonesProvided(const DeviceComposition &composition);
