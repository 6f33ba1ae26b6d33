#include "analysis/RunCheckRules.h"

#include "analysis/RunCheckTexts.h"
#include "racefiles/Format.h"
#include "racefiles/RunCopies.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>
#include <span>
#include <tuple>
#include <vector>

namespace varrow::racefiles::runcheck {

namespace {

// ---- What the judges find -------------------------------------------------------------------

// Kept until the check ends: the flags with the file each belongs to, the track findings
// in the order found.
class Findings
{
  public:
    Findings(QChar separator, const RunIndex &index)
        : m_separator(separator)
        , m_index(index)
    {
    }

    QChar separator() const { return m_separator; }
    // A time in thousandths as the viewer renders an ET.
    QString time(std::int64_t thousandths) const;

    RunFlag flag(const CheckedFile &file, CheckRule rule, std::int64_t record, int laneIndex,
                 CheckLane lane, QByteArray entry, QString detail) const;
    void add(const CheckedFile &file, RunFlag flag);
    void add(std::size_t file, RunFlag flag) { m_flags.push_back({file, std::move(flag)}); }
    void flagRun(const CheckedFile &file, CheckRule rule, std::int64_t record, const LaneRun &run,
                 QString detail);
    void addTrack(TrackFinding finding) { m_track.push_back(std::move(finding)); }

    // The flags in the order of the files, then by record; a pair's flags before its
    // lanes', the left lane's before the right's, one run's in the order of the rules.
    void moveInto(CheckResult &result);

  private:
    struct Pending
    {
        std::size_t file;
        RunFlag flag;
    };
    QChar m_separator;
    const RunIndex &m_index;
    std::vector<Pending> m_flags;
    std::vector<TrackFinding> m_track;
};

QString Findings::time(std::int64_t thousandths) const
{
    return renderValue(static_cast<std::int32_t>(thousandths), *kPointRendering[Et], m_separator);
}

RunFlag Findings::flag(const CheckedFile &f, CheckRule rule, std::int64_t record, int laneIndex,
                       CheckLane lane, QByteArray entry, QString detail) const
{
    RunFlag flag;
    flag.rule = rule;
    flag.path = f.path;
    flag.fileName = f.name;
    // A two-lane file's first pairs may carry no number.
    if (!f.twoLane || record < f.numberedPairs)
        flag.runNumber = f.firstNumber + record;
    flag.viewerRow = static_cast<int>(f.twoLane ? 2 * record + 1 + laneIndex : record + 1);
    flag.place = {record, laneIndex};
    flag.lane = lane;
    flag.entry = std::move(entry);
    flag.detail = std::move(detail);
    return flag;
}

void Findings::add(const CheckedFile &file, RunFlag flag)
{
    add(m_index.fileIndex(file), std::move(flag));
}

void Findings::flagRun(const CheckedFile &f, CheckRule rule, std::int64_t record,
                       const LaneRun &run, QString detail)
{
    add(f, flag(f, rule, record, run.laneIndex, run.lane,
                QByteArray(reinterpret_cast<const char *>(run.entry), 5), std::move(detail)));
}

void Findings::moveInto(CheckResult &result)
{
    // A pair's flags before its lanes'.
    const auto laneOrder = [](const RunFlag &flag) {
        return checkRule(flag.rule).scope == CheckScope::Pair ? 0 : 1 + flag.place.lane;
    };
    std::stable_sort(m_flags.begin(), m_flags.end(), [&](const Pending &a, const Pending &b) {
        return std::tuple(a.file, a.flag.place.record, laneOrder(a.flag), a.flag.rule)
               < std::tuple(b.file, b.flag.place.record, laneOrder(b.flag), b.flag.rule);
    });
    result.flags.reserve(m_flags.size());
    for (Pending &p : m_flags)
        result.flags.push_back(std::move(p.flag));
    m_flags.clear();
    std::move(m_track.begin(), m_track.end(), std::back_inserter(result.track));
    m_track.clear();
}

// ---- The judges, in the order of the rules ----------------------------------------------
// Run rules are given each lane that ran; pair rules each pair of a two-lane file that the
// viewer shows a margin for (pairJudged); file rules judge at the end of each file, and
// track rules at the end of the check.

// RT + ET - dial, thousandths.
std::int64_t package(const LaneRun &run)
{
    return std::int64_t(run.rt) + run.value[Et] - std::int64_t(run.dial) * 10;
}

bool brokeOut(const LaneRun &run)
{
    return racefiles::brokeOut(run.dial, run.value[Et]);
}

// How far under its dial a lane that broke out ran, thousandths.
std::int64_t breakout(const LaneRun &run)
{
    return std::int64_t(run.dial) * 10 - run.value[Et];
}

// ---- missing ---------------------------------------------------------------------------------
// An installed timing point reads zero or nothing on a lane that has a reaction time.
constexpr CheckRuleRow kMissing{
    .rule = CheckRule::Missing,
    .name = "missing",
    .scope = CheckScope::Run,
    //: %1 names the timing points read nothing from: "ET beam", "60 ft and ET beams"
    .detail = QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "No reading from the %1"),
};

void judgeMissing(Findings &findings, const CheckedFile &f, const LaneRun &run, std::int64_t record)
{
    if (!run.hasRt)
        return;
    std::array<Point, kPoints> unread{};
    std::size_t count = 0;
    for (int p = 0; p < kPoints; ++p) {
        if (f.shown[p] && run.value[p] == 0)
            unread[count++] = static_cast<Point>(p);
    }
    if (count > 0)
        findings.flagRun(
            f, kMissing.rule, record, run,
            text::rule(kMissing.detail).arg(text::beams(std::span(unread.data(), count))));
}

// ---- order -----------------------------------------------------------------------------------
// Single-lane: 60 ft, mid ET and ET (those read) are not strictly increasing.
constexpr CheckRuleRow kOrder{
    .rule = CheckRule::Order,
    .name = "order",
    .scope = CheckScope::Run,
    //: A single-lane run's times out of order: %1 and %3 are timing points (60 ft, mid ET,
    //: ET), %2 and %4 their times
    .detail = QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "%1 %2 is not after %3 %4"),
};

