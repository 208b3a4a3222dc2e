/*
 * Two reflected CRC-16 loops with constant 0xA001 and start 0xFFFF, differing only in when the low
 * bit is read.
 */
#include "link/frame_crc.h"

quint16 frameCrc(const quint8 *data, std::size_t size)
{
    quint16 crc = 0xFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // After this shift the bit tested is the one that sat second lowest before it.
            crc >>= 1;
            if (crc & 1)
                crc ^= 0xA001;
        }
    }
    return crc;
}

quint16 modbusCrc(const quint8 *data, std::size_t size)
{
    quint16 crc = 0xFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}
