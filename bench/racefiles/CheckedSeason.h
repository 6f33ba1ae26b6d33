#pragma once

// A season as the timing system records it when its beams work, for the run check's
// benchmarks: 200 two-lane files holding 1,000,000 runs (28 MB), every car's ET x speed
// near the track's figure, its ETs close together, winners and margins as the times give
// them. A few faults are planted now and then, and counted, so that a benchmark can make
// sure the check finds exactly those before anything is timed.
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace varrow::bench::runcheck {

constexpr int kFiles = 200;
constexpr int kRecordsPerFile = 2500; // two runs each: 1,000,000 runs
constexpr int kEntries = 250;
constexpr std::int64_t kRuns = 2LL * kFiles * kRecordsPerFile;

// Every how many runs or pairs a fault is planted.
constexpr int kSpeedMisreadEvery = 997;   // runs: the trap reads 30 % low
constexpr int kEtBeamSilentEvery = 1499;  // pairs: the right lane's ET beam reads nothing
constexpr int kWinnerSwappedEvery = 1999; // pairs: the other lane recorded as winner
constexpr int kMarginOffEvery = 2999;     // pairs: the margin 0.010 off

inline QByteArray digits(std::int64_t value, int width)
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
inline std::int64_t package(const Lane &l)
{
    return std::int64_t(l.rt) + l.et - std::int64_t(l.dial) * 10;
}

inline bool brokeOut(const Lane &l)
{
    return l.et < l.dial * 10;
}

// The winner the times give, or ' ' for two fouls or a tie.
inline char winnerOf(const Lane &left, const Lane &right)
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

inline const Season &season()
{
    static const Season s;
    return s;
}

} // namespace varrow::bench::runcheck
