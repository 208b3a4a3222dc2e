#pragma once

// What differs between two configurations, in the editors' terms, grouped by
// section: "Зона 5: тип "Входная" → "Пожарная"", "Пользователь 12: добавлен",
// "Раздел 3: зоны +7 −12". Bytes of the image that the model does not hold
// are compared too and reported as such, never hidden.

#include "app/configuration_sections.h"

#include <QList>
#include <QString>

struct ConfigurationDifference {
    QString sectionId;    // the section's id, "kept" for bytes outside the model
    QString sectionTitle; // "Зоны"...
    QString text;         // the whole line, "Зона 5: тип "Входная" → "Пожарная""
    SectionTarget target; // the node to open in the tree
};

// Differences from before to after, section by section in report order.
QList<ConfigurationDifference> compareConfigurations(const ConfigurationView &before, const ConfigurationView &after);
