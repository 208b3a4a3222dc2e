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

// A station cell as read for sending. The cell is free text: one not of the
// form digits "." digits "." digits "." digits ":" digits (every part
// non-empty, ASCII digits only) travels as zeros, the empty entry. One of
// that form whose numbers do not fit (an address number above 255, a port
// above 65535, port 0 with an address other than 0.0.0.0) is refused: error
// says which number, and nothing may be sent, for the unit would get a
// wrapped, wrong address.
struct StationCellReading {
    std::optional<IpEndpoint> endpoint; // set when the cell is sound
    bool wellFormed = false;            // of the form above, whether it fits or not
    QString error;                      // set when refused
};
StationCellReading readStationCell(const QString &cell);

// The entry of a sound cell; nullopt for anything else (not of the form, or
// a number that does not fit).
std::optional<IpEndpoint> parseStationCell(const QString &cell);
// The same, with the reason in *error (Russian, naming the number at fault)
// when the cell is refused.
std::optional<IpEndpoint> parseStationCell(const QString &cell, QString *error);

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
// The same, with a message naming field (e.g. "Маска:" or "--mask") in *error.
std::optional<std::array<quint8, 4>> parseParameterAddress(const QString &text, const QString &field, QString *error);

// "Порт:" as a decimal number 0..65535 (surrounding blanks allowed); nullopt
// for anything else.
std::optional<quint16> parsePortText(const QString &text);
// The unit's port, as the connection target and in the parameter change:
// 1..65535 (port 0 cannot be connected to nor listened on); a message naming
// field (e.g. "Порт:" or "--unit-port") in *error when refused.
std::optional<quint16> parseUnitPortText(const QString &text, const QString &field, QString *error);

// Where to reach the unit: "HOST", "HOST:PORT", "[IPv6]" or "[IPv6]:PORT".
// A bare IPv6 literal ("::1") is taken whole as the host with the default
// port, never as host ":" and port 1; a text with several colons that is not
// an IPv6 literal is refused, asking for the brackets.
struct HostAndPort {
    QString host; // without brackets
    quint16 port = 0;
};
std::optional<HostAndPort> parseHostAndPort(const QString &text, quint16 defaultPort, QString *error = nullptr);
