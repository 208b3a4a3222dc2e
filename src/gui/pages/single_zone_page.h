#pragma once

// Page "Конф Зоны": one zone's type, loop type, delay and six options, and
// the partitions holding it. Every click writes the zone record at once;
// showing a zone never writes to it.

#include "pages/page_widget.h"

#include "model/configuration.h"

#include <QList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QRadioButton;

class SingleZonePage : public PageWidget
{
    Q_OBJECT

public:
    SingleZonePage(PageContext &context, QWidget *parent = nullptr);

    void showNode(const NavigationTree::Node *node) override;
    void refresh() override;

    int zone() const { return zone_; }
    void showZone(int zone);

private:
    int zone_ = 1;
    QGroupBox *group_ = nullptr;
    QList<QRadioButton *> types_;
    QList<QRadioButton *> loops_;
    QList<QRadioButton *> delays_;
    QButtonGroup *loopGroup_ = nullptr;
    QButtonGroup *delayGroup_ = nullptr;
    QList<QCheckBox *> options_;
    QListWidget *partitions_ = nullptr;
};
