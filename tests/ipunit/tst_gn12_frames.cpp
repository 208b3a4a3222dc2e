// Frames of the ГН-12 exchange: checksum, password field, requests, reply
// acceptance, reply reassembly and the texts of cells and routes.

#include "ipunit/network_unit_protocol.h"
#include "ipunit/reply_assembler.h"

#include <QTest>

using namespace Gn12;

namespace {

// Turns spaced hexadecimal text into bytes, so expected frames can be written byte by byte as in
// "7A 15 00 47".
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Zero filler used for empty password fields, empty station entries and padding of expected
// frames.
QByteArray zeros(int n)
{
    return QByteArray(n, '\0');
}

// Value-initialised table used as a blank page of stations before single entries are set.
StationTable emptyStations()
{
    return StationTable{};
}

} // namespace

// As the expectations below lay them out, a request is 0x7A, a length byte L, the sequence number,
// 0x47, sixteen password bytes and a code byte, then data and a two-byte checksum. The whole frame
// is L + 2 bytes, and the checksum covers bytes 1 to L-1.
class TestGn12Frames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checksumOfFrames_data();
    void checksumOfFrames();
    void passwordFill_data();
    void passwordFill();
    void requestFrames_data();
    void requestFrames();
    void stationCells_data();
    void stationCells();
    void stationTableOffsets();
    void routeBytes_data();
    void routeBytes();
    void routingTexts();
    void routePresets_data();
    void routePresets();
    void replyAcceptance_data();
    void replyAcceptance();
    void sequenceWrapsAfterAcceptance();
    void replyPayloadsNeedTheirLength_data();
    void replyPayloadsNeedTheirLength();
    void replyPayloads();
    void assembler_data();
    void assembler();
    void assemblerKeepsLittle();
    void parameterTexts_data();
    void parameterTexts();
    void stationCellRefusals_data();
    void stationCellRefusals();
    void unitPort_data();
    void unitPort();
    void hostAndPort_data();
    void hostAndPort();
    void checkedPassword_data();
    void checkedPassword();
};

// The connection request has L = 0x15 = 21, so the covered range is bytes 1..20. That is three
// header bytes, sixteen password zeros and the code, twenty in all. With no bytes the sum stays at
// its start value 0xFFFF.
void TestGn12Frames::checksumOfFrames_data()
{
    QTest::addColumn<QByteArray>("covered"); // bytes 1..L-1
    QTest::addColumn<quint16>("expected");
    // Connection request, sequence 0: 7A 15 00 47, sixteen 00, 01 -> 5A 33.
    QTest::newRow("connection request") << (hex("15 00 47") + zeros(16) + hex("01")) << quint16(0x335A);
    QTest::newRow("empty range keeps the start value") << QByteArray() << quint16(0xFFFF);
}

void TestGn12Frames::checksumOfFrames()
{
    QFETCH(QByteArray, covered);
    QFETCH(quint16, expected);
    QCOMPARE(checksum(covered.constData(), covered.size()), expected);
}

// The field holds the password, then the password again, then the password without its first
// character repeated, all cut to sixteen bytes. "abc" gives "abc" + "abc" (6 bytes) and then "bc"
// five times (10 bytes); "1234" gives 8 bytes, then "234" twice and "23". A single character fills
// all sixteen and longer text is cut. An empty password gives zeros, and Cyrillic text is encoded
// in code page 1251 before filling.
void TestGn12Frames::passwordFill_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("three letters") << "abc" << QByteArray("abcabcbcbcbcbcbc");
    QTest::newRow("one character repeats") << "7" << QByteArray("7777777777777777");
    QTest::newRow("two characters") << "12" << QByteArray("1212222222222222");
    QTest::newRow("four digits") << "1234" << QByteArray("1234123423423423");
    QTest::newRow("fifteen") << "123456789abcdef" << QByteArray("123456789abcdef1");
    QTest::newRow("sixteen unchanged") << "0123456789abcdef" << QByteArray("0123456789abcdef");
    QTest::newRow("twenty cut to sixteen") << "0123456789abcdefWXYZ" << QByteArray("0123456789abcdef");
    QTest::newRow("empty is zeros") << "" << zeros(16);
    QTest::newRow("cyrillic in 1251") << QStringLiteral(
        "пароль") << (QByteArray("\xEF\xE0\xF0\xEE\xEB\xFC") + "\xEF\xE0\xF0\xEE\xEB\xFC" + "\xE0\xF0\xEE\xEB");
}

void TestGn12Frames::passwordFill()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, field);
    QCOMPARE(passwordField(password), field);
}

