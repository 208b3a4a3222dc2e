// Intel HEX loading into the program buffer, its checksum, and the key
// sequence that opens the program-code write.

#include "link/access_sequence.h"
#include "link/frame_crc.h"
#include "link/program_code.h"
#include "support/test_support.h"

#include <QTest>

namespace {

// One well-formed record line, LF-ended.
QByteArray record(int type, int address, const QByteArray &data)
{
    // hexRecord comes from the test support; this wrapper only fixes the line ending to LF.
    return hexRecord(type, address, data, "\n");
}

// Builds an extended linear address record (type 4) whose two data bytes are the page in
// big-endian order. Page 1 gives "0001", so the bytes 0x00 0x01 and a base of 0x10000 for the data
// records after it.
QByteArray upper(int page)
{
    return record(4, 0, QByteArray::fromHex(QByteArray::number(page, 16).rightJustified(4, '0')));
}

// The end-of-file record: type 01, no data.
const QByteArray eof = ":00000001FF\n";

} // namespace

class TestProgramCode : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void refused_data();
    void refused();
    void loads_data();
    void loads();
    void checksumPlacement();
    void sequence_data();
    void sequence();
};

void TestProgramCode::refused_data()
{
    // Rows give the file text, the 1-based line that the refusal names (0 when no line is named)
    // and the exact reason text.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    const QByteArray good = record(0, 0, "\x01\x02\x03\x04");
    QByteArray badSum = record(0, 0x10, "\x10\x20");
    // Flips the last checksum digit, the one before the LF, between '0' and '1', so the record is
    // still well-formed hex but its sum is wrong.
    badSum[badSum.size() - 2] = badSum[badSum.size() - 2] == '0' ? '1' : '0';
    QTest::newRow("record checksum") << good + badSum + eof << 2 << QString("неверная контрольная сумма записи");
    QTest::newRow("not a hex digit") << good + ":0400000001G20304F5\n" << 2 << QString("недопустимый символ в записи");
    QTest::newRow("blank inside a record")
        << QByteArray(":04000000 01020304F2\n") << 1 << QString("недопустимый символ в записи");
    QTest::newRow("too short") << good + ":00\n" << 2 << QString("неверная длина записи");
    QTest::newRow("odd digit count") << QByteArray(":0400000001020304F2F\n") << 1 << QString("неверная длина записи");
    // The count byte says 5 while only four data bytes follow.
    QTest::newRow("count says more than the record holds")
        << QByteArray(":0500000001020304F1\n") << 1 << QString("длина записи не совпадает с числом байт данных");
    QTest::newRow("extended address of the wrong length")
        << good + record(4, 0, "\x01") << 2 << QString("неверная длина записи расширенного адреса");
    QTest::newRow("segment address of the wrong length")
        << good + record(2, 0, "\x01\x02\x03") << 2 << QString("неверная длина записи расширенного адреса");
    QTest::newRow("end record carrying data")
        << good + record(1, 0, "\x01") << 2 << QString("неверная длина записи конца файла");
    QTest::newRow("unknown record type") << good + record(0x0A, 0, "\x01") + eof << 2
                                         << QString("неизвестный тип записи 0A");
    // Data above the 128 KiB program area is refused at its first line,
    // never dropped: the module would get a program missing those bytes.
    const QString beyond = QStringLiteral("данные по адресу 0x%1 за пределами области кода программы (128 КБ)");
    // Page 1 puts the record at 0x1FFF8, and its 16 bytes run to 0x20007. The first byte past the
    // area, at 0x20000, is the address named.
    QTest::newRow("data past the end of the buffer")
        << upper(1) + record(0, 0xFFF8, QByteArray(16, 'x')) + eof << 2 << beyond.arg("20000");
    // Segment 0x2000 times 16 gives 0x20000, so the very first data byte lies past the area.
    QTest::newRow("segment data past the end of the buffer")
        << record(2, 0, QByteArray("\x20\x00", 2)) + good + eof << 2 << beyond.arg("20000");
    // With no data record there is no line to blame, so the line is 0.
    QTest::newRow("no data at all") << QByteArray("just text\n") + eof << 0 << QString("нет записей данных");
    QTest::newRow("only data beyond page 1") << upper(2) + good + eof << 2 << beyond.arg("20000");
    QTest::newRow("data after an extended address of 2, after good data")
        << record(0, 0, "\x01") + upper(2) + record(0, 0, "\x02") + eof << 3 << beyond.arg("20000");
    QTest::newRow("the first line beyond is named, not a later one")
        << good + upper(3) + record(0, 0x10, "\x02") + record(0, 0x20, "\x03") + eof << 3 << beyond.arg("30010");
    // Cut off: the last line that arrived is named.
    QTest::newRow("cut off before the end record")
        << good + good + QByteArray("\n") << 2 << QString("нет записи конца файла (тип 01), файл оборван");
    QTest::newRow("one valid data record and nothing else")
        << QByteArray("notes\n") + good << 2 << QString("нет записи конца файла (тип 01), файл оборван");
    QTest::newRow("a data record after the end record")
        << good + eof + record(0, 9, "\x78") << 3 << QString("запись после записи конца файла (строка 2)");
    QTest::newRow("a second end record") << good + eof + QByteArray("\n") + eof << 4
                                         << QString("запись после записи конца файла (строка 2)");
    // A damaged line after the end is refused for coming after the end, not for its bad
    // characters.
    QTest::newRow("a damaged record after the end record")
        << good + eof + QByteArray(":zz\n") << 3 << QString("запись после записи конца файла (строка 2)");
}

