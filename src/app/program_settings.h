#pragma once

// The configurator's own settings ("Последние файлы" and the like), kept
// apart from "Configurator.ini": that file is the object list, which older
// installations may share, and its first line is never ours to change.
// An INI file in the user's settings folder on every system
// (~/.config/Velnar-A/velnar-configurator.ini, %APPDATA%\Velnar-A\...).

#include <QSettings>

#include <memory>

std::unique_ptr<QSettings> programSettings();
