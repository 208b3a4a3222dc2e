// What the operation dialog adds to a memory-module operation: a
// configuration read and a log read against the in-process module, once
// through the controller alone and once through the window's dialog (labels,
// bar, the modal loop). The module answers at once, so the difference is the
// dialog's own cost; set against the paced wire schedule of the operation it
// must stay at most 2 %.

#include "../offscreen_benchmark_main.h"
#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "dialogs/operation_dialog.h"
#include "link/fake_module_channel.h"
#include "link/operation_thread.h"

#include <QApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

namespace {

void useModule(ModuleOperationController &controller)
{
    controller.setChannelFactory([]() {
        auto channel = std::make_unique<FakeModuleChannel>();
        channel->addModule(1);
        return std::unique_ptr<SerialChannel>(std::move(channel));
    });
}

void BM_ControllerAlone(benchmark::State &state)
{
    ModuleOperationController controller;
    useModule(controller);
    OperationRequest request;
    request.code = OperationCode(state.range(0));
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&controller, &ModuleOperationController::finished, &loop, &QEventLoop::quit);
        controller.start(request);
        loop.exec();
    }
    state.counters["schedule_ms"] = operationScheduleMs(request.code);
}
BENCHMARK(BM_ControllerAlone)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThroughDialog(benchmark::State &state)
{
    ModuleOperationController controller;
    useModule(controller);
    ScriptedPrompter prompter;
    TForm4 dialog(controller, prompter);
    OperationRequest request;
    request.code = OperationCode(state.range(0));
    for (auto _ : state) {
        const OperationResult result = dialog.run(request);
        benchmark::DoNotOptimize(result);
    }
    state.counters["schedule_ms"] = operationScheduleMs(request.code);
}
BENCHMARK(BM_ThroughDialog)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
