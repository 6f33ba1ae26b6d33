// The run check: a hand-worked fixture per rule with a run just inside and one just
// outside its threshold, a clean store that raises nothing, the lane rule with and
// without a planted bias, the viewer's numbering, files not checked, the CSV table and
// the figures without the flagged runs.
#include "analysis/RunCheck.h"

#include "RaceFileBuilder.h"
#include "TempDir.h"
#include "racefiles/ViewerModel.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace varrow::racefiles;
using namespace varrow::test;

namespace {

QByteArray digits(std::int64_t v, int width)
{
    return QByteArray::number(v).rightJustified(width, '0');
}

// A single-lane run: times in thousandths, the speed in hundredths, 0 for a beam that read
// nothing.
SingleRun single(const QByteArray &entry, int et, int speed = 0, int sixty = 0, int mid = 0,
                 const QByteArray &rt = "00500")
{
    SingleRun run;
    run.entry = entry;
    run.rt = rt;
    run.sixty = digits(sixty, 5);
    run.midEt = digits(mid, 5);
    run.speed = digits(speed, 5);
    run.et = digits(et, 5);
    return run;
}

QByteArray singleFile(char mask1, char mask2, const std::vector<SingleRun> &runs, int runCount = -1)
{
    QByteArray file = raceHeader(digits(runCount < 0 ? std::int64_t(runs.size()) : runCount, 5),
                                 '1', mask1, mask2);
    for (const SingleRun &run : runs)
        file += singleLaneRecord(run);
    return file;
}

// One lane of a pair: RT and ET in thousandths (an RT below zero is written as a foul),
// the dial in hundredths.
struct LaneTimes
{
    QByteArray entry;
    int et = 10000;
    int dial = 0;
    int rt = 500;
    int speed = 0;
};

Lane laneOf(char letter, const LaneTimes &t)
{
    return {letter,
            t.entry,
            digits(t.dial, 4),
            t.rt < 0 ? "-" + digits(-t.rt, 4) : digits(t.rt, 5),
            digits(t.speed, 5),
            digits(t.et, 5)};
}

std::int64_t package(const LaneTimes &t)
{
    return std::int64_t(t.rt) + t.et - std::int64_t(t.dial) * 10;
}

// A pair whose recorded margin is the one its times give (unless `mov` is given).
Pair pairOf(const LaneTimes &left, const LaneTimes &right, char winner, int mov = -1)
{
    Pair p;
    p.left = laneOf('L', left);
    p.right = laneOf('R', right);
    p.winner = winner;
    p.mov = digits(mov >= 0 ? mov : std::abs(package(left) - package(right)), 5);
    return p;
}

QByteArray twoLaneFile(char mask1, const std::vector<Pair> &pairs, int runCount = -1)
{
    QByteArray file = raceHeader(
        digits(runCount < 0 ? 2 * std::int64_t(pairs.size()) : runCount, 5), '0', mask1, '0');
    for (const Pair &p : pairs)
        file += twoLaneRecord(p);
    return file;
}

QByteArray entryNo(int n)
{
    return digits(n, 5);
}

QStringList flagRows(const CheckResult &r)
{
    QStringList rows;
    for (const RunFlag &f : r.flags)
        rows << checkRow(f).join(u'|');
    return rows;
}

QStringList trackRows(const CheckResult &r)
{
    QStringList rows;
    for (const TrackFinding &t : r.track)
        rows << checkRow(t).join(u'|');
    return rows;
}

QStringList skippedTexts(const std::vector<SkippedFile> &skipped)
{
    QStringList texts;
    for (const SkippedFile &s : skipped)
        texts << s.name + " (" + s.reason + ")";
    return texts;
}

class RunCheckTest : public ::testing::Test
{
  protected:
    QStringList put(const std::vector<std::pair<QString, QByteArray>> &files)
    {
        return dir.writeFiles(files);
    }
    CheckResult check(const std::vector<std::pair<QString, QByteArray>> &files,
                      QChar separator = u'.')
    {
        return checkRuns(put(files), separator);
    }

    TempDir dir;
};

TEST(RunCheckRules, EachRuleHasItsOwnName)
{
    QStringList names;
    for (int i = 0; i < kCheckRuleCount; ++i) {
        const std::string_view name = checkRuleName(static_cast<CheckRule>(i));
        EXPECT_FALSE(name.empty()) << i;
        names << QString::fromLatin1(name.data(), qsizetype(name.size()));
        // In English the Check column shows the CSV's name.
        EXPECT_EQ(checkRuleTitle(static_cast<CheckRule>(i)), names.constLast()) << i;
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), kCheckRuleCount);
}

// ---- A store that must raise nothing ---------------------------------------------------

