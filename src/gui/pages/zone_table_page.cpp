#include "pages/zone_table_page.h"

#include "pages/page_parts.h"
#include "pages/zone_group_dialog.h"

#include "editors/zone_table.h"
#include "grid/grid_table_view.h"

#include <QAction>
#include <QVBoxLayout>

// Shows the zone table grid and a context-menu action that opens a zone-group dialog. The dialog
// is built once and kept, so its choices persist. Cell commits pass through zoneTableCellTraits,
// which chooses between a choice entry and an option toggle. saveGroup runs when the dialog emits
// saveRequested: it checks the range, shows any refusals and applies the group only when none were
// raised.
ZoneTablePage::ZoneTablePage(PageContext &context, QWidget *parent)
    : PageWidget(Page::ZoneTable, context, parent)
{
    GridSource source;
    source.view = [this] { return zoneTableGrid(workspace().configuration()); };
    source.traits = [this](int row, int column) {
        // Grid rows map to zone numbers (row 0 is zone 1), and grid columns are cast straight to
        // ZoneColumn.
        return zoneTableCellTraits(workspace().configuration(), row + 1, ZoneColumn(column));
    };
    source.commit = [this](int row, int column, const QVariant &value) { commit(row, column, value); };
    const QString title = QStringLiteral("Конфигурация зон");
    grid_ = new GridTableView(QStringLiteral("zoneTable"), source, this);
    grid_->setAccessibleName(title);
    grid_->resizeColumnsToContents();

    const QString groupCaption = QStringLiteral("Конфигурировать группу зон");
    // The action belongs to the grid, and ActionsContextMenu makes it that grid's right-click
    // menu.
    groupAction_ = new QAction(groupCaption, grid_);
    groupAction_->setObjectName(QStringLiteral("configureZoneGroup"));
    grid_->addAction(groupAction_);
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(groupAction_, &QAction::triggered, this, &ZoneTablePage::openGroupDialog);

    // One dialog, parented to the page, is reused for every opening.
    groupDialog_ = new ZoneGroupDialog(this);
    connect(groupDialog_, &ZoneGroupDialog::saveRequested, this, &ZoneTablePage::saveGroup);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageHeading(title, this));
    layout->addWidget(grid_, 1);
    connect(&workspace(), &Workspace::aboutToEncode, this, &ZoneTablePage::hideEditors);
}

void ZoneTablePage::refresh()
{
    FillGuard guard(this);
    grid_->refresh();
}

void ZoneTablePage::hideEditors()
{
    grid_->hideEditors();
}

void ZoneTablePage::openGroupDialog()
{
    // Open cell editors are hidden before the dialog opens.
    hideEditors();
    groupDialog_->open();
}

void ZoneTablePage::commit(int row, int column, const QVariant &value)
{
    const int zone = row + 1;
    const ZoneColumn zoneColumn = ZoneColumn(column);
    const CellTraits traits = zoneTableCellTraits(workspace().configuration(), zone, zoneColumn);
    if (traits.kind == CellKind::Choice) {
        const int choice = value.toInt();
        // Choice values are indices into traits.choices. The current choice, a negative value or
        // an index past the end (for 3 choices, index 3) returns without an edit.
        if (choice == traits.currentChoice || choice < 0 || choice >= traits.choices.size())
            return;
        edit([&](Configuration &config, NavigationTree &) { chooseZoneTableEntry(config, zone, zoneColumn, choice); });
    } else if (traits.kind == CellKind::Toggle) {
        // Toggle columns that map to no zone option are ignored.
        if (const std::optional<ZoneOption> option = zoneColumnOption(zoneColumn))
            edit([&](Configuration &config, NavigationTree &) { toggleZoneOptionCell(config, zone, *option); });
    }
}

void ZoneTablePage::saveGroup()
{
    ZoneGroupDialogState state = groupDialog_->state();
    // checkZoneGroupRange can rewrite state.from and state.to, and setRange shows the rewritten
    // texts even when the range is refused. Every message is shown, and any refusal stops the
    // save.
    const UserMessages refused = checkZoneGroupRange(state);
    groupDialog_->setRange(state.from, state.to);
    for (const UserMessage &message : refused)
        prompter().inform(message);
    if (!refused.isEmpty())
        return;
    edit([&](Configuration &config, NavigationTree &) { saveZoneGroup(config, state); });
}
