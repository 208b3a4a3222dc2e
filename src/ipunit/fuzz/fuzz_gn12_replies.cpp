// Arbitrary bytes from the network, cut into reads, through the reply
// assembler, the acceptance tests and the payload decoders.

#include "ipunit/network_unit_protocol.h"
#include "ipunit/reply_assembler.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // First byte: sequence number expected; second: read size.
    quint8 sequence = data[0];
    const size_t slice = size > 1 ? size_t(data[1] % 64) + 1 : 1;
    const QByteArray stream(reinterpret_cast<const char *>(data) + (size > 1 ? 2 : 1),
                            qsizetype(size - (size > 1 ? 2 : 1)));

    // The whole input as one read, as a single reply would be taken.
    quint8 single = sequence;
    Gn12::acceptReply(stream, single);

    ReplyAssembler assembler;
    for (qsizetype at = 0; at < stream.size(); at += qsizetype(slice)) {
        assembler.append(stream.mid(at, qsizetype(slice)));
        while (auto frame = assembler.next()) {
            if (frame->size() > Gn12::MaxFrameSize || !Gn12::hasValidChecksum(*frame))
                __builtin_trap();
            const Gn12::ReplyCheck check = Gn12::acceptReply(*frame, sequence);
            if (check == Gn12::ReplyCheck::Malformed || check == Gn12::ReplyCheck::BadStart
                || check == Gn12::ReplyCheck::BadChecksum)
                __builtin_trap(); // the assembler only hands out well-formed frames
            if (check != Gn12::ReplyCheck::Accepted)
                continue;
            Gn12::decodeParametersReply(*frame);
            Gn12::decodeStationsReply(*frame);
            Gn12::decodeRoutesReply(*frame);
        }
        assembler.takeBroken();
        if (assembler.pending() > Gn12::MaxFrameSize + 64)
            __builtin_trap(); // pending bytes stay bounded
    }
    return 0;
}