TEST_F(RunCheckTest, CleanStoreRaisesNothing)
{
    // Single-lane, every timing point installed: ET x speed near 1300 for every car, the
    // times in order, entry 00001 six times within a tenth. The last lane did not run.
    std::vector<SingleRun> runs;
    const int ets[] = {9800, 9850, 9900, 9950, 10000, 10050, 10100, 10200, 10400, 10600};
    for (int i = 0; i < 10; ++i) {
        const int et = ets[i];
        runs.push_back(single(i < 6 ? entryNo(1) : entryNo(i), et,
                              static_cast<int>(130000000LL / et), 1500 + i, 6000 + i));
    }
    SingleRun idle = single("     ", 0);
    idle.rt = "00000";
    runs.push_back(idle);

    // Two-lane, speed and ET: winners and margins as the times give them, a foul lost, a
    // breakout lost, a pair with no winner recorded.
    const std::vector<Pair> pairs = {
        pairOf({"00011", 9600, 950, 500, 13540}, {"00012", 10650, 1050, 520, 12200}, 'L'),
        pairOf({"00013", 10100, 0, 450, 12870}, {"00014", 10050, 0, 480, 12940}, 'R'),
        pairOf({"00011", 9600, 950, -12, 13540}, {"00012", 10700, 1050, 520, 12150}, 'R'),
        pairOf({"00013", 9400, 950, 500, 13830}, {"00014", 10600, 1050, 500, 12260}, 'R'),
        pairOf({"00015", 9900, 0, 500, 13130}, {"00016", 9950, 0, 500, 13070}, ' ', 0),
    };
    const CheckResult r =
        check({{"A.txt", singleFile('7', '8', runs)}, {"B.txt", twoLaneFile('C', pairs)}});
    EXPECT_EQ(flagRows(r), QStringList());
    EXPECT_EQ(trackRows(r), QStringList());
    EXPECT_TRUE(r.unreadable.empty());
    EXPECT_TRUE(r.notChecked.empty());
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.runsChecked, 10 + 2 * 5);
}

// ---- Rules on one run ----------------------------------------------------------------------

TEST_F(RunCheckTest, MissingFlagsAnInstalledPointThatReadsNothingOnALaneWithAnRt)
{
    SingleRun negativeEt = single(entryNo(6), 0, 13000, 1500, 6000);
    negativeEt.et = "-0001"; // decodes below zero: no reading
    SingleRun idle = single("     ", 0);
    idle.rt = "00000"; // blank entry, no RT: did not run
    SingleRun noRt = single(entryNo(8), 0, 13000, 1500, 6000);
    noRt.rt = "00000";
    const std::vector<SingleRun> runs = {
        single(entryNo(1), 10000, 13000, 1500, 6000),
        single(entryNo(2), 10000, 13000, 1, 6000), // 0.001: above zero
        single(entryNo(3), 0, 13000, 1500, 6000),
        single(entryNo(4), 10000, 13000, 0, 0),
        single(entryNo(5), 0, 0, 0, 0),
        negativeEt,
        idle,
        noRt,
    };
    // 60 ft and mid ET not installed: their zeros are no finding.
    const std::vector<SingleRun> fewerPoints = {single(entryNo(9), 10000, 13000, 0, 0)};
    const CheckResult r = check(
        {{"A.txt", singleFile('7', '8', runs)}, {"B.txt", singleFile('6', '0', fewerPoints)}});
    EXPECT_EQ(flagRows(r),
              (QStringList{
                  "A.txt|3|L|00003|missing|No reading from the ET beam",
                  "A.txt|4|L|00004|missing|No reading from the 60 ft and mid ET beams",
                  "A.txt|5|L|00005|missing|No reading from the 60 ft, mid ET, speed and ET beams",
                  "A.txt|6|L|00006|missing|No reading from the ET beam",
              }));
    EXPECT_EQ(r.runsChecked, 7 + 1);
}

TEST_F(RunCheckTest, OrderFlagsTimesThatDoNotIncrease)
{
    // Mid ET and ET installed, with the 60 ft; no speed.
    const std::vector<SingleRun> runs = {
        single(entryNo(1), 10000, 0, 1500, 6000),
        single(entryNo(2), 10000, 0, 5000, 5001), // just inside: a thousandth later
        single(entryNo(3), 10000, 0, 5000, 5000), // just outside: the same
        single(entryNo(4), 5000, 0, 5000, 0),     // mid ET missing: 60 ft against ET
        single(entryNo(5), 5999, 0, 1500, 6000),
        single(entryNo(6), 5000, 0, 0, 0), // only the ET: nothing to order
    };
    const CheckResult r = check({{"A.txt", singleFile('5', '8', runs)}});
    EXPECT_EQ(flagRows(r), (QStringList{
                               "A.txt|3|L|00003|order|mid ET 5.000 is not after 60 ft 5.000",
                               "A.txt|4|L|00004|missing|No reading from the mid ET beam",
                               "A.txt|4|L|00004|order|ET 5.000 is not after 60 ft 5.000",
                               "A.txt|5|L|00005|order|ET 5.999 is not after mid ET 6.000",
                               "A.txt|6|L|00006|missing|No reading from the 60 ft and mid ET beams",
                           }));
}

