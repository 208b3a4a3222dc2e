#pragma once

// The detector lists: Page::AddressableDetectors (64 detectors, through
// ГН-13) and Page::RadioDetectors (80 radio detectors, through ГН-4.2): the boxes, the range fields
// "Выделить с" / "по" and the buttons "Выделить" and "Снять", which act on
// every enabled box in the range.

#include "pages/composition_widgets.h"

class QPushButton;

class DetectorListPage : public PageWidget
{
    Q_OBJECT

public:
    DetectorListPage(Page page, PageContext &context, QWidget *parent = nullptr);

    void refresh() override;

    ModuleKind kind() const { return kind_; }

private:
    void applyRange(bool present);

    ModuleKind kind_;
    ModuleBoxGroup *group_;
    QLineEdit *from_;
    QLineEdit *to_;
    QPushButton *select_;
    QPushButton *clear_;
    PageLinkRow *links_;
};
