/*
 * Converts IPv4 endpoints between "a.b.c.d:port" text, a six-byte wire form and IpEndpoint, and
 * checks address, port and host text. readStationCell does the full parse of a cell and separates
 * malformed text from well-formed text with out-of-range numbers. That lets the two
 * parseStationCell overloads return just the endpoint, or the endpoint together with the matching
 * message. strictNumber is the shared digit reader, and parseHostAndPort reuses parseUnitPortText
 * for its port.
 */
#include "ipunit/ip_endpoint.h"

#include "ipunit/network_unit_texts.h"

#include <QHostAddress>
#include <QStringList>

namespace {

// Digits only, non-empty; the value kept modulo 2^32 so that long digit runs
// still yield their true low bytes without overflow.
std::optional<quint32> strictNumber(QStringView part)
{
    if (part.isEmpty())
        return std::nullopt;
    quint32 value = 0;
    for (QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Unsigned arithmetic wraps, so "4294967296" reads as 0; this is why callers also check
        // the digit count.
        value = value * 10u + quint32(c.unicode() - '0');
    }
    return value;
}

} // namespace

StationCellReading readStationCell(const QString &cell)
{
    StationCellReading reading;
    // The first colon splits the host from the port, so a second colon stays in the port text and
    // fails strictNumber.
    const qsizetype colon = cell.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return reading;
    const QStringView host = QStringView(cell).left(colon);
    const QStringView portText = QStringView(cell).mid(colon + 1);
    const auto parts = host.split(QLatin1Char('.'));
    // There must be exactly four dot-separated parts. An empty part, as in "1..2.3:4", fails in
    // strictNumber.
    if (parts.size() != 4)
        return reading;
    std::array<quint32, 4> numbers{};
    for (int i = 0; i < 4; ++i) {
        const auto n = strictNumber(parts[i]);
        if (!n)
            return reading;
        numbers[size_t(i)] = *n;
    }
    const auto port = strictNumber(portText);
    if (!port)
        return reading;
    // From here on the text has the right shape, so each failure below sets an error that names
    // the offending part instead of the malformed message.
    reading.wellFormed = true;
    // Digit runs long enough to wrap 32 bits are beyond every limit too.
    const auto tooLong = [](QStringView digits, int maxDigits) {
        // Leading zeros are stripped before counting, with one zero kept. So "0000255" passes as
        // 255, "000" counts as one digit, and "1000" is too long.
        while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
            digits = digits.mid(1);
        return digits.size() > maxDigits;
    };
    for (int i = 0; i < 4; ++i) {
        // A part that wrapped, such as "4294967297" reading as 1, is caught by its length.
        if (numbers[size_t(i)] > 255 || tooLong(parts[i], 3)) {
            reading.error = NetworkUnitTexts::addressNumberTooLarge(cell, i + 1, parts[i].toString());
            return reading;
        }
    }
    if (*port > 65535 || tooLong(portText, 5)) {
        reading.error = NetworkUnitTexts::stationPortTooLarge(cell, portText.toString());
        return reading;
    }
    IpEndpoint endpoint;
    for (int i = 0; i < 4; ++i)
        endpoint.address[size_t(i)] = quint8(numbers[size_t(i)]);
    endpoint.port = quint16(*port);
    // 0.0.0.0:0 is the empty entry; a station that has an address needs a port.
    if (endpoint.port == 0 && endpoint.address != std::array<quint8, 4>{0, 0, 0, 0}) {
        reading.error = NetworkUnitTexts::stationPortZero(cell);
        return reading;
    }
    reading.endpoint = endpoint;
    return reading;
}

std::optional<IpEndpoint> parseStationCell(const QString &cell)
{
    return readStationCell(cell).endpoint;
}

std::optional<IpEndpoint> parseStationCell(const QString &cell, QString *error)
{
    StationCellReading reading = readStationCell(cell);
    // The error is written only on failure and only when a pointer is given. Text without the
    // four-part shape gets the malformed message; well-formed text gets its specific one.
    if (!reading.endpoint && error)
        *error = reading.wellFormed ? reading.error : NetworkUnitTexts::stationCellMalformed(cell);
    return reading.endpoint;
}

QString formatStationCell(const IpEndpoint &endpoint)
{
    return formatDottedAddress(endpoint.address.data()) + QLatin1Char(':') + QString::number(endpoint.port);
}

