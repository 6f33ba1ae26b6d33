// Per-entry statistics across race files: the hand-worked store, the skipped files, the
// unit split, the exact rounding, sorting, the CSV and cancelling.
#include "analysis/Statistics.h"

#include "RaceFileBuilder.h"
#include "StatisticsStore.h"
#include "TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace varrow::racefiles;
using namespace varrow::test;
namespace store = varrow::test::statstore;

namespace {

// Fixture giving each test its own folder. A test writes race file bytes there, passes the
// returned paths to computeStatistics or entryRuns and compares the result as texts or fields;
// some tests skip the files and fill EntryFigures by hand.
class StatisticsTest : public ::testing::Test
{
  protected:
    // Writes the files and returns their paths in the order given.
    QStringList put(const std::vector<std::pair<QString, QByteArray>> &files)
    {
        return dir.writeFiles(files);
    }
    QStringList handWorkedStore()
    {
        QStringList paths = put(store::files());
        // Index 3 matters twice: the skipped files are expected in path order, with this one
        // between B.txt and notes.txt, and NothingIsWrittenToTheRaceFiles looks at paths[3]. With
        // it the store has five paths.
        paths.insert(3, dir.filePath(store::kUnreadable)); // listed, never written
        return paths;
    }

    TempDir dir;
};

// Formats each entry with statisticsRow and keeps the order given, so a comparison checks order
// and cell texts together.
QList<QStringList> rowsOf(const std::vector<EntryFigures> &entries, QChar separator = u'.')
{
    QList<QStringList> rows;
    for (const EntryFigures &f : entries)
        rows << statisticsRow(f, separator);
    return rows;
}

QStringList skippedTexts(const Statistics &s)
{
    QStringList texts;
    for (const SkippedFile &f : s.skipped)
        texts << f.name + " (" + f.reason + ")";
    return texts;
}

// The array reference takes literals of exactly five characters plus the closing zero; another
// length does not compile. Only the five characters are copied, so padding has to be written out,
// as in "  101".
EntryKey key(const char (&five)[6])
{
    EntryKey k{};
    std::copy(five, five + 5, k.begin());
    return k;
}

TEST_F(StatisticsTest, HandWorkedStoreGivesItsFigures)
{
    const Statistics s = computeStatistics(handWorkedStore());
    EXPECT_FALSE(s.cancelled);
    EXPECT_TRUE(s.has(SpeedUnit::Mph));
    EXPECT_FALSE(s.has(SpeedUnit::Kph));
    EXPECT_EQ(statisticsHeadings(SpeedUnit::Mph), store::kExpectedHeadings);
    EXPECT_EQ(rowsOf(s.entries), store::kExpectedRows);
    // The system's wording for a missing file differs between platforms, so it is obtained from
    // the helper instead of being written here.
    const QString missing = dir.openErrorText(store::kUnreadable, QIODevice::ReadOnly);
    // B.txt is listed for its short last record alone.
    EXPECT_EQ(skippedTexts(s), (QStringList{"B.txt (short last record of 10 bytes not counted)",
                                            "gone.txt (cannot be read: " + missing + ")",
                                            "notes.txt (not a race file)"}));
}

TEST_F(StatisticsTest, NothingIsWrittenToTheRaceFiles)
{
    const QStringList paths = handWorkedStore();
    std::vector<QDateTime> modified;
    // The path never written gives an invalid time here and again below, and two invalid times
    // compare equal, so the loop needs no exception for it.
    for (const QString &p : paths)
        modified.push_back(QFileInfo(p).lastModified());
    computeStatistics(paths);
    for (const auto &[name, bytes] : store::files())
        EXPECT_EQ(dir.readFile(name), bytes) << name.toStdString();
    for (int i = 0; i < paths.size(); ++i)
        EXPECT_EQ(QFileInfo(paths[i]).lastModified(), modified[std::size_t(i)]);
    // Trying to read a missing file must not create it.
    EXPECT_FALSE(QFileInfo::exists(paths[3]));
}

TEST_F(StatisticsTest, FilesThatAreNotRaceFilesAreSkipped)
{
    // A header is eight characters: five digits of run count, the mode and two mask digits. The
    // literals are split at those places, so each case shows which part is wrong. In the exported
    // text the sixth character is a comma, which fails as a mode.
    const struct
    {
        const char *why;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"shorter than a header", "00012"},
        {"letters in the run count", "00a12"
                                     "1"
                                     "7C"},
        {"mode below the digits", "00012"
                                  ","
                                  "7C"},
        {"lower-case mask digit", "00012"
                                  "1"
                                  "7c"},
        {"mask beyond F", "00012"
                          "1"
                          "G0"},
        {"the race file export of a file", "00012,1,7,C\r\n"},
    };
    for (const auto &c : cases) {
        const QStringList paths = put({{"x.txt", c.bytes}});
        const Statistics s = computeStatistics(paths);
        EXPECT_TRUE(s.entries.empty()) << c.why;
        EXPECT_EQ(skippedTexts(s), QStringList{"x.txt (not a race file)"}) << c.why;
    }
    // A header with no records is a race file with no runs.
    const Statistics s = computeStatistics(put({{"x.txt", "000004C0"}}));
    EXPECT_TRUE(s.skipped.empty());
    EXPECT_TRUE(s.entries.empty());
}

