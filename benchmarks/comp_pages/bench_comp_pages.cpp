// Showing the composition, relay, general and radio pages with a full
// configuration (refresh from the model, then the page drawn whole,
// offscreen), and opening the event-list dialog with a full list.

#include "../offscreen_benchmark_main.h"
#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "dialogs/event_list_dialog.h"
#include "editors/fuzz/image_samples.h"
#include "pages/page_factory.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Members are built in declaration order, so workspace and prompter exist before context is made
// from them. The context's page callback ignores every request.
struct FullWorkspace {
    Workspace workspace;
    ScriptedPrompter prompter;
    PageContext context{workspace, prompter, [](Page) {}};

    // Starts from the full sample, then switches on more module kinds through setModulePresent and
    // setModuleRange. Each call gets both the configuration and the tree.
    FullWorkspace()
    {
        Configuration &c = workspace.configuration();
        NavigationTree &t = workspace.tree();
        ImageSamples::fillFullConfiguration(c, t);
        for (ModuleKind kind : {ModuleKind::AddressableLoopModule, ModuleKind::CentralReader})
            setModulePresent(c, t, kind, 1, true);
        setModuleRange(c, t, ModuleKind::AddressableDetector, 1, 64, true);
        setModuleRange(c, t, ModuleKind::Dialler, 1, 2, true);
        setModuleRange(c, t, ModuleKind::OutputUnit, 1, 8, true);
        setModuleRange(c, t, ModuleKind::RelayUnit, 1, 4, true);
    }
};

void BM_ShowPage(benchmark::State &state)
{
    // Built on the first call and kept for every later argument run, so the costly fill stays
    // outside timing and all pages share one workspace.
    static FullWorkspace full;
    // Each Arg value is cast straight to the Page enum, so Arg(13) shows the page whose value is
    // 13.
    const auto page = Page(state.range(0));
    // A fresh page per argument run, without a parent, deleted by the unique_ptr when the run
    // ends.
    std::unique_ptr<PageWidget> widget(createPage(page, full.context, nullptr));
    widget->resize(800, 600);
    widget->show();
    // The algorithm page shows one algorithm.
    const NavigationTree::Node *node
        = full.workspace.tree().findPath({QStringLiteral("Алгоритмы работы реле"), QStringLiteral("Алгоритм 7")});
    // Sized once from the widget's 800 × 600 and reused, so allocating the pixmap is not timed.
    QPixmap pixmap(widget->size());
    for (auto _ : state) {
        // The algorithm page loads the node found above. If the lookup failed, or for any other
        // page, a plain refresh from the model is timed instead.
        if (page == Page::Algorithm && node)
            widget->showNode(node);
        else
            widget->refresh();
        widget->render(&pixmap);
        benchmark::DoNotOptimize(pixmap);
    }
    state.SetLabel(pageName(page).toStdString());
}
BENCHMARK(BM_ShowPage)
    ->Unit(benchmark::kMillisecond)
    ->Arg(0)
    ->Arg(2)
    ->Arg(11)
    ->Arg(12)
    ->Arg(13)
    ->Arg(16)
    ->Arg(18)
    ->Arg(24)
    ->Arg(25)
    ->Arg(26)
    ->Arg(27);

void BM_OpenEventListDialog(benchmark::State &state)
{
    // A static separate from BM_ShowPage's, so the full fill runs once more for this benchmark.
    static FullWorkspace full;
    ScriptedPrompter prompter;
    for (auto _ : state) {
        // Builds the view data on each iteration, so the data, the dialog's construction, showing
        // and drawing are all timed together.
        std::optional<EventListView> data
            = openEventListDialog(full.workspace.configuration(), EventListTarget::AlgorithmOn, 3);
        EventListDialog dialog(*data, prompter);
        dialog.show();
        // Sized after show() on each iteration, because the dialog takes its size only once it is
        // shown.
        QPixmap pixmap(dialog.size());
        dialog.render(&pixmap);
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(BM_OpenEventListDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
