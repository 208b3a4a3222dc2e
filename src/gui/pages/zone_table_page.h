#pragma once

// Page "Конфигурация зон": the 80 × 9 zone table. Drop-downs for the type,
// loop type and delay, toggled option cells, and the context menu entry
// "Конфигурировать группу зон" that opens the group dialog.

#include "pages/page_widget.h"

class GridTableView;
class QAction;
class ZoneGroupDialog;

class ZoneTablePage : public PageWidget
{
    Q_OBJECT

public:
    ZoneTablePage(PageContext &context, QWidget *parent = nullptr);

    void refresh() override;
    void hideEditors() override;

    // Opens the group dialog (window-modal, without blocking); "Сохранить"
    // applies its choices.
    void openGroupDialog();

private:
    void commit(int row, int column, const QVariant &value);
    void saveGroup();

    GridTableView *grid_ = nullptr;
    QAction *groupAction_ = nullptr;
    ZoneGroupDialog *groupDialog_ = nullptr;
};
