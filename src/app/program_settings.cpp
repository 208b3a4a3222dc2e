#include "app/program_settings.h"

#include "app/data_folder.h"

#include <QDir>

namespace {

const QString VerifyKey = QStringLiteral("module/verifyAfterWrite");

} // namespace

QString programSettingsPath()
{
    return QDir(dataFolder()).filePath(QStringLiteral("Settings.ini"));
}

std::unique_ptr<QSettings> programSettings()
{
    return std::make_unique<QSettings>(programSettingsPath(), QSettings::IniFormat);
}

bool verifyAfterWrite()
{
    return programSettings()->value(VerifyKey, true).toBool();
}

bool setVerifyAfterWrite(bool on)
{
    const std::unique_ptr<QSettings> settings = programSettings();
    settings->setValue(VerifyKey, on);
    settings->sync();
    return settings->status() == QSettings::NoError;
}
