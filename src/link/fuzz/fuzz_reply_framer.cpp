// Arbitrary byte streams from the line: through the receive ring in chunks
// of up to 128 bytes into the reply framer, with resets between "exchanges".
// The first input byte picks the chunk length; a zero chunk length byte
// stands for the forced reset after an exchange.

#include "link/frame_crc.h"
#include "link/receive_ring.h"
#include "link/reply_framer.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ReceiveRing ring;
    ReplyFramer framer;
    std::size_t i = 0;
    while (i < size) {
        const int chunk = data[i++] % (ReceiveRing::Capacity + 1);
        if (chunk == 0) {
            framer.resetToIdle();
            framer.clearComplete();
            continue;
        }
        const std::size_t n = std::min<std::size_t>(std::size_t(chunk), size - i);
        const QByteArray bytes(reinterpret_cast<const char *>(data + i), qsizetype(n));
        i += n;
        if (ring.push(bytes) != int(n))
            std::abort(); // a chunk of at most 128 bytes always fits an empty ring
        ring.drainInto(framer);
        if (ring.count() != 0 || framer.fillCount() < 0 || framer.fillCount() >= ReplyFramer::BufferSize)
            std::abort();
        if (framer.replyComplete() && framer.replyType() == 2) {
            // A completed long reply really carries its CRC.
            const QByteArray d = framer.longReplyData();
            const quint16 crc = frameCrc(reinterpret_cast<const quint8 *>(d.constData()), 64);
            if (crc != quint16(framer.at(67) << 8 | framer.at(68)))
                std::abort();
        }
    }
    return 0;
}
