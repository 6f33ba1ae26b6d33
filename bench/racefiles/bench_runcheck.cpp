// The run check over a season's store: 200 two-lane files holding 1,000,000 runs in total
// (28 MB), page-cached after the first pass, beside a plain read of the same bytes in the
// same run. Run with
//   bench_runcheck --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// and read the medians. The store is a season as the timing system records it when its
// beams work: every car's ET x speed near the track's figure, its ETs close together,
// winners and margins as the times give them. A few faults are planted, and the check
// must find exactly those before anything is timed.
#include "racefiles/RunCheck.h"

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

namespace {

constexpr int kFiles = 200;
constexpr int kRecordsPerFile = 2500; // two runs each: 1,000,000 runs
constexpr int kEntries = 250;
constexpr std::int64_t kRuns = 2LL * kFiles * kRecordsPerFile;

// Every how many runs or pairs a fault is planted.
constexpr int kSpeedMisreadEvery = 997;   // runs: the trap reads 30 % low
constexpr int kEtBeamSilentEvery = 1499;  // pairs: the right lane's ET beam reads nothing
constexpr int kWinnerSwappedEvery = 1999; // pairs: the other lane recorded as winner
constexpr int kMarginOffEvery = 2999;     // pairs: the margin 0.010 off

QByteArray digits(std::int64_t value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0').right(width);
}

struct Lane
{
    int entry;
    std::int32_t dial;  // hundredths
    std::int32_t rt;    // thousandths; below zero for a foul
    std::int32_t et;    // thousandths
    std::int32_t speed; // hundredths
};

// RT + ET - dial, thousandths.
std::int64_t package(const Lane &l)
{
    return std::int64_t(l.rt) + l.et - std::int64_t(l.dial) * 10;
}

bool brokeOut(const Lane &l)
{
    return l.et < l.dial * 10;
}

// The winner the times give, or ' ' for two fouls or a tie.
char winnerOf(const Lane &left, const Lane &right)
{
    const bool leftFoul = left.rt < 0;
    const bool rightFoul = right.rt < 0;
    if (leftFoul && rightFoul)
        return ' ';
    if (leftFoul != rightFoul)
        return leftFoul ? 'R' : 'L';
    if (brokeOut(left) != brokeOut(right))
        return brokeOut(left) ? 'R' : 'L';
    std::int64_t l = package(left);
    std::int64_t r = package(right);
    if (brokeOut(left)) {
        l = std::int64_t(left.dial) * 10 - left.et;
        r = std::int64_t(right.dial) * 10 - right.et;
    }
    return l == r ? ' ' : (l < r ? 'L' : 'R');
}

class Season
{
  public:
    Season()
    {
        for (int e = 0; e < kEntries; ++e) {
            m_baseEt[std::size_t(e)] = 8500 + static_cast<std::int32_t>(next(4000));
            // A dial a little under the car's usual ET: now and then it breaks out.
            m_dial[std::size_t(e)] = m_baseEt[std::size_t(e)] / 10 - 3;
        }
        for (int f = 0; f < kFiles; ++f) {
            const QString path =
                m_dir.filePath(QStringLiteral("R%1.txt").arg(f, 3, 10, QChar(u'0')));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(twoLaneFile()) < 0)
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            m_paths << path;
        }
    }

    const QStringList &paths() const { return m_paths; }
    // The faults planted, by rule name.
    const std::map<std::string, std::int64_t> &planted() const { return m_planted; }

  private:
    std::uint32_t next(std::uint32_t range)
    {
        m_seed = m_seed * 1664525U + 1013904223U;
        return (m_seed >> 8) % range;
    }

    Lane lane(int entry)
    {
        ++m_run;
        const std::int32_t et =
            m_baseEt[std::size_t(entry)] - 40 + static_cast<std::int32_t>(next(81));
        // ET x speed near 1330 seconds times miles per hour, within one per cent.
        auto speed = static_cast<std::int32_t>(133000000LL * (990 + next(21)) / 1000 / et);
        if (m_run % kSpeedMisreadEvery == 0) {
            speed = speed * 7 / 10;
            ++m_planted["speed"];
        }
        const std::int32_t rt = next(50) == 0 ? -12 : 400 + static_cast<std::int32_t>(next(300));
        return {entry, m_dial[std::size_t(entry)], rt, et, speed};
    }

    static QByteArray laneBytes(char letter, const Lane &l, std::int32_t et)
    {
        return letter + digits(l.entry, 3).rightJustified(5, ' ') + digits(l.dial, 4)
               + (l.rt < 0 ? QByteArray("-0012") : digits(l.rt, 5)) + digits(l.speed, 5)
               + digits(et, 5);
    }

    QByteArray twoLaneFile()
    {
        QByteArray file = digits(2LL * kRecordsPerFile, 5) + "0C0";
        file.reserve(8 + qsizetype(kRecordsPerFile) * 56);
        for (int r = 0; r < kRecordsPerFile; ++r) {
            ++m_pair;
            const int leftEntry = static_cast<int>(next(kEntries));
            const int rightEntry =
                (leftEntry + 1 + static_cast<int>(next(kEntries - 1))) % kEntries;
            const Lane left = lane(leftEntry);
            Lane right = lane(rightEntry);
            std::int32_t rightEt = right.et;
            if (m_pair % kEtBeamSilentEvery == 0 && right.rt >= 0) {
                rightEt = 0;
                right.et = 0;
                ++m_planted["missing"];
            }
            char winner = right.et == 0 ? 'L' : winnerOf(left, right);
            std::int64_t margin = std::abs(package(left) - package(right));
            const bool judged = right.et != 0 && left.rt >= 0 && right.rt >= 0;
            if (judged && winner != ' ' && m_pair % kMarginOffEvery == 0) {
                margin += 10;
                ++m_planted["margin"];
            }
            if (right.et != 0 && winner != ' ' && m_pair % kWinnerSwappedEvery == 0) {
                winner = winner == 'L' ? 'R' : 'L';
                ++m_planted["winner"];
            }
            file += laneBytes('L', left, left.et);
            file += laneBytes('R', right, rightEt);
            file += winner;
            file += digits(winner == ' ' ? 0 : margin, 5);
        }
        return file;
    }

    std::uint32_t m_seed = 20240601;
    std::int64_t m_run = 0;
    std::int64_t m_pair = 0;
    std::array<std::int32_t, kEntries> m_baseEt{};
    std::array<std::int32_t, kEntries> m_dial{};
    std::map<std::string, std::int64_t> m_planted;
    QTemporaryDir m_dir;
    QStringList m_paths;
};

const Season &season()
{
    static const Season s;
    return s;
}

// The check must see every run and find the planted faults, no more, before it is timed.
bool checked(benchmark::State &state)
{
    const CheckResult r = checkRuns(season().paths(), u'.');
    std::map<std::string, std::int64_t> found;
    for (const RunFlag &flag : r.flags)
        ++found[std::string(checkRule(flag.rule).name)];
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
