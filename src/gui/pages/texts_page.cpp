/*
 * Shows two side-by-side grids, one for partition texts and one for zone texts, both built by
 * makeGrid from a GridSource whose lambdas read the workspace configuration each time they run. A
 * committed cell is first tried on a scratch Configuration, and it reaches the real configuration
 * through edit only when the stored text would change. refresh reloads both grids under one
 * FillGuard, and open cell editors are hidden whenever the workspace signals aboutToEncode.
 */
#include "pages/texts_page.h"

#include "pages/page_parts.h"

#include "grid/grid_delegate.h"
#include "grid/grid_table_view.h"

#include <QHeaderView>

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TextsPage::TextsPage(PageContext &context, QWidget *parent)
    : PageWidget(Page::Texts, context, parent)
{
    partitions_ = makeGrid(TextTarget::Partition);
    zones_ = makeGrid(TextTarget::Zone);

    auto *grids = new QHBoxLayout;
    grids->addWidget(partitions_, 1);
    grids->addWidget(zones_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pageHeading(QStringLiteral("Текстовое описание разделов/зон"), this));
    layout->addLayout(grids, 1);
    // Hides any open cell editor in both grids before the workspace encodes the configuration.
    connect(&workspace(), &Workspace::aboutToEncode, this, &TextsPage::hideEditors);
}

GridTableView *TextsPage::makeGrid(TextTarget target)
{
    GridSource source;
    // Each lambda captures target, so one function can serve both grids and each grid only ever
    // reads its own kind of text.
    source.view = [this, target] {
        const Configuration &config = workspace().configuration();
        return target == TextTarget::Partition ? partitionTextsGrid(config) : zoneTextsGrid(config);
    };
    source.traits
        = [this, target](int row, int) { return descriptionCellTraits(workspace().configuration(), target, row + 1); };
    source.commit = [this, target](int row, int, const QVariant &value) {
        const int number = row + 1;
        const QString text = value.toString();
        const QString before = descriptionText(workspace().configuration(), target, number);
        // The text is tried on an empty Configuration to learn whether it is accepted and what it
        // becomes once stored. A refused text, or one whose stored form equals the current text,
        // returns without calling edit.
        Configuration trial;
        if (!setDescriptionText(trial, target, number, text) || descriptionText(trial, target, number) == before)
            return;
        // The same setter runs again, this time inside edit on the real configuration.
        edit([&](Configuration &config, NavigationTree &) { setDescriptionText(config, target, number, text); });
    };
    const bool partitions = target == TextTarget::Partition;
    auto *grid
        = new GridTableView(partitions ? QStringLiteral("partitionTexts") : QStringLiteral("zoneTexts"), source, this);
    grid->setAccessibleName(partitions ? QStringLiteral("Текстовое описание разделов")
                                       : QStringLiteral("Текстовое описание зон"));
    grid->horizontalHeader()->setStretchLastSection(true);
    connect(grid->gridDelegate(), &GridDelegate::inputRefused, this,
            [this](const QModelIndex &, const UserMessage &message) { prompter().inform(message); });
    return grid;
}

void TextsPage::refresh()
{
    FillGuard guard(this);
    partitions_->refresh();
    zones_->refresh();
}

void TextsPage::hideEditors()
{
    partitions_->hideEditors();
    zones_->hideEditors();
}