TEST_F(StatisticsTest, AFolderInPlaceOfAFileCannotBeRead)
{
    // A folder exists under the listed name but cannot be opened as a file, so the failure comes
    // from opening and not from a missing path. Only the start of the reason is compared, since
    // the rest is the system's text.
    QDir(dir.path()).mkdir("folder.txt");
    const Statistics s = computeStatistics({dir.filePath("folder.txt")});
    ASSERT_EQ(s.skipped.size(), 1u);
    EXPECT_EQ(s.skipped[0].name, "folder.txt");
    EXPECT_TRUE(s.skipped[0].reason.startsWith("cannot be read: "));
}

TEST_F(StatisticsTest, TwoLaneRecordsAfterTheRunCountAreNotCounted)
{
    Pair p;
    p.left.entry = "  101";
    p.right.entry = "  214";
    const QByteArray rec = twoLaneRecord(p);
    // Run count 3: two records, the viewer's pairs; the third and a short fourth are left.
    const Statistics s = computeStatistics(
        put({{"x.txt", raceHeader("00003", '0', 'C', '0') + rec + rec + rec + rec.left(20)}}));
    // Three runs at two to a record round up to two records, so each lane's entry has two runs.
    // The two left over are the third whole record and the 20 bytes after it, reported together.
    ASSERT_EQ(s.entries.size(), 2u);
    EXPECT_EQ(s.entries[0].runs, 2);
    EXPECT_EQ(skippedTexts(s), QStringList{"x.txt (2 records after its run count not counted)"});
    // A run count of zero counts nothing.
    const Statistics none =
        computeStatistics(put({{"y.txt", raceHeader("00000", '0', 'C', '0') + rec}}));
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(skippedTexts(none), QStringList{"y.txt (1 record after its run count not counted)"});
}

TEST_F(StatisticsTest, MilesAndKilometresPerHourAreCountedApart)
{
    Pair p;
    p.left = {'L', "  101", "0950", "00500", "13000", "09900"};
    p.right = {'R', "  214", "1010", "00400", "12000", "10100"};
    const QByteArray mph = raceHeader("00002", '0', 'C', '0') + twoLaneRecord(p);
    // Only the left speed and the mode differ between the files. Both hold the same two entries,
    // which must come out as four: one per entry and unit, with neither best speed reaching the
    // other unit.
    p.left.speed = "21000";
    const QByteArray kph = raceHeader("00002", '4', 'C', '0') + twoLaneRecord(p); // mode bit 2
    const Statistics s = computeStatistics(put({{"m.txt", mph}, {"k.txt", kph}}));
    EXPECT_TRUE(s.has(SpeedUnit::Mph));
    EXPECT_TRUE(s.has(SpeedUnit::Kph));
    const auto inMph = s.entriesIn(SpeedUnit::Mph);
    const auto inKph = s.entriesIn(SpeedUnit::Kph);
    ASSERT_EQ(inMph.size(), 2u);
    ASSERT_EQ(inKph.size(), 2u);
    EXPECT_EQ(inMph[0].runs, 1);
    // The stored speed has two more digits than the cell shows: 13000 gives 130.
    EXPECT_EQ(statisticsCell(inMph[0], StatisticsColumn::BestSpeed, u'.'), "130");
    EXPECT_EQ(statisticsCell(inKph[0], StatisticsColumn::BestSpeed, u'.'), "210");
    EXPECT_EQ(statisticsHeadings(SpeedUnit::Kph)[10], "Best KPH");
    // MPH first in the one list.
    EXPECT_EQ(s.entries[0].unit, SpeedUnit::Mph);
    EXPECT_EQ(s.entries[3].unit, SpeedUnit::Kph);
}

