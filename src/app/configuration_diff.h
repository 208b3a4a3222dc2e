#pragma once

// What differs between two configurations, in the editors' terms, grouped by
// section: "Зона 5: тип "Входная" → "Пожарная"", "Пользователь 12: добавлен",
// "Раздел 3: зоны +7 −12". Bytes of the image that the model does not hold
// are compared too and reported as such, never hidden.

#include "app/configuration_file.h"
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
// A row of one side only is "<key>: добавлен" / "удалён" (the feminine
// forms for zones and relay-table lines); a changed cell "<key>: <column>
// "<old>" → "<new>"", the column left out for parameters (one "Значение");
// a set of numbers "<key>: <column> +7 +8 −12"; a password or access code
// only "<key>: пароль изменён". Last come the image's bytes that the model
// does not hold ("kept"), as ranges.
QList<ConfigurationDifference> compareConfigurations(const ConfigurationView &before, const ConfigurationView &after);

// The kept-bytes section's id and title.
QString keptBytesSectionId();
QString keptBytesSectionTitle();

// A .cnf file opened for a comparison, as the window would open it, without
// a workspace: the image as read, and the model and tree decoded from it.
struct LoadedConfiguration {
    ConfigurationImage image;
    Configuration config;
    NavigationTree tree;

    ConfigurationView view() const { return {config, tree, image}; }
};
// Reads the file (loadConfigurationFile: a file of another size is laid
// over the factory image) and decodes it. The result's messages say what
// went wrong or what was noticed; the model is decoded only when ok.
LoadResult loadConfigurationForComparison(const QString &path, LoadedConfiguration &loaded);
