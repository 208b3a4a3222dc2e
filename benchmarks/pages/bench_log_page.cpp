// The log page with a full log: decoding all 2048 records into the grid and
// drawing what the page shows, offscreen. Target: at most 16 ms.

#include "../offscreen_benchmark_main.h"
#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "pages/event_log_page.h"

#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

// Every record a zone alarm with a text, partitions and zones varying.
EventLogBuffer fullLog()
{
    EventLogBuffer buffer;
    for (int i = 0; i < EventLogBuffer::RecordCount; ++i) {
        EventRecord r;
        r.p = quint8(1 + i % 32);
        r.z = quint8(1 + i % 80);
        r.code = quint8(1 + i % 17);
        r.minute = quint8(i % 60);
        r.hour = quint8(i % 24);
        r.day = quint8(1 + i % 28);
        r.month = quint8(1 + i % 12);
        r.year = quint8(5 + i % 15);
        buffer.setRecord(i, r);
    }
    return buffer;
}

void BM_DecodeAndShowFullLog(benchmark::State &state)
{
    Workspace workspace;
    ScriptedPrompter prompter;
    PageContext context{workspace, prompter, [](Page) {}};
    workspace.eventLog() = fullLog();
    EventLogPage page(context);
    page.resize(800, 560);
    page.show();
    page.modeBox()->setCurrentIndex(int(state.range(0)) - 1);
    QPixmap pixmap(page.size());
    for (auto _ : state) {
        page.decode(LogViewMode(state.range(0)));
        page.render(&pixmap);
        benchmark::DoNotOptimize(pixmap);
    }
    state.counters["rows"] = double(page.logTextLines().size());
}
BENCHMARK(BM_DecodeAndShowFullLog)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