TEST_F(StatisticsTest, SpeedColumnRulesFollowTheViewer)
{
    // Which mode and mask make a file's speeds count; the ET column is always filled.
    const struct
    {
        // The mode character counts as its code less that of '0': 'B' is 66 - 48 = 18. Of the
        // first mask digit, two-lane files need the bit worth 4 (C has it, 8 does not) and
        // single-lane files the bit worth 2 (6 has it, 4 does not).
        char mode, mask1;
        bool twoLane, counts;
    } cases[] = {
        {'0', '8', true, false},                           // two-lane, speed point not installed
        {'0', 'C', true, true},   {'2', 'C', true, false}, // mode bit 1 empties the speed column
        {'B', '8', true, true}, // mode bit 4 fills it whatever the mask (18 = 16 + 2)
        {'1', '4', false, false}, {'1', '6', false, true},
        {'3', '6', false, true}, // mode bit 1 does not touch a single-lane speed
    };
    for (const auto &c : cases) {
        QByteArray file = raceHeader("00002", c.mode, c.mask1, '0');
        // Speed 15234 and ET 09876 give the cells 152 and 9.876 expected below; the first entry of
        // a default Pair has to show the same two, because both layouts share the checks.
        file += c.twoLane ? twoLaneRecord(Pair{})
                          : singleLaneRecord(SingleRun{'L', "00007", "00500", "0400", "01000",
                                                       "05000", "15234", "09876"});
        const Statistics s = computeStatistics(put({{"x.txt", file}}));
        ASSERT_FALSE(s.entries.empty());
        EXPECT_EQ(statisticsCell(s.entries[0], StatisticsColumn::BestSpeed, u'.'),
                  c.counts ? "152" : "")
            << c.mode << c.mask1;
        // Compared in each case, so a rule that empties the speed cell cannot take the ET with it.
        EXPECT_EQ(statisticsCell(s.entries[0], StatisticsColumn::BestEt, u'.'), "9.876")
            << c.mode << c.mask1;
    }
}

TEST_F(StatisticsTest, AFoulIsAReactionTimeBelowZero)
{
    const struct
    {
        // "-0000" is the edge: read as an ordinary integer it would be zero and no foul, so the
        // minus sign has to survive the reading.
        QByteArray rt;
        bool foul;
    } cases[] = {
        {"00000", false}, {"00001", false}, {"-0000", true}, {"-0001", true}, {"-9999", true}};
    for (const auto &c : cases) {
        SingleRun run;
        run.rt = c.rt;
        const Statistics s = computeStatistics(
            put({{"x.txt", raceHeader("00001", '1', '7', 'C') + singleLaneRecord(run)}}));
        ASSERT_EQ(s.entries.size(), 1u);
        EXPECT_EQ(s.entries[0].fouls, c.foul ? 1 : 0) << c.rt.constData();
        // The run is the entry's only one, so a foul leaves Best RT empty: a foul's time is not a
        // candidate for the best.
        EXPECT_EQ(statisticsCell(s.entries[0], StatisticsColumn::BestRt, u'.').isEmpty(), c.foul)
            << c.rt.constData();
    }
}

TEST_F(StatisticsTest, MeansAndDeviationsRoundHalfAwayFromZeroOnTheExactValue)
{
    // Values are in thousandths of a second. The mean of 486 and 487 is 486.5 and goes up to
    // 0.487; 1300 / 7 is 185.71 and gives 0.186. The deviation divides by the number of values:
    // 9000 and 11000 give 1000, where dividing by one less would give 1414. For 1000, 1000, 1001
    // it is 0.471, which rounds to zero.
    const struct
    {
        const char *why;
        std::vector<std::int32_t> rts, ets;
        StatisticsColumn column;
        const char *shown;
    } cases[] = {
        {"mean of a half", {486, 487}, {}, StatisticsColumn::AvgRt, "0.487"},
        {"no binary artefact",
         {100, 200, 300, 100, 200, 300, 100},
         {},
         StatisticsColumn::AvgRt,
         "0.186"},
        // 12.3445 s: rounding to thousandths first would give 12.345 and then 12.35.
        {"one rounding only", {12344, 12345}, {}, StatisticsColumn::AvgRt, "12.340"},
        {"carry into a digit", {9999, 10000}, {}, StatisticsColumn::AvgRt, "10.000"},
        {"ET mean", {}, {9876, 9877}, StatisticsColumn::AvgEt, "9.877"},
        {"deviation of exactly half a thousandth",
         {},
         {1000, 1001},
         StatisticsColumn::EtSd,
         "0.001"},
        {"deviation just under a half", {}, {1000, 1000, 1001}, StatisticsColumn::EtSd, "0.000"},
        {"deviation of one value", {}, {9876}, StatisticsColumn::EtSd, "0.000"},
        {"deviation of two values", {}, {9000, 11000}, StatisticsColumn::EtSd, "1.000"},
    };
    for (const auto &c : cases) {
        // The sums are built directly, without a file, because the cell is worked out from sums
        // and counts; this puts the value exactly on or beside a half.
        EntryFigures f;
        for (std::int32_t rt : c.rts) {
            f.rtSum += rt;
            ++f.rtCount;
        }
        for (std::int32_t et : c.ets) {
            f.etSum += et;
            // Both factors are widened before multiplying, since a 32-bit product would overflow
            // from 46341 upwards.
            f.etSumOfSquares += WideSum(std::uint64_t(et) * std::uint64_t(et));
            ++f.etCount;
        }
        EXPECT_EQ(statisticsCell(f, c.column, u'.'), c.shown) << c.why;
    }
}

