// Arbitrary text as an Intel HEX file: the loader must refuse or build a
// full buffer carrying its checksum, never touching memory out of bounds.

#include "link/program_code.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray buffer("before");
    const HexLoadResult r = loadIntelHex(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), buffer);
    if (!r.ok) {
        if (buffer != QByteArray("before") || r.reason.isEmpty())
            std::abort();
        return 0;
    }
    if (buffer.size() != ProgramCode::Size || r.dataRecords == 0)
        std::abort();
    const quint16 crc = programCodeChecksum(buffer);
    if (quint8(buffer[ProgramCode::ChecksumOffset]) != (crc & 0xFF)
        || quint8(buffer[ProgramCode::ChecksumOffset + 1]) != (crc >> 8))
        std::abort();
    return 0;
}
