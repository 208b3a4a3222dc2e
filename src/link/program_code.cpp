#include "link/program_code.h"

#include "link/frame_crc.h"

#include <QList>

namespace {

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
    if (hex.size() < 10 || hex.size() % 2 != 0)
        return QStringLiteral("неверная длина записи");
    record.bytes.resize(hex.size() / 2);
    for (qsizetype i = 0; i < record.bytes.size(); ++i)
        record.bytes[i] = char(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1]));
    const auto byteAt = [&](int i) { return int(quint8(record.bytes[i])); };
    record.count = byteAt(0);
    record.address = byteAt(1) * 256 + byteAt(2);
    record.type = byteAt(3);
    if (record.bytes.size() != record.count + 5)
        return QStringLiteral("длина записи не совпадает с числом байт данных");
    quint8 sum = 0;
    for (char b : record.bytes)
        sum = quint8(sum + quint8(b));
    if (sum != 0)
        return QStringLiteral("неверная контрольная сумма записи");
    if (record.type == 4 && record.count != 2)
        return QStringLiteral("неверная длина записи расширенного адреса");
    return {};
}

} // namespace

UserMessage HexLoadResult::message() const
{
    if (ok)
        return {};
    const QString where = line > 0 ? QStringLiteral("Ошибка в строке %1 файла: ").arg(line)
                                   : QStringLiteral("Ошибка в файле: ");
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
    int upper = 0; // extended linear address: the 64 KiB page of the data records
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (!line.startsWith(':'))
            continue; // not a record
        Record record;
        const QString fault = parseRecord(line, record);
        if (!fault.isEmpty()) {
            result.line = int(i + 1);
            result.reason = fault;
            return result;
        }
        if (record.type == 4) {
            upper = quint8(record.bytes[4]) * 256 + quint8(record.bytes[5]);
            continue;
        }
        // Pages 2 and up lie beyond the panel's program and are skipped.
        if (record.type != 0 || upper >= 2)
            continue;
        const qint64 start = qint64(upper) * 65536 + record.address;
        if (start + record.count > ProgramCode::Size) {
            result.line = int(i + 1);
            result.reason = QStringLiteral("адрес данных за пределами кода программы");
            return result;
        }
        for (int j = 0; j < record.count; ++j)
            scratch[start + j] = record.bytes[4 + j];
        ++result.dataRecords;
    }
    if (result.dataRecords == 0) {
        result.reason = QStringLiteral("нет записей данных");
        return result;
    }
    const quint16 crc = programCodeChecksum(scratch);
    scratch[ProgramCode::ChecksumOffset] = char(crc & 0xFF);
    scratch[ProgramCode::ChecksumOffset + 1] = char(crc >> 8);
    buffer = scratch;
    result.ok = true;
    return result;
}
