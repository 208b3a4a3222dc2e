// Frame checksums, request frames, the reply framer and the receive ring.

#include "link/frame_crc.h"
#include "link/frames.h"
#include "link/receive_ring.h"
#include "link/reply_framer.h"

#include <QTest>

using State = ReplyFramer::State;
// Lets ReplyFramer::State be used as a QTest data column in framer_data().
Q_DECLARE_METATYPE(State)

namespace {

// Takes plain ints so bytes above 127 can be written as numbers; each value is cut to a char.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// Fills 64 bytes with seed + 7·i, wrapping modulo 256. For seed 5 this gives 5, 12, 19, and so on.
// Different seeds give different blocks for the CRC and ring checks.
QByteArray dataBlock(int seed)
{
    QByteArray d(64, '\0');
    for (int i = 0; i < 64; ++i)
        d[i] = char(seed + i * 7);
    return d;
}

} // namespace

class TestFrames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checksums_data();
    void checksums();
    void requestFrames_data();
    void requestFrames();
    void writeFrameLayout();
    void framer_data();
    void framer();
    void framerLongReplyData();
    void ringTakesAFullChunk();
    void ringWrapsInOrder();
};

void TestFrames::checksums_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("frame"); // frame CRC, else the program checksum
    QTest::addColumn<int>("expected");
    // The same 64 zero bytes give 0x69F0 here and 0x2F40 as a program checksum below, so the two
    // functions differ.
    QTest::newRow("frame crc of 64 zero bytes") << QByteArray(64, '\0') << true << 0x69F0;
    QTest::newRow("frame crc of 64 0xFF bytes") << QByteArray(64, char(0xFF)) << true << 0xC18E;
    QByteArray ramp(64, '\0');
    for (int i = 0; i < 64; ++i)
        ramp[i] = char(i);
    QTest::newRow("frame crc of 0..63") << ramp << true << 0x77CC;
    QTest::newRow("program checksum, standard check string") << QByteArray("123456789") << false << 0x4B37;
    QTest::newRow("program checksum of 64 zero bytes differs from the frame crc")
        << QByteArray(64, '\0') << false << 0x2F40;
}

void TestFrames::checksums()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, frame);
    QFETCH(int, expected);
    // Both CRC functions take unsigned bytes, so the QByteArray's chars are reinterpreted rather
    // than converted.
    const auto *p = reinterpret_cast<const quint8 *>(data.constData());
    QCOMPARE(int(frame ? frameCrc(p, data.size()) : modbusCrc(p, data.size())), expected);
}

void TestFrames::requestFrames_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("expected");
    // A request is start byte 83, type, address high and address low, followed by the XOR of type
    // and both address bytes. For the probe: 1 ^ 0x3F ^ 0xC0 = 0xFE = 254.
    QTest::newRow("probe") << probeFrame() << bytes({83, 1, 63, 192, 254});
    QTest::newRow("read 0x0000") << readBlockRequest(0x0000) << bytes({83, 2, 0, 0, 2});
    QTest::newRow("read 0x0040") << readBlockRequest(0x0040) << bytes({83, 2, 0, 64, 66});
    QTest::newRow("read 0x4000") << readBlockRequest(0x4000) << bytes({83, 2, 0x40, 0, 0x42});
    // 2 ^ 0x7F ^ 0xC0 = 0x3D; the check byte never includes the start byte 83.
    QTest::newRow("read 0x7FC0") << readBlockRequest(0x7FC0) << bytes({83, 2, 0x7F, 0xC0, 2 ^ 0x7F ^ 0xC0});
    // 64 bytes in total: six fixed bytes and 58 zeros.
    QTest::newRow("identification block")
        << identificationBlock() << bytes({0x2B, 0x0E, 0x15, 0x07, 0x04, 0x31}) + QByteArray(58, '\0');
}

void TestFrames::requestFrames()
{
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, expected);
    QCOMPARE(frame.toHex(' '), expected.toHex(' '));
}