TEST_F(StatisticsTest, CellsUseTheRegionalDecimalSeparator)
{
    const Statistics s = computeStatistics(handWorkedStore());
    const QStringList row = statisticsRow(s.entries[0], u',');
    // The five decimal columns of entry 101. Its foul is left out of the reaction times but its ET
    // counts: 1946 / 4 = 486.5 gives 0,487, and 48227 / 5 = 9645.4 gives 9,645.
    EXPECT_EQ(row.mid(5, 5), (QStringList{"0,450", "0,487", "9,000", "9,645", "0,367"}));
}

TEST_F(StatisticsTest, SortingByAColumnKeepsEmptyCellsLast)
{
    std::vector<EntryFigures> entries = computeStatistics(handWorkedStore()).entries;
    // Captures entries by reference, so each call reads the order left by the latest sort.
    const auto order = [&] {
        QStringList names;
        for (const EntryFigures &f : entries)
            names << entryText(f.entry).trimmed();
        return names;
    };
    // 999 has no best ET. It stays last in both directions, so the ascending order is not simply
    // the descending one reversed.
    sortEntries(entries, StatisticsColumn::BestEt, Qt::DescendingOrder);
    EXPECT_EQ(order(), (QStringList{"377", "214", "101", "999"}));
    sortEntries(entries, StatisticsColumn::BestEt, Qt::AscendingOrder);
    EXPECT_EQ(order(), (QStringList{"101", "214", "377", "999"}));
    // Means compare as numbers, not as texts; ties go by the entry.
    sortEntries(entries, StatisticsColumn::AvgRt, Qt::AscendingOrder);
    EXPECT_EQ(order(), (QStringList{"377", "101", "214", "999"}));
    sortEntries(entries, StatisticsColumn::Fouls, Qt::DescendingOrder);
    // 101, 214 and 999 have one foul each and stand in ascending entry order even though the sort
    // is descending; 377 has none.
    EXPECT_EQ(order(), (QStringList{"101", "214", "999", "377"}));
    sortEntries(entries, StatisticsColumn::Entry, Qt::DescendingOrder);
    EXPECT_EQ(order(), (QStringList{"999", "377", "214", "101"}));
}

TEST_F(StatisticsTest, CsvHoldsTheHeadingsAndTheRowsWithCrLf)
{
    std::vector<EntryFigures> entries = computeStatistics(handWorkedStore()).entries;
    sortEntries(entries, StatisticsColumn::Runs, Qt::DescendingOrder);
    // Keeps 101 with five runs and 214 with three. 377 also has three, so the tie rule decides
    // which of them stays. The CSV then writes the entries in the order it is handed.
    entries.resize(2);
    EXPECT_EQ(statisticsCsv(entries, SpeedUnit::Mph, u'.'),
              QByteArray("Entry,Runs,Wins,Losses,Fouls,Best RT,Avg RT,Best ET,Avg ET,ET SD,"
                         "Best MPH,Breakouts\r\n"
                         "  101,5,2,0,1,0.450,0.487,9.000,9.645,0.367,134,1\r\n"
                         "  214,3,0,3,1,0.431,0.516,10.050,10.152,0.102,130,1\r\n"));
    // With a comma for the decimal separator the figures are quoted, so that a
    // spreadsheet still reads twelve columns.
    EXPECT_EQ(
        statisticsCsv(entries, SpeedUnit::Mph, u',').split('\n').at(1),
        QByteArray("  101,5,2,0,1,\"0,450\",\"0,487\",\"9,000\",\"9,645\",\"0,367\",134,1\r"));
    // The entry's bytes are copied as stored, whatever they are, and quoted by the same rule.
    EntryFigures odd;
    // The comma and the quote in the entry force quoting, and the inner quote is doubled, so five
    // bytes become eight. 0xE9 must stay one byte; encoding the text as UTF-8 would make it two.
    // With no runs the counts print 0, while the six figures without a value stay empty.
    odd.entry = {'A', 0xE9, ',', ' ', '"'};
    const QByteArray line = statisticsCsv({odd}, SpeedUnit::Kph, u'.').split('\n')[1];
    EXPECT_EQ(line, QByteArray("\"A\xE9, \"\"\",0,0,0,0,,,,,,,0\r"));
}

