#pragma once

// The full sample configuration as a .cnf image: 32 partitions with all 80
// zones, 32 full zone lists, 99 users with cards, every module, described
// as object "ПОЛНЫЙ ОБЪЕКТ". Shared by the window tests, the screenshots and
// the window benchmarks.

#include "editors/fuzz/image_samples.h"

#include <QByteArray>
#include <QStringList>

inline ConfigurationImage fullSampleImage(const QString &objectName = QStringLiteral("ПОЛНЫЙ ОБЪЕКТ"))
{
    Configuration config;
    NavigationTree tree;
    ConfigurationImage image = makeFactoryDefaultImage();
    ImageSamples::fillFullConfiguration(config, tree);
    encodeConfiguration(config, tree, image);
    image.writeDescription({objectName, QStringLiteral("ПРОВЕРОЧНАЯ КОНФИГУРАЦИЯ"), QStringLiteral("УЛ. ЛЕСНАЯ, 1"),
                            QStringLiteral("ИВАНОВ И.И."), QStringLiteral("1234567"), QString(), QString()});
    return image;
}

inline QByteArray fullSampleBytes(const QString &objectName = QStringLiteral("ПОЛНЫЙ ОБЪЕКТ"))
{
    return fullSampleImage(objectName).toByteArray();
}
