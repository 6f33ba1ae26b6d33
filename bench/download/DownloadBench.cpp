// A full download from a timing system that sends at the line's own pace (115200 baud,
// 10 bits a byte): twenty race files of 568 bytes, the largest a 16-record single-lane
// or 10-record two-lane file. Reports the time per download and its ratio to the time
// the timing system's bytes need on the wire; anything above 1 is the program's own
// cost (one-byte reads, saving the files).

#include "Simulator.h"
#include "link/Connect.h"
#include "link/Link.h"
#include "racefiles/Download.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace varrow;

constexpr int kFiles = 20;
constexpr int kFileSize = 568;
constexpr double kBitsPerByte = 10.0;
constexpr double kBaud = 115200.0;

// "OK" and the count, then per file "OK", name, size, "OK" and the content.
constexpr int kWireBytes = 2 + 3 + kFiles * (2 + 8 + 3 + 2 + kFileSize);

void BM_DownloadTwentyFullFiles(benchmark::State &state)
{
    sim::Scenario scenario;
    scenario.withThrottle();
    for (int i = 0; i < kFiles; ++i)
        scenario.withFile("RACE" + std::to_string(i), std::string(kFileSize, char('A' + i)));
    sim::Simulator simulator(scenario);

    link::Link link;
    link.setPortNumber(simulator.portNumber());
    const link::ConnectReport report =
        link::connectExchange(link, link::dateTimeStamp(QDateTime::currentDateTime()));
    if (report.outcome != link::ConnectReport::Outcome::Connected) {
        state.SkipWithError("cannot connect to the simulated timing system");
        return;
    }

    const double lineSeconds = kWireBytes * kBitsPerByte / kBaud;
    double ratioSum = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir store;
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const racefiles::DownloadReport result = racefiles::downloadRaceFiles(link, store.path());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (result.outcome != racefiles::DownloadReport::Outcome::Done
            || result.saved.size() != kFiles) {
            state.SkipWithError("download failed");
            return;
        }
        state.SetIterationTime(took.count());
        ratioSum += took.count() / lineSeconds;
    }
    state.counters["wire_s"] = lineSeconds;
    state.counters["ratio_to_wire"] =
        benchmark::Counter(ratioSum, benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kWireBytes);
}
BENCHMARK(BM_DownloadTwentyFullFiles)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
