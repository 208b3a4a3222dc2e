/*
 * Turns the text of an Intel HEX file into the module's program buffer. Each line starting with
 * ':' is decoded and checked by parseRecord. loadIntelHex then writes its data at base plus record
 * address into a scratch copy pre-filled with 0xFF, tracking the current extended address. Only
 * after the end record has been seen and at least one data record placed does it stamp the
 * checksum into the scratch copy and replace the caller's buffer. HexLoadResult carries the
 * outcome and the faulting line, which message() turns into the refusal text.
 */
#include "link/program_code.h"

#include "link/frame_crc.h"

#include <QList>

namespace {

// Value of one hex digit of either case, or -1, which parseRecord treats as an invalid character.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

struct Record {
    int count = 0;
    int address = 0;
    int type = 0;
    QByteArray bytes; // every byte of the record after ':', checksum included
};

// Parses one ":..." line; returns an empty reason when the record is sound.
QString parseRecord(const QByteArray &line, Record &record)
{
    const QByteArray hex = line.mid(1);
    for (char c : hex)
        if (hexDigit(c) < 0)
            return QStringLiteral("недопустимый символ в записи");
    // A record needs at least count, two address bytes, type and checksum, which is 5 bytes or 10
    // digits; an odd digit count cannot form whole bytes.
    if (hex.size() < 10 || hex.size() % 2 != 0)
        return QStringLiteral("неверная длина записи");
    record.bytes.resize(hex.size() / 2);
    for (qsizetype i = 0; i < record.bytes.size(); ++i)
        record.bytes[i] = char(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1]));
    const auto byteAt = [&](int i) { return int(quint8(record.bytes[i])); };
    record.count = byteAt(0);
    record.address = byteAt(1) * 256 + byteAt(2);
    record.type = byteAt(3);
    // Five fixed bytes plus count data bytes: ':020000040001F9' has count 2 and decodes to 7
    // bytes.
    if (record.bytes.size() != record.count + 5)
        return QStringLiteral("длина записи не совпадает с числом байт данных");
    // All bytes, checksum included, must add up to 0 modulo 256; for ':020000040001F9',
    // 02+04+01+F9 = 0x100, which gives 0.
    quint8 sum = 0;
    for (char b : record.bytes)
        sum = quint8(sum + quint8(b));
    if (sum != 0)
        return QStringLiteral("неверная контрольная сумма записи");
    if ((record.type == 2 || record.type == 4) && record.count != 2)
        return QStringLiteral("неверная длина записи расширенного адреса");
    if (record.type == 1 && record.count != 0)
        return QStringLiteral("неверная длина записи конца файла");
    if (record.type > 5)
        return QStringLiteral("неизвестный тип записи %1")
            .arg(QString::number(record.type, 16).rightJustified(2, QLatin1Char('0')).toUpper());
    return {};
}

} // namespace

// Empty on success; otherwise the line is named only when it is positive.
UserMessage HexLoadResult::message() const
{
    if (ok)
        return {};
    const QString where
        = line > 0 ? QStringLiteral("Ошибка в строке %1 файла: ").arg(line) : QStringLiteral("Ошибка в файле: ");
    return infoMessage(where + reason + QStringLiteral(". Код программы не записан!!!"),
                       QStringLiteral("Ошибка чтения..."));
}

quint16 programCodeChecksum(const QByteArray &buffer)
{
    Q_ASSERT(buffer.size() >= ProgramCode::ChecksummedSize);
    return modbusCrc(reinterpret_cast<const quint8 *>(buffer.constData()), ProgramCode::ChecksummedSize);
}

HexLoadResult loadIntelHex(const QByteArray &text, QByteArray &buffer)
{
    HexLoadResult result;
    QByteArray scratch(ProgramCode::Size, char(0xFF));
    // Where the data records land: an extended linear address (type 04)
    // selects a 64 KiB page, an extended segment address (type 02) a base of
    // 16 times its value; the later of the two holds.
    qint64 base = 0;
    bool linearPage2OrUp = false;
    int endLine = 0; // the end record, once seen
    int lastRecordLine = 0;
    const QList<QByteArray> lines = text.split('\n');
    const auto refuse = [&](qsizetype index, const QString &reason) {
        result.line = int(index + 1);
        result.reason = reason;
        return result;
    };
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (!line.startsWith(':'))
            continue; // not a record
        if (endLine > 0)
            return refuse(i, QStringLiteral("запись после записи конца файла (строка %1)").arg(endLine));
        Record record;
        const QString fault = parseRecord(line, record);
        if (!fault.isEmpty())
            return refuse(i, fault);
        lastRecordLine = int(i + 1);
        // The big-endian payload of the two-byte address records (02, 04); parseRecord has already
        // forced count to be 2 for them.
        const int value16 = record.count == 2 ? quint8(record.bytes[4]) * 256 + quint8(record.bytes[5]) : 0;
        switch (record.type) {
        case 1:
            endLine = int(i + 1);
            continue;
        case 2:
            // Segment 0x1000 gives base 0x10000.
            base = qint64(value16) * 16;
            linearPage2OrUp = false;
            continue;
        case 4:
            base = qint64(value16) * 65536;
            // Pages 2 and up lie beyond the panel's program: a data record
            // there is refused below, never dropped unseen.
            linearPage2OrUp = value16 >= 2;
            continue;
        case 3:
        case 5:
            continue; // start addresses: nothing for the module
        default:
            break;
        }
        const qint64 start = base + record.address;
        // With page 1 (base 0x10000), address 0xFFF0 and 16 bytes end exactly at 0x20000 and are
        // accepted; one byte more is refused. Zero-length data records skip this check.
        if (record.count > 0 && (linearPage2OrUp || start + record.count > ProgramCode::Size))
            return refuse(i, QStringLiteral("данные по адресу 0x%1 за пределами области кода программы (128 КБ)")
                                 .arg(QString::number(qMax<qint64>(start, ProgramCode::Size), 16).toUpper()));
        for (int j = 0; j < record.count; ++j)
            scratch[start + j] = record.bytes[4 + j];
        ++result.dataRecords;
    }
    if (endLine == 0) {
        // A file cut short: name the last line that still arrived.
        result.line = lastRecordLine;
        result.reason = QStringLiteral("нет записи конца файла (тип 01), файл оборван");
        return result;
    }
    // Reached only after a sound end record; line stays 0, so message() speaks of the file as a
    // whole.
    if (result.dataRecords == 0) {
        result.reason = QStringLiteral("нет записей данных");
        return result;
    }
    // The CRC covers only the first 0x1F800 bytes, so storing it at 0x1FFC0 does not alter it; it
    // is written low byte first.
    const quint16 crc = programCodeChecksum(scratch);
    scratch[ProgramCode::ChecksumOffset] = char(crc & 0xFF);
    scratch[ProgramCode::ChecksumOffset + 1] = char(crc >> 8);
    // The caller's buffer is assigned only here, so every refusal above leaves it unchanged.
    buffer = scratch;
    result.ok = true;
    return result;
}
