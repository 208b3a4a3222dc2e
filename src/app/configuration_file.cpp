#include "configuration_file.h"

LoadResult loadConfigurationFile(const QString &, ConfigurationImage &) { return {}; }
