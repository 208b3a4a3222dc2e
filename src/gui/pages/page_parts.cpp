/*
 * Building blocks shared by the pages: bold headings, row headers wide enough for a grid's corner
 * text, a zone-range validator, and radio-button columns tied to a button group.
 */
#include "pages/page_parts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editors/zone_editor.h"

#include "grid/grid_delegate.h"
#include "grid/grid_table_view.h"

#include <QHeaderView>
#include <QLabel>

void fitCornerText(GridTableView *grid)
{
    const QString corner = grid->gridModel()->view().corner;
    // Only a non-empty corner widens the row header, to the width GridDelegate measures for that
    // text in the grid's font.
    if (!corner.isEmpty())
        grid->verticalHeader()->setMinimumWidth(GridDelegate::cellTextSize(grid->font(), corner).width());
}

QLabel *pageHeading(const QString &text, QWidget *parent)
{
    auto *label = named(new QLabel(text, parent), QStringLiteral("pageHeading"), text);
    QFont font = label->font();
    font.setBold(true);
    // Scaled by 1.2, so a 10-point font becomes 12 points.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

QValidator::State ZoneRangeValidator::validate(QString &input, int &) const
{
    // Text that acceptZoneRangeText refuses is Invalid, so a line edit using this validator
    // rejects that change; no Intermediate state is ever given.
    return acceptZoneRangeText(input) ? Acceptable : Invalid;
}

QList<QRadioButton *> radioColumn(QGroupBox *box, QButtonGroup *group, const QStringList &captions,
                                  const QString &namePrefix)
{
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(2);
    QList<QRadioButton *> buttons;
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = named(new QRadioButton(captions.at(i), box), namePrefix + QString::number(i), captions.at(i));
        // Each button's id in the group is its index in captions, so the group's checked id is the
        // chosen caption's index.
        group->addButton(button, i);
        layout->addWidget(button);
        buttons << button;
    }
    layout->addStretch();
    return buttons;
}
