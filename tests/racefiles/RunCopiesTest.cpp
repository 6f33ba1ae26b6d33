// Every run counted once however many files hold it: a table of stores (a download saved
// again, one the timing system extended, a merged file beside its sources, races that share
// an entry and a reaction time, equal records inside one file), each counted by the
// statistics, the chart's runs and the run check; and RunCopies itself on many files.
#include "racefiles/RunCopies.h"

#include "RaceFileBuilder.h"
#include "TempDir.h"
#include "analysis/RunCheck.h"
#include "analysis/Statistics.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <ostream>

using namespace varrow::racefiles;
using namespace varrow::test;

namespace {

// Single-lane, MPH, every timing point installed; `mode` '5' for KPH.
QByteArray singleFile(const QList<SingleRun> &runs, char mode = '1')
{
    QByteArray bytes =
        raceHeader(QByteArray::number(runs.size()).rightJustified(5, '0'), mode, '7', 'C');
    for (const SingleRun &run : runs)
        bytes += singleLaneRecord(run);
    return bytes;
}

QByteArray twoLaneFile(const QList<Pair> &pairs)
{
    QByteArray bytes =
        raceHeader(QByteArray::number(2 * pairs.size()).rightJustified(5, '0'), '0', 'C', '0');
    for (const Pair &pair : pairs)
        bytes += twoLaneRecord(pair);
    return bytes;
}

SingleRun run(const char *entry, const char *et, const char *rt = "00500")
{
    SingleRun r;
    r.entry = entry;
    r.et = et;
    r.rt = rt;
    return r;
}

Pair pair(const char *left, const char *right, const char *leftEt)
{
    Pair p;
    p.left.entry = left;
    p.left.et = leftEt;
    p.right.entry = right;
    return p;
}

const SingleRun r1 = run("00101", "09876");
const SingleRun r2 = run("00101", "09901");
const SingleRun r3 = run("00214", "10222");

struct StoreCase
{
    const char *name;
    std::vector<std::pair<QString, QByteArray>> files;
    // Each entry's runs in the statistics, "entry:runs" in the entries' order.
    QStringList runs;
    std::int64_t copies;
    std::int64_t runsChecked;
};

const std::vector<StoreCase> &storeCases()
{
    static const std::vector<StoreCase> cases{
        {"a two-lane download saved again counts each pair once",
         {{"RACE01.txt",
           twoLaneFile({pair("00007", "00011", "09876"), pair("00011", "00007", "09912")})},
          {"RACE01-1.txt",
           twoLaneFile({pair("00007", "00011", "09876"), pair("00011", "00007", "09912")})}},
         {"00007:2", "00011:2"},
         2,
         4},
        {"a download the timing system extended counts its new runs only",
         {{"RACE01.txt", singleFile({r1, r2})}, {"RACE01-1.txt", singleFile({r1, r2, r3})}},
         {"00101:2", "00214:1"},
         2,
         3},
        {"a merged file beside its sources counts each run once",
         {{"A.txt", singleFile({r1, r2})},
          {"B.txt", singleFile({r3})},
          {"merged.txt", singleFile({r1, r2, r3})}},
         {"00101:2", "00214:1"},
         3,
         3},
        {"the merged file given first counts the runs, its sources are copies",
         {{"merged.txt", singleFile({r1, r2, r3})},
          {"A.txt", singleFile({r1, r2})},
          {"B.txt", singleFile({r3})}},
         {"00101:2", "00214:1"},
         3,
         3},
        {"two races sharing an entry and a reaction time but not an ET both count",
         {{"Saturday.txt", singleFile({run("00101", "09876", "00450")})},
          {"Sunday.txt", singleFile({run("00101", "09877", "00450")})}},
         {"00101:2"},
         0,
         2},
        {"two pairs that differ in one lane's ET both count",
         {{"RACE01.txt", twoLaneFile({pair("00007", "00011", "09876")})},
          {"RACE02.txt", twoLaneFile({pair("00007", "00011", "09875")})}},
         {"00007:2", "00011:2"},
         0,
         4},
        {"two equal records inside one file both count",
         {{"RACE01.txt", singleFile({r1, r1})}},
         {"00101:2"},
         0,
         2},
        {"a later file holding a run more often than any before counts the extra ones",
         {{"RACE01.txt", singleFile({r1, r1})}, {"RACE01-1.txt", singleFile({r1, r1, r1, r3})}},
         {"00101:3", "00214:1"},
         2,
         4},
        {"the file holding a run most often decides however the files come",
         {{"A.txt", singleFile({r1, r1, r1})},
          {"B.txt", singleFile({r1})},
          {"C.txt", singleFile({r1, r1, r3})}},
         {"00101:3", "00214:1"},
         3,
         4},
        {"equal bytes in a KPH file and an MPH file are two runs",
         {{"mph.txt", singleFile({r1})}, {"kph.txt", singleFile({r1}, '5')}},
         {"00101:1", "00101:1"},
         0,
         2},
    };
    return cases;
}

void PrintTo(const StoreCase &c, std::ostream *out)
{
    *out << c.name;
}

class RunCopiesStore : public ::testing::TestWithParam<StoreCase>
{
  protected:
    TempDir dir;
};

TEST_P(RunCopiesStore, StatisticsChartAndRunCheckCountEachRunOnce)
{
    const StoreCase &c = GetParam();
    const QStringList paths = dir.writeFiles(c.files);

    const Statistics stats = computeStatistics(paths);
    QStringList runs;
    for (const EntryFigures &f : stats.entries)
        runs << entryText(f.entry) + u':' + QString::number(f.runs);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(stats.copies, c.copies);

    // The chart shows the runs the table counts.
    for (const EntryFigures &f : stats.entries)
        EXPECT_EQ(static_cast<std::int64_t>(entryRuns(paths, f.entry, f.unit).size()), f.runs);

    const CheckResult check = checkRuns(paths, u'.');
    EXPECT_EQ(check.runsChecked, c.runsChecked);
    EXPECT_EQ(check.copies, c.copies);
}

INSTANTIATE_TEST_SUITE_P(Stores, RunCopiesStore, ::testing::ValuesIn(storeCases()),
                         [](const ::testing::TestParamInfo<StoreCase> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c != 0; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// A copy's flags would stand twice and be counted twice when flagged runs are left out.
TEST(RunCopies, ACopyIsNotFlaggedAgain)
{
    TempDir dir;
    SingleRun noEt = r1;
    noEt.et = "00000"; // the ET beam is installed and read nothing: "missing"
    const QByteArray file = singleFile({noEt, r2});
    const QStringList paths = dir.writeFiles({{"RACE01.txt", file}, {"RACE01-1.txt", file}});
    const CheckResult check = checkRuns(paths, u'.');
    ASSERT_EQ(check.flags.size(), 1U);
    EXPECT_EQ(check.flags[0].fileName, "RACE01.txt");
    EXPECT_EQ(check.flags[0].rule, CheckRule::Missing);

    const Statistics left = computeStatistics(paths, {}, {}, check.flaggedRuns());
    ASSERT_EQ(left.entries.size(), 1U);
    EXPECT_EQ(left.entries[0].runs, 1); // r2 once; the flagged run nowhere
}

TEST(RunCopies, TheSentenceCountsTheCopies)
{
    EXPECT_EQ(runCopiesText(0), QString());
    EXPECT_EQ(runCopiesText(1), "1 run appears in more than one file and is counted once");
    EXPECT_EQ(runCopiesText(12), "12 runs appear in more than one file and are counted once");
}

// The bytes decide, not a hash: records that differ in any one byte are never joined,
// across many files and after the table has grown many times.
TEST(RunCopies, EveryByteDecidesAcrossManyRuns)
{
    const QByteArray header = raceHeader("99999", '1', '7', 'C');
    const Header h = decodeHeader(bytesOf(header));
    RunCopies copies;
    std::map<QByteArray, int> mostInAFile;
    std::int64_t expected = 0;
    for (int file = 0; file < 4; ++file) {
        copies.beginFile(h);
        std::map<QByteArray, int> inFile;
        for (int i = 0; i < 5000; ++i) {
            // Each file holds the runs of the one before and some of its own; some records
            // differ from another only in their last byte or in their first.
            QByteArray rec = QByteArray::number((i * 7 + file * 1000) % 9000)
                                 .rightJustified(kSingleRecordSize, ' ');
            if (i % 3 == 0)
                rec[kSingleRecordSize - 1] = static_cast<char>('A' + file);
            if (i % 5 == 0)
                rec[0] = static_cast<char>('a' + i % 2);
            const int k = ++inFile[rec];
            const bool copy = k <= mostInAFile[rec];
            expected += copy ? 1 : 0;
            ASSERT_EQ(copies.isCopy(bytesOf(rec)), copy) << "file " << file << " record " << i;
        }
        for (const auto &[rec, n] : inFile)
            mostInAFile[rec] = std::max(mostInAFile[rec], n);
    }
    EXPECT_EQ(copies.copies(), expected);
    EXPECT_GT(expected, 0);
}

} // namespace