// Each row compares every byte before the checksum, and requestFrames recomputes the checksum
// itself. Simple requests (codes 1, 5, 6) carry an all-zero password field and no data.
void TestGn12Frames::requestFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expectedWithoutChecksum");

    // Current password field shared by the requests that need one.
    const QByteArray pw = passwordField(QStringLiteral("1234"));
    QTest::newRow("1 with sequence 0") << buildSimpleRequest(0, ReadParameters)
                                       << (hex("7A 15 00 47") + zeros(16) + hex("01"));
    QTest::newRow("5 with sequence 255") << buildSimpleRequest(255, ReadStations)
                                         << (hex("7A 15 FF 47") + zeros(16) + hex("05"));
    QTest::newRow("6") << buildSimpleRequest(9, ReadRoutes) << (hex("7A 15 09 47") + zeros(16) + hex("06"));

    // Entries are stored row by row with three columns, so row 4, column 3 is index (4-1)*3 +
    // (3-1) = 11. On the wire an entry is four address bytes, then the port low byte first: 5000 =
    // 0x1388 goes out as 88 13. Twelve entries of six bytes give 72 data bytes, so L = 4 + 16 + 1
    // + 72 = 93 = 0x5D.
    StationTable stations = emptyStations();
    stations[0] = {{10, 0, 0, 1}, 5000};   // row 1, column 1
    stations[11] = {{1, 2, 3, 4}, 0x1234}; // row 4, column 3
    QTest::newRow("7 station table") << buildStationsRequest(3, pw, stations)
                                     << (hex("7A 5D 03 47") + pw + hex("07") + hex("0A 00 00 01 88 13") + zeros(60)
                                         + hex("01 02 03 04 34 12"));

    // Routes take one byte per entry, 31 bytes in all, so L = 4 + 16 + 1 + 31 = 52 = 0x34; the
    // pair {3, 2} packs as 0x21 (see routeBytes).
    RouteTable routes{};
    routes[0] = {3, 2};  // 0x21
    routes[30] = {4, 4}; // 0x33, "Тестовое сообщение"
    QByteArray routeBytes(31, '\0');
    routeBytes[0] = 0x21;
    routeBytes[30] = 0x33;
    QTest::newRow("8 routing") << buildRoutesRequest(4, pw, routes)
                               << (hex("7A 34 04 47") + pw + hex("08") + routeBytes);

    // Parameter requests put the code where the sixteenth password byte would be, so only fifteen
    // password bytes go out. Then come address, port low byte first (40000 = 0x9C40 as 40 9C),
    // mask and gateway, 14 bytes in all. That gives L = 4 + 15 + 1 + 14 = 34 = 0x22.
    UnitParameters p;
    p.address = {192, 168, 1, 100};
    p.port = 40000; // 0x9C40
    p.mask = {255, 255, 255, 0};
    p.gateway = {192, 168, 1, 1};
    QTest::newRow("4 code over the last password byte")
        << buildParametersRequest(5, pw, p)
        << (hex("7A 22 05 47") + pw.left(15) + hex("04") + hex("C0 A8 01 64 40 9C FF FF FF 00 C0 A8 01 01"));

    // The password request also puts code 3 over the last current-password byte and appends the
    // new sixteen-byte field, so L = 4 + 15 + 1 + 16 = 36 = 0x24. An empty new password sends
    // sixteen zeros.
    QTest::newRow("3 current and new password")
        << buildPasswordRequest(6, pw, passwordField(QStringLiteral("abc")))
        << (hex("7A 24 06 47") + pw.left(15) + hex("03") + QByteArray("abcabcbcbcbcbcbc"));
    QTest::newRow("3 with an empty new password") << buildPasswordRequest(6, pw, passwordField(QString()))
                                                  << (hex("7A 24 06 47") + pw.left(15) + hex("03") + zeros(16));
}

// The length byte sets the frame size to L + 2. The checksum over bytes 1..L-1 must sit at L and L
// + 1, low byte first.
void TestGn12Frames::requestFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expectedWithoutChecksum);
    const int l = quint8(frame.at(1));
    QCOMPARE(frame.size(), l + 2);
    QCOMPARE(frame.left(l).toHex(' '), expectedWithoutChecksum.toHex(' '));
    const quint16 sum = checksum(frame.constData() + 1, l - 1);
    QCOMPARE(quint8(frame.at(l)), quint8(sum & 0xFF));
    QCOMPARE(quint8(frame.at(l + 1)), quint8(sum >> 8));
}

