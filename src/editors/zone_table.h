#pragma once

// The zone table "Конфигурация зон" as a grid (texts and what each cell lets
// the installer do) and the single-zone page "Конф Зоны" as data, with the
// setters of type, loop type, delay and the options of one zone. The table
// sets a type with the type change alone; the page adds its per-type option
// rules (on a choice and whenever it shows a zone).

#include "editors/cell_traits.h"
#include "editors/grid_view.h"
#include "editors/zone_editor.h"

#include <QStringList>

#include <optional>

// The table: rows "Зона 1".."Зона 80", the nine columns of ZoneColumn.
constexpr int ZoneColumnCount = 9;
QStringList zoneColumnHeaders();
GridView zoneTableGrid(const Configuration &config);
// Type: drop-down of the 14 types, always; loop type: drop-down of the four
// loop types unless the zone is off; delay: "Т1"/"Т2" or "Т3"/"Т4" for the
// two delayed types; options: toggles unless the zone is off.
CellTraits zoneTableCellTraits(const Configuration &config, int zone, ZoneColumn column);
// The option an option column stands for; nullopt for the first three.
std::optional<ZoneOption> zoneColumnOption(ZoneColumn column);
// A drop-down of the table closed on entry `choice` (index into the cell's
// choices). False when nothing changed (the same entry, a cell that may not
// be edited, an entry out of range).
bool chooseZoneTableEntry(Configuration &config, int zone, ZoneColumn column, int choice);

// Setting the type on the single-zone page: the type change and the page's
// forced checks (chooseZoneTypeOnPage). Choosing the type the zone already
// has changes nothing.
bool selectZoneType(Configuration &config, int zone, ZoneType type);
// Setting the type in the table: the type change alone; the table applies
// no per-type option rule.
bool setZoneTableType(Configuration &config, int zone, ZoneType type);
// Loop type of a zone in service; refused (false) for a zone that is off or
// for LoopType::None.
bool setZoneLoopType(Configuration &config, int zone, LoopType loop);
// Delay "Т1".."Т4", only one that the zone's type takes.
bool setZoneDelay(Configuration &config, int zone, DelayTimer delay);
// An option box of the single-zone page: refused while the page disables it
// for the zone's type.
bool setZoneOptionOnPage(Configuration &config, int zone, ZoneOption option, bool on);

// Captions of the six option boxes ("Перекресная зона", ...), of the delay
// choices ("Задержка Т1".."Задержка Т4") and of the loop types without the
// empty entry.
const QStringList &zoneOptionCaptions();
const QStringList &zoneDelayCaptions();
QStringList zoneLoopChoices();

// The single-zone page "Конф Зоны" for one zone: the record as it stands
// with the page's enabling rules (the page applies applyZonePageRules
// before it shows a zone, so the boxes it disables show the forced state).
struct ZoneSettingsView {
    QString caption; // "Конфигурация зоны N"
    ZoneType type = ZoneType::Off;
    LoopType loop = LoopType::None;
    DelayTimer delay = DelayTimer::None;
    ZonePageEnabling enabling;
    CheckBoxViews options;  // the six boxes, table order
    QStringList partitions; // "Раздел N" of every partition holding the zone
};
ZoneSettingsView zoneSettingsView(const Configuration &config, int zone);
