#pragma once

// Which partitions the keypads ГН-2, the arming devices ГН-8 and the reader
// on the central unit may act on.

#include "model/configuration.h"
#include "model/navigation_tree.h"

// Single-keypad page: sets or clears one cell of row `keypad` and its child
// "Раздел p" under "ГН-2" / "Адрес a" when that node exists. Never adds or
// removes the keypad itself.
void setKeypadPartition(Configuration &config, NavigationTree &tree, int keypad, int partition, bool on);

// Single-device page of a ГН-8: the same, under "ГН-8" / "Адрес a".
void setArmingDevicePartition(Configuration &config, NavigationTree &tree, int device, int partition, bool on);

// Reader box "Раздел p": the partition is stored whether or not the reader
// is enabled; the child node appears only below an existing "Считыватель ГН-1".
void setReaderPartition(Configuration &config, NavigationTree &tree, int partition, bool on);