// Only the full form A.B.C.D:PORT with four plain ASCII decimal numbers is read. Anything else,
// including blanks, signs or a second colon, leaves no endpoint; the test then encodes a default
// IpEndpoint, which it expects as six zero bytes. Leading zeros are allowed however long the run.
// Numbers over 255, or ports over 65535, are refused rather than wrapped.
void TestGn12Frames::stationCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("address and port") << "10.0.0.1:5000" << hex("0A 00 00 01 88 13");
    QTest::newRow("without colon and port") << "10.0.0.1" << zeros(6);
    QTest::newRow("empty port") << "10.0.0.1:" << zeros(6);
    QTest::newRow("three numbers") << "10.0.1:5000" << zeros(6);
    QTest::newRow("five numbers") << "10.0.0.1.2:5000" << zeros(6);
    QTest::newRow("empty number") << "10..0.1:5000" << zeros(6);
    QTest::newRow("blank inside") << "10.0.0.1: 5000" << zeros(6);
    QTest::newRow("sign") << "10.0.0.1:+5000" << zeros(6);
    QTest::newRow("letters") << "10.0.0.x:5000" << zeros(6);
    QTest::newRow("non-ASCII digits") << QStringLiteral("10.0.0.\u0661:5000") << zeros(6);
    QTest::newRow("two colons") << "10.0.0.1:50:00" << zeros(6);
    QTest::newRow("empty cell") << "" << zeros(6);
    // Never wrapped into another address: refused (see stationCellRefusals).
    QTest::newRow("numbers that do not fit") << "256.300.1.2:70000" << zeros(6);
    QTest::newRow("the empty entry") << "0.0.0.0:0" << zeros(6);
    QTest::newRow("long digit run") << "00000000000000000010.0.0.1:0005000" << hex("0A 00 00 01 88 13");
    QTest::newRow("largest") << "255.255.255.255:65535" << hex("FF FF FF FF FF FF");
}

void TestGn12Frames::stationCells()
{
    QFETCH(QString, cell);
    QFETCH(QByteArray, wire);
    QCOMPARE(encodeEndpoint(parseStationCell(cell).value_or(IpEndpoint{})).toHex(' '), wire.toHex(' '));
}

void TestGn12Frames::stationTableOffsets()
{
    // Entry of row r, column c at 21 + (r-1)*18 + (c-1)*6 in request 7, and
    // the same layout from 5 in reply 5; formatted back as the page shows it.
    StationTable stations{};
    // Fills all twelve entries with distinct values, so a misplaced entry shows: row r, column c
    // gets address r.c.0.0 and port r*100 + c.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            stations[size_t((r - 1) * 3 + (c - 1))] = {{quint8(r), quint8(c), 0, 0}, quint16(r * 100 + c)};
    const QByteArray request = buildStationsRequest(0, zeros(16), stations);
    // Row 3, column 2 starts at 21 + 36 + 6 = 63, and its first two bytes are r and c.
    QCOMPARE(quint8(request.at(21 + 2 * 18 + 1 * 6)), quint8(3));     // row 3, column 2: a
    QCOMPARE(quint8(request.at(21 + 2 * 18 + 1 * 6 + 1)), quint8(2)); // b
    // Row 4, column 3 starts at 21 + 54 + 12 = 87. Byte 4 of that entry is the port low byte, 403
    // & 0xFF.
    QCOMPARE(quint8(request.at(21 + 3 * 18 + 2 * 6 + 4)), quint8(403 & 0xFF));

    // Bytes 21..92 of the request, its 72 data bytes, become the data of a reply with code 5,
    // which must decode to the same table. Index 7 is row 3, column 2 and formats back as its
    // address and port.
    const QByteArray reply = buildReply(0, 7, ReadStations, request.mid(21, 72));
    const auto decoded = decodeStationsReply(reply);
    QVERIFY(decoded);
    QCOMPARE(*decoded, stations);
    QCOMPARE(formatStationCell((*decoded)[7]), QStringLiteral("3.2.0.0:302"));
}

// A route byte holds the channel less one in its high nibble and the priority less one in its low
// nibble. So 0x21 is IP3 with priority 2, and 0xF5 decodes as IP16 with priority 6 although it
// lies beyond the listed channels. Each byte must encode back unchanged.
void TestGn12Frames::routeBytes_data()
{
    QTest::addColumn<quint8>("byte");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("priority");
    QTest::newRow("00") << quint8(0x00) << "IP1"
                        << "1";
    QTest::newRow("21") << quint8(0x21) << "IP3"
                        << "2";
    QTest::newRow("33") << quint8(0x33) << "IP4"
                        << "4";
    QTest::newRow("beyond the list") << quint8(0xF5) << "IP16"
                                     << "6";
}

void TestGn12Frames::routeBytes()
{
    QFETCH(quint8, byte);
    QFETCH(QString, channel);
    QFETCH(QString, priority);
    const NotificationRoute route = NotificationRoute::fromByte(byte);
    QCOMPARE(route.channelText(), channel);
    QCOMPARE(route.priorityText(), priority);
    QCOMPARE(route.toByte(), byte);
}

