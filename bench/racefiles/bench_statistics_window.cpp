// The race statistics window and the run check window over a season's store (200 files,
// 1,000,000 runs; for the check a season whose beams work but for a few planted faults):
// from opening the window to the first figures in its table and the first entry's chart,
// or to the track findings and the flagged runs, offscreen. Run with
//   bench_statistics_window --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// and read the medians; the goal is under half a second for each.
#include "Application.h"
#include "CheckedSeason.h"
#include "RunCheckWindow.h"
#include "SeasonStore.h"
#include "StatisticsWindow.h"
#include "analysis/RunCheck.h"

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QTableView>
#include <benchmark/benchmark.h>

using namespace varrow;
using namespace varrow::bench;

namespace {

void waitForFigures(ui::StatisticsWindow &window)
{
    while (window.busy())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void BM_WindowFirstFigures(benchmark::State &state)
{
    const QString folder = store().dir.path();
    const QStringList names = store().names();
    {
        // The table must hold every entry before the window is timed.
        ui::StatisticsWindow window(folder, names, u'.', folder);
        window.show();
        waitForFigures(window);
        if (window.table->model()->rowCount() != kEntries) {
            state.SkipWithError("the window does not show the store's entries");
            return;
        }
    }
    for (auto _ : state) {
        ui::StatisticsWindow window(folder, names, u'.', folder);
        window.show();
        waitForFigures(window);
        benchmark::DoNotOptimize(window.table->model()->rowCount());
    }
}
BENCHMARK(BM_WindowFirstFigures)->Unit(benchmark::kMillisecond)->UseRealTime();

void waitForFindings(ui::RunCheckWindow &window)
{
    while (window.busy())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void BM_CheckWindowFirstFindings(benchmark::State &state)
{
    const QStringList &paths = runcheck::season().paths();
    const QString folder = QFileInfo(paths.front()).path();
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    {
        // The table must hold every planted fault before the window is timed.
        std::size_t flags = 0;
        for (const auto &[rule, count] : runcheck::season().planted())
            flags += std::size_t(count);
        ui::RunCheckWindow window(folder, names, u'.', folder, {});
        window.show();
        waitForFindings(window);
        if (flags == 0 || static_cast<std::size_t>(window.table->model()->rowCount()) != flags) {
            state.SkipWithError("the window does not show the store's flags");
            return;
        }
    }
    for (auto _ : state) {
        ui::RunCheckWindow window(folder, names, u'.', folder, {});
        window.show();
        waitForFindings(window);
        benchmark::DoNotOptimize(window.table->model()->rowCount());
    }
}
BENCHMARK(BM_CheckWindowFirstFindings)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
