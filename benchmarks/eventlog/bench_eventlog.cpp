// Decoding a full log: all 2048 records with a text, in each view mode, up to
// the log text lines that the export writes. The page does this on every
// "Выполнить сортировку", so it has to stay well under 2 ms.

#include "eventlog/decoded_log.h"
#include "eventlog/event_log_file.h"

#include <benchmark/benchmark.h>

namespace {

// Every record a real event: zone, partition, device and unit events in turn.
EventLogBuffer fullLog()
{
    static const quint8 codes[] = {1, 2, 12, 21, 32, 34, 66, 97, 98, 101, 103, 108, 121, 64};
    EventLogBuffer buffer;
    for (int k = 0; k < EventLogBuffer::RecordCount; ++k) {
        EventRecord r;
        r.code = codes[k % std::size(codes)];
        r.p = quint8(r.code >= 97 && r.code <= 101 ? k % 14 + 1 : k % 32 + 1);
        r.z = quint8(k % 80 + 1);
        r.minute = quint8(k % 60);
        r.hour = quint8(k % 24);
        r.day = quint8(k % 28 + 1);
        r.month = quint8(k % 12 + 1);
        r.year = quint8(5 + k % 20);
        buffer.setRecord(k, r);
    }
    return buffer;
}

void decodeFullLog(benchmark::State &state)
{
    const EventLogBuffer buffer = fullLog();
    LogSelection selection = LogSelection::initial(LogViewMode(state.range(0)));
    selection.partition = 3;
    selection.zone = 12;
    selection.checkedKinds.set();
    // The grid keeps the previous decode until the new one replaces it.
    DecodedLog shown;
    for (auto _ : state) {
        shown = decodeEventLog(buffer, selection);
        benchmark::DoNotOptimize(shown.textLines.data());
    }
}
BENCHMARK(decodeFullLog)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

void decodeAndEncodeExport(benchmark::State &state)
{
    const EventLogBuffer buffer = fullLog();
    const LogSelection selection = LogSelection::initial();
    for (auto _ : state) {
        QByteArray bytes = logExportBytes(decodeEventLog(buffer, selection).textLines);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(decodeAndEncodeExport)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