// There are NotificationKindCount names, and the last sits at index 31. notificationKindIndex
// takes either a name or its number as text; a number out of range ("32") or an unknown name
// yields 0, the first kind.
void TestGn12Frames::routingTexts()
{
    const QStringList &names = notificationKindNames();
    QCOMPARE(names.size(), NotificationKindCount);
    QCOMPARE(names.first(), QStringLiteral("Тревога в зоне"));
    QCOMPARE(names.at(11), QStringLiteral("Востановление зоны"));
    QCOMPARE(names.last(), QStringLiteral("Тестовое сообщение"));
    QCOMPARE(notificationKindIndex(QStringLiteral("Тестовое сообщение")), 31);
    QCOMPARE(notificationKindIndex(QStringLiteral("31")), 31);
    QCOMPARE(notificationKindIndex(QStringLiteral("32")), 0);
    QCOMPARE(notificationKindIndex(QStringLiteral("Нечто")), 0);
    // Station row titles begin with a space, the first being " IP1", and the station page has
    // three columns.
    QCOMPARE(stationRowTitles().first(), QStringLiteral(" IP1"));
    QCOMPARE(stationColumnTitles().size(), 3);
    QCOMPARE(routingColumnTitles().at(1), QStringLiteral("IP-адрес"));
}

// A preset cell gives a channel when it reads as IPn and a priority when it is a bare number.
// Whatever cannot be read gives 1, so "IP9" falls back to channel 1, unlike the IP16 a route byte
// can decode to.
void TestGn12Frames::routePresets_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("priority");
    QTest::newRow("IP3 / 2") << "IP3" << 3 << 1;
    QTest::newRow("short cell") << "IP" << 1 << 1;
    QTest::newRow("empty") << "" << 1 << 1;
    QTest::newRow("priority 4") << "4" << 1 << 4;
    QTest::newRow("beyond the list") << "IP9" << 1 << 1;
}

void TestGn12Frames::routePresets()
{
    QFETCH(QString, cell);
    QFETCH(int, channel);
    QFETCH(int, priority);
    QCOMPARE(routeChannelPreset(cell), channel);
    QCOMPARE(routePriorityPreset(cell), priority);
}

// Rows also give the sequence number after the call; it advances only once length, start byte,
// checksum and sequence all pass. The start byte is checked before the checksum, and the checksum
// before the sequence, so the earlier failure decides the result.
void TestGn12Frames::replyAcceptance_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<ReplyCheck>("expected");
    QTest::addColumn<int>("sequenceAfter");

    // Arguments are sequence, status and code, with optional data; this reply has status 0x07,
    // code 1 and no data.
    const QByteArray good = buildReply(7, 0x07, 1);
    QByteArray badStart = good;
    badStart[0] = 'X';
    QByteArray badSum = good;
    // Flipping the lowest bit of the last checksum byte spoils only the checksum.
    badSum[good.size() - 1] = char(good.at(good.size() - 1) ^ 1);
    QByteArray badLength = good;
    // A length of 3 leaves no room for a code byte, so the frame is malformed even though all its
    // bytes are present.
    badLength[1] = 3;

    QTest::newRow("accepted") << good << 7 << ReplyCheck::Accepted << 8;
    // Status is accepted when its three low bits are set: 0xFF passes, while 0x06 and 0xF8 fail.
    QTest::newRow("status with more bits set") << buildReply(7, 0xFF, 1) << 7 << ReplyCheck::Accepted << 8;
    QTest::newRow("wrong start byte") << badStart << 7 << ReplyCheck::BadStart << 7;
    QTest::newRow("bad checksum") << badSum << 7 << ReplyCheck::BadChecksum << 7;
    QTest::newRow("foreign sequence") << buildReply(6, 0x07, 1) << 7 << ReplyCheck::ForeignSequence << 7;
    // The sequence number advances before the status is looked at.
    QTest::newRow("status bit missing") << buildReply(7, 0x06, 1) << 7 << ReplyCheck::BadStatus << 8;
    QTest::newRow("status low bits clear") << buildReply(7, 0xF8, 1) << 7 << ReplyCheck::BadStatus << 8;
    QTest::newRow("start byte wins over checksum")
        << (badStart.left(1) + badSum.mid(1)) << 7 << ReplyCheck::BadStart << 7;
    QTest::newRow("checksum wins over sequence") << badSum << 99 << ReplyCheck::BadChecksum << 99;
    // Dropping the last byte leaves the length byte promising more than arrived.
    QTest::newRow("length beyond the bytes") << good.left(good.size() - 1) << 7 << ReplyCheck::Malformed << 7;
    QTest::newRow("length too short for a code") << badLength << 7 << ReplyCheck::Malformed << 7;
    QTest::newRow("one byte") << hex("57") << 7 << ReplyCheck::Malformed << 7;
    QTest::newRow("empty") << QByteArray() << 7 << ReplyCheck::Malformed << 7;
    // Bytes after L + 2 do not change the result.
    QTest::newRow("trailing bytes ignored") << (good + hex("00 11")) << 7 << ReplyCheck::Accepted << 8;
    // The sequence number is a quint8, so accepting 255 moves it to 0.
    QTest::newRow("255 wraps to 0") << buildReply(255, 0x07, 5) << 255 << ReplyCheck::Accepted << 0;
}