TEST_F(RunCheckTest, SpeedFlagsAProductMoreThanFifteenPerCentFromTheFilesMedian)
{
    // ET 10.000 throughout: the median product is 10.000 x 130.00 = 1300.
    std::vector<SingleRun> runs;
    for (int i = 1; i <= 6; ++i)
        runs.push_back(single(entryNo(i), 10000, 13000));
    runs.push_back(single(entryNo(7), 10000, 14950)); // 15 % above: inside
    runs.push_back(single(entryNo(8), 10000, 14951)); // just outside
    runs.push_back(single(entryNo(9), 10000, 11050)); // 15 % below: inside
    runs.push_back(single(entryNo(10), 10000, 11049));

    // The example of the rule: 10.200 x 153.14 against 10.200 x 130.00.
    std::vector<SingleRun> example;
    for (int i = 1; i <= 8; ++i)
        example.push_back(single(entryNo(20 + i), 10200, 13000));
    example.push_back(single(entryNo(29), 10200, 15314));

    // Seven runs with ET and speed are too few to judge; eight are enough. The eight are
    // other entries' runs, not copies of the seven: a copy is checked where it is counted.
    const auto sevenFrom = [](int firstEntry) {
        std::vector<SingleRun> runs;
        for (int i = 1; i <= 6; ++i)
            runs.push_back(single(entryNo(firstEntry + i), 10000, 13000));
        runs.push_back(single(entryNo(firstEntry + 7), 10000, 20000));
        return runs;
    };
    const std::vector<SingleRun> seven = sevenFrom(50);
    std::vector<SingleRun> eight = sevenFrom(30);
    eight.push_back(single(entryNo(38), 10000, 13000));

    // Eight runs: the median is the mean of the middle two, 1200 and 1400. 1496 lies 15.1 %
    // above it; 1200 and 1400 lie 7.7 % away.
    std::vector<SingleRun> evenCount;
    evenCount.reserve(8);
    for (int i = 1; i <= 4; ++i)
        evenCount.push_back(single(entryNo(40 + i), 10000, 12000));
    for (int i = 5; i <= 7; ++i)
        evenCount.push_back(single(entryNo(40 + i), 10000, 14000));
    evenCount.push_back(single(entryNo(48), 10000, 14960));

    const CheckResult r = check({{"A.txt", singleFile('6', '0', runs)},
                                 {"B.txt", singleFile('6', '0', example)},
                                 {"C.txt", singleFile('6', '0', seven)},
                                 {"D.txt", singleFile('6', '0', eight)},
                                 {"E.txt", singleFile('6', '0', evenCount)}});
    EXPECT_EQ(flagRows(r),
              (QStringList{
                  "A.txt|8|L|00008|speed|ET \u00d7 speed 1495 is 15.0 % above this file's 1300",
                  "A.txt|10|L|00010|speed|ET \u00d7 speed 1105 is 15.0 % below this file's 1300",
                  "B.txt|9|L|00029|speed|ET \u00d7 speed 1562 is 17.8 % above this file's 1326",
                  "D.txt|7|L|00037|speed|ET \u00d7 speed 2000 is 53.8 % above this file's 1300",
                  "E.txt|8|L|00048|speed|ET \u00d7 speed 1496 is 15.1 % above this file's 1300",
              }));
}

TEST_F(RunCheckTest, OutlierFlagsAnEtMoreThanASecondFromTheEntrysOtherRuns)
{
    // ET only. Entry 00001 across two files: four runs at 10.000, then 11.000 (a second
    // from the others' median: inside), 11.001 and 8.999 (outside).
    const std::vector<SingleRun> first = {single(entryNo(1), 10000), single(entryNo(1), 10000),
                                          single(entryNo(1), 10000), single(entryNo(1), 10000),
                                          // 00002 has only three other runs: not judged.
                                          single(entryNo(2), 10000), single(entryNo(2), 10000),
                                          single(entryNo(2), 10000), single(entryNo(2), 15000),
                                          // Blank entries are no one entry.
                                          single("     ", 10000), single("     ", 10000),
                                          single("     ", 10000), single("     ", 10000),
                                          single("     ", 15000)};
    const std::vector<SingleRun> second = {
        single(entryNo(1), 11000),
        single(entryNo(1), 11001),
        single(entryNo(1), 8999),
        // 00003: the others' median falls between two thousandths (10.0005).
        single(entryNo(3), 10000),
        single(entryNo(3), 10000),
        single(entryNo(3), 10001),
        single(entryNo(3), 10002),
        single(entryNo(3), 11002),
    };
    const CheckResult r =
        check({{"A.txt", singleFile('4', '0', first)}, {"B.txt", singleFile('4', '0', second)}});
    EXPECT_EQ(flagRows(r),
              (QStringList{
                  "B.txt|2|L|00001|outlier|ET 11.001 is 1.001 s slower than the median 10.000 of "
                  "this entry's 6 other runs",
                  "B.txt|3|L|00001|outlier|ET 8.999 is 1.001 s faster than the median 10.000 of "
                  "this entry's 6 other runs",
                  "B.txt|8|L|00003|outlier|ET 11.002 is 1.002 s slower than the median 10.001 of "
                  "this entry's 4 other runs",
              }));
}

// ---- Rules on a pair ------------------------------------------------------------------------

