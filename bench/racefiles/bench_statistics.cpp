// Race statistics over a season's store: 200 two-lane files holding 1,000,000 runs in
// total (28 MB), page-cached after the first pass, beside a plain read of the same bytes
// in the same run. Run with
//   bench_statistics --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// and read the medians.
#include "racefiles/Statistics.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <numeric>

using namespace varrow::racefiles;

namespace {

constexpr int kFiles = 200;
constexpr int kRecordsPerFile = 2500; // two runs each: 1,000,000 runs
constexpr int kEntries = 250;

QByteArray digits(std::uint32_t value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0').right(width);
}

// Fields that vary the way a season's do: many entries, the odd foul, no winner now
// and then, ETs around a dial.
QByteArray twoLaneFile(std::uint32_t &seed)
{
    const auto next = [&seed](std::uint32_t range) {
        seed = seed * 1664525U + 1013904223U;
        return (seed >> 8) % range;
    };
    QByteArray file = digits(2 * kRecordsPerFile, 5) + "0C0";
    file.reserve(8 + kRecordsPerFile * 56);
    for (int r = 0; r < kRecordsPerFile; ++r) {
        for (const char lane : {'L', 'R'}) {
            file += lane;
            file += digits(next(kEntries), 3).rightJustified(5, ' ');
            const std::uint32_t dial = 900 + next(300);
            file += digits(dial, 4);
            file += next(40) == 0 ? QByteArray("-0012") : digits(380 + next(300), 5);
            file += digits(12000 + next(2000), 5);
            file += digits(dial * 10 - 150 + next(600), 5);
        }
        const std::uint32_t w = next(10);
        file += w < 5 ? 'L' : (w < 9 ? 'R' : ' ');
        file += digits(next(500), 5);
    }
    return file;
}

struct Store
{
    Store()
    {
        std::uint32_t seed = 12345;
        for (int i = 0; i < kFiles; ++i) {
            const QString path = dir.filePath(QStringLiteral("R%1.txt").arg(i, 3, 10, QChar(u'0')));
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(twoLaneFile(seed)) < 0)
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            paths << path;
        }
    }
    QTemporaryDir dir;
    QStringList paths;
};

const Store &store()
{
    static const Store s;
    return s;
}

// The figures must cover every run before they are timed.
bool checked(benchmark::State &state)
{
    const Statistics s = computeStatistics(store().paths);
    const std::int64_t runs =
        std::accumulate(s.entries.begin(), s.entries.end(), std::int64_t(0),
                        [](std::int64_t sum, const EntryFigures &f) { return sum + f.runs; });
    if (runs != 2LL * kFiles * kRecordsPerFile || !s.skipped.empty() || s.cancelled) {
        state.SkipWithError("the store's figures do not cover its 1,000,000 runs");
        return false;
    }
    return true;
}

void BM_Statistics(benchmark::State &state)
{
    if (!checked(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(computeStatistics(store().paths));
    state.counters["runs"] = 2.0 * kFiles * kRecordsPerFile;
}
BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same files opened and read whole, as the figures read them.
void BM_PlainRead(benchmark::State &state)
{
    QByteArray bytes;
    for (auto _ : state) {
        qint64 total = 0;
        for (const QString &path : store().paths) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                state.SkipWithError("cannot read the store");
                return;
            }
            bytes.resize(f.size());
            total += f.read(bytes.data(), bytes.size());
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->UseRealTime();

// Selecting an entry: its runs for the chart, read from the whole store again.
void BM_EntryRuns(benchmark::State &state)
{
    EntryKey entry{' ', ' ', '1', '0', '1'};
    if (!checked(state))
        return;
    if (entryRuns(store().paths, entry, SpeedUnit::Mph).empty()) {
        state.SkipWithError("entry 101 has no runs");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(entryRuns(store().paths, entry, SpeedUnit::Mph));
}
BENCHMARK(BM_EntryRuns)->Unit(benchmark::kMillisecond)->UseRealTime();

// The table the window shows, every cell rendered.
void BM_TableCells(benchmark::State &state)
{
    const Statistics s = computeStatistics(store().paths);
    for (auto _ : state) {
        for (const EntryFigures &f : s.entries)
            benchmark::DoNotOptimize(statisticsRow(f, u'.'));
    }
    state.counters["entries"] = double(s.entries.size());
}
BENCHMARK(BM_TableCells)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