void TestGn12Frames::replyAcceptance()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, sequence);
    QFETCH(ReplyCheck, expected);
    QFETCH(int, sequenceAfter);
    // acceptReply takes the sequence number by reference and moves it on itself.
    quint8 seq = quint8(sequence);
    QCOMPARE(acceptReply(frame, seq), expected);
    QCOMPARE(int(seq), sequenceAfter);
}

void TestGn12Frames::sequenceWrapsAfterAcceptance()
{
    // With sequence number 255 a request carries 255; after its reply the next carries 0.
    quint8 seq = 255;
    QCOMPARE(quint8(buildSimpleRequest(seq, ReadParameters).at(2)), quint8(255));
    QCOMPARE(acceptReply(buildReply(255, 7, 1, zeros(20)), seq), ReplyCheck::Accepted);
    QCOMPARE(quint8(buildSimpleRequest(seq, ReadStations).at(2)), quint8(0));
    // A reply still carrying 255 is now foreign.
    QCOMPARE(acceptReply(buildReply(255, 7, 5), seq), ReplyCheck::ForeignSequence);
}

// Each reply code needs a minimum amount of data: 20 bytes for parameters (code 1), 72 for the
// station table (code 5) and 31 for routes (code 6). One byte fewer makes the decoder return no
// value.
void TestGn12Frames::replyPayloadsNeedTheirLength_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("dataSize");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("1 complete") << 1 << 20 << true;
    QTest::newRow("1 short") << 1 << 19 << false;
    QTest::newRow("5 complete") << 5 << 72 << true;
    QTest::newRow("5 short") << 5 << 71 << false;
    QTest::newRow("6 complete") << 6 << 31 << true;
    QTest::newRow("6 short") << 6 << 30 << false;
    QTest::newRow("6 without data") << 6 << 0 << false;
}

void TestGn12Frames::replyPayloadsNeedTheirLength()
{
    QFETCH(int, code);
    QFETCH(int, dataSize);
    QFETCH(bool, decoded);
    // Data filled with 0x11, so only the length decides.
    const QByteArray frame = buildReply(0, 7, quint8(code), QByteArray(dataSize, '\x11'));
    bool got = false;
    switch (code) {
    case 1:
        got = decodeParametersReply(frame).has_value();
        break;
    case 5:
        got = decodeStationsReply(frame).has_value();
        break;
    default:
        got = decodeRoutesReply(frame).has_value();
    }
    QCOMPARE(got, decoded);
}

void TestGn12Frames::replyPayloads()
{
    // Reply 1: 5..10 unused, 11..14 address, 15..18 mask, 19..22 gateway, 23..24 port.
    const QByteArray one = buildReply(0, 7, 1, hex("11 11 11 11 11 11 0A 01 02 03 FF FF 00 00 0A 01 02 FE 40 9C"));
    const auto p = decodeParametersReply(one);
    QVERIFY(p);
    QCOMPARE(formatDottedAddress(p->address.data()), QStringLiteral("10.1.2.3"));
    QCOMPARE(formatDottedAddress(p->mask.data()), QStringLiteral("255.255.0.0"));
    QCOMPARE(formatDottedAddress(p->gateway.data()), QStringLiteral("10.1.2.254"));
    QCOMPARE(p->port, quint16(40000));

    // Route data of 31 bytes with only the first set to 0x21; the zero byte at index 30 decodes as
    // IP1, the lowest channel.
    QByteArray routeData(31, '\0');
    routeData[0] = 0x21;
    const auto routes = decodeRoutesReply(buildReply(0, 7, 6, routeData));
    QVERIFY(routes);
    QCOMPARE((*routes)[0].channelText(), QStringLiteral("IP3"));
    QCOMPARE((*routes)[0].priorityText(), QStringLiteral("2"));
    QCOMPARE((*routes)[30].channelText(), QStringLiteral("IP1"));
}

