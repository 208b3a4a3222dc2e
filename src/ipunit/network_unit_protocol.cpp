/*
 * Builds request frames and checks and decodes reply frames. A frame is start byte, length byte L,
 * sequence, marker or status, then code and data. Two checksum bytes come after the first L bytes.
 * Requests place a fixed-size password field after the first four bytes; replies put the code at
 * offset 4 and the data from offset 5.
 */
#include "ipunit/network_unit_protocol.h"

#include "ipunit/network_unit_texts.h"
#include "model/cp1251.h"

namespace Gn12 {

namespace {

// Writes L into byte 1 and appends the checksum over bytes 1..L-1.
QByteArray finishFrame(QByteArray frame)
{
    // L counts every byte before the checksum, so a finished frame has L+2 bytes and its checksum
    // sits at offsets L and L+1, low byte first.
    const qsizetype l = frame.size();
    frame[1] = char(l);
    const quint16 sum = checksum(frame.constData() + 1, l - 1);
    frame.append(char(sum & 0xFF));
    frame.append(char(sum >> 8));
    return frame;
}

// Start, length placeholder, sequence, marker and the password field.
QByteArray requestHeader(quint8 sequence, const PasswordField &password)
{
    QByteArray frame;
    frame.append(char(RequestStart));
    frame.append('\0');
    frame.append(char(sequence));
    frame.append(char(RequestMarker));
    // Longer fields are cut and shorter ones padded with zero bytes to exactly PasswordFieldSize.
    frame.append(password.left(PasswordFieldSize).leftJustified(PasswordFieldSize, '\0'));
    return frame;
}

void appendAddress(QByteArray &frame, const std::array<quint8, 4> &address)
{
    for (quint8 b : address)
        frame.append(char(b));
}

std::array<quint8, 4> addressAt(const QByteArray &frame, int offset)
{
    return {quint8(frame.at(offset)), quint8(frame.at(offset + 1)), quint8(frame.at(offset + 2)),
            quint8(frame.at(offset + 3))};
}

// The offset L of a well-formed reply, or -1.
int replyLength(const QByteArray &frame)
{
    if (frame.size() < 2)
        return -1;
    const int l = quint8(frame.at(1));
    // Also requires the two checksum bytes after L; extra trailing bytes are allowed and ignored.
    if (l < MinReplyLength || frame.size() < l + 2)
        return -1;
    return l;
}

} // namespace

quint16 checksum(const char *data, qsizetype length)
{
    // A reflected CRC-16 with polynomial 0xA001 and start value 0xFFFF, except that each byte is
    // complemented (255 - b) before it is folded into the register.
    quint16 reg = 0xFFFF;
    for (qsizetype i = 0; i < length; ++i) {
        reg ^= quint16(255 - quint8(data[i]));
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 1) ? quint16((reg >> 1) ^ 0xA001) : quint16(reg >> 1);
    }
    return reg;
}

PasswordField passwordField(const QString &password)
{
    // CP1251 has one byte per character, so cutting characters here cuts bytes too.
    const QByteArray text = toCp1251(password.left(PasswordFieldSize));
    QByteArray field;
    if (text.isEmpty())
        return QByteArray(PasswordFieldSize, '\0');
    field = text;
    // Second pass from the first character, later passes from the second;
    // a one-character password has no second character and just repeats.
    qsizetype from = 0;
    // Example with an eight-byte field: "abc" becomes "abc", "abcabc", then "abcabcbc"; "a"
    // becomes "aaaaaaaa".
    while (field.size() < PasswordFieldSize) {
        field.append(text.mid(from));
        from = text.size() > 1 ? 1 : 0;
    }
    return field.left(PasswordFieldSize);
}

std::optional<PasswordField> checkedPasswordField(const QString &password, const QString &field, QString *error)
{
    QString fault;
    if (!isCp1251Encodable(password))
        fault = NetworkUnitTexts::passwordNotCp1251(field);
    else if (const qsizetype bytes = toCp1251(password).size(); bytes > PasswordFieldSize)
        fault = NetworkUnitTexts::passwordTooLong(field, int(bytes));
    // An empty password passes both checks and becomes the zero field; error is written only on
    // refusal.
    if (fault.isEmpty())
        return passwordField(password);
    if (error)
        *error = fault;
    return std::nullopt;
}

QByteArray buildSimpleRequest(quint8 sequence, RequestCode code)
{
    QByteArray frame = requestHeader(sequence, QByteArray(PasswordFieldSize, '\0'));
    frame.append(char(code));
    return finishFrame(frame);
}