TEST_F(StatisticsTest, CsvFileThatCannotBeCreatedReportsWhy)
{
    // The parent folders do not exist, so the file cannot be created.
    const varrow::Result<void> failed =
        writeStatisticsCsv(dir.filePath("no/such/folder/x.csv"), {}, {}, SpeedUnit::Mph, u'.');
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.failure().kind, varrow::FailureKind::Runtime);
    EXPECT_TRUE(failed.error().startsWith("Unable to create ")) << failed.error().toStdString();
    // Having no entries is not a failure: the file is created and holds the heading line alone.
    EXPECT_TRUE(writeStatisticsCsv(dir.filePath("x.csv"), {}, {}, SpeedUnit::Mph, u'.').ok());
    EXPECT_EQ(dir.readFile("x.csv"), "Entry,Runs,Wins,Losses,Fouls,Best RT,Avg RT,Best ET,Avg ET,"
                                     "ET SD,Best MPH,Breakouts\r\n");
}

TEST_F(StatisticsTest, EntryRunsListAnEntrysRunsInFileOrder)
{
    const QStringList paths = handWorkedStore();
    const std::vector<EntryRun> runs = entryRuns(paths, key("  101"), SpeedUnit::Mph);
    ASSERT_EQ(runs.size(), 5u);
    // Runs come in the order of the paths and, within a file, of its records. The foul is listed
    // with its negative time although the averages leave it out, so the number of runs here
    // matches the Runs figure.
    const std::int32_t rts[] = {512, 488, 496, 450, -29997};
    const std::optional<std::int32_t> ets[] = {9987, 9490, 9000, 9950, 9800};
    // std::nullopt stands for a run without a dial, which is different from a dial of zero.
    const std::optional<std::int32_t> dials[] = {950, 950, std::nullopt, std::nullopt,
                                                 std::nullopt};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].rt, rts[i]) << i;
        EXPECT_EQ(runs[i].foul, i == 4) << i;
        EXPECT_EQ(runs[i].et, ets[i]) << i;
        EXPECT_EQ(runs[i].dial, dials[i]) << i;
    }
    // 214's run in the speed-only file has no ET; nothing in KPH.
    const auto of214 = entryRuns(paths, key("  214"), SpeedUnit::Mph);
    // The run without an ET is still listed, which keeps the count at the three runs the
    // statistics give 214.
    ASSERT_EQ(of214.size(), 3u);
    EXPECT_FALSE(of214[2].et.has_value());
    EXPECT_TRUE(entryRuns(paths, key("  101"), SpeedUnit::Kph).empty());
}

TEST_F(StatisticsTest, ProgressAndStopping)
{
    const QStringList paths = handWorkedStore();
    QList<int> done;
    // Progress is reported once per path, the unreadable file and the one that is no race file
    // included, so the count reaches the total. The empty braces pass a default stop token, which
    // can never ask for a stop.
    computeStatistics(paths, {}, [&](int d, int total) {
        EXPECT_EQ(total, 5);
        done << d;
    });
    EXPECT_EQ(done, (QList<int>{1, 2, 3, 4, 5}));

    // A stop requested after the first file ends the work there.
    std::stop_source source;
    int calls = 0;
    // The stop is requested from inside the first progress call. It has to be noticed before a
    // second file is reported, and the result has to say it was cancelled, since its figures cover
    // only part of the paths.
    const Statistics s = computeStatistics(paths, source.get_token(), [&](int, int) {
        ++calls;
        source.request_stop();
    });
    EXPECT_TRUE(s.cancelled);
    EXPECT_EQ(calls, 1);
}

} // namespace
