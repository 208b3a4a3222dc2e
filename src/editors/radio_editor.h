#pragma once

// Radio detectors and routers: the detector list (page "Список
// радиоканальных извещателей"), their settings table and the routers of
// each ГН-4.2. All three are reachable only while a ГН-4.2 is present.

#include "editors/cell_traits.h"
#include "editors/grid_view.h"
#include "model/configuration.h"
#include "model/navigation_tree.h"

#include <QVariant>

bool radioPagesReachable(const Configuration &config);

// A detector box, through the composition (tree nodes included); false
// when the box is disabled.
bool setRadioDetectorPresent(Configuration &config, NavigationTree &tree, int address, bool present);
// "Выделить" / "Снять" over the range fields "Выделить с" .. "по": every
// enabled box in the range takes the state (disabled boxes are skipped).
// Empty or non-numeric fields select nothing. Returns how many changed.
int setRadioDetectorRange(Configuration &config, NavigationTree &tree, const QString &from, const QString &to,
                          bool present);

struct RadioDetectorListView {
    QString caption; // " Список радиоканальных извещателей "
    CheckBoxViews detectors;
    QString rangeFrom = QStringLiteral("1");
    QString rangeTo = QStringLiteral("80");
};
RadioDetectorListView radioDetectorListView(const Configuration &config);

// Settings table: rows "Адрес 1".."Адрес 80" whether or not the detector is
// present, columns period, light, sound; header row height 60.
GridView radioDetectorSettingsGrid(const Configuration &config);
void setRadioPeriod(Configuration &config, int address, RadioPeriod period);
bool toggleRadioLight(Configuration &config, int address);
bool toggleRadioSound(Configuration &config, int address);
// The period cell is a drop-down of the six periods, the light and sound
// cells toggle (rows and columns from 0).
CellTraits radioDetectorSettingsTraits(const Configuration &config, int row, int column);
// A period's list position or a toggle (no value) committed into a cell.
void commitRadioDetectorSetting(Configuration &config, int row, int column, const QVariant &value);

// Routers: groups "ГН-4.2 с адресом 1".."5", boxes "Адрес 1".."Адрес 7".
void setRouter(Configuration &config, int expander, int router, bool on);
struct RouterGroup {
    QString caption;
    CheckBoxViews routers;
};
QList<RouterGroup> routerGroups(const Configuration &config);
