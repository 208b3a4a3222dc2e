#pragma once

// The configurator's own settings ("Последние файлы", "Проверять запись",
// the window's geometry), kept between runs in "Settings.ini" of the data
// folder, apart from "Configurator.ini": that file is the object list, which
// older installations may share, and its first line is never ours to change.

#include <QSettings>
#include <QString>

#include <memory>

QString programSettingsPath();
std::unique_ptr<QSettings> programSettings();

// "Проверять запись" in the "МППЗУ" menu: a configuration write reads the
// module back and compares. On unless turned off.
bool verifyAfterWrite();
// False when the setting could not be stored.
bool setVerifyAfterWrite(bool on);
