#pragma once

// The zone settings as the single-zone page and the zone-group dialog both
// show them: the type, the loop type and the delay as radio columns in
// their group boxes, and the six option boxes. Each caller lays them out
// and connects them to what it edits.

#include <QList>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QObject;
class QRadioButton;
class QWidget;

struct ZoneSettingsControls {
    QGroupBox *typeBox = nullptr;
    QGroupBox *loopBox = nullptr;
    QGroupBox *delayBox = nullptr;
    // Button ids: the type's value; the loop type's and the delay's value - 1.
    QButtonGroup *typeGroup = nullptr;
    QButtonGroup *loopGroup = nullptr;
    QButtonGroup *delayGroup = nullptr;
    QList<QRadioButton *> types;
    QList<QRadioButton *> loops;
    QList<QRadioButton *> delays;
    QList<QCheckBox *> options; // in ZoneOption order
};

// The group boxes are made in `parent`, the option boxes in `optionsParent`;
// the button groups belong to `groupOwner`.
ZoneSettingsControls buildZoneSettings(QWidget *parent, QWidget *optionsParent, QObject *groupOwner);

// Checks the button of that id, or none for a negative id (no delay chosen).
void checkOnly(QButtonGroup *group, int id);