// Each row feeds its reads to a fresh assembler and expects the whole frames it hands out, in
// order, plus the count of frames dropped as broken. The data of b is made of start bytes, so the
// assembler must follow the length byte rather than split at each start byte.
void TestGn12Frames::assembler_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<int>("broken");

    const QByteArray a = buildReply(1, 7, 1, zeros(20));
    const QByteArray b = buildReply(2, 7, 5, QByteArray(72, '\x57')); // data full of start bytes
    QByteArray broken = a;
    // XOR with 0x40 spoils the last checksum byte of a copy of a.
    broken[broken.size() - 1] = char(broken.at(broken.size() - 1) ^ 0x40);
    // 250 data bytes after the five-byte head give L = 255, the largest a length byte can carry,
    // and a frame of 257 bytes.
    const QByteArray huge = buildReply(3, 7, 9, QByteArray(250, '\x01'));

    QTest::newRow("one in one read") << QList<QByteArray>{a} << QList<QByteArray>{a} << 0;
    QTest::newRow("split in two") << QList<QByteArray>{a.left(10), a.mid(10)} << QList<QByteArray>{a} << 0;
    QTest::newRow("split after the start byte") << QList<QByteArray>{a.left(1), a.mid(1)} << QList<QByteArray>{a} << 0;
    QList<QByteArray> oneByEach;
    for (char c : b)
        oneByEach.append(QByteArray(1, c));
    QTest::newRow("byte by byte") << oneByEach << QList<QByteArray>{b} << 0;
    QTest::newRow("two in one read") << QList<QByteArray>{a + b} << QList<QByteArray>{a, b} << 0;
    QTest::newRow("one and a half, then the rest")
        << QList<QByteArray>{a + b.left(30), b.mid(30)} << QList<QByteArray>{a, b} << 0;
    QTest::newRow("garbage before") << QList<QByteArray>{hex("00 FF 12") + a} << QList<QByteArray>{a} << 0;
    // Garbage that itself holds start bytes, some followed by small length claims (02, 03), must
    // not hide the real frame that follows.
    QTest::newRow("start bytes in the garbage")
        << QList<QByteArray>{hex("57 57 02 57 03") + a} << QList<QByteArray>{a} << 0;
    // A frame with a bad checksum is dropped and counted, and the good frame after it still comes
    // out.
    QTest::newRow("broken then good") << QList<QByteArray>{broken + a} << QList<QByteArray>{a} << 1;
    QTest::newRow("broken alone") << QList<QByteArray>{broken} << QList<QByteArray>{} << 1;
    // Garbage alone yields no frame and is not counted as broken.
    QTest::newRow("garbage only") << QList<QByteArray>{hex("01 02 03 04")} << QList<QByteArray>{} << 0;
    // A stray start byte claiming a long frame must not swallow the real reply.
    QTest::newRow("stray long claim") << QList<QByteArray>{hex("57 F0") + a} << QList<QByteArray>{a} << 0;
    QTest::newRow("largest frame") << QList<QByteArray>{huge.left(100), huge.mid(100)} << QList<QByteArray>{huge} << 0;
}

// next() is drained after every read because one read can complete several frames. takeBroken() is
// summed after each append.
void TestGn12Frames::assembler()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<QByteArray>, replies);
    QFETCH(int, broken);
    ReplyAssembler assembler;
    QList<QByteArray> got;
    int brokenSeen = 0;
    for (const QByteArray &r : reads) {
        assembler.append(r);
        while (auto frame = assembler.next())
            got.append(*frame);
        brokenSeen += assembler.takeBroken();
    }
    QCOMPARE(got, replies);
    QCOMPARE(brokenSeen, broken);
}

void TestGn12Frames::assemblerKeepsLittle()
{
    // A flood of bytes that never forms a reply leaves at most one frame's worth pending.
    ReplyAssembler assembler;
    // Fifty reads of 1000 start bytes, 50 000 bytes in all, none of which ever forms a valid
    // frame.
    for (int i = 0; i < 50; ++i) {
        assembler.append(QByteArray(1000, '\x57'));
        QVERIFY(!assembler.next());
        QVERIFY(assembler.pending() <= MaxFrameSize);
    }
    // The stale start bytes still claim frames of their own; the reply behind them comes out.
    assembler.append(buildReply(0, 7, 1));
    const auto frame = assembler.next();
    QVERIFY(frame);
    QCOMPARE(*frame, buildReply(0, 7, 1));
}

// Address text without any point is sent as zeros, and so is empty text. Text with points must
// give four numbers of 0..255 or it is refused. Blanks around the text are trimmed.
void TestGn12Frames::parameterTexts_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("addressOk");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("dotted") << "192.168.1.100" << true << hex("C0 A8 01 64");
    QTest::newRow("no point sends zeros") << "unit" << true << hex("00 00 00 00");
    QTest::newRow("empty sends zeros") << "" << true << hex("00 00 00 00");
    QTest::newRow("three numbers") << "10.0.1" << false << QByteArray();
    QTest::newRow("beyond 255") << "10.0.0.256" << false << QByteArray();
    QTest::newRow("letters") << "10.0.0.a" << false << QByteArray();
    QTest::newRow("blank around") << " 10.0.0.1 " << true << hex("0A 00 00 01");
}

