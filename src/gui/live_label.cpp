#include "live_label.h"

#include <QLabel>

void makeLiveLabel(QLabel *label, const QString &role)
{
    label->setAccessibleDescription(role);
    setLiveText(label, label->text());
}

void setLiveText(QLabel *label, const QString &text)
{
    label->setText(text);
    // Qt tells assistive technology of the new name.
    label->setAccessibleName(text.isEmpty() ? label->accessibleDescription() : text);
}
