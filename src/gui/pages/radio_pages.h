#pragma once

// Page::RadioDetectorSettings, "Настройка радиоканальных извещателей" (80
// rows: period drop-down, light and sound toggles), and Page::RadioRouters,
// "Радиоканальные роутеры" (five
// ГН-4.2 groups of seven router boxes).

#include "pages/composition_widgets.h"

class GridTableView;

class RadioSettingsPage : public PageWidget
{
    Q_OBJECT

public:
    RadioSettingsPage(PageContext &context, QWidget *parent = nullptr);
    void refresh() override;
    void hideEditors() override;

private:
    GridTableView *grid_;
    PageLinkRow *links_;
};

class RadioRoutersPage : public PageWidget
{
    Q_OBJECT

public:
    RadioRoutersPage(PageContext &context, QWidget *parent = nullptr);
    void refresh() override;

private:
    QList<QGroupBox *> boxes_;
    QList<CheckBoxColumns *> groups_;
    PageLinkRow *links_;
};
