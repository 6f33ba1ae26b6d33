/*
 * Feeds race files built in memory to the viewer's table model and compares the resulting cell
 * texts, roles and row counts. A file is an eight-byte header (five run count digits, a mode
 * character and two mask characters) followed by fixed-length records. The mode selects the
 * single-lane or two-lane layout, and mode and masks together decide which times appear. Row 0
 * holds the headings; below it a single-lane record fills one row and a two-lane record fills two,
 * left lane first. Several tests load one model repeatedly, so they also cover what a load leaves
 * behind.
 */
#include "racefiles/ViewerModel.h"
#include "RaceFileBuilder.h"
#include "TempDir.h"
#include "platform/Numbers.h"

#include <QAbstractItemModelTester>
#include <QStringList>
#include <gtest/gtest.h>

using namespace varrow::racefiles;
using namespace varrow::test;

namespace {

// Row 0 is skipped because it holds the headings, so a table without runs gives an empty list.
QStringList column(const ViewerModel &m, int col)
{
    QStringList texts;
    for (int row = 1; row < m.rowCount(); ++row)
        texts.append(m.cellText(row, col));
    return texts;
}

QStringList row(const ViewerModel &m, int r)
{
    QStringList texts;
    for (int col = 0; col < m.columnCount(); ++col)
        texts.append(m.cellText(r, col));
    return texts;
}

// The default masks 7 and C switch on every optional time of the single-lane layout; mode 1 is
// what selects that layout.
QByteArray singleLaneFile(const QByteArray &runs, int records, char mask1 = '7', char mask2 = 'C')
{
    QByteArray file = raceHeader(runs, '1', mask1, mask2);
    for (int i = 0; i < records; ++i)
        file += singleLaneRecord({});
    return file;
}

QByteArray twoLaneFile(const QByteArray &runs, int records, char mode = '0', char mask1 = 'C')
{
    QByteArray file = raceHeader(runs, mode, mask1, '0');
    for (int i = 0; i < records; ++i)
        file += twoLaneRecord({});
    return file;
}

// The run count belongs to the last record, and numbering goes backwards from it: count 12 with
// three records gives 10, 11, 12, and count 1 gives -1, 0, 1. Two-lane counts are runs, two to a
// pair, so count 10 ends at pair 5. With the odd count 5 the third pair still gets its rows, but
// no number. A zero or negative count leaves only the headings in a two-lane table.
TEST(ViewerModel, NumbersRunsAndPairsFromTheRunCount)
{
    struct Case
    {
        QByteArray file;
        int rows;
        QStringList numbers; // column 0 of rows 1..
    };
    const Case cases[] = {
        {singleLaneFile("00012", 3), 4, {"10", "11", "12"}},
        {singleLaneFile("00002", 3), 4, {"0", "1", "2"}},
        {singleLaneFile("00001", 3), 4, {"-1", "0", "1"}},
        {twoLaneFile("00006", 3), 7, {"1", "", "2", "", "3", ""}},
        {twoLaneFile("00010", 3), 7, {"3", "", "4", "", "5", ""}},
        {twoLaneFile("00004", 3), 5, {"1", "", "2", ""}}, // stops at the run count
        {twoLaneFile("00005", 3), 7, {"1", "", "2", "", "", ""}},
        {twoLaneFile("00000", 3), 1, {}},
        {twoLaneFile("-0012", 3), 1, {}},
    };
    for (const Case &c : cases) {
        ViewerModel m;
        m.load(c.file, u'.');
        EXPECT_EQ(m.rowCount(), c.rows) << c.file.left(8).toStdString();
        EXPECT_EQ(column(m, 0), c.numbers) << c.file.left(8).toStdString();
    }
}

TEST(ViewerModel, HeadingsAndColumnsFollowTheLayout)
{
    ViewerModel m;
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.columnCount(), 7);
    EXPECT_EQ(m.defaultColumnWidth(), 120);

    m.load(singleLaneFile("00001", 1), u'.');
    EXPECT_FALSE(m.dual());
    EXPECT_EQ(m.defaultColumnWidth(), 91);
    EXPECT_EQ(row(m, 0), QStringList({"Run Number", "Lane", "Entry", "RT", "VRT", "60ft", "Mid ET",
                                      "MPH", "ET"}));
    EXPECT_EQ(row(m, 1), QStringList({"1", "Left", "00001", "0.500", "0.450", "1.234", "5.678",
                                      "123", "9.876"}));