QByteArray buildStationsRequest(quint8 sequence, const PasswordField &password, const StationTable &stations)
{
    QByteArray frame = requestHeader(sequence, password);
    frame.append(char(WriteStations));
    for (const IpEndpoint &e : stations)
        frame.append(encodeEndpoint(e));
    return finishFrame(frame);
}

QByteArray buildRoutesRequest(quint8 sequence, const PasswordField &password, const RouteTable &routes)
{
    QByteArray frame = requestHeader(sequence, password);
    frame.append(char(WriteRoutes));
    for (const NotificationRoute &r : routes)
        frame.append(char(r.toByte()));
    return finishFrame(frame);
}

QByteArray buildParametersRequest(quint8 sequence, const PasswordField &password, const UnitParameters &parameters)
{
    QByteArray frame = requestHeader(sequence, password);
    frame[19] = char(ChangeParameters);
    appendAddress(frame, parameters.address);
    frame.append(char(parameters.port & 0xFF));
    frame.append(char(parameters.port >> 8));
    appendAddress(frame, parameters.mask);
    appendAddress(frame, parameters.gateway);
    return finishFrame(frame);
}

QByteArray buildPasswordRequest(quint8 sequence, const PasswordField &current, const PasswordField &replacement)
{
    QByteArray frame = requestHeader(sequence, current);
    frame[19] = char(ChangePassword);
    frame.append(replacement.left(PasswordFieldSize).leftJustified(PasswordFieldSize, '\0'));
    return finishFrame(frame);
}

bool hasValidChecksum(const QByteArray &frame)
{
    const int l = replyLength(frame);
    return l >= 0 && checksumMatches(frame.constData(), l);
}

bool checksumMatches(const char *frame, int l)
{
    const quint16 sum = checksum(frame + 1, l - 1);
    return quint8(frame[l]) == (sum & 0xFF) && quint8(frame[l + 1]) == (sum >> 8);
}

ReplyCheck acceptReply(const QByteArray &frame, quint8 &sequence)
{
    if (frame.isEmpty())
        return ReplyCheck::Malformed;
    if (quint8(frame.at(0)) != ReplyStart)
        return ReplyCheck::BadStart;
    if (replyLength(frame) < 0)
        return ReplyCheck::Malformed;
    if (!hasValidChecksum(frame))
        return ReplyCheck::BadChecksum;
    // Checked only after length and checksum pass, so a damaged frame never consumes a sequence
    // number.
    if (quint8(frame.at(2)) != sequence)
        return ReplyCheck::ForeignSequence;
    // A reply with a matching sequence number uses it up even if its status is refused next.
    sequence = quint8(sequence + 1);
    // All three low status bits must be set.
    if ((quint8(frame.at(3)) & 0x07) != 0x07)
        return ReplyCheck::BadStatus;
    return ReplyCheck::Accepted;
}

std::optional<UnitParameters> decodeParametersReply(const QByteArray &frame)
{
    // L of at least 25 ensures offsets 11..24 are present; the port is little-endian.
    if (replyLength(frame) < 25)
        return std::nullopt;
    UnitParameters p;
    p.address = addressAt(frame, 11);
    p.mask = addressAt(frame, 15);
    p.gateway = addressAt(frame, 19);
    p.port = quint16(quint8(frame.at(23)) | (quint8(frame.at(24)) << 8));
    return p;
}

std::optional<StationTable> decodeStationsReply(const QByteArray &frame)
{
    // Entries start at offset 5 after the reply code, six bytes each.
    if (replyLength(frame) < 5 + StationEntryCount * 6)
        return std::nullopt;
    StationTable table;
    for (int i = 0; i < StationEntryCount; ++i)
        table[size_t(i)] = decodeEndpoint(frame.constData() + 5 + i * 6);
    return table;
}

std::optional<RouteTable> decodeRoutesReply(const QByteArray &frame)
{
    if (replyLength(frame) < 5 + NotificationKindCount)
        return std::nullopt;
    RouteTable table;
    for (int i = 0; i < NotificationKindCount; ++i)
        table[size_t(i)] = NotificationRoute::fromByte(quint8(frame.at(5 + i)));
    return table;
}

QByteArray buildReply(quint8 sequence, quint8 status, quint8 code, const QByteArray &data)
{
    QByteArray frame;
    frame.append(char(ReplyStart));
    frame.append('\0');
    frame.append(char(sequence));
    frame.append(char(status));
    frame.append(char(code));
    // At most 250 data bytes, so L (5 + data) still fits in its one byte.
    frame.append(data.left(255 - 5));
    return finishFrame(frame);
}

} // namespace Gn12