void TestFrames::writeFrameLayout()
{
    // 4 header bytes + 64 data + 2 CRC = 70. The CRC of 64 zeros is 0x69F0, as in the checksum
    // table.
    const QByteArray zero = writeBlockRequest(0x3FC0, QByteArray(64, '\0'));
    QCOMPARE(zero.size(), 70);
    QCOMPARE(zero.left(4), bytes({83, 3, 0x3F, 0xC0}));
    QCOMPARE(zero.mid(4, 64), QByteArray(64, '\0'));
    QCOMPARE(zero.right(2), bytes({0x69, 0xF0})); // high byte first

    const QByteArray d = dataBlock(5);
    const QByteArray f = writeBlockRequest(0x1FC0, d);
    QCOMPARE(f.mid(4, 64), d);
    const quint16 crc = frameCrc(reinterpret_cast<const quint8 *>(d.constData()), 64);
    // The CRC covers only the 64 data bytes, not the header.
    QCOMPARE(quint8(f[68]), quint8(crc >> 8));
    QCOMPARE(quint8(f[69]), quint8(crc & 0xFF));
}

void TestFrames::framer_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("error");
    QTest::addColumn<State>("state");
    QTest::addColumn<int>("type"); // checked when complete

    // 33 ^ 0x3F ^ 0xC0 = 0xDE; this is the check byte of a probe answer.
    const int probeCheck = 33 ^ 0x3F ^ 0xC0;
    QTest::newRow("probe answer") << bytes({83, 33, 0x3F, 0xC0, probeCheck}) << true << false << State::Idle << 33;
    // Start byte 39 marks an error reply. It still completes with type 33, but replyError() is
    // set.
    QTest::newRow("probe answer with error start")
        << bytes({39, 33, 0x3F, 0xC0, probeCheck}) << true << true << State::Idle << 33;
    QTest::newRow("write acknowledgement") << bytes({83, 3, 0, 64, 3 ^ 64}) << true << false << State::Idle << 3;
    QTest::newRow("short type 1 accepted") << bytes({83, 1, 0, 0, 1}) << true << false << State::Idle << 1;
    // 49 ^ 1 ^ 2 = 49 ^ 3.
    QTest::newRow("short type 49 accepted") << bytes({83, 49, 1, 2, 49 ^ 3}) << true << false << State::Idle << 49;
    // Type 7 is not accepted, so the framer drops back to idle. The rest of the stream has no
    // start byte, so nothing completes.
    QTest::newRow("unknown type after start: back to idle, frame ignored")
        << bytes({83, 7, 33, 0x3F, 0xC0, probeCheck}) << false << false << State::Idle << 0;
    // A second start byte restarts the frame instead of being taken as a type.
    QTest::newRow("two start bytes stay in StartSeen") << bytes({83, 83}) << false << false << State::StartSeen << 0;
    QTest::newRow("second start byte decides the error flag: 39")
        << bytes({83, 39}) << false << true << State::StartSeen << 0;
    QTest::newRow("second start byte decides the error flag: 83")
        << bytes({39, 83, 3, 0, 0, 3}) << true << false << State::Idle << 3;
    // Bytes before a start byte are thrown away, even a 3 that equals a valid type.
    QTest::newRow("noise between frames is discarded")
        << bytes({0, 0xFF, 3, 2, 0x10}) + bytes({83, 3, 0, 0, 3}) << true << false << State::Idle << 3;
    // 0 is not 3 ^ 64 = 67, so the frame stays open in ShortFrame with the error flag set.
    QTest::newRow("bad check stays open") << bytes({83, 3, 0, 64, 0}) << false << true << State::ShortFrame << 0;
    QTest::newRow("bad check, a later byte passes: complete but faulty")
        << bytes({83, 3, 0, 64, 0, 0x11, 3 ^ 64}) << true << true << State::Idle << 3;
    // Within a short frame 83 and 39 are address bytes, so they enter the check: 3 ^ 83 ^ 39.
    QTest::newRow("start byte inside a short frame is data")
        << bytes({83, 3, 83, 39, 3 ^ 83 ^ 39}) << true << false << State::Idle << 3;
    // The error flag belongs to the latest frame. A sound frame after an error frame leaves it
    // clear.
    QTest::newRow("error start, then a sound frame clears the flag")
        << bytes({39, 3, 0, 0, 3, 83, 3, 0, 0, 3}) << true << false << State::Idle << 3;

    QByteArray badLong = longFrame(83, 2, 0x40, dataBlock(1));
    // Index 69 is the last byte of the 70-byte frame, the CRC's low byte.
    badLong[69] = char(badLong[69] ^ 1);
    QTest::newRow("long reply with wrong crc does not complete") << badLong << false << true << State::LongFrame << 0;
    // Forty of seventy bytes leave the framer waiting in LongFrame without an error.
    QTest::newRow("long reply cut short")
        << longFrame(83, 2, 0, dataBlock(2)).left(40) << false << false << State::LongFrame << 0;
    QTest::newRow("long reply with error start")
        << longFrame(39, 2, 0, dataBlock(3)) << true << true << State::Idle << 2;
}