void judgeOrder(Findings &findings, const CheckedFile &f, const LaneRun &run, std::int64_t record)
{
    const QChar separator = findings.separator();
    int previous = -1;
    for (const Point p : {SixtyFoot, MidEt, Et}) {
        if (run.value[p] == 0)
            continue;
        if (previous >= 0 && run.value[p] <= run.value[previous]) {
            const auto earlier = static_cast<Point>(previous);
            findings.flagRun(
                f, kOrder.rule, record, run,
                text::rule(kOrder.detail)
                    .arg(text::point(p), renderValue(run.value[p], *kPointRendering[p], separator),
                         text::point(earlier),
                         renderValue(run.value[earlier], *kPointRendering[earlier], separator)));
            return;
        }
        previous = p;
    }
}

// ---- speed -----------------------------------------------------------------------------------
// ET x speed is nearly the same for every car on one track: a run far off the file's
// median had a speed or ET beam misread, or the driver lifted.
constexpr CheckRuleRow kSpeed{
    .rule = CheckRule::Speed,
    .name = "speed",
    .scope = CheckScope::Run,
    .limit = 15,
    .unit = CheckUnit::Percent,
    .fewest = 8,
    //: %1 is the run's ET times its speed, %2 how far off in per cent, %3 the file's median of
    //: the same product
    .detail = QT_TRANSLATE_NOOP("varrow::analysis::RunCheck",
                                "ET \u00d7 speed %1 is %2 % above this file's %3"),
    //: As above, the run's product below the file's median
    .otherWay = QT_TRANSLATE_NOOP("varrow::analysis::RunCheck",
                                  "ET \u00d7 speed %1 is %2 % below this file's %3"),
};

class SpeedJudge
{
  public:
    void add(const LaneRun &run, std::int64_t record);
    void judgeFile(Findings &findings, const CheckedFile &file);

  private:
    // ET x speed of one run, in thousandths times hundredths.
    struct Product
    {
        std::int64_t value;
        std::int64_t record;
        const std::uint8_t *entry;
        std::uint8_t laneIndex;
        CheckLane lane;
    };
    std::vector<Product> m_products; // the file at hand's
    // Room for the median of the products, kept from one file to the next.
    std::vector<std::int64_t> m_values;
};