QByteArray encodeEndpoint(const IpEndpoint &endpoint)
{
    QByteArray bytes(6, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(endpoint.address[size_t(i)]);
    // The port goes out low byte first: 502 becomes 0xF6, 0x01.
    bytes[4] = char(endpoint.port & 0xFF);
    bytes[5] = char(endpoint.port >> 8);
    return bytes;
}

IpEndpoint decodeEndpoint(const char *sixBytes)
{
    IpEndpoint endpoint;
    for (int i = 0; i < 4; ++i)
        endpoint.address[size_t(i)] = quint8(sixBytes[i]);
    // Each byte is made unsigned before shifting, so a char above 127 does not sign-extend into
    // the port.
    endpoint.port = quint16(quint8(sixBytes[4]) | (quint8(sixBytes[5]) << 8));
    return endpoint;
}

QString formatDottedAddress(const quint8 *fourBytes)
{
    return QStringLiteral("%1.%2.%3.%4").arg(fourBytes[0]).arg(fourBytes[1]).arg(fourBytes[2]).arg(fourBytes[3]);
}

std::optional<std::array<quint8, 4>> parseParameterAddress(const QString &text)
{
    std::array<quint8, 4> bytes{0, 0, 0, 0};
    const QString trimmed = text.trimmed();
    if (!trimmed.contains(QLatin1Char('.')))
        return bytes;
    const QStringList parts = trimmed.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    for (int i = 0; i < 4; ++i) {
        const auto n = strictNumber(parts[i]);
        // Leading zeros are not stripped here, so a four-character part such as "0010" is refused.
        if (!n || *n > 255 || parts[i].size() > 3)
            return std::nullopt;
        bytes[size_t(i)] = quint8(*n);
    }
    return bytes;
}

std::optional<quint16> parsePortText(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Text longer than five characters is refused before it is read, so wrapped values never reach
    // the 65535 check. "00080" reads as 80.
    if (trimmed.size() > 5)
        return std::nullopt;
    const auto n = strictNumber(trimmed);
    if (!n || *n > 65535)
        return std::nullopt;
    return quint16(*n);
}

std::optional<std::array<quint8, 4>> parseParameterAddress(const QString &text, const QString &field, QString *error)
{
    const auto bytes = parseParameterAddress(text);
    if (!bytes && error)
        *error = NetworkUnitTexts::invalidAddress(field, text);
    return bytes;
}

std::optional<quint16> parseUnitPortText(const QString &text, const QString &field, QString *error)
{
    const auto port = parsePortText(text);
    // Zero is refused here even though parsePortText accepts it.
    if (port && *port != 0)
        return port;
    if (error)
        *error = NetworkUnitTexts::invalidUnitPort(field, text);
    return std::nullopt;
}

std::optional<HostAndPort> parseHostAndPort(const QString &text, quint16 defaultPort, QString *error)
{
    const auto refuse = [&](const QString &message) -> std::optional<HostAndPort> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    HostAndPort target{text.trimmed(), defaultPort};
    QString portText;
    bool hasPort = false;
    // In the bracketed form "[addr]" or "[addr]:port", the inside must be an IPv6 address.
    // Anything after ']' other than ':port' is refused.
    if (target.host.startsWith(QLatin1Char('['))) {
        const qsizetype close = target.host.indexOf(QLatin1Char(']'));
        if (close < 0)
            return refuse(NetworkUnitTexts::invalidHost(text));
        const QString rest = target.host.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return refuse(NetworkUnitTexts::invalidHost(text));
            portText = rest.mid(1);
            hasPort = true;
        }
        // This takes the text between the brackets. For example, "[::1]:5000" gives host "::1" and
        // port text "5000".
        target.host = target.host.mid(1, close - 1);
        QHostAddress address;
        if (!address.setAddress(target.host) || address.protocol() != QAbstractSocket::IPv6Protocol)
            return refuse(NetworkUnitTexts::invalidHost(text));
    } else if (target.host.count(QLatin1Char(':')) > 1) {
        // Several colons: an IPv6 literal on its own, never host and port.
        QHostAddress address;
        if (!address.setAddress(target.host) || address.protocol() != QAbstractSocket::IPv6Protocol)
            return refuse(NetworkUnitTexts::ipv6NeedsBrackets(text));
    } else if (const qsizetype colon = target.host.indexOf(QLatin1Char(':')); colon >= 0) {
        // A single colon splits a host name or IPv4 address from its port. "unit:" leaves empty
        // port text, which parseUnitPortText refuses.
        portText = target.host.mid(colon + 1);
        target.host = target.host.left(colon);
        hasPort = true;
    }
    if (target.host.isEmpty())
        return refuse(NetworkUnitTexts::invalidHost(text));
    if (hasPort) {
        QString portError;
        const auto port = parseUnitPortText(portText, NetworkUnitTexts::portCaption(), &portError);
        if (!port)
            return refuse(portError);
        target.port = *port;
    }
    return target;
}