TEST_F(RunCheckTest, MarginFlagsARecordedMarginThatTheTimesDoNotGive)
{
    // RT + ET - dial: 0.500 + 9.600 - 9.50 = 0.600 against 0.520 + 10.650 - 10.50 = 0.670.
    const LaneTimes left{"00001", 9600, 950, 500};
    const LaneTimes right{"00002", 10650, 1050, 520};
    const std::vector<Pair> pairs = {
        pairOf(left, right, 'L'),
        pairOf(left, right, 'L'),
        pairOf(left, right, 'L', 72), // 0.002 off: inside
        pairOf(left, right, 'L', 73), // just outside
        // Heads-up, no dial: 0.500 + 10.000 against 0.450 + 10.100.
        pairOf({"00003", 10000, 0, 500}, {"00004", 10100, 0, 450}, 'L', 53),
        // Not judged: a foul, and no winner recorded (the viewer shows no margin).
        pairOf({"00001", 9600, 950, -12}, right, 'R', 99999),
        pairOf(left, right, ' ', 99999),
    };
    // More than half of a file's judged pairs off: another rule, noted once. Exactly half
    // are still flagged. The files' pairs differ from each other's (a pair an earlier file
    // holds is judged there, not again).
    const std::vector<Pair> otherRule = {
        pairOf(left, right, 'L', 169), pairOf(left, right, 'L', 171), pairOf(left, right, 'L', 68)};
    const std::vector<Pair> half = {pairOf(left, right, 'L', 170), pairOf(left, right, 'L', 170),
                                    pairOf(left, right, 'L', 69), pairOf(left, right, 'L', 71)};
    const CheckResult r = check({{"A.txt", twoLaneFile('8', pairs)},
                                 {"B.txt", twoLaneFile('8', otherRule)},
                                 {"C.txt", twoLaneFile('8', half)}});
    EXPECT_EQ(flagRows(r),
              (QStringList{
                  "A.txt|4||00001 / 00002|margin|Margin 0.073 recorded; the times give 0.070",
                  "A.txt|5||00003 / 00004|margin|Margin 0.053 recorded; the times give 0.050",
                  "C.txt|1||00001 / 00002|margin|Margin 0.170 recorded; the times give 0.070",
                  "C.txt|2||00001 / 00002|margin|Margin 0.170 recorded; the times give 0.070",
              }));
    EXPECT_EQ(trackRows(r),
              QStringList{"B.txt||||margin|Margins of B.txt not judged: they follow another rule"});
}

TEST_F(RunCheckTest, WinnerFlagsARecordedWinnerThatTheTimesDoNotGive)
{
    struct Case
    {
        const char *why;
        LaneTimes left, right;
        char winner;
        QString detail; // empty: not flagged
    };
    const LaneTimes slow{"00002", 10650, 1050, 520}; // package 0.670
    const Case cases[] = {
        {"foul loses",
         {"00001", 9600, 950, -12},
         slow,
         'L',
         "Left recorded as winner; the times give Right: Left fouled"},
        {"foul lost", {"00001", 9600, 950, -12}, slow, 'R', ""},
        {"right foul",
         {"00001", 9600, 950, 500},
         {"00002", 9000, 1050, -5},
         'R',
         "Right recorded as winner; the times give Left: Right fouled"},
        {"two fouls", {"00001", 9600, 950, -12}, {"00002", 9000, 1050, -5}, 'L', ""},
        {"a foul before a breakout",
         {"00001", 9600, 950, -12},
         {"00002", 9000, 1050, 500},
         'R',
         ""},
        {"breakout loses",
         {"00001", 9499, 950, 500},
         slow,
         'L',
         "Left recorded as winner; the times give Right: Left broke out: ET 9.499 under its "
         "9.50 dial"},
        {"on the dial is no breakout", {"00001", 9500, 950, 500}, slow, 'L', ""},
        {"smaller breakout wins",
         {"00001", 9490, 950, 500},
         {"00002", 10480, 1050, 500},
         'R',
         "Right recorded as winner; the times give Left: both broke out; Left by less (0.010 "
         "against 0.020)"},
        {"equal breakouts", {"00001", 9490, 950, 500}, {"00002", 10490, 1050, 500}, 'R', ""},
        {"equal breakouts, left recorded",
         {"00001", 9490, 950, 500},
         {"00002", 10490, 1050, 500},
         'L',
         ""},
        {"package a thousandth smaller",
         {"00001", 9600, 950, 500},
         {"00002", 10600, 1050, 501},
         'R',
         "Right recorded as winner; the times give Left: RT + ET - dial Left 0.600 against "
         "Right 0.601"},
        {"package a thousandth smaller, recorded",
         {"00001", 9600, 950, 500},
         {"00002", 10600, 1050, 501},
         'L',
         ""},
        {"equal packages", {"00001", 9600, 950, 500}, {"00002", 10600, 1050, 500}, 'R', ""},
        {"equal packages, left recorded",
         {"00001", 9600, 950, 500},
         {"00002", 10600, 1050, 500},
         'L',
         ""},
        {"heads-up",
         {"00001", 10000, 0, 500},
         {"00002", 10100, 0, 450},
         'R',
         "Right recorded as winner; the times give Left: RT + ET - dial Left 10.500 against "
         "Right 10.550"},
        {"no winner recorded", {"00001", 9600, 950, -12}, slow, ' ', ""},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.why) + ".txt";
        const CheckResult r =
            check({{name, twoLaneFile('8', {pairOf(c.left, c.right, c.winner)})}});
        const QStringList expected =
            c.detail.isEmpty() ? QStringList()
                               : QStringList{name + "|1||00001 / 00002|winner|" + c.detail};
        EXPECT_EQ(flagRows(r), expected) << c.why;
    }
}

