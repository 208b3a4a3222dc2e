#pragma once

// The program's own settings, kept between runs in "Settings.ini" of the
// data folder (beside the object list, which has a format of its own).

#include <QString>

// "Проверять запись" in the "МППЗУ" menu: a configuration write reads the
// module back and compares. On unless turned off.
bool verifyAfterWrite();
// False when the setting could not be stored.
bool setVerifyAfterWrite(bool on);

QString programSettingsPath();
