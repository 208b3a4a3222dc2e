#include "pages/page_parts.h"

#include "editors/zone_editor.h"

#include "grid/grid_delegate.h"
#include "grid/grid_table_view.h"

#include <QHeaderView>
#include <QLabel>

void fitCornerText(GridTableView *grid)
{
    const QString corner = grid->gridModel()->view().corner;
    if (!corner.isEmpty())
        grid->verticalHeader()->setMinimumWidth(GridDelegate::cellTextSize(grid->font(), corner).width());
}

QLabel *pageHeading(const QString &text, QWidget *parent)
{
    auto *label = named(new QLabel(text, parent), QStringLiteral("pageHeading"), text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

QValidator::State ZoneRangeValidator::validate(QString &input, int &) const
{
    return acceptZoneRangeText(input) ? Acceptable : Invalid;
}