// ---- Rules on the track ---------------------------------------------------------------------

// Two-lane files, ET only, no winner recorded: entry i runs `runsEachLane` times in each
// lane, its right-lane ETs `differences[i]` thousandths above its left-lane ETs. The first
// round of pairs goes into the first file, the rest into the second.
std::pair<QByteArray, QByteArray> laneStore(const std::vector<int> &differences, int runsEachLane)
{
    const int n = static_cast<int>(differences.size());
    const auto lane = [&](int i, bool right) {
        const int base = 9000 + 137 * i;
        return LaneTimes{entryNo(100 + i), base + (right ? differences[std::size_t(i)] : 0)};
    };
    std::vector<Pair> first;
    std::vector<Pair> rest;
    for (int round = 0; round < runsEachLane; ++round) {
        for (int i = 0; i < n; ++i)
            (round == 0 ? first : rest)
                .push_back(pairOf(lane(i, false), lane((i + round + 1) % n, true), ' ', 0));
    }
    return {twoLaneFile('8', first), twoLaneFile('8', rest)};
}

// `count` differences of `mean` thousandths, alternately `spread` above and below.
std::vector<int> around(int mean, int spread, int count)
{
    std::vector<int> d;
    d.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        d.push_back(mean + (i % 2 == 0 ? spread : -spread));
    return d;
}

TEST_F(RunCheckTest, LaneReportsAPlantedBiasAndNothingWithoutOne)
{
    struct Case
    {
        const char *why;
        std::vector<int> differences;
        int runsEachLane;
        QString finding; // empty: none
    };
    const Case cases[] = {
        {"right lane 0.040 slower", around(40, 6, 24), 3,
         "||R||lane|Right lane times 0.040 s slower than left (24 entries)"},
        {"right lane 0.040 faster", around(-40, 6, 24), 3,
         "||L||lane|Right lane times 0.040 s faster than left (24 entries)"},
        {"no bias", around(0, 6, 24), 3, ""},
        {"0.020 is enough", around(20, 6, 8), 2,
         "||R||lane|Right lane times 0.020 s slower than left (8 entries)"},
        {"0.019 is not", around(19, 6, 8), 2, ""},
        {"seven entries are too few", around(40, 6, 7), 2, ""},
        {"one run in a lane is too few", around(40, 6, 8), 1, ""},
        // 0.030 with a spread of 0.026 lies 3.05 standard errors from zero; with 0.027, 2.94.
        {"three standard errors", around(30, 26, 8), 2,
         "||R||lane|Right lane times 0.030 s slower than left (8 entries)"},
        {"under three standard errors", around(30, 27, 8), 2, ""},
    };
    for (const Case &c : cases) {
        const auto [first, rest] = laneStore(c.differences, c.runsEachLane);
        std::vector<std::pair<QString, QByteArray>> files;
        files.reserve(2);
        files.emplace_back("A.txt", first);
        if (c.runsEachLane > 1)
            files.emplace_back("B.txt", rest);
        const CheckResult r = check(files);
        EXPECT_EQ(flagRows(r), QStringList()) << c.why;
        EXPECT_EQ(trackRows(r), c.finding.isEmpty() ? QStringList() : QStringList{c.finding})
            << c.why;
    }
}

TEST_F(RunCheckTest, BeamReportsALaneAndPointThatReadNothingInFivePerCentOfItsRuns)
{
    // Two-lane, ET only, no winner recorded: the right lane's ET reads nothing once.
    const auto pairs = [](int count) {
        std::vector<Pair> p;
        p.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i)
            p.push_back(
                pairOf({entryNo(2 * i), 10000}, {entryNo(2 * i + 1), i == 0 ? 0 : 10000}, ' ', 0));
        return p;
    };
    // Lanes that did not run, or ran without an RT, do not count.
    std::vector<Pair> twentyOne = pairs(21);
    twentyOne.push_back(pairOf({entryNo(90), 10000}, {"     ", 0, 0, 0}, ' ', 0));
    twentyOne.push_back(pairOf({entryNo(91), 10000}, {entryNo(92), 0, 0, 0}, ' ', 0));

    const CheckResult fivePerCent = check({{"A.txt", twoLaneFile('8', pairs(20))}});
    EXPECT_EQ(trackRows(fivePerCent),
              QStringList{"||R||beam|Right lane ET beam: 1 of 20 runs without a time"});
    EXPECT_EQ(flagRows(fivePerCent),
              QStringList{"A.txt|1|R|00001|missing|No reading from the ET beam"});

    const CheckResult under = check({{"A.txt", twoLaneFile('8', twentyOne)}});
    EXPECT_EQ(trackRows(under), QStringList());

    // Single-lane: the left lane's 60 ft beam, 2 of 40 runs, with the right lane's clean.
    std::vector<SingleRun> runs;
    runs.reserve(50);
    for (int i = 0; i < 40; ++i)
        runs.push_back(single(entryNo(i), 10000, 0, i < 2 ? 0 : 1500));
    for (int i = 0; i < 10; ++i) {
        SingleRun right = single(entryNo(50 + i), 10000, 0, 1500);
        right.lane = 'R';
        runs.push_back(right);
    }
    const CheckResult sixty = check({{"S.txt", singleFile('4', '8', runs)}});
    EXPECT_EQ(trackRows(sixty),
              QStringList{"||L||beam|Left lane 60 ft beam: 2 of 40 runs without a time"});
}