void TestProgramCode::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    // The buffer is prefilled so that any write to it on a refused file shows up: it must come
    // back exactly as it was.
    QByteArray buffer("untouched");
    const HexLoadResult r = loadIntelHex(text, buffer);
    QVERIFY(!r.ok);
    QCOMPARE(r.line, line);
    QCOMPARE(r.reason, reason);
    QCOMPARE(buffer, QByteArray("untouched"));
    // The reason also appears inside the user message. That message always has the same title and,
    // when a line is named, opens with that line number.
    QVERIFY(r.message().text.contains(reason));
    QCOMPARE(r.message().title, QString("Ошибка чтения..."));
    if (line > 0)
        QVERIFY(r.message().text.startsWith(QStringLiteral("Ошибка в строке %1 файла").arg(line)));
}

void TestProgramCode::loads_data()
{
    // Rows give the file, an offset into the loaded buffer and the bytes expected there. A
    // trailing 0xFF after the data shows that bytes no record wrote are left at 0xFF.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("first bytes") << record(0, 0, "\xAA\xBB") + eof << 0 << QByteArray("\xAA\xBB\xFF", 3);
    // The base 0x10000 from page 1 plus 0x1234 puts the data at 0x11234.
    QTest::newRow("second page through an extended address")
        << upper(1) + record(0, 0x1234, "\x11\x22") + eof << 0x11234 << QByteArray("\x11\x22\xFF", 3);
    QTest::newRow("lower-case digits and CRLF")
        << (record(0, 0x40, "\x5A") + eof).toLower().replace("\n", "\r\n") << 0x40 << QByteArray("\x5A\xFF", 2);
    // Comment lines, blank lines (even after the end record) and the start-address records of
    // types 3 and 5 are all passed over. Only the data record lands, at 8.
    QTest::newRow("non-record lines and start addresses are skipped")
        << "; comment\n\n" + record(3, 0, "\x01\x02\x03\x04") + record(5, 0, "\x01\x02\x03\x04")
               + record(0, 8, "\x77\x78") + eof + "\n; trailing text\n"
        << 8 << QByteArray("\x77\x78\xFF", 3);
    // Segment 0x1000 times 16 is 0x10000; adding offset 8 gives 0x10008.
    QTest::newRow("a segment address moves the data that follows")
        << record(2, 0, QByteArray("\x10\x00", 2)) + record(0, 8, "\x77") + eof << 0x10008 << QByteArray("\x77\xFF", 2);
    // Segment 0x0800 gives a base of 0x8000. Adding 0x8010 crosses into the second page, at
    // 0x10010.
    QTest::newRow("a segment address between pages")
        << record(2, 0, QByteArray("\x08\x00", 2)) + record(0, 0x8010, "\x42") + eof << 0x10010
        << QByteArray("\x42", 1);
    // The linear address of page 0 clears the segment base, so the data lands at 8, not at
    // 0x10008.
    QTest::newRow("a linear address after a segment address replaces it")
        << record(2, 0, QByteArray("\x10\x00", 2)) + upper(0) + record(0, 8, "\x77") + eof << 8
        << QByteArray("\x77\xFF", 2);
    // Page 2 lies beyond the area, but no data record follows it, so nothing is refused.
    QTest::newRow("an extended address of 2 without data is harmless")
        << record(0, 0, "\x01") + upper(2) + eof << 0 << QByteArray("\x01\xFF", 2);
    // Segment 0x0010 gives a base of 0x100 in place of the page-2 base, so the data at 0 lands at
    // 0x100, inside the area.
    QTest::newRow("a segment address after page 2 brings the data back")
        << upper(2) + record(2, 0, QByteArray("\x00\x10", 2)) + record(0, 0, "\x03") + eof << 0x100
        << QByteArray("\x03\xFF", 2);
    QTest::newRow("a record ending exactly at the buffer end")
        << upper(1) + record(0, 0xFFB0, QByteArray(16, 'z')) + eof << 0x1FFB0 << QByteArray(16, 'z');
    // The second record rewrites byte 1 only: 0x01 0x02 becomes 0x01 0x09.
    QTest::newRow("later records overwrite earlier ones")
        << record(0, 0, "\x01\x02") + record(0, 1, "\x09") + eof << 0 << QByteArray("\x01\x09\xFF", 3);
}

