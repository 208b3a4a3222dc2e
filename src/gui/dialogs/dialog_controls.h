#pragma once

// Every control of a dialog carries an object name (for tests and UI
// automation) and an accessible name (its caption, for screen readers).

#include <QString>
#include <QWidget>

template <typename W>
W *namedControl(W *widget, const char *objectName, const QString &accessibleName)
{
    widget->setObjectName(QLatin1String(objectName));
    widget->setAccessibleName(accessibleName);
    return widget;
}
