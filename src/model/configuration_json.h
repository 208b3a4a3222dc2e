#pragma once

// The whole configuration as JSON values (captions for enumerations,
// number arrays for sets), for the command line and for comparing models.

#include "configuration.h"

#include <QJsonObject>

QJsonObject configurationToJson(const Configuration &config);
