// Cost of taking the ГН-12's replies off the wire: the three replies of a
// load in one read, the same stream byte by byte, and a read of pure noise.

#include "ipunit/network_unit_protocol.h"
#include "ipunit/reply_assembler.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray loadReplies()
{
    return Gn12::buildReply(0, 7, 1, QByteArray(20, '\x0A')) + Gn12::buildReply(1, 7, 5, QByteArray(72, '\x57'))
           + Gn12::buildReply(2, 7, 6, QByteArray(31, '\x21'));
}

int drain(ReplyAssembler &assembler)
{
    int n = 0;
    while (auto frame = assembler.next()) {
        quint8 seq = quint8(frame->at(2));
        n += Gn12::acceptReply(*frame, seq) == Gn12::ReplyCheck::Accepted;
    }
    return n;
}

void BM_LoadRepliesOneRead(benchmark::State &state)
{
    const QByteArray stream = loadReplies();
    for (auto _ : state) {
        ReplyAssembler assembler;
        assembler.append(stream);
        benchmark::DoNotOptimize(drain(assembler));
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_LoadRepliesOneRead);

void BM_LoadRepliesByteByByte(benchmark::State &state)
{
    const QByteArray stream = loadReplies();
    for (auto _ : state) {
        ReplyAssembler assembler;
        int n = 0;
        for (char c : stream) {
            assembler.append(QByteArray(1, c));
            n += drain(assembler);
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_LoadRepliesByteByByte);

// Worst case for the scan: every byte a start byte claiming a long frame.
void BM_StartByteFlood(benchmark::State &state)
{
    const QByteArray flood(4096, '\x57');
    for (auto _ : state) {
        ReplyAssembler assembler;
        assembler.append(flood);
        benchmark::DoNotOptimize(drain(assembler));
    }
    state.SetBytesProcessed(state.iterations() * flood.size());
}
BENCHMARK(BM_StartByteFlood);

} // namespace

BENCHMARK_MAIN();