TEST_F(RunCheckTest, TrackFindingsComeLaneFirstThenBeamsThenMarginNotes)
{
    auto [first, rest] = laneStore(around(40, 6, 8), 2);
    const LaneTimes left{"00001", 9600, 950, 500};
    const LaneTimes right{"00002", 10650, 1050, 520};
    const std::vector<Pair> beamAndMargins = {
        pairOf(left, right, 'L', 170),
        pairOf({"00001", 0, 950, 500}, right, 'L', 170),
    };
    const CheckResult r =
        check({{"M.txt", twoLaneFile('8', beamAndMargins)}, {"A.txt", first}, {"B.txt", rest}});
    EXPECT_EQ(trackRows(r),
              (QStringList{"||R||lane|Right lane times 0.040 s slower than left (8 entries)",
                           "||L||beam|Left lane ET beam: 1 of 18 runs without a time",
                           "M.txt||||margin|Margins of M.txt not judged: they follow another "
                           "rule"}));
}

// ---- Where the flags point ------------------------------------------------------------------

TEST_F(RunCheckTest, FlagsCarryTheViewersRunNumbersAndRows)
{
    struct Case
    {
        const char *why;
        QByteArray file;
        int viewerRow;
        QString runNumber; // as the viewer's first column shows it on the run's row
    };
    const std::vector<SingleRun> singles = {single(entryNo(1), 10000), single(entryNo(2), 0),
                                            single(entryNo(3), 10000)};
    const LaneTimes ok{entryNo(1), 10000};
    const std::vector<Pair> pairs = {pairOf(ok, ok, ' ', 0), pairOf(ok, {entryNo(2), 0}, ' ', 0),
                                     pairOf(ok, ok, ' ', 0)};
    const std::vector<Pair> lastUnnumbered = {pairOf(ok, ok, ' ', 0), pairOf(ok, ok, ' ', 0),
                                              pairOf(ok, {entryNo(2), 0}, ' ', 0)};
    const Case cases[] = {
        // Single-lane: run count 12, three records: runs 10, 11, 12.
        {"single-lane", singleFile('4', '0', singles, 12), 2, "11"},
        // Below zero when the file holds more records than runs.
        {"single-lane, short run count", singleFile('4', '0', singles, 0), 2, "-1"},
        // Two-lane: run count 10, three records: pairs 3, 4, 5; the right lane's row.
        {"two-lane", twoLaneFile('8', pairs, 10), 4, "4"},
        // Run count 5: the third pair has no number.
        {"two-lane, unnumbered pair", twoLaneFile('8', lastUnnumbered, 5), 6, ""},
    };
    for (const Case &c : cases) {
        const CheckResult r = check({{"A.txt", c.file}});
        ASSERT_EQ(r.flags.size(), 1U) << c.why;
        const RunFlag &flag = r.flags.front();
        EXPECT_EQ(flag.rule, CheckRule::Missing) << c.why;
        EXPECT_EQ(flag.viewerRow, c.viewerRow) << c.why;
        EXPECT_EQ(flag.entry, entryNo(2)) << c.why;
        EXPECT_EQ(flag.path, dir.filePath("A.txt")) << c.why;

        ViewerModel viewer;
        viewer.load(c.file, u'.');
        const int numberRow =
            viewer.dual() ? flag.viewerRow - (flag.viewerRow + 1) % 2 : flag.viewerRow;
        EXPECT_EQ(viewer.cellText(flag.viewerRow, 2), QString::fromLatin1(flag.entry)) << c.why;
        EXPECT_EQ(viewer.cellText(numberRow, 0), c.runNumber) << c.why;
        EXPECT_EQ(checkRow(flag)[1], c.runNumber) << c.why;
    }
}