    // Mode D gives a two-lane table in KPH and shows the speed although mask 8 has only the ET
    // bit. The comma replaces the point in the times but not in the dial, which stays 9.50.
    m.load(twoLaneFile("00002", 1, 'D', '8'), u',');
    EXPECT_TRUE(m.dual());
    EXPECT_EQ(m.defaultColumnWidth(), 101);
    EXPECT_EQ(row(m, 0),
              QStringList({"Run Number", "Lane", "Entry", "Dial", "RT", "KPH", "ET", "MOV"}));
    EXPECT_EQ(row(m, 1),
              QStringList({"1", "Left", "00007", "9.50", "0,512", "152", "9,876", "0,250"}));
    EXPECT_EQ(row(m, 2),
              QStringList({"", "Right", "00011", "10.50", "0,612", "149", "10,123", ""}));
}

TEST(ViewerModel, MasksDecideWhichTimesAreShown)
{
    ViewerModel m;
    m.load(singleLaneFile("00001", 1, '0', '0'), u'.');
    EXPECT_EQ(row(m, 1), QStringList({"1", "Left", "00001", "0.500", "", "", "", "", ""}));
    // Mode bit 1 hides VRT even with its mask bit set.
    QByteArray vrtHidden = singleLaneFile("00001", 1, '0', '4');
    // Byte 5 is the mode, right after the five run count digits; 3 keeps the single-lane bit 1 and
    // adds bit value 2.
    vrtHidden[5] = '3';
    m.load(vrtHidden, u'.');
    EXPECT_EQ(m.cellText(1, 4), "");
    m.load(singleLaneFile("00001", 1, '0', '4'), u'.');
    EXPECT_EQ(m.cellText(1, 4), "0.450");

    struct Case
    {
        char mode, mask1;
        bool speed, et;
    };
    // In the two-lane layout mask bit 4 stands for speed and bit 8 for ET, while in a single-lane
    // file bit 4 is the ET. The mode can overrule the speed bit both ways: 2 hides the speed
    // although the bit is set, and B shows it although the mask is 0.
    const Case dual[] = {
        {'0', '0', false, false}, {'0', '4', true, false}, {'2', '4', false, false},
        {'B', '0', true, false},  {'0', '8', false, true},
    };
    for (const Case &c : dual) {
        m.load(twoLaneFile("00002", 1, c.mode, c.mask1), u'.');
        EXPECT_EQ(m.cellText(1, 5).isEmpty(), !c.speed) << c.mode << c.mask1;
        EXPECT_EQ(m.cellText(2, 5).isEmpty(), !c.speed) << c.mode << c.mask1;
        EXPECT_EQ(m.cellText(1, 6).isEmpty(), !c.et) << c.mode << c.mask1;
        EXPECT_EQ(m.cellText(1, 3), "9.50"); // lane, entry, dial and RT always
        EXPECT_EQ(m.cellText(2, 4), "0.612");
    }
}

TEST(ViewerModel, WinnerRowCarriesMarginOrFoul)
{
    struct Case
    {
        char winner;
        QByteArray leftRt, rightRt;
        QString leftResult, rightResult;
    };
    // The result stands in the winner's row only. A negative reaction time there turns the margin
    // into FOUL, an unknown winner letter leaves both rows empty even with a negative time, and a
    // lowercase l does not count as L.
    const Case cases[] = {
        {'R', "00512", "00612", "", "0.250"}, {'L', "00512", "00612", "0.250", ""},
        {'L', "-0012", "00612", "FOUL", ""},  {'R', "00512", "-0001", "", "FOUL"},
        {'X', "-0012", "00612", "", ""},      {'l', "00512", "00612", "", ""},
    };
    for (const Case &c : cases) {
        Pair p;
        p.winner = c.winner;
        p.left.rt = c.leftRt;
        p.right.rt = c.rightRt;
        ViewerModel m;
        m.load(raceHeader("00002", '0', 'C', '0') + twoLaneRecord(p), u'.');
        EXPECT_EQ(m.cellText(1, 7), c.leftResult) << c.winner;
        EXPECT_EQ(m.cellText(2, 7), c.rightResult) << c.winner;
        for (int r = 1; r <= 2; ++r) {
            // The role must agree in every column of the row, not just in the result column, so
            // that the whole row can stand out.
            const bool winner = !m.cellText(r, 7).isEmpty();
            for (int col = 0; col < m.columnCount(); ++col)
                EXPECT_EQ(m.data(m.index(r, col), ViewerModel::WinnerRowRole).toBool(), winner);
        }
    }
    // Column 7 of a single-lane table is the speed: no row of it is a winner's.
    ViewerModel single;
    single.load(singleLaneFile("00001", 1), u'.');
    EXPECT_FALSE(single.cellText(1, 7).isEmpty());
    EXPECT_FALSE(single.data(single.index(1, 7), ViewerModel::WinnerRowRole).toBool());
}