void SpeedJudge::add(const LaneRun &run, std::int64_t record)
{
    if (run.value[Et] > 0 && run.value[Speed] > 0)
        m_products.push_back({std::int64_t(run.value[Et]) * run.value[Speed], record, run.entry,
                              static_cast<std::uint8_t>(run.laneIndex), run.lane});
}

void SpeedJudge::judgeFile(Findings &findings, const CheckedFile &f)
{
    if (m_products.size() < static_cast<std::size_t>(kSpeed.fewest)) {
        m_products.clear();
        return;
    }
    m_values.resize(m_products.size());
    std::transform(m_products.begin(), m_products.end(), m_values.begin(),
                   [](const Product &p) { return p.value; });
    // Twice the median, so that the mean of the middle two stays whole.
    const std::size_t n = m_values.size();
    const auto upper = m_values.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(m_values.begin(), upper, m_values.end());
    const std::int64_t median2 =
        n % 2 == 1 ? 2 * *upper : *upper + *std::max_element(m_values.begin(), upper);

    for (const Product &p : m_products) {
        const std::int64_t off2 = 2 * p.value - median2;
        const std::int64_t away2 = off2 < 0 ? -off2 : off2;
        if (100 * away2 <= kSpeed.limit * median2)
            continue;
        // ET in thousandths times speed in hundredths: 100,000 to the unit.
        const auto units = [](std::int64_t v2) { return (v2 + 100000) / 200000; };
        const std::int64_t tenthsOfPercent = (2000 * away2 + median2) / (2 * median2);
        findings.add(
            f, findings.flag(f, kSpeed.rule, p.record, p.laneIndex, p.lane,
                             QByteArray(reinterpret_cast<const char *>(p.entry), 5),
                             text::rule(off2 > 0 ? kSpeed.detail : kSpeed.otherWay)
                                 .arg(QString::number(units(2 * p.value)),
                                      renderFixed(static_cast<std::int32_t>(std::min<std::int64_t>(
                                                      tenthsOfPercent, INT32_MAX)),
                                                  1, 7, 1, findings.separator()),
                                      QString::number(units(median2)))));
    }
    m_products.clear();
}

// The viewer shows a margin only under a recorded winner, for two lanes that ran with an
// ET; margin and winner judge only those pairs.
bool pairJudged(const std::uint8_t *rec, const LaneRun &left, const LaneRun &right)
{
    const std::uint8_t winner = rec[two_lane::kWinner.offset];
    return (winner == 'L' || winner == 'R') && left.ran && right.ran && left.value[Et] != 0
           && right.value[Et] != 0;
}

// A pair's flag: on the record, with both entries.
RunFlag pairFlag(const Findings &findings, const CheckedFile &f, CheckRule rule,
                 std::int64_t record, const LaneRun &left, const LaneRun &right, QString detail)
{
    const QByteArray entries = QByteArray(reinterpret_cast<const char *>(left.entry), 5) + " / "
                               + QByteArray(reinterpret_cast<const char *>(right.entry), 5);
    return findings.flag(f, rule, record, 0, CheckLane::None, entries, std::move(detail));
}

// ---- margin
// ---------------------------------------------------------------------------------- The
// recorded margin against |(RT + ET - dial) left - (RT + ET - dial) right|.
constexpr CheckRuleRow kMargin{
    .rule = CheckRule::Margin,
    .name = "margin",
    .scope = CheckScope::Pair,
    .limit = 2,
    .unit = CheckUnit::Thousandths,
    .fileShare = 50,
    //: %1 is the margin of victory the timing system recorded, %2 the one the times give
    .detail =
        QT_TRANSLATE_NOOP("varrow::analysis::RunCheck", "Margin %1 recorded; the times give %2"),
    //: A track finding: %1 is a race file whose margins are recorded another way
    .fileText = QT_TRANSLATE_NOOP("varrow::analysis::RunCheck",
                                  "Margins of %1 not judged: they follow another rule"),
};

