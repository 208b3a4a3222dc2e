#pragma once

// Every control carries an object name (for tests and UI automation) and an
// accessible name (its caption, for screen readers).

#include <QAnyStringView>
#include <QString>

template<typename W>
W *named(W *widget, QAnyStringView objectName, const QString &accessibleName)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
    return widget;
}
