#pragma once

// One monitoring-station address of the ГН-12 (a cell of the station table)
// and the dotted IPv4 texts of the unit's own Ethernet parameters.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

struct IpEndpoint {
    std::array<quint8, 4> address{0, 0, 0, 0};
    quint16 port = 0;

    friend bool operator==(const IpEndpoint &, const IpEndpoint &) = default;
};

// Reads a station cell: digits "." digits "." digits "." digits ":" digits,
// every part non-empty and ASCII digits only. Each number keeps its low byte,
// the port its low 16 bits (the cell is free text; the unit gets what fits).
// Anything else is nullopt and travels as zeros.
std::optional<IpEndpoint> parseStationCell(const QString &cell);

// "a.b.c.d:port", as the table shows a cell after a load.
QString formatStationCell(const IpEndpoint &endpoint);

// Six wire bytes: a, b, c, d, port low, port high.
QByteArray encodeEndpoint(const IpEndpoint &endpoint);
IpEndpoint decodeEndpoint(const char *sixBytes);

// "a.b.c.d" from four wire bytes.
QString formatDottedAddress(const quint8 *fourBytes);

// The unit's own address, mask or gateway field for the parameter change.
// A field without a point is sent as zeros; otherwise it must be four decimal
// numbers 0..255 separated by points (nullopt when not).
std::optional<std::array<quint8, 4>> parseParameterAddress(const QString &text);

// "Порт:" as a decimal number 0..65535 (surrounding blanks allowed); nullopt
// for anything else, which stops the load or the parameter change.
std::optional<quint16> parsePortText(const QString &text);