class MarginJudge
{
  public:
    void judge(const Findings &findings, const CheckedFile &file, const std::uint8_t *rec,
               const LaneRun &left, const LaneRun &right, std::int64_t record);
    void judgeFile(Findings &findings, const CheckedFile &file);
    // The files whose margins follow another rule, after the track findings.
    void finish(Findings &findings);

  private:
    std::vector<RunFlag> m_fileFlags;
    std::int64_t m_judged = 0;
    std::vector<TrackFinding> m_notes;
};

void MarginJudge::judge(const Findings &findings, const CheckedFile &f, const std::uint8_t *rec,
                        const LaneRun &left, const LaneRun &right, std::int64_t record)
{
    if (leftEarly(left.rt) || leftEarly(right.rt))
        return;
    ++m_judged;
    const std::int64_t computed = std::abs(package(left) - package(right));
    const std::int32_t recorded = fieldValue(rec, two_lane::kMargin);
    if (std::abs(recorded - computed) > kMargin.limit)
        m_fileFlags.push_back(
            pairFlag(findings, f, kMargin.rule, record, left, right,
                     text::rule(kMargin.detail)
                         .arg(renderValue(recorded, two_lane::kMargin, findings.separator()),
                              findings.time(computed))));
}

void MarginJudge::judgeFile(Findings &findings, const CheckedFile &f)
{
    if (100 * std::int64_t(m_fileFlags.size()) > kMargin.fileShare * m_judged) {
        m_notes.push_back(
            {kMargin.rule, CheckLane::None, f.name, text::rule(kMargin.fileText).arg(f.name)});
    } else {
        for (RunFlag &flag : m_fileFlags)
            findings.add(f, std::move(flag));
    }
    m_fileFlags.clear();
    m_judged = 0;
}

void MarginJudge::finish(Findings &findings)
{
    for (TrackFinding &note : m_notes)
        findings.addTrack(std::move(note));
    m_notes.clear();
}

// ---- winner
// ---------------------------------------------------------------------------------- The
// recorded winner against the one the times give: a foul loses, then a breakout, the smaller of
// two breakouts wins, else the smaller RT + ET - dial.
constexpr CheckRuleRow kWinner{
    .rule = CheckRule::Winner,
    .name = "winner",
    .scope = CheckScope::Pair,
    //: %1 and %2 are lanes (Left, Right), %3 why the times give %2: "Left fouled", "Right broke
    //: out: ET ... under its ... dial"
    .detail = QT_TRANSLATE_NOOP("varrow::analysis::RunCheck",
                                "%1 recorded as winner; the times give %2: %3"),
};

// The winner the times give, and why.
struct Verdict
{
    enum Why { Foul, Breakout, Breakouts, Package } why;
    const LaneRun *winner;
    const LaneRun *loser;
};

// None for two fouls or a tie.
std::optional<Verdict> winnerByTheTimes(const LaneRun &left, const LaneRun &right)
{
    const auto won = [&](Verdict::Why why, bool leftWon) {
        return Verdict{why, leftWon ? &left : &right, leftWon ? &right : &left};
    };
    const bool leftFoul = leftEarly(left.rt);
    const bool rightFoul = leftEarly(right.rt);
    if (leftFoul && rightFoul)
        return std::nullopt;
    if (leftFoul != rightFoul)
        return won(Verdict::Foul, rightFoul);
    if (brokeOut(left) != brokeOut(right))
        return won(Verdict::Breakout, brokeOut(right));
    if (brokeOut(left)) {
        if (breakout(left) == breakout(right))
            return std::nullopt;
        return won(Verdict::Breakouts, breakout(left) < breakout(right));
    }
    if (package(left) == package(right))
        return std::nullopt;
    return won(Verdict::Package, package(left) < package(right));
}

