#pragma once

// Page "Раздел Х": the 80 zone boxes of one partition or, opened from a
// zone-list node, of one zone list; the range fields "Зоны с"/"по" with
// "Выделить" and "Отменить"; the partition's read-only account field.

#include "pages/page_widget.h"

#include "editors/zone_list_editor.h"

class CheckBoxGrid;
class QGroupBox;
class QLineEdit;
class QPushButton;

class ZoneSetPage : public PageWidget
{
    Q_OBJECT

public:
    ZoneSetPage(PageContext &context, QWidget *parent = nullptr);

    void showNode(const NavigationTree::Node *node) override;
    void refresh() override;

    void showTarget(const ZoneSetPageTarget &target);
    const ZoneSetPageTarget &target() const { return target_; }

private:
    void applyRange(bool select);

    ZoneSetPageTarget target_{ZoneSetPageTarget::Kind::Partition, 1};
    QGroupBox *group_ = nullptr;
    CheckBoxGrid *zones_ = nullptr;
    QLineEdit *from_ = nullptr;
    QLineEdit *to_ = nullptr;
    QPushButton *select_ = nullptr;
    QPushButton *unselect_ = nullptr;
    QLineEdit *account_ = nullptr;
};
