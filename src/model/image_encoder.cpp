#include "image_encoder.h"

bool encodeConfiguration(const Configuration &, const NavigationTree &, ConfigurationImage &, QString *error)
{
    if (error)
        *error = QStringLiteral("not yet");
    return false;
}
