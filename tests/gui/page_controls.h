#pragma once

// Controls of the pages that come in families, found by what they stand
// for: a module's box, a page link, the zone and algorithm choices. Each is
// a findControl by the object name the page gives it.

#include "find_control.h"

#include "editors/zone_editor.h"
#include "model/configuration.h"
#include "model/pages.h"
#include "pages/composition_widgets.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

// The box of a module at `address` on a composition or detector page.
inline QCheckBox *moduleBox(const QWidget *page, ModuleKind kind, int address)
{
    return findControl<QCheckBox>(page, moduleBoxName(kind, address));
}

// The link button of a page that shows page `target`.
inline QPushButton *linkButton(const QWidget *page, Page target)
{
    return findControl<QPushButton>(page, QStringLiteral("openPage%1").arg(int(target)));
}

// Box `number` (1-based) of a block of numbered boxes: "zone", "partition", "right".
inline QCheckBox *numberedBox(const QWidget *parent, const QString &prefix, int number)
{
    return findControl<QCheckBox>(parent, prefix + QString::number(number));
}

// The zone choices of the single-zone page and of the zone-group dialog.
inline QRadioButton *zoneTypeButton(const QWidget *form, ZoneType type)
{
    return findControl<QRadioButton>(form, QStringLiteral("zoneType%1").arg(int(type)));
}

inline QRadioButton *loopTypeButton(const QWidget *form, LoopType loop)
{
    return findControl<QRadioButton>(form, QStringLiteral("loopType%1").arg(int(loop) - 1));
}

inline QRadioButton *delayButton(const QWidget *form, DelayTimer delay)
{
    return findControl<QRadioButton>(form, QStringLiteral("delay%1").arg(int(delay) - 1));
}

inline QCheckBox *zoneOptionBox(const QWidget *form, int option)
{
    return findControl<QCheckBox>(form, QStringLiteral("option%1").arg(option));
}

inline QCheckBox *zoneOptionBox(const QWidget *form, ZoneOption option)
{
    return zoneOptionBox(form, int(option));
}

// The choices of the single-algorithm page.
inline QRadioButton *algorithmTypeButton(const QWidget *page, AlgorithmType type)
{
    return findControl<QRadioButton>(page, QStringLiteral("type%1").arg(int(type)));
}

inline QRadioButton *algorithmSourceButton(const QWidget *page, EventSource source)
{
    return findControl<QRadioButton>(page, QStringLiteral("source%1").arg(int(source)));
}
