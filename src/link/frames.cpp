/*
 * Builds request frames byte by byte. Short frames end in an XOR check over the type and address
 * bytes. Long frames carry 64 data bytes followed by their frameCrc, high byte first.
 */
#include "link/frames.h"

#include "link/frame_crc.h"

QByteArray shortFrame(quint8 start, quint8 type, quint16 address)
{
    const quint8 hi = quint8(address >> 8);
    const quint8 lo = quint8(address & 0xFF);
    QByteArray f(Frame::ShortSize, '\0');
    f[0] = char(start);
    f[1] = char(type);
    f[2] = char(hi);
    f[3] = char(lo);
    // The start byte is left out of the check; a read of 0x0040 gives 2 ^ 0x00 ^ 0x40 = 0x42.
    f[4] = char(type ^ hi ^ lo);
    return f;
}

QByteArray longFrame(quint8 start, quint8 type, quint16 address, const QByteArray &data)
{
    Q_ASSERT(data.size() == Frame::DataSize);
    QByteArray f(Frame::LongSize, '\0');
    f[0] = char(start);
    f[1] = char(type);
    f[2] = char(address >> 8);
    f[3] = char(address & 0xFF);
    // In builds where Q_ASSERT does nothing, a shorter data array copies only what it has, and the
    // remaining data bytes stay zero.
    const int n = qMin<int>(data.size(), Frame::DataSize);
    for (int i = 0; i < n; ++i)
        f[4 + i] = data[i];
    // The CRC covers only the 64 data bytes at offsets 4 to 67, not the start, type or address
    // bytes.
    const quint16 crc = frameCrc(reinterpret_cast<const quint8 *>(f.constData()) + 4, Frame::DataSize);
    f[68] = char(crc >> 8);
    f[69] = char(crc & 0xFF);
    return f;
}

QByteArray probeFrame()
{
    return shortFrame(Frame::Start, Frame::TypeProbe, ModuleMap::IdentificationAddress);
}

QByteArray readBlockRequest(quint16 address)
{
    return shortFrame(Frame::Start, Frame::TypeRead, address);
}

QByteArray writeBlockRequest(quint16 address, const QByteArray &data)
{
    return longFrame(Frame::Start, Frame::TypeWrite, address, data);
}

QByteArray identificationBlock()
{
    QByteArray block(Frame::DataSize, '\0');
    const char code[] = {0x2B, 0x0E, 0x15, 0x07, 0x04, 0x31};
    for (int i = 0; i < int(sizeof code); ++i)
        block[i] = code[i];
    return block;
}
