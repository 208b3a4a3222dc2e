#pragma once

// The one way a test reaches a control: by its type and object name, as UI
// automation does. Every control of the window carries an object name, so
// the pages and dialogs need no accessors for tests.
//
//   findControl<QCheckBox>(page, "sirenLowPower")->click();
//
// A control that is missing, or named twice below `parent`, fails the running
// test with the name and the type asked for (and where the call is), then
// throws, so the test function stops at that line instead of dereferencing
// null. QTest of this Qt ends the run on an exception that leaves a test
// function; the failure message is logged before that.

#include <QObject>
#include <QString>
#include <QtTest>

#include <source_location>
#include <stdexcept>

// What a lookup found: the control, or why there is none.
template<typename T>
struct ControlLookup {
    T *control = nullptr;
    QString error;
};

namespace find_control_detail {
inline QString describe(const QObject *parent)
{
    if (!parent)
        return QStringLiteral("(null)");
    const QString name = parent->objectName();
    return QString::fromLatin1(parent->metaObject()->className())
           + (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}
} // namespace find_control_detail

// The lookup without failing the test, for checks that expect no control.
template<typename T>
ControlLookup<T> lookupControl(const QObject *parent, const QString &objectName)
{
    const QString type = QString::fromLatin1(T::staticMetaObject.className());
    if (!parent)
        return {nullptr, QStringLiteral("no parent to look for %1 \"%2\" in").arg(type, objectName)};
    const QList<T *> found = parent->findChildren<T *>(objectName);
    if (found.size() == 1)
        return {found.first(), {}};
    if (found.size() > 1)
        return {nullptr, QStringLiteral("%1 controls %2 \"%3\" below %4: the name is ambiguous")
                             .arg(found.size())
                             .arg(type, objectName, find_control_detail::describe(parent))};
    // Say what carries the name instead, the usual cause being a changed type.
    QStringList others;
    for (const QObject *other : parent->findChildren<QObject *>(objectName))
        others << QString::fromLatin1(other->metaObject()->className());
    return {nullptr,
            QStringLiteral("no %1 \"%2\" below %3%4")
                .arg(type, objectName, find_control_detail::describe(parent),
                     others.isEmpty() ? QString() : QStringLiteral(" (the name is on: %1)").arg(others.join(u", ")))};
}

// Thrown after the failure is recorded, to leave the test function.
struct ControlNotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template<typename T>
T *findControl(const QObject *parent, const QString &objectName,
               std::source_location where = std::source_location::current())
{
    const ControlLookup<T> lookup = lookupControl<T>(parent, objectName);
    if (lookup.control)
        return lookup.control;
    const QByteArray message = lookup.error.toUtf8();
    QTest::qFail(message.constData(), where.file_name(), int(where.line()));
    throw ControlNotFound(message.toStdString());
}

template<typename T>
T *findControl(const QObject *parent, const char *objectName,
               std::source_location where = std::source_location::current())
{
    return findControl<T>(parent, QString::fromUtf8(objectName), where);
}
