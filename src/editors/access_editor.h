#pragma once

// Which partitions the keypads ГН-2, the arming devices ГН-8 and the reader
// on the central unit may act on: the tables "Клавиатуры на разделы" and
// "Устройства ГН-8 на разделы", the single-device pages and the reader page.

#include "editors/grid_view.h"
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

// Table "Клавиатуры на разделы", selecting a cell: marking a cell of an absent
// keypad adds the keypad first; clearing the last mark of a row removes the
// keypad from the composition (with its cascades).
void toggleKeypadCell(Configuration &config, NavigationTree &tree, int keypad, int partition);

// Table "Устройства ГН-8 на разделы": marking adds a missing ГН-8; the
// device stays present when its row becomes empty.
void toggleArmingDeviceCell(Configuration &config, NavigationTree &tree, int device, int partition);

// The two tables: rows "Адрес 1".."Адрес 16", columns 1..32, "X" for members.
GridView keypadPartitionsGrid(const Configuration &config);
GridView armingDevicePartitionsGrid(const Configuration &config);

// Single-device pages: group caption "ГН-2: Адрес 3" / "ГН-8: Адрес 3" and
// the 32 boxes "Раздел 1".."Раздел 32" of that row.
struct DevicePartitionsView {
    QString caption;
    CheckBoxViews partitions;
};
DevicePartitionsView keypadPartitionsView(const Configuration &config, int keypad);
DevicePartitionsView armingDevicePartitionsView(const Configuration &config, int device);
// Reader page "Считыватель ГН-1 на разделы": the 32 boxes.
CheckBoxViews readerPartitionBoxes(const Configuration &config);
