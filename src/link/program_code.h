#pragma once

// The central unit's program code as written to the memory module: a
// 131072-byte buffer filled from an Intel HEX file (0xFF where the file has
// no data), with the CRC-16/MODBUS of its first 0x1F800 bytes stored
// little-endian at 0x1FFC0.
//
// The file is checked whole before anything is stored: a record with a
// non-hex character, a wrong length, a wrong checksum, an unknown type or
// data outside the buffer (above the 128 KiB program area, a linear page of 2
// or more included), a file cut off before its end record (type 01)
// and any record after that end record refuse the file with its line number,
// so a damaged or truncated program never reaches the module. Extended
// segment (02) and linear (04) addresses move the data that follows; start
// addresses (03, 05) carry nothing for the module and are passed over.

#include "common/user_message.h"

#include <QByteArray>
#include <QString>

namespace ProgramCode {
constexpr int Size = 0x20000;
constexpr int ChecksummedSize = 0x1F800;
constexpr int ChecksumOffset = 0x1FFC0;
} // namespace ProgramCode

struct HexLoadResult {
    bool ok = false;
    int line = 0;   // 1-based line of the fault, 0 when the fault is the file as a whole
    QString reason; // what is wrong, for the message
    int dataRecords = 0;

    UserMessage message() const; // the refusal, for the window and the command line
};

// Builds the program buffer from the text of a HEX file. On failure buffer is
// left as it was.
HexLoadResult loadIntelHex(const QByteArray &text, QByteArray &buffer);

// The checksum the panel expects, over the first 0x1F800 bytes of buffer.
quint16 programCodeChecksum(const QByteArray &buffer);
