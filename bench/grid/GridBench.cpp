// The grid layer with 100,000 rows of 12 columns: filling it cell by cell and
// sorting it by two keys (a name column with umlauts and case variants, then
// an amount column), each against its floor: building the same strings in a
// plain vector of rows, and std::stable_sort of those rows by the same two
// columns with plain QString comparison (the grid also reads the amounts as
// numbers and compares texts by their Windows-1252 codes). The fills are
// repeated five times and count by their median.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

#include "base/core/NumberSettings.h"
#include "bench/support/BenchInterleaved.h"
#include "grid/core/GridModel.h"

namespace GridBenchDetail {

constexpr int kRows = 100000;
constexpr int kCols = 12;
constexpr int kNameCol = 2;    // first key: text
constexpr int kAmountCol = 5;  // second key: amount (float column)

const char16_t* const kNames[] = {u"Müller", u"Mueller", u"MUELLER", u"müller", u"Maier",
                                  u"Mayer",  u"Österle", u"Zach",    u"Bauer",  u"Aigner"};

// The text of cell (col, row), 1-based; the same for grid and floor.
QString CellText(int col, int row) {
    switch (col) {
        case 1: return QStringLiteral("K%1").arg(row, 6, 10, QLatin1Char('0'));
        case kNameCol: return QString::fromUtf16(kNames[(row * 7) % 10]);
        case kAmountCol: return QString::number(((row * 7919) % 100000) / 100.0, 'f', 2).replace(u'.', u',');
        default: return QStringLiteral("Zelle %1/%2").arg(row).arg(col);
    }
}

using Rows = std::vector<std::vector<QString>>;

Rows PlainRows() {
    Rows rows(kRows);
    for (int r = 0; r < kRows; ++r) {
        rows[static_cast<size_t>(r)].reserve(kCols);
        for (int c = 1; c <= kCols; ++c) rows[static_cast<size_t>(r)].push_back(CellText(c, r + 1));
    }
    return rows;
}

void FillGrid(zk::grid::GridModel& grid) {
    grid.setRedraw(false);
    grid.setMaxCols(kCols);
    grid.setMaxRows(kRows);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) grid.setText(c, r, CellText(c, r));
    grid.setRedraw(true);
}

void GridFill(benchmark::State& state) {
    for (auto _ : state) {
        zk::grid::GridModel grid;
        FillGrid(grid);
        benchmark::DoNotOptimize(grid.maxRows());
    }
    state.counters["cells"] = double(kRows) * kCols;
}

void VectorFill(benchmark::State& state) {
    for (auto _ : state) {
        Rows rows = PlainRows();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["cells"] = double(kRows) * kCols;
}

// Each round sorts a freshly filled grid; only the sort is timed, neither
// the fill nor freeing the grid's 1.2 million texts afterwards (the floor's
// rows share their texts with the original and free none of them).
void GridSortTwoKeys(benchmark::State& state) {
    zk::grid::ColumnFormat amount;
    amount.cellType = zk::grid::CellType::Float;
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<zk::grid::GridModel>();
        FillGrid(*grid);
        grid->setColFormat(kAmountCol, amount);
        state.ResumeTiming();
        grid->sortRows({{kNameCol, 1}, {kAmountCol, 2}});
        benchmark::DoNotOptimize(grid->text(1, 1));
        state.PauseTiming();
        grid.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}

void StableSortTwoKeys(benchmark::State& state) {
    const Rows original = PlainRows();
    for (auto _ : state) {
        state.PauseTiming();
        auto rows = std::make_unique<Rows>(original);
        state.ResumeTiming();
        std::stable_sort(rows->begin(), rows->end(),
                         [](const std::vector<QString>& a, const std::vector<QString>& b) {
                             const int c = QString::compare(a[kNameCol - 1], b[kNameCol - 1]);
                             if (c != 0) return c < 0;
                             return QString::compare(a[kAmountCol - 1], b[kAmountCol - 1]) > 0;
                         });
        benchmark::DoNotOptimize(rows->data());
        state.PauseTiming();
        rows.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = kRows;
}

}  // namespace GridBenchDetail

BENCHMARK(GridBenchDetail::GridFill)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);
BENCHMARK(GridBenchDetail::VectorFill)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);
BENCHMARK(GridBenchDetail::GridSortTwoKeys)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(GridBenchDetail::StableSortTwoKeys)->Unit(benchmark::kMillisecond)->Iterations(8);

// The model's default font needs a QGuiApplication; the offscreen platform
// needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchSupport::InitializeInterleaved(argc, argv);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    zk::numberSettings().gTausenderTrenner = QStringLiteral(".");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
