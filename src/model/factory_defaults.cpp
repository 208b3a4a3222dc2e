/*
 * Builds the factory configuration from Configuration's defaults, with each partition's account
 * suffix set to its own number (partition 7 gets 7), and encodes it over a zeroed image that
 * carries the factory installer password.
 */
#include "factory_defaults.h"

#include "image_encoder.h"
#include "navigation_tree.h"

Configuration factoryDefaultConfiguration()
{
    Configuration config;
    for (int p = 1; p <= PartitionCount; ++p)
        config.partition(p).AccountSuffix = quint8(p);
    return config;
}

ConfigurationImage makeFactoryDefaultImage()
{
    ConfigurationImage image; // all zero: kept bytes and the description area
    image.setInstallerPassword(QString::fromLatin1(FactoryInstallerPassword));
    const NavigationTree tree;
    encodeConfiguration(factoryDefaultConfiguration(), tree, image);
    return image;
}
