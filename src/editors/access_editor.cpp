#include "access_editor.h"

#include "tree_nodes.h"

namespace {
bool validPartition(int p) { return p >= 1 && p <= PartitionCount; }
} // namespace

void setKeypadPartition(Configuration &config, NavigationTree &tree, int keypad, int partition, bool on)
{
    if (keypad < 1 || keypad > KeypadCount || !validPartition(partition))
        return;
    config.KeypadPartitions[size_t(keypad - 1)].set(partition, on);
    setChildNode(tree, moduleAddressNode(tree, TreeText::keypads(), keypad), TreeText::partition(partition),
                 Page::PartitionZones, on);
}

void setArmingDevicePartition(Configuration &config, NavigationTree &tree, int device, int partition, bool on)
{
    if (device < 1 || device > ArmingDeviceCount || !validPartition(partition))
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
