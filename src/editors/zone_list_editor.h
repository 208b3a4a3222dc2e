#pragma once

// Zone lists: the table "Списки зон" and the per-list flavour of the page
// "Раздел Х" (a node "Список зон n").

#include "editors/grid_view.h"
#include "model/configuration.h"
#include "model/navigation_tree.h"

// Membership of zone z in list n with its tree nodes: "Список зон n" is made
// when missing and kept when the list empties; its child "Зона z" follows
// the membership. Zone types never change. Returns the table hint.
QString setZoneListMember(Configuration &config, NavigationTree &tree, int list, int zone, bool member);
// Selecting a cell of the table, or clicking a zone box of the list's page.
QString toggleZoneListMember(Configuration &config, NavigationTree &tree, int list, int zone);
// "Выделить" / "Отменить" over zones from..to of one list: every box that
// changes state performs the toggle. Returns how many boxes changed.
int setZoneListRange(Configuration &config, NavigationTree &tree, int list, int from, int to, bool member);

// "Зона:z включена в Список зон:n" / "Зона:z исключена из Списка зон:n".
QString zoneListHint(int list, int zone, bool member);

// Table: rows 1..32, columns 1..80, corner "* Зоны\r*\rСп.  *".
GridView zoneListsGrid(const Configuration &config);

// What a node of the page "Раздел Х" selects: the number after the first
// word; a text with two words after the first space ("Список зон 5") is a
// zone list, otherwise ("Раздел 3") a partition.
struct ZoneSetPageTarget {
    enum class Kind { Partition, ZoneList, None };
    Kind kind = Kind::None;
    int number = 0;
};
ZoneSetPageTarget zoneSetPageTarget(const QString &nodeText);

// The zone-list flavour of the page: group caption = node text, the 80
// boxes "Зона 1".."Зона 80" from the list's row, range fields with their
// defaults. Lists carry no account number: the account field stays empty.
struct ZoneListView {
    QString caption;
    CheckBoxViews zones;
    QString rangeFrom = QStringLiteral("1");
    QString rangeTo = QStringLiteral("80");
    QString account;
};
ZoneListView zoneListView(const Configuration &config, int list);
