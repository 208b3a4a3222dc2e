/*
 * Lays out count check boxes named prefix1, prefix2 and so on, filling each column of rows boxes
 * before the next. A user toggle is reported as boxClicked with the box's index and state, while
 * setBoxes sets captions, checks and enabled states from the model without reporting them.
 */
#include "pages/check_box_grid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QScopedValueRollback>

CheckBoxGrid::CheckBoxGrid(const QString &namePrefix, int count, int rows, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(namePrefix + QStringLiteral("Boxes"));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(2);
    for (int i = 0; i < count; ++i) {
        auto *box = new QCheckBox(this);
        box->setObjectName(namePrefix + QString::number(i + 1));
        // Boxes fill down first: with rows 4, box i=5 lands in row 1 of column 1.
        layout->addWidget(box, i % rows, i / rows);
        // toggled, so a screen reader's "Toggle" counts as a click; setting
        // the boxes from the model reports nothing.
        connect(box, &QCheckBox::toggled, this, [this, i](bool checked) {
            if (!setting_)
                Q_EMIT boxClicked(i, checked);
        });
        boxes_ << box;
    }
}

void CheckBoxGrid::setBoxes(const CheckBoxViews &views)
{
    // The rollback restores setting_ when setBoxes returns, so the toggled signals raised by
    // setChecked below stay silent.
    const QScopedValueRollback<bool> setting(setting_, true);
    for (int i = 0; i < boxes_.size(); ++i) {
        QCheckBox *box = boxes_.at(i);
        // Boxes beyond the given views get a default-constructed view, and with it its caption.
        const CheckBoxView view = i < views.size() ? views.at(i) : CheckBoxView{};
        // The text is replaced only when it changed, and the accessible name follows the caption.
        if (box->text() != view.caption) {
            box->setText(view.caption);
            box->setAccessibleName(view.caption);
        }
        box->setChecked(view.checked);
        box->setEnabled(view.enabled);
    }
}