QString whyText(const Findings &findings, const Verdict &v)
{
    switch (v.why) {
    case Verdict::Foul:
        return text::fouled(v.loser->lane);
    case Verdict::Breakout:
        return text::brokeOut(v.loser->lane, findings.time(v.loser->value[Et]),
                              renderValue(v.loser->dial, two_lane::kDial, findings.separator()));
    case Verdict::Breakouts:
        return text::bothBrokeOut(v.winner->lane, findings.time(breakout(*v.winner)),
                                  findings.time(breakout(*v.loser)));
    case Verdict::Package:
        break;
    }
    return text::package(v.winner->lane, findings.time(package(*v.winner)), v.loser->lane,
                         findings.time(package(*v.loser)));
}

void judgeWinner(Findings &findings, const CheckedFile &f, const std::uint8_t *rec,
                 const LaneRun &left, const LaneRun &right, std::int64_t record)
{
    const std::optional<Verdict> verdict = winnerByTheTimes(left, right);
    const CheckLane recorded =
        rec[two_lane::kWinner.offset] == 'L' ? CheckLane::Left : CheckLane::Right;
    if (!verdict || verdict->winner->lane == recorded)
        return;
    findings.add(f, pairFlag(findings, f, kWinner.rule, record, left, right,
                             text::rule(kWinner.detail)
                                 .arg(text::lane(recorded), text::lane(verdict->winner->lane),
                                      whyText(findings, *verdict))));
}

// ---- outlier
// --------------------------------------------------------------------------------- An ET far
// from the median ET of the same entry's other runs in the files checked.
constexpr CheckRuleRow kOutlier{
    .rule = CheckRule::Outlier,
    .name = "outlier",
    .scope = CheckScope::Run,
    .limit = 1000,
    .unit = CheckUnit::Thousandths,
    .fewest = 4,
    //: %1 is the run's ET, %2 seconds off, %3 the median ET of the entry's other runs, %4 how
    //: many they are (at least 4)
    .detail =
        QT_TRANSLATE_NOOP("varrow::analysis::RunCheck",
                          "ET %1 is %2 s slower than the median %3 of this entry's %4 other runs"),
    //: As above, the run faster than the median
    .otherWay =
        QT_TRANSLATE_NOOP("varrow::analysis::RunCheck",
                          "ET %1 is %2 s faster than the median %3 of this entry's %4 other runs"),
};

// The median of the values but one, doubled to stay whole, from three order statistics
// of the n values (n at least 3): the (k-1)th, kth and (k+1)th smallest for k = (n-1)/2.
class MedianOfOthers
{
  public:
    MedianOfOthers() = default;
    // Reorders `values`.
    explicit MedianOfOthers(std::span<std::int32_t> values)
        : m_n(values.size())
    {
        const auto kth = values.begin() + static_cast<std::ptrdiff_t>((m_n - 1) / 2);
        std::nth_element(values.begin(), kth, values.end());
        m_at = *kth;
        m_below = *std::max_element(values.begin(), kth);
        m_above = *std::min_element(kth + 1, values.end());
    }

    // Every median of the values but one lies between these.
    std::int32_t lowest() const { return m_below; }
    std::int32_t highest() const { return m_above; }

    // Twice the median of the values without one that equals `v`. Taking out any of
    // several equal values leaves the same values, so the first of them is taken out.
    std::int64_t without(std::int32_t v) const
    {
        if (m_n % 2 == 0) // an odd number left: its middle one
            return 2 * std::int64_t(v <= m_at ? m_above : m_at);
        if (v <= m_below) // an even number left: the mean of its middle two
            return std::int64_t(m_at) + m_above;
        if (v == m_at)
            return std::int64_t(m_below) + m_above;
        return std::int64_t(m_below) + m_at;
    }

  private:
    std::size_t m_n = 0;
    std::int32_t m_below = 0;
    std::int32_t m_at = 0;
    std::int32_t m_above = 0;
};

// A value in halves of a thousandth, rendered as a time to the thousandth.
QString halfThousandths(std::int64_t halves, QChar separator)
{
    return renderFixed(static_cast<std::int32_t>(halves * 5), 4, kPointRendering[Et]->precision, 3,
                       separator);
}

