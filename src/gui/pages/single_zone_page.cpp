/*
 * Shows one zone's settings and writes each change to the model. The type, loop and delay radio
 * groups and the option boxes come from buildZoneSettings. Each handler skips while the page fills
 * and writes only when the click differs from the model. It then refreshes, so a refused change is
 * undone on screen. showZone applies the zone-page rules when a zone is shown. refresh() rebuilds
 * the checks, enabled states and partition list from zoneSettingsView.
 */
#include "pages/single_zone_page.h"

#include "pages/page_parts.h"
#include "pages/zone_settings_controls.h"

#include "editors/zone_table.h"
#include "model/captions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

SingleZonePage::SingleZonePage(PageContext &context, QWidget *parent)
    : PageWidget(Page::ZoneSettings, context, parent)
{
    group_ = named(new QGroupBox(this), QStringLiteral("zoneGroup"), QString());

    const ZoneSettingsControls controls = buildZoneSettings(group_, group_, this);
    types_ = controls.types;
    loopGroup_ = controls.loopGroup;
    loops_ = controls.loops;
    delayGroup_ = controls.delayGroup;
    delays_ = controls.delays;
    options_ = controls.options;

    auto *optionsLayout = new QVBoxLayout;
    for (int o = 0; o < options_.size(); ++o) {
        QCheckBox *box = options_.at(o);
        optionsLayout->addWidget(box);
        // toggled, so a screen reader's "Toggle" counts as a click; filling
        // the page sets the boxes without writing.
        connect(box, &QCheckBox::toggled, this, [this, o](bool on) {
            if (isFilling())
                return;
            // o is the option's index, cast to ZoneOption. Because the model is checked first, a
            // toggle that matches the stored value makes no edit.
            if (zoneOption(workspace().configuration().zone(zone_), ZoneOption(o)) != on)
                edit([&](Configuration &config, NavigationTree &) {
                    setZoneOptionOnPage(config, zone_, ZoneOption(o), on);
                });
            refresh(); // a refused click must not leave the box changed
        });
    }

    auto *belongs = new QLabel(QStringLiteral("Зона пренадлежит"), group_);
    auto *belongs2 = new QLabel(QStringLiteral("разделам:"), group_);
    auto *belongsRow = new QHBoxLayout;
    belongsRow->addWidget(belongs);
    belongsRow->addWidget(belongs2);
    belongsRow->addStretch();
    partitions_ = named(new QListWidget(group_), QStringLiteral("zonePartitions"),
                        QStringLiteral("Зона пренадлежит разделам:"));
    partitions_->setSelectionMode(QAbstractItemView::NoSelection);
    // The list only shows the zone's partitions: no selection and no focus, with items flowing
    // left to right and wrapping.
    partitions_->setFocusPolicy(Qt::NoFocus);
    partitions_->setFlow(QListView::LeftToRight);
    partitions_->setWrapping(true);
    partitions_->setMinimumHeight(60);
    belongs2->setBuddy(partitions_);
    auto *partitionsLayout = new QVBoxLayout;
    partitionsLayout->addLayout(belongsRow);
    partitionsLayout->addWidget(partitions_, 1);

    connect(controls.typeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (isFilling())
            return;
        // Type button ids are ZoneType values, unlike the loop and delay ids below.
        if (workspace().configuration().zone(zone_).Type != ZoneType(id))
            edit([&](Configuration &config, NavigationTree &) { selectZoneType(config, zone_, ZoneType(id)); });
        refresh();
    });
    connect(loopGroup_, &QButtonGroup::idClicked, this, [this](int id) {
        if (isFilling())
            return;
        // Loop ids are one below their LoopType: button id 0 stores LoopType(1).
        if (workspace().configuration().zone(zone_).Loop != LoopType(id + 1))
            edit([&](Configuration &config, NavigationTree &) { setZoneLoopType(config, zone_, LoopType(id + 1)); });
        refresh();
    });
    connect(delayGroup_, &QButtonGroup::idClicked, this, [this](int id) {
        if (isFilling())
            return;
        // Delays use the same shift: button id 2 stores DelayTimer(3).
        if (workspace().configuration().zone(zone_).Delay != DelayTimer(id + 1))
            edit([&](Configuration &config, NavigationTree &) { setZoneDelay(config, zone_, DelayTimer(id + 1)); });
        refresh();
    });

    // Two columns that fit the page area: the type with the partition list
    // under it, the loop type, the delay and the options.
    auto *left = new QVBoxLayout;
    left->addWidget(controls.typeBox);
    left->addLayout(partitionsLayout, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(controls.loopBox);
    right->addWidget(controls.delayBox);
    right->addLayout(optionsLayout);
    right->addStretch();
    auto *columns = new QHBoxLayout(group_);
    columns->addLayout(left);
    columns->addLayout(right);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group_);
    layout->addStretch();
}

void SingleZonePage::showNode(const NavigationTree::Node *node)
{
    // Only a Zone node switches the zone; any other node, or null, keeps zone_.
    showZone(node && node->kind == NodeKind::Zone ? node->number : zone_);
}

void SingleZonePage::showZone(int zone)
{
    // A number outside 1..ZoneCount keeps the current zone, and the rules then run on that zone.
    if (zone >= 1 && zone <= ZoneCount)
        zone_ = zone;
    // The page's rules for the zone's type hold on show too: what they force
    // (a fire zone is not excludable) is written, and the boxes show it.
    Zone probe = workspace().configuration().zone(zone_);
    // probe is a copy, so testing the rules changes nothing. Only when the rules would change the
    // zone does edit() write them; a zone that already follows them is not marked edited.
    if (applyZonePageRules(probe))
        edit([&](Configuration &config, NavigationTree &) { applyZonePageRules(config, zone_); });
    refresh();
}

void SingleZonePage::refresh()
{
    FillGuard guard(this);
    const ZoneSettingsView page = zoneSettingsView(workspace().configuration(), zone_);
    group_->setTitle(page.caption);
    group_->setAccessibleName(page.caption);
    // The type buttons are indexed by the type's int value.
    types_.at(int(page.type))->setChecked(true);
    for (int l = 0; l < loops_.size(); ++l)
        loops_.at(l)->setEnabled(page.enabling.loopTypes[size_t(l)]);
    // Loop and delay checks undo the id shift: LoopType(3) checks id 2, and None maps to -1
    // instead of a button id.
    checkOnly(loopGroup_, page.loop == LoopType::None ? -1 : int(page.loop) - 1);
    for (int d = 0; d < delays_.size(); ++d)
        delays_.at(d)->setEnabled(page.enabling.delays[size_t(d)]);
    checkOnly(delayGroup_, page.delay == DelayTimer::None ? -1 : int(page.delay) - 1);
    for (int o = 0; o < options_.size(); ++o) {
        // Each option takes its checked and enabled state from the view entry with the same index.
        options_.at(o)->setChecked(page.options.at(o).checked);
        options_.at(o)->setEnabled(page.options.at(o).enabled);
    }
    partitions_->setEnabled(page.enabling.partitionList);
    QStringList shown;
    for (int i = 0; i < partitions_->count(); ++i)
        shown << partitions_->item(i)->text();
    // The list is rebuilt only when its texts differ from the view; an unchanged list keeps its
    // items as they are.
    if (shown != page.partitions) {
        partitions_->clear();
        partitions_->addItems(page.partitions);
    }
}
