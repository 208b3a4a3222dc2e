#pragma once

// The two 16-bit checksums of the memory-module link.

#include <QtGlobal>

#include <cstddef>

// CRC carried by every long frame (both directions), over its 64 data bytes:
// polynomial constant 0xA001, initial 0xFFFF, no final XOR, but the low bit is
// tested after the shift, not before it. 64 zero bytes give 0x69F0.
quint16 frameCrc(const quint8 *data, std::size_t size);

// The program-code checksum the panel checks: the ordinary CRC-16/MODBUS
// (bit tested before the shift). "123456789" gives 0x4B37.
quint16 modbusCrc(const quint8 *data, std::size_t size);
