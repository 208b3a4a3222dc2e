#include "app/configuration_sections.h"

QList<ConfigurationSection> configurationSections(const ConfigurationView &view, const SectionOptions &options)
{
    Q_UNUSED(view);
    Q_UNUSED(options);
    return {};
}