TEST_F(RunCheckTest, FilesAndRecordsNotCheckedAreSaid)
{
    const LaneTimes ok{entryNo(1), 10000};
    // Run count 4: the third pair is not shown, nor checked, whatever it holds.
    const std::vector<Pair> pairs = {pairOf(ok, ok, ' ', 0), pairOf(ok, ok, ' ', 0),
                                     pairOf(ok, {entryNo(2), 0}, ' ', 0)};
    const QByteArray shortLast =
        singleFile('4', '0', {single(entryNo(1), 10000), single(entryNo(3), 0)}, 3)
        + QByteArray("L0000400500");
    QStringList paths = put({{"A.txt", twoLaneFile('8', pairs, 4)},
                             {"notes.txt", "Entry list for Saturday"},
                             {"B.txt", shortLast}});
    paths.insert(1, dir.filePath("gone.txt")); // listed, never written
    int progressCalls = 0;
    const CheckResult r = checkRuns(paths, u'.', {}, [&](int done, int total) {
        ++progressCalls;
        EXPECT_EQ(done, progressCalls);
        EXPECT_EQ(total, 4);
    });
    EXPECT_EQ(progressCalls, 4);
    const QString missing = dir.openErrorText("gone.txt", QIODevice::ReadOnly);
    EXPECT_EQ(skippedTexts(r.unreadable), (QStringList{"gone.txt (cannot be read: " + missing + ")",
                                                       "notes.txt (not a race file)"}));
    EXPECT_EQ(skippedTexts(r.notChecked),
              (QStringList{"A.txt (1 record after its run count not checked)",
                           "B.txt (short last record of 11 bytes not checked)"}));
    // One list of both for the window and the command line, the files first.
    EXPECT_EQ(skippedTexts(r.skipped()), skippedTexts(r.unreadable) + skippedTexts(r.notChecked));
    EXPECT_EQ(flagRows(r), QStringList{"B.txt|2|L|00003|missing|No reading from the ET beam"});
    EXPECT_EQ(r.runsChecked, 4 + 2);
}

TEST_F(RunCheckTest, AStopRequestEndsTheCheck)
{
    const QStringList paths = put({{"A.txt", singleFile('4', '0', {single(entryNo(1), 0)})}});
    std::stop_source stop;
    stop.request_stop();
    const CheckResult r = checkRuns(paths, u'.', stop.get_token());
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.flags.empty());
    EXPECT_FALSE(checkRuns(paths, u'.').cancelled);
}

TEST_F(RunCheckTest, DetailsUseTheRegionalDecimalSeparator)
{
    const std::vector<SingleRun> runs = {single(entryNo(1), 10000, 0, 5000, 5000)};
    const CheckResult r = check({{"A.txt", singleFile('5', '8', runs)}}, u',');
    EXPECT_EQ(flagRows(r),
              QStringList{"A.txt|1|L|00001|order|mid ET 5,000 is not after 60 ft 5,000"});
}

// ---- The table as CSV -----------------------------------------------------------------------

std::vector<RunFlag> csvFlags()
{
    RunFlag pair;
    pair.rule = CheckRule::Margin;
    pair.fileName = "A.txt";
    pair.runNumber = 3;
    pair.entry = "00001 / 00002";
    pair.detail = "Margin 0.073 recorded; the times give 0.070";
    RunFlag comma;
    comma.rule = CheckRule::Speed;
    comma.fileName = "B.txt";
    comma.runNumber = -2;
    comma.lane = CheckLane::Left;
    comma.entry = "  101";
    comma.detail = QString::fromUtf8("ET \u00d7 speed 1495 is 15,0 % above this file's 1300");
    RunFlag quoted;
    quoted.rule = CheckRule::Missing;
    quoted.fileName = "Sat, \"final\".txt";
    quoted.lane = CheckLane::Right;
    quoted.entry = "00007";
    quoted.detail = "No reading from the ET beam";
    return {pair, comma, quoted};
}

std::vector<TrackFinding> csvTrack()
{
    return {
        {CheckRule::Lane,
         CheckLane::Right,
         {},
         "Right lane times 0,031 s slower than left (24 entries)"},
        {CheckRule::Beam, CheckLane::Left, {}, "Left lane ET beam: 7 of 80 runs without a time"},
        {CheckRule::Margin, CheckLane::None, "C.txt",
         "Margins of C.txt not judged: they follow another rule"}};
}

// The table of csvFlags() and csvTrack() as a spreadsheet must read it.
QByteArray csvTable()
{
    return "File,Run,Lane,Entry,Check,Detail\r\n"
           "A.txt,3,,00001 / 00002,margin,Margin 0.073 recorded; the times give 0.070\r\n"
           "B.txt,-2,L,  101,speed,\""
           + QString::fromUtf8("ET \u00d7 speed 1495 is 15,0 % above this file's 1300")
                 .toLocal8Bit()
           + "\"\r\n"
             "\"Sat, \"\"final\"\".txt\",,R,00007,missing,No reading from the ET beam\r\n"
             ",,R,,lane,\"Right lane times 0,031 s slower than left (24 entries)\"\r\n"
             ",,L,,beam,Left lane ET beam: 7 of 80 runs without a time\r\n"
             "C.txt,,,,margin,Margins of C.txt not judged: they follow another rule\r\n";
}

TEST(RunCheckCsv, OneLinePerFlagThenPerTrackFindingWithCommasQuoted)
{
    EXPECT_EQ(checkCsv(csvFlags(), csvTrack()), csvTable());
    EXPECT_EQ(checkCsv({}, {}), "File,Run,Lane,Entry,Check,Detail\r\n");
}

