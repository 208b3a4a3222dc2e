// The zone and user pages offscreen with a full configuration: showing the
// users table (99 × 42) and the partitions matrix (32 × 80), targets 16 ms;
// one matrix toggle with its tree update and repaint, target 5 ms; every
// zone into every partition through the window's toggle path, target 1 s.

#include "../offscreen_benchmark_main.h"
#include "app/scripted_prompter.h"
#include "app/workspace.h"
#include "editors/fuzz/image_samples.h"
#include "grid/grid_table_view.h"
#include "pages/matrix_page.h"
#include "pages/page_factory.h"

#include <QApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Window {
    Workspace workspace;
    ScriptedPrompter prompter;
    PageContext context{workspace, prompter, [](Page) {}};
    std::unique_ptr<PageWidget> page;

    explicit Window(Page shown, bool full = true)
    {
        if (full)
            ImageSamples::fillFullConfiguration(workspace.configuration(), workspace.tree());
        page.reset(createPage(shown, context, nullptr));
        // As the main window does: the visible page follows every edit.
        QObject::connect(&workspace, &Workspace::edited, page.get(), [this] { page->refresh(); });
        page->resize(1000, 700);
        page->show();
        for (int i = 0; i < 100 && !(page->windowHandle() && page->windowHandle()->isExposed()); ++i)
            QApplication::processEvents();
        QApplication::processEvents();
    }

    // What showing the page costs: rebuilt from the model and painted
    // whole (grab() paints the page and every child, as the first paint
    // after a page change does).
    void show()
    {
        page->refresh();
        benchmark::DoNotOptimize(page->grab());
    }
};

void BM_ShowUsersPage(benchmark::State &state)
{
    Window window(Page::Users);
    for (auto _ : state)
        window.show();
}
BENCHMARK(BM_ShowUsersPage)->Unit(benchmark::kMillisecond);

void BM_ShowPartitionsPage(benchmark::State &state)
{
    Window window(Page::Partitions);
    for (auto _ : state)
        window.show();
}
BENCHMARK(BM_ShowPartitionsPage)->Unit(benchmark::kMillisecond);

// One click's work on "Разделы": the toggle through the grid's model, the
// tree, the edit signal, the page's refresh and the repaint of the cell.
void BM_MatrixToggle(benchmark::State &state)
{
    Window window(Page::Partitions);
    GridTableView *grid = static_cast<MatrixPage *>(window.page.get())->grid();
    const QModelIndex cell = grid->model()->index(15, 40);
    for (auto _ : state) {
        grid->model()->setData(cell, QVariant(), Qt::EditRole);
        // The view repaints what changed: the cell.
        grid->viewport()->repaint(grid->visualRect(cell));
    }
}
BENCHMARK(BM_MatrixToggle)->Unit(benchmark::kMillisecond);

// All 80 zones into all 32 partitions from an empty configuration, through
// the same path, painted once at the end.
void BM_FillAllPartitionsThroughWindow(benchmark::State &state)
{
    Window window(Page::Partitions, false);
    GridTableView *grid = static_cast<MatrixPage *>(window.page.get())->grid();
    for (auto _ : state) {
        state.PauseTiming();
        window.workspace.configuration() = Configuration{};
        window.workspace.tree().reset();
        window.page->refresh();
        state.ResumeTiming();
        for (int p = 0; p < PartitionCount; ++p)
            for (int z = 0; z < ZoneCount; ++z)
                grid->model()->setData(grid->model()->index(p, z), QVariant(), Qt::EditRole);
        benchmark::DoNotOptimize(window.page->grab());
    }
}
BENCHMARK(BM_FillAllPartitionsThroughWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
