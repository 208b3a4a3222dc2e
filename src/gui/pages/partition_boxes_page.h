#pragma once

// The pages of one device's partitions: a keypad ГН-2
// (Page::KeypadPartitions), an arming device ГН-8 (Page::ArmingDevicePartitions)
// and the reader on ГН-1 (Page::ReaderPartitions). 32 boxes "Раздел
// 1".."Раздел 32"; each click sets or clears that partition and its node.

#include "pages/page_widget.h"

class CheckBoxGrid;
class QGroupBox;

class PartitionBoxesPage : public PageWidget
{
    Q_OBJECT

public:
    // page is KeypadPartitions, ArmingDevicePartitions or ReaderPartitions.
    PartitionBoxesPage(Page page, PageContext &context, QWidget *parent = nullptr);

    void showNode(const NavigationTree::Node *node) override;
    void refresh() override;

    // The keypad or ГН-8 address shown.
    int device() const { return device_; }
    void showDevice(int device);

private:
    int device_ = 1;
    QGroupBox *group_ = nullptr;
    CheckBoxGrid *boxes_ = nullptr;
};
