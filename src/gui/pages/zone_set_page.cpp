#include "pages/zone_set_page.h"

#include "pages/check_box_grid.h"
#include "pages/page_parts.h"

#include "editors/partition_editor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the zone boxes of one target, either a partition or a zone list, as a CheckBoxGrid,
// together with range fields and the partition's account. target_ picks what is shown. showNode
// and showTarget change it, and refresh rebuilds caption, boxes and account from zoneSetView. A
// box click or a range button writes through edit and then refreshes, so the boxes always show the
// stored result rather than the click.
ZoneSetPage::ZoneSetPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::PartitionZones, context, parent)
{
    group_ = named(new QGroupBox(this), QStringLiteral("zoneSetGroup"), QString());
    zones_ = new CheckBoxGrid(QStringLiteral("zone"), ZoneCount, 16, group_);
    // Box index 0 is zone 1. The hint returned by toggleZoneSetMember becomes the grid's tooltip.
    // The refresh redraws every box from the configuration, because the stored result may differ
    // from the clicked box.
    connect(zones_, &CheckBoxGrid::boxClicked, this, [this](int index, bool) {
        QString hint;
        edit([&](Configuration &config, NavigationTree &tree) {
            hint = toggleZoneSetMember(config, tree, target_, index + 1);
        });
        zones_->setToolTip(hint);
        refresh();
    });

    // The fields start at 1 and 80, a range that covers every zone.
    from_ = named(new QLineEdit(QStringLiteral("1"), group_), QStringLiteral("rangeFrom"), QStringLiteral("Зоны с"));
    to_ = named(new QLineEdit(QStringLiteral("80"), group_), QStringLiteral("rangeTo"), QStringLiteral("по"));
    for (QLineEdit *field : {from_, to_}) {
        field->setValidator(new ZoneRangeValidator(field));
        field->setMaxLength(2);
        field->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
    }
    select_ = named(new QPushButton(QStringLiteral("Выделить"), group_), QStringLiteral("selectRange"),
                    QStringLiteral("Выделить"));
    unselect_ = named(new QPushButton(QStringLiteral("Отменить"), group_), QStringLiteral("unselectRange"),
                      QStringLiteral("Отменить"));
    connect(select_, &QPushButton::clicked, this, [this] { applyRange(true); });
    connect(unselect_, &QPushButton::clicked, this, [this] { applyRange(false); });

    auto *fromLabel = new QLabel(QStringLiteral("Зоны с"), group_);
    fromLabel->setBuddy(from_);
    auto *toLabel = new QLabel(QStringLiteral("по"), group_);
    toLabel->setBuddy(to_);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(fromLabel);
    rangeRow->addWidget(from_);
    rangeRow->addWidget(toLabel);
    rangeRow->addWidget(to_);
    rangeRow->addSpacing(12);
    rangeRow->addWidget(select_);
    rangeRow->addWidget(unselect_);
    rangeRow->addStretch();

    account_
        = named(new QLineEdit(group_), QStringLiteral("account"), QStringLiteral("Идентификатор Ademco на раздел:"));
    // The account field is display-only; refresh fills it from the view.
    account_->setReadOnly(true);
    account_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    auto *accountLabel = new QLabel(QStringLiteral("Идентификатор Ademco"), group_);
    auto *accountLabel2 = new QLabel(QStringLiteral("на раздел:"), group_);
    accountLabel2->setBuddy(account_);
    auto *accountRow = new QHBoxLayout;
    accountRow->addWidget(accountLabel);
    accountRow->addWidget(accountLabel2);
    accountRow->addWidget(account_);
    accountRow->addStretch();

    auto *groupLayout = new QVBoxLayout(group_);
    groupLayout->addWidget(zones_);
    groupLayout->addSpacing(8);
    groupLayout->addLayout(rangeRow);
    groupLayout->addLayout(accountRow);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group_);
    layout->addStretch();
}

void ZoneSetPage::showNode(const NavigationTree::Node *node)
{
    // Starts from the current target, so a null node or a node of another kind keeps the page on
    // what it showed.
    ZoneSetPageTarget target = target_;
    if (node && node->kind == NodeKind::Partition)
        target = {ZoneSetPageTarget::Kind::Partition, node->number};
    else if (node && node->kind == NodeKind::ZoneList)
        target = {ZoneSetPageTarget::Kind::ZoneList, node->number};
    showTarget(target);
}

void ZoneSetPage::showTarget(const ZoneSetPageTarget &target)
{
    // A target of kind None keeps the previous target. The tooltip is cleared either way, so an
    // old hint does not stay.
    if (target.kind != ZoneSetPageTarget::Kind::None)
        target_ = target;
    zones_->setToolTip(QString());
    refresh();
}

void ZoneSetPage::refresh()
{
    FillGuard guard(this);
    // The caption goes to both the group title and its accessible name.
    const ZoneListView page = zoneSetView(workspace().configuration(), target_);
    group_->setTitle(page.caption);
    group_->setAccessibleName(page.caption);
    zones_->setBoxes(page.zones);
    account_->setText(page.account);
}

void ZoneSetPage::applyRange(bool select)
{
    // An invalid range gives no value and does nothing. A valid range that would change no box
    // also returns before edit, so no empty edit is recorded.
    const std::optional<ZoneRange> range = zoneRangeOf(from_->text(), to_->text());
    if (!range || !zoneSetRangeChanges(workspace().configuration(), target_, *range, select))
        return;
    edit([&](Configuration &config, NavigationTree &tree) { setZoneSetRange(config, tree, target_, *range, select); });
    refresh();
}