void TestFrames::framer()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, complete);
    QFETCH(bool, error);
    QFETCH(State, state);
    QFETCH(int, type);
    ReplyFramer f;
    f.feed(stream);
    QCOMPARE(f.replyComplete(), complete);
    QCOMPARE(f.replyError(), error);
    QCOMPARE(f.state(), state);
    // replyType() is compared only for complete replies; type 0 in the other rows is a
    // placeholder.
    if (complete)
        QCOMPARE(int(f.replyType()), type);
}

void TestFrames::framerLongReplyData()
{
    // Data bytes equal to start and type values must not disturb the frame.
    QByteArray d = dataBlock(9);
    d[0] = char(83);
    d[1] = char(39);
    d[10] = char(2);
    d[63] = char(83);
    ReplyFramer f;
    f.feed(longFrame(83, 2, 0x4000, d));
    QVERIFY(f.replyComplete());
    QVERIFY(!f.replyError());
    QCOMPARE(f.longReplyData(), d);
    // at(1) and at(2) return the address bytes of the long reply, 0x4000 as high 0x40 and low
    // 0x00.
    QCOMPARE(int(f.at(1)), 0x40);
    QCOMPARE(int(f.at(2)), 0x00);

    // After a forced reset a failed frame does not swallow the next reply.
    QByteArray bad = longFrame(83, 2, 0, dataBlock(4));
    // Byte 68 is the CRC's high byte. As the wrong-CRC row shows, the framer is left open in
    // LongFrame.
    bad[68] = char(bad[68] ^ 0xFF);
    f.feed(bad);
    QVERIFY(!f.replyComplete());
    f.resetToIdle();
    f.feed(longFrame(83, 2, 0x40, dataBlock(4)));
    QVERIFY(f.replyComplete());
    QVERIFY(!f.replyError());
}

void TestFrames::ringTakesAFullChunk()
{
    // 58 bytes of noise and a 70-byte reply: exactly the ring's size.
    const QByteArray chunk = QByteArray(58, char(0x10)) + longFrame(83, 2, 0, dataBlock(6));
    // 58 + 70 = 128, the ring's full capacity.
    QCOMPARE(chunk.size(), ReceiveRing::Capacity);
    ReceiveRing ring;
    QCOMPARE(ring.push(chunk), 128);
    QCOMPARE(ring.count(), 128);
    QCOMPARE(ring.readIndex(), ring.writeIndex()); // full looks like empty by the indexes alone
    ReplyFramer f;
    ring.drainInto(f);
    QCOMPARE(ring.count(), 0);
    QVERIFY(f.replyComplete());
    QCOMPARE(f.longReplyData(), dataBlock(6));
    // The ring is empty after the drain, so 128 of the 200 bytes are taken and the rest refused.
    QCOMPARE(ring.push(QByteArray(200, 'x')), 128); // never more than it holds
}

void TestFrames::ringWrapsInOrder()
{
    ReceiveRing ring;
    ReplyFramer f;
    // Pushing and draining 100 bytes moves both indexes to 100 without leaving data behind.
    ring.push(QByteArray(100, char(0x10)));
    ring.drainInto(f);
    // This frame wraps from index 100 past 127 to the start.
    ring.push(longFrame(83, 2, 0x40, dataBlock(8)));
    // 100 + 70 = 170, and 170 mod 128 = 42, so the write index has wrapped to 42.
    QCOMPARE(ring.writeIndex(), (100 + 70) % 128);
    ring.drainInto(f);
    QVERIFY(f.replyComplete());
    QCOMPARE(f.longReplyData(), dataBlock(8));
}

QTEST_GUILESS_MAIN(TestFrames)
#include "tst_frames.moc"
