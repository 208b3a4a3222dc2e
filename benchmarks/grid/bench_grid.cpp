// The largest grid of the window, the partitions × zones matrix (32 × 80
// toggle cells): rebuilding it after one toggle, after a change of every
// cell (a decode), and drawing it whole, offscreen.

#include "../offscreen_benchmark_main.h"
#include "grid/grid_table_view.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

// The matrix is 32 rows by 80 columns, 2560 toggle cells in all.
constexpr int Rows = 32;
constexpr int Columns = 80;

struct Matrix {
    // All cells start unmarked and are indexed as marks[row][column].
    QList<QList<bool>> marks = QList<QList<bool>>(Rows, QList<bool>(Columns, false));

    // The lambdas capture this, so the Matrix must outlive any model or view built from the
    // source. The view lambda reads marks anew on each call, so a refresh picks up changes made
    // directly to marks.
    GridSource source()
    {
        GridSource s;
        s.view = [this] {
            GridView v;
            v.corner = QStringLiteral("* Зоны\r*\rРазд *");
            for (int c = 0; c < Columns; ++c)
                v.columnHeaders.append(QStringLiteral("\r") + QString::number(c + 1));
            for (int r = 0; r < Rows; ++r) {
                v.rowHeaders.append(QStringLiteral("Раздел ") + QString::number(r + 1));
                QStringList line;
                line.reserve(Columns);
                for (int c = 0; c < Columns; ++c)
                    line.append(memberMark(marks.at(r).at(c)));
                v.cells.append(line);
            }
            v.headerRowHeight = 32;
            return v;
        };
        // Every cell, whatever its row and column, reports the Toggle kind.
        s.traits = [](int, int) {
            CellTraits traits;
            traits.kind = CellKind::Toggle;
            return traits;
        };
        // The committed value is ignored: a commit only flips the stored mark.
        s.commit = [this](int r, int c, const QVariant &) { marks[r][c] = !marks.at(r).at(c); };
        return s;
    }
};

void BM_RefreshAfterOneToggle(benchmark::State &state)
{
    Matrix matrix;
    GridTableModel model(matrix.source());
    int cell = 0;
    for (auto _ : state) {
        // Walks the cells row by row. For example, cell 85 gives r = 85 / 80 % 32 = 1 and c = 5.
        // After 2560 iterations it wraps back to (0, 0).
        const int r = cell / Columns % Rows;
        const int c = cell % Columns;
        ++cell;
        // Flips the mark directly rather than through commit, so only the model's refresh is
        // measured.
        matrix.marks[r][c] = !matrix.marks.at(r).at(c);
        model.refresh();
    }
}
BENCHMARK(BM_RefreshAfterOneToggle)->Unit(benchmark::kMicrosecond);

void BM_RefreshAfterEveryCellChanged(benchmark::State &state)
{
    Matrix matrix;
    GridTableModel model(matrix.source());
    bool on = false;
    for (auto _ : state) {
        // Alternates all-true and all-false, so every iteration really changes all 2560 cells.
        on = !on;
        for (QList<bool> &line : matrix.marks)
            line.fill(on);
        model.refresh();
    }
}
BENCHMARK(BM_RefreshAfterEveryCellChanged)->Unit(benchmark::kMicrosecond);

void BM_DrawWholeGrid(benchmark::State &state)
{
    Matrix matrix;
    // Marks every third column, starting at r % 3: row 0 gets columns 0, 3, 6…, row 1 gets 1, 4,
    // 7…, so about a third of the cells are set.
    for (int r = 0; r < Rows; ++r)
        for (int c = r % 3; c < Columns; c += 3)
            matrix.marks[r][c] = true;
    GridTableView view(QStringLiteral("partitionsGrid"), matrix.source());
    view.resize(520, 500);
    view.show();
    QPixmap pixmap(view.size());
    // The grid never changes inside the loop, so only painting is timed.
    for (auto _ : state) {
        view.render(&pixmap);
        benchmark::DoNotOptimize(pixmap);
    }
}
BENCHMARK(BM_DrawWholeGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runOffscreenBenchmarks(argc, argv);
}
