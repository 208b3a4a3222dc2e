#pragma once

// Small pieces the element and table pages share: the heading over a page,
// radio columns and the range-field validator.

#include "named_widget.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QValidator>

#include <QLabel>
class QWidget;

class GridTableView;
class QButtonGroup;
class QGroupBox;
class QRadioButton;

// Radio buttons of one group box, in a column, numbered in `group` by their
// index; object names are namePrefix + index.
QList<QRadioButton *> radioColumn(QGroupBox *box, QButtonGroup *group, const QStringList &captions,
                                  const QString &namePrefix);

// Widens a grid's row header so the corner text fits (the row headers
// themselves are often short numbers).
void fitCornerText(GridTableView *grid);

// The bold heading at the top of a page.
QLabel *pageHeading(const QString &text, QWidget *parent);

// "С:"/"По:" and "Зоны с"/"по": digits only, at most 80, wherever the
// installer types or pastes.
class ZoneRangeValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
