#pragma once

// Routing of the panel's notification kinds over the ГН-12's four channels
// (IP1..IP4) with a priority 1..4 each.

#include <QString>
#include <QStringList>

constexpr int NotificationKindCount = 31;
constexpr int StationChannelCount = 4; // rows " IP1".." IP4"
constexpr int StationAddressCount = 3; // main and two reserve addresses

// The 31 kind names in wire order 1..31, as the routing table's rows show them.
const QStringList &notificationKindNames();

// Station table headers.
const QStringList &stationRowTitles();    // " IP1".." IP4"
const QStringList &stationColumnTitles(); // "Основной IP-адрес", "Резервный IP-адрес" x2
const QStringList &routingColumnTitles(); // "Наименование извещения", "IP-адрес", "Приоритет"

// Drop-down contents of the two editable routing columns.
const QStringList &routeChannelItems();  // "IP1".."IP4"
const QStringList &routePriorityItems(); // "1".."4"

struct NotificationRoute {
    int channel = 1;  // 1..16 on the wire (four bits + 1); the page offers 1..4
    int priority = 1; // same

    // One wire byte: (channel - 1) * 16 + (priority - 1).
    quint8 toByte() const;
    static NotificationRoute fromByte(quint8 byte);

    QString channelText() const { return QStringLiteral("IP") + QString::number(channel); }
    QString priorityText() const { return QString::number(priority); }

    friend bool operator==(const NotificationRoute &, const NotificationRoute &) = default;
};

// The drop-down presets when a routing cell is selected: the channel list is
// preset to the digit in the cell's third character, the priority list to the
// cell's value; 1 when there is none (result 1..4).
int routeChannelPreset(const QString &cell);
int routePriorityPreset(const QString &cell);

// Index 1..31 of a kind given by number or by its exact name; 0 when unknown.
int notificationKindIndex(const QString &numberOrName);