TEST(ViewerModel, RowShadesAlternateUnderTheHeadings)
{
    ViewerModel m;
    m.load(twoLaneFile("00004", 2), u'.');
    // The shade alternates by table row, not by pair: the left and right lanes of one pair get
    // different shades.
    const RowShade expected[] = {RowShade::Headings, RowShade::OddRun, RowShade::EvenRun,
                                 RowShade::OddRun, RowShade::EvenRun};
    ASSERT_EQ(m.rowCount(), 5);
    for (int r = 0; r < 5; ++r) {
        for (int col = 0; col < m.columnCount(); ++col)
            EXPECT_EQ(m.data(m.index(r, col), ViewerModel::RowShadeRole).toInt(), int(expected[r]))
                << r << "," << col;
    }
    // The heading MOV fills the result column of row 0, so a non-empty cell alone must not make a
    // winner's row.
    EXPECT_FALSE(m.data(m.index(0, 7), ViewerModel::WinnerRowRole).toBool());
}

TEST(ViewerModel, ShortFilesAndShortLastRecords)
{
    ViewerModel m;
    m.load(QByteArray(), u'.');
    EXPECT_TRUE(m.dual());
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.cellText(0, 5), "MPH");

    m.load("0001", u'.'); // ends inside its header
    EXPECT_EQ(m.rowCount(), 1);

    // The first record, cut short, shows the header's bytes where the file has none.
    SingleRun run;
    // Three bytes give the lane and "00" of the entry. Bytes 3 to 5 of the header 00005140 are 0,
    // 5 and 1, which complete the entry as 00051.
    m.load(raceHeader("00005", '1', '4', '0') + singleLaneRecord(run).left(3), u'.');
    ASSERT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.cellText(1, 0), "5");
    EXPECT_EQ(m.cellText(1, 2), "00051"); // "00" from the record, "051" from the header
    // The ET lies beyond the header's eight bytes, where the buffer is zero. Each zero byte read
    // as a digit counts 0 - 48, so five of them make -48 * 11111.
    EXPECT_EQ(m.cellText(1, 8), renderFixed(-48 * 11111, 3, 5, 3, u'.')); // zero bytes

    // A later one shows the bytes of the record before it.
    SingleRun second;
    second.lane = 'R';
    second.entry = "00099";
    // Eight bytes cover the lane, the entry and the first two bytes of the reaction time; the
    // rest, ET included, comes from the first record. Mask 4 leaves the other times empty.
    m.load(raceHeader("00002", '1', '4', '0') + singleLaneRecord(run)
               + singleLaneRecord(second).left(8),
           u'.');
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_EQ(row(m, 2), QStringList({"2", "Right", "00099", "0.500", "", "", "", "", "9.876"}));
}

TEST(ViewerModel, ClearingKeepsHeadingsAndRowCount)
{
    ViewerModel m;
    m.load(twoLaneFile("00004", 2), u'.');
    m.clearRuns();
    EXPECT_EQ(m.rowCount(), 5);
    EXPECT_EQ(m.cellText(0, 7), "MOV");
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(row(m, r).join(""), "") << r;
    EXPECT_FALSE(m.data(m.index(1, 0), ViewerModel::WinnerRowRole).toBool());

    TempDir dir;
    m.load(twoLaneFile("00004", 2), u'.');
    // A file that cannot be opened has the same effect as clearRuns: the old texts go, while the
    // row count and the two-lane headings stay.
    const varrow::Result<void> missing = m.loadFile(dir.filePath("missing.txt"), u'.');
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().startsWith("Unable to open")) << missing.error().toStdString();
    EXPECT_EQ(m.rowCount(), 5);
    EXPECT_EQ(m.cellText(1, 1), "");
    EXPECT_EQ(m.cellText(0, 3), "Dial");

    dir.writeFile("single.txt", singleLaneFile("00003", 3));
    ASSERT_TRUE(m.loadFile(dir.filePath("single.txt"), u'.'));
    EXPECT_EQ(column(m, 0), QStringList({"1", "2", "3"}));
}

TEST(ViewerModel, PassesTheItemModelChecksAcrossLoads)
{
    ViewerModel m;
    // Attached before the first load, so that it sees the signals of each change between layouts,
    // including the one to an empty file, and aborts the test on a breach of the model rules.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    m.load(twoLaneFile("00006", 3), u'.');
    m.load(singleLaneFile("00012", 3), u'.');
    // A single-lane file after a two-lane one keeps nothing of the earlier rows.
    EXPECT_EQ(m.cellText(1, 7), "123");
    EXPECT_EQ(column(m, 0), QStringList({"10", "11", "12"}));
    m.clearRuns();
    m.load(QByteArray(), u'.');
    m.load(twoLaneFile("00002", 1), u'.');
    EXPECT_FALSE(m.flags(m.index(1, 1)).testFlag(Qt::ItemIsEditable));
}

} // namespace
