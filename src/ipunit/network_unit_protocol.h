#pragma once

// Frames of the ГН-12 exchange: requests built by the configurator, replies
// checked and decoded. Multi-byte numbers are little-endian; both directions
// share one checksum.

#include "ipunit/ip_endpoint.h"
#include "ipunit/notification_route.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace Gn12 {

constexpr quint8 RequestStart = 0x7A;  // "z"
constexpr quint8 RequestMarker = 0x47; // "G"
constexpr quint8 ReplyStart = 0x57;    // "W"
constexpr int PasswordFieldSize = 16;
constexpr int PasswordOffset = 4;
constexpr quint16 DefaultPort = 40000;
constexpr int StationEntryCount = StationChannelCount * StationAddressCount; // 12
constexpr int MinReplyLength = 5;                                            // L of a reply that carries its code at 4
constexpr int MaxFrameSize = 255 + 2;

enum RequestCode : quint8 {
    ReadParameters = 1,
    ChangePassword = 3,
    ChangeParameters = 4,
    ReadStations = 5,
    ReadRoutes = 6,
    WriteStations = 7,
    WriteRoutes = 8,
};

constexpr quint8 AccessDeniedReply = 255;

// Offset L of the checksum for each request; the frame is L + 2 bytes long.
constexpr int simpleRequestLength = 21;     // codes 1, 5, 6
constexpr int stationsRequestLength = 93;   // code 7
constexpr int routesRequestLength = 52;     // code 8
constexpr int parametersRequestLength = 34; // code 4
constexpr int passwordRequestLength = 36;   // code 3

using StationTable = std::array<IpEndpoint, StationEntryCount>; // row r, column c at (r-1)*3 + (c-1)
using RouteTable = std::array<NotificationRoute, NotificationKindCount>;
using PasswordField = QByteArray; // always 16 bytes

struct UnitParameters {
    std::array<quint8, 4> address{0, 0, 0, 0};
    std::array<quint8, 4> mask{0, 0, 0, 0};
    std::array<quint8, 4> gateway{0, 0, 0, 0};
    quint16 port = 0;

    friend bool operator==(const UnitParameters &, const UnitParameters &) = default;
};

// The 16-bit checksum over length bytes starting at data.
quint16 checksum(const char *data, qsizetype length);

// The password as the unit expects it: at most its first 16 characters in
// code page 1251, a shorter one repeated to fill 16 bytes (the whole password,
// then again from its first character, then every further repetition from its
// second: "abc" -> "abcabcbcbcbcbcbc"; a single character simply repeats).
// An empty password gives 16 zero bytes.
PasswordField passwordField(const QString &password);

// The password as typed, checked before anything is sent: more than 16 bytes
// in code page 1251, or a character that page lacks, is refused with a
// message naming field (e.g. NetworkUnitTexts::currentPasswordField() or
// "--password") in *error, for a cut or altered password would be sent as a
// different one. An empty password gives 16 zero bytes.
std::optional<PasswordField> checkedPasswordField(const QString &password, const QString &field,
                                                  QString *error = nullptr);

// Requests 1, 5 and 6: no password, no data.
QByteArray buildSimpleRequest(quint8 sequence, RequestCode code);
QByteArray buildStationsRequest(quint8 sequence, const PasswordField &password, const StationTable &stations);
QByteArray buildRoutesRequest(quint8 sequence, const PasswordField &password, const RouteTable &routes);
// Requests 4 and 3 carry their code at offset 19, over the last password byte.
QByteArray buildParametersRequest(quint8 sequence, const PasswordField &password, const UnitParameters &parameters);
QByteArray buildPasswordRequest(quint8 sequence, const PasswordField &current, const PasswordField &replacement);

enum class ReplyCheck {
    Accepted,
    Malformed, // shorter than its length byte says, or too short for a code
    BadStart,
    BadChecksum,
    ForeignSequence,
    BadStatus, // dropped after the sequence number has advanced
};

// Tests one reply in the unit's order: start byte, checksum, sequence number
// (which then advances, 255 wrapping to 0), status bits. Bytes after the
// checksum are ignored.
ReplyCheck acceptReply(const QByteArray &frame, quint8 &sequence);

// The length byte says where the checksum stands; true when it matches.
bool hasValidChecksum(const QByteArray &frame);
// The same test on raw bytes whose length byte is l; the caller guarantees
// l + 2 bytes at frame.
bool checksumMatches(const char *frame, int l);

inline quint8 replyCode(const QByteArray &frame)
{
    return quint8(frame.at(4));
}

// Reply payloads; nullopt when the reply is too short for its data.
std::optional<UnitParameters> decodeParametersReply(const QByteArray &frame);
std::optional<StationTable> decodeStationsReply(const QByteArray &frame);
std::optional<RouteTable> decodeRoutesReply(const QByteArray &frame);

// Builds a reply frame as the unit sends it (the simulator and tests use it).
QByteArray buildReply(quint8 sequence, quint8 status, quint8 code, const QByteArray &data = {});

} // namespace Gn12
