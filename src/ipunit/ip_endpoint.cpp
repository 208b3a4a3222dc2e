#include "ipunit/ip_endpoint.h"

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
        value = value * 10u + quint32(c.unicode() - '0');
    }
    return value;
}

} // namespace

std::optional<IpEndpoint> parseStationCell(const QString &cell)
{
    const qsizetype colon = cell.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    const QStringView host = QStringView(cell).left(colon);
    const QStringView portText = QStringView(cell).mid(colon + 1);
    const auto parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    IpEndpoint endpoint;
    for (int i = 0; i < 4; ++i) {
        const auto n = strictNumber(parts[i]);
        if (!n)
            return std::nullopt;
        endpoint.address[size_t(i)] = quint8(*n & 0xFF);
    }
    const auto port = strictNumber(portText);
    if (!port)
        return std::nullopt;
    endpoint.port = quint16(*port & 0xFFFF);
    return endpoint;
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
    bytes[4] = char(endpoint.port & 0xFF);
    bytes[5] = char(endpoint.port >> 8);
    return bytes;
}

IpEndpoint decodeEndpoint(const char *sixBytes)
{
    IpEndpoint endpoint;
    for (int i = 0; i < 4; ++i)
        endpoint.address[size_t(i)] = quint8(sixBytes[i]);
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
        if (!n || *n > 255 || parts[i].size() > 3)
            return std::nullopt;
        bytes[size_t(i)] = quint8(*n);
    }
    return bytes;
}

std::optional<quint16> parsePortText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.size() > 5)
        return std::nullopt;
    const auto n = strictNumber(trimmed);
    if (!n || *n > 65535)
        return std::nullopt;
    return quint16(*n);
}