void judgeOutliers(Findings &findings, const RunIndex &index)
{
    const std::vector<EntryRuns> &entries = index.entries();
    const std::deque<EtRun> &runs = index.etRuns();
    const auto judged = [&](const EntryRuns &entry) {
        return entry.ets > static_cast<std::size_t>(kOutlier.fewest);
    };
    // Each entry's ETs together, for their medians.
    std::vector<std::int32_t> byEntry(runs.size());
    std::vector<std::size_t> from(entries.size());
    std::vector<std::size_t> placed(entries.size());
    std::size_t at = 0;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        from[e] = at;
        at += entries[e].ets;
    }
    for (const EtRun &run : runs)
        byEntry[from[run.entry] + placed[run.entry]++] = run.et;
    std::vector<MedianOfOthers> medians(entries.size());
    for (std::size_t e = 0; e < entries.size(); ++e) {
        if (judged(entries[e]))
            medians[e] = MedianOfOthers(std::span(byEntry).subspan(from[e], entries[e].ets));
    }

    const QChar separator = findings.separator();
    std::size_t i = 0;
    for (auto it = runs.cbegin(); it != runs.cend(); ++it, ++i) {
        const EtRun &run = *it;
        const EntryRuns &entry = entries[run.entry];
        if (!judged(entry))
            continue;
        const MedianOfOthers &median = medians[run.entry];
        // Most runs lie within the threshold of every median the others can have.
        const std::int64_t et = run.et;
        if (et >= median.highest() - kOutlier.limit && et <= median.lowest() + kOutlier.limit)
            continue;
        const std::int64_t median2 = median.without(run.et);
        const std::int64_t off2 = 2 * std::int64_t(run.et) - median2;
        if (std::abs(off2) <= 2 * std::int64_t(kOutlier.limit))
            continue;
        const std::size_t file = index.fileOfEtRun(i);
        findings.add(file, findings.flag(index.files()[file], kOutlier.rule, run.record,
                                         run.laneIndex, run.lane, entryBytes(entry.key),
                                         text::rule(off2 > 0 ? kOutlier.detail : kOutlier.otherWay)
                                             .arg(findings.time(run.et),
                                                  halfThousandths(std::abs(off2), separator),
                                                  halfThousandths(median2, separator),
                                                  QString::number(entry.ets - 1))));
    }
}

// ---- lane
// ------------------------------------------------------------------------------------ The
// entries' mean ET in the right lane less that in the left, over the entries that ran in both
// lanes: reported when large and clearly apart from zero.
constexpr CheckRuleRow kLane{
    .rule = CheckRule::Lane,
    .name = "lane",
    .scope = CheckScope::Track,
    .limit = 20,
    .unit = CheckUnit::Thousandths,
    .fewest = 8,
    .runsEachLane = 2,
    .standardErrors = 3,
    //: A track finding: %1 is the seconds between the lanes' mean ETs, %2 the entries that
    //: ran in both lanes (at least 8)
    .detail = QT_TRANSLATE_NOOP("varrow::analysis::RunCheck",
                                "Right lane times %1 s slower than left (%2 entries)"),
    //: As above, the right lane faster
    .otherWay = QT_TRANSLATE_NOOP("varrow::analysis::RunCheck",
                                  "Right lane times %1 s faster than left (%2 entries)"),
};

void judgeLanes(Findings &findings, const RunIndex &index)
{
    // Each entry's mean ET in the right lane less its mean ET in the left, thousandths.
    std::vector<long double> differences;
    for (const EntryRuns &e : index.entries()) {
        if (e.laneCount[0] < kLane.runsEachLane || e.laneCount[1] < kLane.runsEachLane)
            continue;
        differences.push_back(static_cast<long double>(e.laneSum[1]) / e.laneCount[1]
                              - static_cast<long double>(e.laneSum[0]) / e.laneCount[0]);
    }
    const auto n = static_cast<long double>(differences.size());
    if (differences.size() < static_cast<std::size_t>(kLane.fewest))
        return;
    long double sum = 0;
    for (const long double d : differences)
        sum += d;
    const long double mean = sum / n;
    long double squares = 0;
    for (const long double d : differences)
        squares += (d - mean) * (d - mean);
    const long double variance = squares / (n - 1);
    // The differences are whole thousandths over whole counts: a margin far below any
    // such step keeps a mean that sits on the threshold on its side.
    constexpr long double kSlack = 1e-9L;
    const bool large = std::fabs(mean) >= kLane.limit - kSlack;
    // |mean| >= k * sd / sqrt(n), squared.
    const long double k = kLane.standardErrors;
    const bool clear = mean * mean * n >= k * k * variance - kSlack;
    if (!large || !clear)
        return;
    const bool rightSlower = mean > 0;
    findings.addTrack({kLane.rule, rightSlower ? CheckLane::Right : CheckLane::Left, QString(),
                       text::rule(rightSlower ? kLane.detail : kLane.otherWay)
                           .arg(findings.time(std::llround(std::fabs(mean))),
                                QString::number(differences.size()))});
}

