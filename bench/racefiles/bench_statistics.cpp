// Race statistics over a season's store: 200 two-lane files holding 1,000,000 runs in
// total (28 MB), page-cached after the first pass, beside a plain read of the same bytes
// in the same run. Run with
//   bench_statistics --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// and read the medians.
#include "SeasonStore.h"
#include "analysis/Statistics.h"
#include "racefiles/RunCopies.h"

#include <QByteArray>
#include <QFile>
#include <benchmark/benchmark.h>
#include <numeric>

using namespace varrow::racefiles;
using namespace varrow::bench;

namespace {

// Reads the race file at `path` whole into `bytes`, as the figures read it; false when it
// cannot be opened.
bool readWhole(const QString &path, QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes.resize(f.size());
    return f.read(bytes.data(), bytes.size()) == bytes.size();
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
            if (!readWhole(path, bytes)) {
                state.SkipWithError("cannot read the store");
                return;
            }
            total += bytes.size();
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

// Every run counted once: the season's records through RunCopies alone (each distinct, so
// every one is kept), as the figures read them; the memory it holds as a counter. Beside
// BM_PlainRead it is the part of BM_Statistics that finding the copies takes.
void BM_RunCopies(benchmark::State &state)
{
    QByteArray bytes;
    std::vector<std::uint8_t> copy;
    std::size_t held = 0;
    (void)store(); // made before the timing
    for (auto _ : state) {
        RunCopies copies;
        for (const QString &path : store().paths) {
            if (!readWhole(path, bytes)) {
                state.SkipWithError("cannot read the store");
                return;
            }
            const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
            copies.readFile(decodeHeader(data), data + kHeaderSize,
                            (bytes.size() - kHeaderSize) / kDualRecordSize, copy);
            benchmark::DoNotOptimize(copy.data());
        }
        if (copies.copies() != 0) {
            state.SkipWithError("the season's runs are all distinct");
            return;
        }
        held = copies.bytesHeld();
    }
    state.counters["MiB held"] = double(held) / (1 << 20);
}
BENCHMARK(BM_RunCopies)->Unit(benchmark::kMillisecond)->UseRealTime();

// The larger case: 1,000,000 distinct single-lane records (35 bytes each) in 200 files of
// 5,000, from memory.
void BM_RunCopiesSingleLane(benchmark::State &state)
{
    constexpr int kRuns = 1000000;
    constexpr int kPerFile = 5000;
    QByteArray records(qsizetype(kRuns) * kSingleRecordSize, ' ');
    for (int r = 0; r < kRuns; ++r) {
        const QByteArray n = QByteArray::number(r).rightJustified(10, '0');
        std::copy(n.begin(), n.end(), records.begin() + qsizetype(r) * kSingleRecordSize + 20);
    }
    const auto *data = reinterpret_cast<const std::uint8_t *>(records.constData());
    const QByteArray header("050001"
                            "7C");
    std::size_t held = 0;
    for (auto _ : state) {
        RunCopies copies;
        std::vector<std::uint8_t> copy;
        for (int r = 0; r < kRuns; r += kPerFile) {
            copies.readFile(decodeHeader(reinterpret_cast<const std::uint8_t *>(header.data())),
                            data + qsizetype(r) * kSingleRecordSize, kPerFile, copy);
            benchmark::DoNotOptimize(copy.data());
        }
        held = copies.bytesHeld();
    }
    state.counters["MiB held"] = double(held) / (1 << 20);
}
BENCHMARK(BM_RunCopiesSingleLane)->Unit(benchmark::kMillisecond)->UseRealTime();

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
