/*
 * Gathers the connection page's controls into one struct that holds nothing but a page pointer.
 * Each accessor calls findControl again on every use, so no widget pointer is kept between calls.
 * A renamed, retyped or duplicated control fails the running test at the accessor's call site and
 * throws there, before the test can use a null pointer.
 */
#pragma once

// The controls of the ГН-12 connection page, by their object names, for the
// page standing alone and inside the window.

#include "find_control.h"
#include "grid/grid_table_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Cheap to copy and to build in place, because the only state is the page pointer. findControl
// searches every descendant of the page, so the same struct serves the page alone or the whole
// window.
struct UnitPageControls {
    // While this is null, every accessor fails the test with the "no parent to look for" message
    // and throws ControlNotFound.
    const QWidget *page = nullptr;

    QLineEdit *addressEdit() const { return findControl<QLineEdit>(page, "unitAddressEdit"); }
    QLineEdit *maskEdit() const { return findControl<QLineEdit>(page, "unitMaskEdit"); }
    QLineEdit *portEdit() const { return findControl<QLineEdit>(page, "unitPortEdit"); }
    QLabel *stateLabel() const { return findControl<QLabel>(page, "connectionStateLabel"); }
    QLabel *waitingLabel() const { return findControl<QLabel>(page, "unitWaitingLabel"); }
    QPushButton *loadButton() const { return findControl<QPushButton>(page, "loadStoreButton"); }
    QPushButton *cancelButton() const { return findControl<QPushButton>(page, "unitCancelButton"); }
    QPushButton *changeParametersButton() const { return findControl<QPushButton>(page, "changeParametersButton"); }
    QPushButton *changePasswordButton() const { return findControl<QPushButton>(page, "changePasswordButton"); }
    // Both grids have the same type, so only the object name tells them apart; a wrong name
    // reports a missing GridTableView, not the other grid.
    GridTableView *stationGrid() const { return findControl<GridTableView>(page, "stationGrid"); }
    GridTableView *routingGrid() const { return findControl<GridTableView>(page, "routingGrid"); }
    QGroupBox *routingGroup() const { return findControl<QGroupBox>(page, "routingGroup"); }
};