TEST(RunCheckCsv, WritesTheWholeTableUnderTheOutputRule)
{
    TempDir dir;
    const QString race = dir.filePath("A.txt");
    const QByteArray raceBytes = raceHeader("00000", '0', 'C', '0');
    dir.writeFile("A.txt", raceBytes);
    dir.writeFile("B.txt", raceBytes);
    const QString path = dir.filePath("check.csv");
    dir.writeFile("check.csv", "earlier");
    ASSERT_TRUE(writeCheckCsv(path, {race}, csvFlags(), csvTrack()).ok());
    EXPECT_EQ(dir.readFile("check.csv"), csvTable());

    const QString nowhere = dir.filePath("no such folder/check.csv");
    const auto failed = writeCheckCsv(nowhere, {race}, csvFlags(), csvTrack());
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(
        failed.error().startsWith("Unable to create " + QDir::toNativeSeparators(nowhere) + ": "))
        << failed.error().toStdString();
    EXPECT_FALSE(QFileInfo::exists(nowhere));

    // Neither a file checked nor any other race file is ever written over.
    const struct
    {
        QString target;
        QString reason;
    } refused[] = {{race, "it is a file this output is made from, which is never written over"},
                   {dir.filePath("B.txt"), "it is a race file, which is never written over"}};
    for (const auto &r : refused) {
        const auto over = writeCheckCsv(r.target, {race}, csvFlags(), csvTrack());
        ASSERT_FALSE(over.ok());
        EXPECT_EQ(over.error(),
                  "Unable to create " + QDir::toNativeSeparators(r.target) + ": " + r.reason);
    }
    EXPECT_EQ(dir.readFile("A.txt"), raceBytes);
    EXPECT_EQ(dir.readFile("B.txt"), raceBytes);
}

// ---- Figures without the flagged runs -------------------------------------------------------

TEST_F(RunCheckTest, StatisticsLeaveOutTheFlaggedRunsOnlyWhenAsked)
{
    // Entry 00001: four runs at 10.000, an outlier at 8.999 and three pairs against 00002:
    // the second recorded for the wrong lane (both its runs go), the third with no ET on
    // the right (only that lane goes).
    const std::vector<SingleRun> runs = {single(entryNo(1), 10000), single(entryNo(1), 10000),
                                         single(entryNo(1), 10000), single(entryNo(1), 10000),
                                         single(entryNo(1), 8999)};
    const std::vector<Pair> pairs = {
        pairOf({entryNo(1), 10000, 0, 500}, {entryNo(2), 10100, 0, 450}, 'L'),
        pairOf({entryNo(1), 10000, 0, 500}, {entryNo(2), 10100, 0, 450}, 'R'),
        pairOf({entryNo(1), 10000, 0, 500}, {entryNo(2), 0, 0, 450}, ' ', 0),
    };
    const QStringList paths =
        put({{"A.txt", singleFile('4', '0', runs)}, {"B.txt", twoLaneFile('8', pairs)}});
    const CheckResult r = checkRuns(paths, u'.');
    ASSERT_EQ(flagRows(r), (QStringList{"A.txt|5|L|00001|outlier|ET 8.999 is 1.001 s faster "
                                        "than the median 10.000 of this entry's 7 other runs",
                                        "B.txt|2||00001 / 00002|winner|Right recorded as "
                                        "winner; the times give Left: RT + ET - dial Left "
                                        "10.500 against Right 10.550",
                                        "B.txt|3|R|00002|missing|No reading from the ET beam"}));

    const auto rowsOf = [](const Statistics &s) {
        QList<QStringList> rows;
        for (const EntryFigures &f : s.entries)
            rows << statisticsRow(f, u'.');
        return rows;
    };
    // Entry, runs, wins, losses, fouls, best RT, avg RT, best ET, avg ET, ET SD, best
    // speed, breakouts.
    const QList<QStringList> all = {
        {"00001", "8", "1", "1", "0", "0.500", "0.500", "8.999", "9.875", "0.331", "", "0"},
        {"00002", "3", "1", "1", "0", "0.450", "0.450", "10.100", "10.100", "0.000", "", "0"}};
    const QList<QStringList> unflagged = {
        {"00001", "6", "1", "0", "0", "0.500", "0.500", "10.000", "10.000", "0.000", "", "0"},
        {"00002", "1", "0", "1", "0", "0.450", "0.450", "10.100", "10.100", "0.000", "", "0"}};
    EXPECT_EQ(rowsOf(computeStatistics(paths)), all);
    EXPECT_EQ(rowsOf(computeStatistics(paths, {}, {}, RunsLeftOut())), all);
    EXPECT_EQ(rowsOf(computeStatistics(paths, {}, {}, r.flaggedRuns())), unflagged);

    EntryKey entry{};
    std::copy_n("00001", 5, entry.begin());
    EXPECT_EQ(entryRuns(paths, entry, SpeedUnit::Mph).size(), 8U);
    EXPECT_EQ(entryRuns(paths, entry, SpeedUnit::Mph, {}, r.flaggedRuns()).size(), 6U);
}

} // namespace