// ---- beam
// ------------------------------------------------------------------------------------ The
// share of a lane's runs that read nothing at one timing point.
constexpr CheckRuleRow kBeam{
    .rule = CheckRule::Beam,
    .name = "beam",
    .scope = CheckScope::Track,
    .limit = 5,
    .unit = CheckUnit::Percent,
    //: A track finding: %1 is the lane (Left, Right), %2 the timing point (60 ft, mid ET,
    //: speed, ET), %3 the runs that lane's beam read nothing in, of %n that ran
    .detail = QT_TRANSLATE_N_NOOP("varrow::analysis::RunCheck",
                                  "%1 lane %2 beam: %3 of %n runs without a time"),
};

class BeamJudge
{
  public:
    // A lane that ran with a reaction time.
    void add(const CheckedFile &file, const LaneRun &run);
    void finish(Findings &findings) const;

  private:
    // Per lane (left, right) and timing point: the runs with an RT where the file has the
    // point, and those of them that read nothing there.
    std::array<std::array<std::int64_t, kPoints>, 2> m_runs{};
    std::array<std::array<std::int64_t, kPoints>, 2> m_unread{};
};

void BeamJudge::add(const CheckedFile &f, const LaneRun &run)
{
    if (!run.hasRt)
        return;
    const int side = run.lane == CheckLane::Left ? 0 : 1;
    for (int p = 0; p < kPoints; ++p) {
        if (!f.shown[p])
            continue;
        ++m_runs[side][p];
        if (run.value[p] == 0)
            ++m_unread[side][p];
    }
}

void BeamJudge::finish(Findings &findings) const
{
    for (int side = 0; side < 2; ++side) {
        for (int p = 0; p < kPoints; ++p) {
            const std::int64_t runs = m_runs[side][p];
            const std::int64_t unread = m_unread[side][p];
            if (unread == 0 || 100 * unread < kBeam.limit * runs)
                continue;
            const CheckLane lane = side == 0 ? CheckLane::Left : CheckLane::Right;
            findings.addTrack({kBeam.rule, lane, QString(),
                               text::rule(kBeam.detail, runs)
                                   .arg(text::lane(lane), text::point(static_cast<Point>(p)),
                                        QString::number(unread))});
        }
    }
}

// ---- The rules table
// -------------------------------------------------------------------------

constexpr std::array<const CheckRuleRow *, kCheckRuleCount> kRules{
    &kMissing, &kOrder, &kSpeed, &kMargin, &kWinner, &kOutlier, &kLane, &kBeam};

constexpr bool inRuleOrder()
{
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        if (kRules[i]->rule != static_cast<CheckRule>(i))
            return false;
    }
    return true;
}
static_assert(inRuleOrder(), "each rule's row stands at its place in the enumeration");

} // namespace

const CheckRuleRow &checkRule(CheckRule rule)
{
    return *kRules[static_cast<std::size_t>(rule)];
}

// ---- The check -----------------------------------------------------------------------------

namespace {

// How often the long loops look for a stop request.
constexpr std::int64_t kStopCheckRecords = 8192;

} // namespace

class Checker::Judging
{
  public:
    Judging(QChar separator, CheckResult &result)
        : m_result(result)
        , m_findings(separator, m_index)
    {
    }

    bool checkFile(CheckedFile file, const std::uint8_t *data, std::int64_t size,
                   const std::stop_token &stop);
    void finish();

  private:
    void checkLane(const CheckedFile &file, const LaneRun &run, std::int64_t record);

