#pragma once

// A block of check boxes laid out in columns, as the pages show zones and
// partitions ("Зона 1".."Зона 80", "Раздел 1".."Раздел 32"). It shows the
// editors' CheckBoxViews and reports clicks; setting the boxes never reports.

#include "editors/grid_view.h"

#include <QList>
#include <QWidget>

class QCheckBox;

class CheckBoxGrid : public QWidget
{
    Q_OBJECT

public:
    // Boxes are named `namePrefix` + number (1-based); `rows` boxes per column.
    CheckBoxGrid(const QString &namePrefix, int count, int rows, QWidget *parent = nullptr);

    void setBoxes(const CheckBoxViews &boxes);
    int count() const { return int(boxes_.size()); }

Q_SIGNALS:
    // The installer clicked box `index` (0-based), which now shows `checked`.
    void boxClicked(int index, bool checked);

private:
    QList<QCheckBox *> boxes_;
    bool setting_ = false;
};
