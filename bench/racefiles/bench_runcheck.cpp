// The run check over a season's store: 200 two-lane files holding 1,000,000 runs in total
// (28 MB), page-cached after the first pass, beside a plain read of the same bytes in the
// same run. Run with
//   bench_runcheck --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// and read the medians. The store is a season as the timing system records it when its
// beams work: every car's ET x speed near the track's figure, its ETs close together,
// winners and margins as the times give them. A few faults are planted, and the check
// must find exactly those before anything is timed.
#include "CheckedSeason.h"
#include "analysis/RunCheck.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>

using namespace varrow::racefiles;
using namespace varrow::bench::runcheck;

namespace {

// The check must see every run and find the planted faults, no more, before it is timed.
bool checked(benchmark::State &state)
{
    const CheckResult r = checkRuns(season().paths(), u'.');
    std::map<std::string, std::int64_t> found;
    for (const RunFlag &flag : r.flags)
        ++found[std::string(checkRuleName(flag.rule))];
    if (r.runsChecked != kRuns || !r.unreadable.empty() || !r.notChecked.empty() || !r.track.empty()
        || found != season().planted()) {
        std::string counts;
        for (const auto &[rule, n] : found)
            counts += " " + rule + "=" + std::to_string(n);
        counts += " planted:";
        for (const auto &[rule, n] : season().planted())
            counts += " " + rule + "=" + std::to_string(n);
        state.SkipWithError(
            ("the check does not find the store's planted faults:" + counts).c_str());
        return false;
    }
    return true;
}

void BM_RunCheck(benchmark::State &state)
{
    if (!checked(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(checkRuns(season().paths(), u'.'));
    state.counters["runs"] = double(kRuns);
}
BENCHMARK(BM_RunCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same files opened and read whole, as the check reads them.
void BM_PlainRead(benchmark::State &state)
{
    QByteArray bytes;
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString &path : season().paths()) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                state.SkipWithError("cannot read the store");
                return;
            }
            bytes.resize(f.size());
            total += f.read(bytes.data(), bytes.size());
        }
        if (total != kFiles * (8 + 56LL * kRecordsPerFile)) {
            state.SkipWithError("the store is not whole");
            return;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// The statistics window with its "Leave out flagged runs" box ticked: the figures
// without the flagged runs, beside the figures of every run.
void BM_StatisticsWithoutFlagged(benchmark::State &state)
{
    const RunsLeftOut flagged = checkRuns(season().paths(), u'.').flaggedRuns();
    for (auto _ : state)
        benchmark::DoNotOptimize(computeStatistics(season().paths(), {}, {}, flagged));
}
BENCHMARK(BM_StatisticsWithoutFlagged)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Statistics(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(computeStatistics(season().paths()));
}
BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
