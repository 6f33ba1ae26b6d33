// The race statistics window over a season's store (200 files, 1,000,000 runs): from
// opening the window to the first figures in its table and the first entry's chart,
// offscreen. Run with
//   bench_statistics_window --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// and read the median; the goal is under half a second.
#include "Application.h"
#include "SeasonStore.h"
#include "StatisticsWindow.h"

#include <QAbstractItemModel>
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
