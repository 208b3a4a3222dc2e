/*
 * Edits the partition rows of the keypads, the arming devices and the central reader, and builds
 * the grid and check-box views their pages show. Each change of a bit is mirrored by setChildNode
 * under the device's address node or the reader's group. Setters silently ignore an out-of-range
 * device or partition number. The two toggles differ: both add an absent device before marking its
 * first cell, but only a keypad is removed from the composition through setModulePresent when its
 * row empties.
 */
#include "access_editor.h"

#include "composition_editor.h"
#include "member_cells.h"
#include "tree_nodes.h"

namespace {
bool validPartition(int p)
{
    return p >= 1 && p <= PartitionCount;
}
bool validDevice(int a)
{
    return a >= 1 && a <= KeypadCount;
} // ГН-2 and ГН-8 both 1..16

GridView devicePartitionsGrid(const std::array<PartitionSet, 16> &rows, const QString &deviceName)
{
    GridView grid;
    // The corner text is three lines separated by \r, with the device group's name on the last.
    grid.corner = QStringLiteral("* Разд\r*\r%1 *").arg(deviceName);
    grid.headerRowHeight = MatrixHeaderRowHeight;
    for (int p = 1; p <= PartitionCount; ++p)
        grid.columnHeaders << QString::number(p);
    // Rows follow the array, so there are always 16 rows, "Адрес 1" to "Адрес 16", whatever the
    // composition holds.
    for (int a = 1; a <= int(rows.size()); ++a) {
        grid.rowHeaders << TreeText::address(a);
        QStringList row;
        for (int p = 1; p <= PartitionCount; ++p)
            row << memberMark(rows[size_t(a - 1)].contains(p));
        grid.cells << row;
    }
    return grid;
}

CheckBoxViews partitionBoxes(const PartitionSet &set)
{
    CheckBoxViews boxes;
    for (int p = 1; p <= PartitionCount; ++p)
        boxes << CheckBoxView{TreeText::partition(p), set.contains(p), true};
    return boxes;
}

DevicePartitionsView devicePage(const std::array<PartitionSet, 16> &rows, const QString &deviceName, int device)
{
    DevicePartitionsView page;
    page.caption = deviceName + QStringLiteral(": ") + TreeText::address(device);
    // An out-of-range device still gets its caption, but all its boxes are unchecked and the array
    // is not indexed.
    page.partitions = partitionBoxes(validDevice(device) ? rows[size_t(device - 1)] : PartitionSet{});
    return page;
}
} // namespace

void setKeypadPartition(Configuration &config, NavigationTree &tree, int keypad, int partition, bool on)
{
    if (!validDevice(keypad) || !validPartition(partition))
        return;
    // Only the bit changes here; presence of the keypad in the composition is left as it is.
    config.KeypadPartitions[size_t(keypad - 1)].set(partition, on);
    setChildNode(tree, moduleAddressNode(tree, TreeText::keypads(), keypad), TreeText::partition(partition),
                 Page::PartitionZones, on);
}

void setArmingDevicePartition(Configuration &config, NavigationTree &tree, int device, int partition, bool on)
{
    if (!validDevice(device) || !validPartition(partition))
        return;
    config.ArmingDevicePartitions[size_t(device - 1)].set(partition, on);
    setChildNode(tree, moduleAddressNode(tree, TreeText::armingDevices(), device), TreeText::partition(partition),
                 Page::PartitionZones, on);
}

void setReaderPartition(Configuration &config, NavigationTree &tree, int partition, bool on)
{
    if (!validPartition(partition))
        return;
    config.Reader.Partitions.set(partition, on);
    setChildNode(tree, compositionCategory(tree, TreeText::reader()), TreeText::partition(partition),
                 Page::PartitionZones, on);
}

void toggleKeypadCell(Configuration &config, NavigationTree &tree, int keypad, int partition)
{
    if (!validDevice(keypad) || !validPartition(partition))
        return;
    // row is a reference into the configuration, so after the bit is cleared below, isEmpty sees
    // the new state. Example: keypad 3 with only partition 5 marked; toggling (3, 5) clears the
    // bit, the row becomes empty, and keypad 3 is removed, which clears its row again in
    // setModulePresent.
    const PartitionSet &row = config.KeypadPartitions[size_t(keypad - 1)];
    if (!row.contains(partition)) {
        // Adding the keypad first creates its address node, so the partition child has a parent to
        // go under.
        if (!config.Composition.KeypadAddresses.contains(keypad))
            setModulePresent(config, tree, ModuleKind::Keypad, keypad, true);
        setKeypadPartition(config, tree, keypad, partition, true);
        return;
    }
    setKeypadPartition(config, tree, keypad, partition, false);
    if (row.isEmpty())
        setModulePresent(config, tree, ModuleKind::Keypad, keypad, false);
}

void toggleArmingDeviceCell(Configuration &config, NavigationTree &tree, int device, int partition)
{
    if (!validDevice(device) || !validPartition(partition))
        return;
    // member is read before any change, and the cell is set to its opposite. The device is added
    // only when marking; unmarking never removes it.
    const bool member = config.ArmingDevicePartitions[size_t(device - 1)].contains(partition);
    if (!member && !config.Composition.ArmingDeviceAddresses.contains(device))
        setModulePresent(config, tree, ModuleKind::ArmingDevice, device, true);
    setArmingDevicePartition(config, tree, device, partition, !member);
}

GridView keypadPartitionsGrid(const Configuration &config)
{
    return devicePartitionsGrid(config.KeypadPartitions, TreeText::keypads());
}

GridView armingDevicePartitionsGrid(const Configuration &config)
{
    return devicePartitionsGrid(config.ArmingDevicePartitions, TreeText::armingDevices());
}

DevicePartitionsView keypadPartitionsView(const Configuration &config, int keypad)
{
    return devicePage(config.KeypadPartitions, TreeText::keypads(), keypad);
}

DevicePartitionsView armingDevicePartitionsView(const Configuration &config, int device)
{
    return devicePage(config.ArmingDevicePartitions, TreeText::armingDevices(), device);
}

CheckBoxViews readerPartitionBoxes(const Configuration &config)
{
    return partitionBoxes(config.Reader.Partitions);
}
