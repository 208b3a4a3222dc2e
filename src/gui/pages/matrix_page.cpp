/*
 * Shows one membership matrix as a grid. The grid's content and its cell toggle come from a
 * MatrixPageContent, so the four factory functions differ only in names, grid builder and toggle.
 * The grid reads the workspace configuration through content_.grid. A committed cell runs
 * content_.toggle inside edit(), with row and column counted from 1.
 */
#include "pages/matrix_page.h"

#include "pages/page_parts.h"

#include "editors/access_editor.h"
#include "editors/member_cells.h"
#include "editors/partition_editor.h"
#include "editors/zone_editor.h"
#include "editors/zone_list_editor.h"
#include "grid/grid_table_view.h"

#include <QVBoxLayout>

MatrixPage::MatrixPage(Page page, MatrixPageContent content, PageContext &context, QWidget *parent)
    : PageWidget(page, context, parent)
    , content_(std::move(content))
{
    GridSource source;
    // The view is rebuilt from the configuration each time the grid asks for it, so no copy of the
    // matrix is kept here.
    source.view = [this] { return content_.grid(workspace().configuration()); };
    // Every cell gets the same membership traits, whatever its row and column.
    source.traits = [](int, int) { return memberCellTraits(); };
    source.commit = [this](int row, int column, const QVariant &) {
        QString hint;
        edit([&](Configuration &config, NavigationTree &tree) {
            // Grid indices count from 0 and toggles from 1. For partitions, the cell at row 0,
            // column 2 toggles partition 1 and zone 3.
            hint = content_.toggle(config, tree, row + 1, column + 1);
        });
        // The hint is filled inside the edit callback and read after edit returns. An empty hint
        // leaves the previous tool tip as it was.
        if (!hint.isEmpty())
            grid_->setToolTip(hint);
    };
    grid_ = new GridTableView(content_.objectName, source, this);
    grid_->setAccessibleName(content_.title);
    grid_->resizeColumnsToContents();
    // Runs after the columns are sized, and widens the row header only when the corner has text.
    fitCornerText(grid_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageHeading(content_.title, this));
    // Stretch 1 gives the grid all spare height below the heading.
    layout->addWidget(grid_, 1);
    // Cell editors close whenever the workspace is about to encode.
    connect(&workspace(), &Workspace::aboutToEncode, this, &MatrixPage::hideEditors);
}

void MatrixPage::refresh()
{
    FillGuard guard(this);
    grid_->refresh();
}

void MatrixPage::hideEditors()
{
    grid_->hideEditors();
}

MatrixPageContent MatrixPage::partitions()
{
    return {QStringLiteral("partitionsMatrix"), QStringLiteral("Разделы"), partitionsGrid,
            [](Configuration &config, NavigationTree &tree, int partition, int zone) {
                return togglePartitionZone(config, tree, partition, zone);
            }};
}

MatrixPageContent MatrixPage::zoneLists()
{
    return {QStringLiteral("zoneListsMatrix"), QStringLiteral("Списки зон"), zoneListsGrid,
            [](Configuration &config, NavigationTree &tree, int list, int zone) {
                return toggleZoneListMember(config, tree, list, zone);
            }};
}

MatrixPageContent MatrixPage::keypads()
{
    return {QStringLiteral("keypadsMatrix"), QStringLiteral("Клавиатуры на разделы"), keypadPartitionsGrid,
            [](Configuration &config, NavigationTree &tree, int keypad, int partition) {
                // Keypad and arming-device toggles give no hint, so these two pages never change
                // the grid's tool tip.
                toggleKeypadCell(config, tree, keypad, partition);
                return QString();
            }};
}

MatrixPageContent MatrixPage::armingDevices()
{
    return {QStringLiteral("armingDevicesMatrix"), QStringLiteral("Устройства ГН-8 на разделы"),
            armingDevicePartitionsGrid, [](Configuration &config, NavigationTree &tree, int device, int partition) {
                toggleArmingDeviceCell(config, tree, device, partition);
                return QString();
            }};
}
