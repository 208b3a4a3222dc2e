#pragma once

// Request frames of the memory-module link and the module's memory map.
// Every multi-byte value on the wire is big-endian.

#include <QByteArray>
#include <QtGlobal>

namespace Frame {
constexpr quint8 Start = 83;      // "S": every request, and a sound reply
constexpr quint8 ErrorStart = 39; // a reply the module marks as faulty
constexpr int ShortSize = 5;
constexpr int LongSize = 70;
constexpr int DataSize = 64;

constexpr quint8 TypeProbe = 1;
constexpr quint8 TypeRead = 2;
constexpr quint8 TypeWrite = 3;
constexpr quint8 TypeModuleFound = 33;
constexpr quint8 TypeOther = 49; // a short reply no operation expects
} // namespace Frame

namespace ModuleMap {
constexpr quint16 ConfigurationAddress = 0x0000;
constexpr int ConfigurationBlocks = 128;
constexpr quint16 IdentificationAddress = 0x3FC0;
constexpr quint16 EventLogAddress = 0x4000;
constexpr int EventLogBlocks = 256;
} // namespace ModuleMap

// The probe: 83, 1, 0x3F, 0xC0, 0xFE (it names the identification block).
QByteArray probeFrame();
// 83, 2, A_hi, A_lo, 2 ^ A_hi ^ A_lo.
QByteArray readBlockRequest(quint16 address);
// 83, 3, A_hi, A_lo, 64 data bytes, frame CRC high, low. data must hold 64 bytes.
QByteArray writeBlockRequest(quint16 address, const QByteArray &data);
// A short frame with the given start byte: start, type, A_hi, A_lo, check.
QByteArray shortFrame(quint8 start, quint8 type, quint16 address);
// A long frame with the given start byte and the CRC of its 64 data bytes.
QByteArray longFrame(quint8 start, quint8 type, quint16 address, const QByteArray &data);

// The identification block: 2B 0E 15 07 04 31 and 58 zero bytes.
QByteArray identificationBlock();