void TestProgramCode::loads()
{
    QFETCH(QByteArray, text);
    QFETCH(int, offset);
    QFETCH(QByteArray, expected);
    // The buffer starts empty; a successful load sizes it to ProgramCode::Size.
    QByteArray buffer;
    const HexLoadResult r = loadIntelHex(text, buffer);
    QVERIFY2(r.ok, qPrintable(r.reason));
    QCOMPARE(buffer.size(), ProgramCode::Size);
    QCOMPARE(buffer.mid(offset, expected.size()), expected);
}

void TestProgramCode::checksumPlacement()
{
    QByteArray text;
    // Writes sixteen 16-byte records at 0x0000, 0x1000 up to 0xF000. Each is filled with its
    // address >> 8, so with values 0x00 up to 0x0F.
    for (int a = 0; a < 0x10000; a += 0x1000)
        text += record(0, a, QByteArray(16, char(a >> 8)));
    text += upper(1) + record(0, 0xF800, QByteArray(16, '\x55')); // outside the checksum
    QByteArray buffer;
    text += eof;
    QVERIFY(loadIntelHex(text, buffer).ok);
    QByteArray copy = buffer;
    copy[0x1FFC0] = copy[0x1FFC1] = char(0xFF);
    // The expected sum is the Modbus CRC over the first 0x1F800 bytes only.
    const quint16 crc = modbusCrc(reinterpret_cast<const quint8 *>(copy.constData()), 0x1F800);
    QCOMPARE(quint8(buffer[0x1FFC0]), quint8(crc & 0xFF)); // low byte first
    QCOMPARE(quint8(buffer[0x1FFC1]), quint8(crc >> 8));
    QCOMPARE(programCodeChecksum(buffer), crc);
    QCOMPARE(buffer.mid(0x1F800, 16), QByteArray(16, '\x55'));
    // From 0x1FFC2 to the end lie 62 bytes of 0xFF, so the buffer ends at 0x20000.
    QCOMPARE(buffer.mid(0x1FFC2), QByteArray(62, char(0xFF)));

    // Only the first 0x1F800 bytes count.
    QByteArray changed;
    // Loads the same file with one more byte at 0x1F900, past the summed range. The stored
    // checksum must not change.
    QVERIFY(loadIntelHex(text.chopped(eof.size()) + upper(1) + record(0, 0xF900, "\x01") + eof, changed).ok);
    QCOMPARE(changed.mid(0x1FFC0, 2), buffer.mid(0x1FFC0, 2));
}

void TestProgramCode::sequence_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("completedAt"); // 1-based key index, 0 = never
    QTest::addColumn<int>("position");

    // A clean run of the eight keys completes on the eighth and leaves the position at 8.
    QTest::newRow("the sequence") << QString("14927281") << 8 << 8;
    // The fifth key, 0, breaks the run after "1492". The full run typed again ends on key 13, and
    // the position is again 8.
    QTest::newRow("broken at the fifth key, typed again") << QString("1492014927281") << 13 << 8;
    // The second 1 breaks the run where '4' was expected and does not count as a new start. Of the
    // remaining "4927281", only the final 1 matches, so the position ends at 1 and the run never
    // completes.
    QTest::newRow("a mismatching 1 is not taken as a new first key") << QString("114927281") << 0 << 1;
    QTest::newRow("half typed") << QString("1492") << 0 << 4;
    // After completing, the matcher starts over, so the trailing "14" leaves the position at 2.
    QTest::newRow("completed then typed on starts over") << QString("1492728114") << 8 << 2;
}

void TestProgramCode::sequence()
{
    QFETCH(QString, keys);
    QFETCH(int, completedAt);
    QFETCH(int, position);
    AccessSequenceMatcher m;
    int completed = 0;
    for (int i = 0; i < keys.size(); ++i)
        if (m.feed(keys.at(i).unicode()) && !completed)
            completed = i + 1;
    QCOMPARE(completed, completedAt);
    QCOMPARE(m.position(), position);
}

QTEST_GUILESS_MAIN(TestProgramCode)
#include "tst_program_code.moc"
