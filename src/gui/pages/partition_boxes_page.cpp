/*
 * Shows one device's 32 partition boxes and writes each click to the model. The page number given
 * to the constructor picks which model calls the click handler and refresh() use: keypad, arming
 * device, or, by default, the reader. device_ holds the keypad or arming-device address shown. It
 * only changes to a number from 1 to KeypadCount. Each click writes through edit() and then
 * rereads the model.
 */
#include "pages/partition_boxes_page.h"

#include "pages/check_box_grid.h"
#include "pages/page_parts.h"

#include "editors/access_editor.h"

#include <QGroupBox>
#include <QVBoxLayout>

PartitionBoxesPage::PartitionBoxesPage(Page page, PageContext &context, QWidget *parent)
    : PageWidget(page, context, parent)
{
    group_ = named(new QGroupBox(this), QStringLiteral("partitionsGroup"), QString());
    boxes_ = new CheckBoxGrid(QStringLiteral("partition"), PartitionCount, 8, group_);
    connect(boxes_, &CheckBoxGrid::boxClicked, this, [this](int index, bool on) {
        // The grid numbers its boxes from 0 and partitions start at 1, so box 0 is partition 1 and
        // box 31 is partition 32.
        const int partition = index + 1;
        edit([&](Configuration &config, NavigationTree &tree) {
            switch (this->page()) {
            case Page::KeypadPartitions:
                setKeypadPartition(config, tree, device_, partition, on);
                break;
            case Page::ArmingDevicePartitions:
                setArmingDevicePartition(config, tree, device_, partition, on);
                break;
            default:
                setReaderPartition(config, tree, partition, on);
                break;
            }
        });
        // Rereads the model at once so the boxes match what the setter stored.
        refresh();
    });
    auto *groupLayout = new QVBoxLayout(group_);
    groupLayout->addWidget(boxes_);

    auto *layout = new QVBoxLayout(this);
    // Only the reader page gets a heading; the other two show just the titled group.
    if (page == Page::ReaderPartitions)
        layout->addWidget(pageHeading(QStringLiteral("Считыватель ГН-1 на разделы"), this));
    layout->addWidget(group_);
    layout->addStretch();
}

void PartitionBoxesPage::showNode(const NavigationTree::Node *node)
{
    // Only a module-address node carries a device number. Any other node, or null, keeps the
    // current device and just refreshes. Example: a ModuleAddress node numbered 3 shows device 3.
    showDevice(node && node->kind == NodeKind::ModuleAddress ? node->number : device_);
}

void PartitionBoxesPage::showDevice(int device)
{
    // A number outside 1..KeypadCount, such as 0, leaves device_ as it was, and the page still
    // refreshes.
    if (device >= 1 && device <= KeypadCount)
        device_ = device;
    refresh();
}

void PartitionBoxesPage::refresh()
{
    FillGuard guard(this);
    const Configuration &config = workspace().configuration();
    QString caption;
    CheckBoxViews boxes;
    switch (page()) {
    case Page::KeypadPartitions: {
        const DevicePartitionsView view = keypadPartitionsView(config, device_);
        caption = view.caption;
        boxes = view.partitions;
        break;
    }
    case Page::ArmingDevicePartitions: {
        const DevicePartitionsView view = armingDevicePartitionsView(config, device_);
        caption = view.caption;
        boxes = view.partitions;
        break;
    }
    default:
        caption = QStringLiteral("Разделы");
        boxes = readerPartitionBoxes(config);
        break;
    }
    group_->setTitle(caption);
    group_->setAccessibleName(caption);
    boxes_->setBoxes(boxes);
}
