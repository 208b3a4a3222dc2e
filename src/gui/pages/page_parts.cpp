#include "pages/page_parts.h"

#include "editors/zone_editor.h"

#include <QLabel>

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
