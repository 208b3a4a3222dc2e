#include "app/program_settings.h"

#include "app/data_folder.h"

#include <QDir>
#include <QSettings>

namespace {

const QString VerifyKey = QStringLiteral("module/verifyAfterWrite");

} // namespace

QString programSettingsPath()
{
    return QDir(dataFolder()).filePath(QStringLiteral("Settings.ini"));
}

bool verifyAfterWrite()
{
    const QSettings settings(programSettingsPath(), QSettings::IniFormat);
    return settings.value(VerifyKey, true).toBool();
}

bool setVerifyAfterWrite(bool on)
{
    QSettings settings(programSettingsPath(), QSettings::IniFormat);
    settings.setValue(VerifyKey, on);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
