/*
 * Each call builds a new INI-format QSettings, owned by the caller.
 */
#include "app/program_settings.h"

std::unique_ptr<QSettings> programSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velnar-A"),
                                       QStringLiteral("velnar-configurator"));
}