    CheckResult &m_result;
    RunIndex m_index;
    RunCopies m_copies;
    std::vector<std::uint8_t> m_copy; // which records of the file at hand are copies
    Findings m_findings;
    SpeedJudge m_speed;
    MarginJudge m_margin;
    BeamJudge m_beams;
};

bool Checker::Judging::checkFile(CheckedFile file, const std::uint8_t *data, std::int64_t size,
                                 const std::stop_token &stop)
{
    const Header header = decodeHeader(data);
    file.twoLane = !isSingleLane(header.mode);
    file.shown = {sixtyFootFilled(header), midEtFilled(header), speedFilled(header),
                  etFilled(header)};
    const int recordBytes = recordSize(header.mode);
    const std::int64_t body = size - kHeaderSize;
    const std::int64_t whole = body / recordBytes;
    const std::int64_t inFile = whole + (body % recordBytes != 0 ? 1 : 0);
    const std::int64_t shown = recordsShown(header, body);
    file.firstNumber = firstShownNumber(header, shown);
    file.numberedPairs = file.twoLane ? numberedPairs(header, shown) : 0;
    const CheckedFile &f = m_index.addFile(std::move(file));

    const std::int64_t checked = std::min(whole, shown);
    m_copies.readFile(header, data + kHeaderSize, checked, m_copy);
    for (std::int64_t r = 0; r < checked; ++r) {
        if (r % kStopCheckRecords == 0 && stop.stop_requested())
            return false;
        const std::uint8_t *rec = data + kHeaderSize + r * recordBytes;
        // A run an earlier file holds was checked there: its flags would stand twice, and
        // the rules across the files would weigh it twice.
        if (m_copy[static_cast<std::size_t>(r)] != 0)
            continue;
        if (!f.twoLane) {
            checkLane(f, readSingleLane(f, rec), r);
            continue;
        }
        const LaneRun left = readTwoLane(f, rec, 0);
        const LaneRun right = readTwoLane(f, rec, 1);
        if (pairJudged(rec, left, right)) {
            m_margin.judge(m_findings, f, rec, left, right, r);
            judgeWinner(m_findings, f, rec, left, right, r);
        }
        checkLane(f, left, r);
        checkLane(f, right, r);
    }
    m_result.copies = m_copies.copies();
    m_speed.judgeFile(m_findings, f);
    m_margin.judgeFile(m_findings, f);

    if (inFile > shown)
        m_result.notChecked.push_back({f.name, text::recordsAfterRunCount(inFile - shown)});
    else if (whole < inFile)
        m_result.notChecked.push_back({f.name, text::shortLastRecord(body % recordBytes)});
    return true;
}

void Checker::Judging::finish()
{
    judgeOutliers(m_findings, m_index);
    judgeLanes(m_findings, m_index);
    m_beams.finish(m_findings);
    m_margin.finish(m_findings);
    m_findings.moveInto(m_result);
}

void Checker::Judging::checkLane(const CheckedFile &f, const LaneRun &run, std::int64_t record)
{
    if (!run.ran)
        return;
    ++m_result.runsChecked;
    judgeMissing(m_findings, f, run, record);
    m_beams.add(f, run);
    if (!f.twoLane)
        judgeOrder(m_findings, f, run, record);
    m_speed.add(run, record);
    m_index.addRun(f, run, record);
}

Checker::Checker(QChar separator, CheckResult &result)
    : m_judging(std::make_unique<Judging>(separator, result))
{
}

Checker::~Checker() = default;

bool Checker::checkFile(CheckedFile file, const std::uint8_t *data, std::int64_t size,
                        const std::stop_token &stop)
{
    return m_judging->checkFile(std::move(file), data, size, stop);
}

void Checker::finish()
{
    m_judging->finish();
}

} // namespace varrow::racefiles::runcheck

namespace varrow::racefiles {

std::string_view checkRuleName(CheckRule rule)
{
    return runcheck::checkRule(rule).name;
}

CheckScope checkRuleScope(CheckRule rule)
{
    return runcheck::checkRule(rule).scope;
}

} // namespace varrow::racefiles
