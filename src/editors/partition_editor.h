#pragma once

// Partitions as the pages show them: the matrix "Разделы" (32 partitions ×
// 80 zones) and the page "Раздел Х", which edits one partition or, opened
// from a zone-list node, one zone list, with the same boxes and range buttons.

#include "editors/grid_view.h"
#include "editors/member_cells.h"
#include "editors/zone_list_editor.h"
#include "model/configuration.h"
#include "model/navigation_tree.h"

// Rows 1..32, columns 1..80, "X" for members.
GridView partitionsGrid(const Configuration &config);

// The read-only account field of a partition ("Идентификатор Ademco" "на
// раздел:"): the first two characters of the ГН-9 account, then the decimal
// values of the high and the low nibble of the partition's AccountSuffix.
QString partitionAccountText(const Configuration &config, int partition);

// The partition flavour of the page: caption "Раздел N", the 80 zone boxes,
// range defaults 1 and 80, the account.
ZoneListView partitionZonesView(const Configuration &config, int partition);
// The page for what a node selects, partition or zone list.
ZoneListView zoneSetView(const Configuration &config, const ZoneSetPageTarget &target);

// A zone box of the page clicked: the partition toggle (with its zone-type
// cascade) or the zone-list toggle. Returns the hint.
QString toggleZoneSetMember(Configuration &config, NavigationTree &tree, const ZoneSetPageTarget &target, int zone);

// The range fields "Зоны с" / "по": an empty field counts as 1; nullopt when
// a field is not a number. A reversed range holds no zone.
struct ZoneRange {
    int from = 1;
    int to = ZoneCount;
};
std::optional<ZoneRange> zoneRangeOf(const QString &from, const QString &to);
// "Выделить" (select) / "Отменить" over the range: every box that changes
// state performs its toggle. False when the range changes nothing.
bool setZoneSetRange(Configuration &config, NavigationTree &tree, const ZoneSetPageTarget &target,
                     const ZoneRange &range, bool select);
// Whether "Выделить"/"Отменить" would change any box, so a page can leave the
// configuration unedited when it would not.
bool zoneSetRangeChanges(const Configuration &config, const ZoneSetPageTarget &target, const ZoneRange &range,
                         bool select);