void TestGn12Frames::parameterTexts()
{
    QFETCH(QString, address);
    QFETCH(bool, addressOk);
    QFETCH(QByteArray, bytes);
    const auto parsed = parseParameterAddress(address);
    QCOMPARE(parsed.has_value(), addressOk);
    if (parsed)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(parsed->data()), 4).toHex(' '), bytes.toHex(' '));

    // parsePortText trims blanks and allows 0 to 65535. It refuses 65536, a sign, empty text, or a
    // letter O in place of a zero.
    QCOMPARE(parsePortText(QStringLiteral("40000")), std::optional<quint16>(40000));
    QCOMPARE(parsePortText(QStringLiteral(" 0 ")), std::optional<quint16>(0));
    QCOMPARE(parsePortText(QStringLiteral("65535")), std::optional<quint16>(65535));
    QVERIFY(!parsePortText(QStringLiteral("65536")));
    QVERIFY(!parsePortText(QStringLiteral("-1")));
    QVERIFY(!parsePortText(QStringLiteral("")));
    QVERIFY(!parsePortText(QStringLiteral("4000O")));
}

// readStationCell tells text that is not a cell at all (wellFormed false, no message) from a cell
// with values out of range (wellFormed true, with a message naming the first bad number).
// 4294967306 is 2^32 + 10 and would read as 10 if kept in 32 bits, so it must be reported as
// typed. The same holds for port 4294972296, which is 2^32 + 5000.
void TestGn12Frames::stationCellRefusals_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<QString>("error"); // empty: accepted (or, not well formed, sent as zeros)

    QTest::newRow("as seen: every number too large")
        << "999.300.0.1:70000" << true << QStringLiteral("\"999.300.0.1:70000\": 1-е число адреса (999) больше 255.");
    QTest::newRow("fourth number 256") << "10.0.0.256:5000" << true
                                       << QStringLiteral("\"10.0.0.256:5000\": 4-е число адреса (256) больше 255.");
    QTest::newRow("digits that wrap 32 bits")
        << "4294967306.0.0.1:5000" << true
        << QStringLiteral("\"4294967306.0.0.1:5000\": 1-е число адреса (4294967306) больше 255.");
    QTest::newRow("port 65536") << "10.0.0.1:65536" << true
                                << QStringLiteral("\"10.0.0.1:65536\": порт 65536 больше 65535.");
    QTest::newRow("port that wraps 32 bits")
        << "10.0.0.1:4294972296" << true << QStringLiteral("\"10.0.0.1:4294972296\": порт 4294972296 больше 65535.");
    QTest::newRow("port 0 of a station") << "10.0.0.1:0" << true
                                         << QStringLiteral(
                                                "\"10.0.0.1:0\": порт 0 недопустим (порт станции 1..65535).");
    QTest::newRow("the empty entry 0.0.0.0:0") << "0.0.0.0:0" << true << QString();
    QTest::newRow("leading zeros do not count") << "0000255.010.0.1:0065535" << true << QString();
    QTest::newRow("not a cell: zeros, no refusal") << "10.0.0.1" << false << QString();
}

void TestGn12Frames::stationCellRefusals()
{
    QFETCH(QString, cell);
    QFETCH(bool, wellFormed);
    QFETCH(QString, error);
    const StationCellReading reading = readStationCell(cell);
    QCOMPARE(reading.wellFormed, wellFormed);
    QCOMPARE(reading.error, error);
    // An endpoint exists exactly when the cell is well formed and has no error.
    QCOMPARE(reading.endpoint.has_value(), wellFormed && error.isEmpty());

    // parseStationCell with a message pointer must agree with readStationCell. For text that is
    // not a cell, it fills in a generic message quoting the text.
    QString message;
    const auto parsed = parseStationCell(cell, &message);
    QCOMPARE(parsed, reading.endpoint);
    if (!parsed)
        QCOMPARE(message, wellFormed
                              ? error
                              : QStringLiteral("\"%1\" не является адресом станции вида A.B.C.D:PORT.").arg(cell));
}

// parseUnitPortText differs from parsePortText in refusing 0, since the unit's port must be
// 1..65535. Its message starts with the option name given by the caller.
void TestGn12Frames::unitPort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("port"); // -1 refused
    QTest::newRow("40000") << "40000" << 40000;
    QTest::newRow("1") << " 1 " << 1;
    QTest::newRow("65535") << "65535" << 65535;
    QTest::newRow("0 is no port of the unit") << "0" << -1;
    QTest::newRow("65536") << "65536" << -1;
    QTest::newRow("70000") << "70000" << -1;
    QTest::newRow("letters") << "port" << -1;
}

void TestGn12Frames::unitPort()
{
    QFETCH(QString, text);
    QFETCH(int, port);
    QString error;
    const auto parsed = parseUnitPortText(text, QStringLiteral("--unit-port"), &error);
    QCOMPARE(parsed.has_value(), port >= 0);
    if (parsed) {
        QCOMPARE(int(*parsed), port);
        QVERIFY(error.isEmpty());
    } else {
        QCOMPARE(error, QStringLiteral("--unit-port \"%1\" не является номером порта (1..65535).").arg(text));
    }
}

