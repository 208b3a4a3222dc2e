#pragma once

// Reading a .cnf file as the configurator opens one.

#include "common/user_message.h"
#include "model/configuration_image.h"

#include <QString>

struct LoadResult {
    bool ok = false;
    UserMessages messages;
};

// A file of another size than 8192 bytes first gets the factory default
// image (default.cnf of the data folder) beneath it; at most 8192 bytes of
// the file are read. Everything is read into a scratch image that replaces
// the image only when the read completed, so a failed read leaves it as it
// was.
LoadResult loadConfigurationFile(const QString &path, ConfigurationImage &image);
