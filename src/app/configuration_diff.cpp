#include "app/configuration_diff.h"

QList<ConfigurationDifference> compareConfigurations(const ConfigurationView &before, const ConfigurationView &after)
{
    Q_UNUSED(before);
    Q_UNUSED(after);
    return {};
}