// A missing port gives the default port passed in, expected here as 40000. IPv6 needs brackets
// only when a port follows: a bare "::1" is the whole host, while "::1:5000x" and "a:b:c" are
// refused with a hint on writing IPv6 with a port. Brackets around IPv4, a missing colon after the
// bracket, an unclosed bracket or an empty host are refused as not an address. Port 0, port 70000
// and an empty port are refused as bad ports.
void TestGn12Frames::hostAndPort_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("error"); // start of the message when refused

    QTest::newRow("address only") << "10.0.0.1"
                                  << "10.0.0.1" << 40000 << QString();
    QTest::newRow("address and port") << "10.0.0.1:5000"
                                      << "10.0.0.1" << 5000 << QString();
    QTest::newRow("name and port") << "unit.local:41000"
                                   << "unit.local" << 41000 << QString();
    QTest::newRow("bracketed IPv6 and port") << "[::1]:5000"
                                             << "::1" << 5000 << QString();
    QTest::newRow("bracketed IPv6") << "[fe80::2]"
                                    << "fe80::2" << 40000 << QString();
    QTest::newRow("bare ::1 is not host ':' port 1") << "::1"
                                                     << "::1" << 40000 << QString();
    QTest::newRow("several colons, no IPv6")
        << "a:b:c" << QString() << 0 << QStringLiteral("\"a:b:c\": адрес IPv6 с портом пишется");
    QTest::newRow("IPv6 then a port, no brackets")
        << "::1:5000x" << QString() << 0 << QStringLiteral("\"::1:5000x\": адрес IPv6 с портом пишется");
    QTest::newRow("IPv4 in brackets") << "[10.0.0.1]:5000" << QString() << 0
                                      << QStringLiteral("\"[10.0.0.1]:5000\" не является адресом ГН-12");
    QTest::newRow("no colon after the bracket")
        << "[::1]5000" << QString() << 0 << QStringLiteral("\"[::1]5000\" не является адресом ГН-12");
    QTest::newRow("unclosed bracket") << "[::1:5000" << QString() << 0
                                      << QStringLiteral("\"[::1:5000\" не является адресом ГН-12");
    QTest::newRow("empty host") << ":5000" << QString() << 0 << QStringLiteral("\":5000\" не является адресом ГН-12");
    QTest::newRow("port 0") << "10.0.0.1:0" << QString() << 0
                            << QStringLiteral("Порт: \"0\" не является номером порта");
    QTest::newRow("port 70000") << "[::1]:70000" << QString() << 0
                                << QStringLiteral("Порт: \"70000\" не является номером порта");
    QTest::newRow("empty port") << "10.0.0.1:" << QString() << 0
                                << QStringLiteral("Порт: \"\" не является номером порта");
}

void TestGn12Frames::hostAndPort()
{
    QFETCH(QString, text);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, error);
    QString message;
    const auto target = parseHostAndPort(text, Gn12::DefaultPort, &message);
    QCOMPARE(target.has_value(), error.isEmpty());
    if (target) {
        QCOMPARE(target->host, host);
        QCOMPARE(int(target->port), port);
    } else {
        // Only the start of the message is compared, so the wording after it may vary.
        QVERIFY2(message.startsWith(error), qPrintable(message));
    }
}

// checkedPasswordField refuses passwords longer than 16 characters instead of cutting them, naming
// the length. It also refuses characters that code page 1251 lacks. Sixteen Cyrillic letters fit,
// since each takes one byte there.
void TestGn12Frames::checkedPassword_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("error"); // empty: accepted as passwordField() fills it

    QTest::newRow("sixteen") << "0123456789abcdef" << QString();
    QTest::newRow("sixteen cyrillic") << QStringLiteral("абвгдежзийклмноп") << QString();
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("seventeen refused, not cut")
        << "0123456789abcdefg" << QStringLiteral("Пароль доступа длиннее 16 символов (17).");
    QTest::newRow("twenty refused, not cut")
        << "0123456789abcdefWXYZ" << QStringLiteral("Пароль доступа длиннее 16 символов (20).");
    QTest::newRow("outside code page 1251")
        << QStringLiteral("пароль\u5BC6")
        << QStringLiteral("Пароль доступа содержит символы вне кодовой страницы 1251.");
}

void TestGn12Frames::checkedPassword()
{
    QFETCH(QString, password);
    QFETCH(QString, error);
    QString message;
    const auto field = checkedPasswordField(password, QStringLiteral("Пароль доступа"), &message);
    QCOMPARE(field.has_value(), error.isEmpty());
    QCOMPARE(message, error);
    // An accepted password is filled exactly as passwordField would fill it.
    if (field)
        QCOMPARE(*field, passwordField(password));
}

QTEST_GUILESS_MAIN(TestGn12Frames)
#include "tst_gn12_frames.moc"
