#pragma once

// Writes the configuration into the image in place. Bytes that the panel's
// map leaves alone ("kept" bytes, the object description and the installer
// password) keep whatever the image held.

#include "configuration.h"
#include "configuration_image.h"
#include "navigation_tree.h"

#include <QString>

// Encodes into a scratch copy of the image and takes it over only when every
// field converted; on a conversion error returns false with a message and
// leaves the image as it was. The partition zone-count table (bytes
// 292..322) is computed from the "Раздел N" nodes of the tree.
bool encodeConfiguration(const Configuration &config, const NavigationTree &tree, ConfigurationImage &image,
                         QString *error = nullptr);
