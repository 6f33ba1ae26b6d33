// The table models of the statistics window and the run check window.
#include "analysis/StatisticsModel.h"
#include "analysis/CheckModel.h"

#include "StatisticsStore.h"
#include "TempDir.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <gtest/gtest.h>

using namespace varrow::racefiles;
using namespace varrow::test;
namespace store = varrow::test::statstore;

namespace {

// Fixture over figures computed from real files: SetUp writes the store into dir and computes the
// statistics, while model starts empty. Each test fills it with setEntries and reads it back
// through the item model calls a view would use, so what is compared is the text and order shown.
class StatisticsModelTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        statistics = computeStatistics(dir.writeFiles(store::files()));
        // The tests index rows 0 to 3 directly. A fatal failure in SetUp makes gtest leave out the
        // test body, so those indexes are not reached with fewer entries.
        ASSERT_EQ(statistics.entriesIn(SpeedUnit::Mph).size(), 4u);
    }

    // The display texts of one column from the top row down, in the model's current order; called
    // again after a sort, it shows the new order.
    QStringList column(int col) const
    {
        QStringList texts;
        for (int row = 0; row < model.rowCount(); ++row)
            texts << model.data(model.index(row, col)).toString();
        return texts;
    }

    TempDir dir;
    Statistics statistics;
    StatisticsModel model;
};

TEST_F(StatisticsModelTest, ShowsTheFiguresAndPassesTheItemModelChecksAcrossSortsAndUnits)
{
    // The tester follows the model's signals and aborts the test on an inconsistent one. It is
    // attached while the model is still empty so that the fill, the sorts and the refills below
    // all pass under it.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setEntries(statistics.entriesIn(SpeedUnit::Mph), SpeedUnit::Mph, u',');
    ASSERT_EQ(model.rowCount(), 4);
    ASSERT_EQ(model.columnCount(), kStatisticsColumns);
    for (int row = 0; row < 4; ++row) {
        QStringList cells;
        for (int col = 0; col < kStatisticsColumns; ++col)
            cells << model.data(model.index(row, col)).toString();
        QStringList expected = store::kExpectedRows[row];
        // The expected rows are written with points and the model was given a comma, so this local
        // copy is converted before the comparison.
        expected.replaceInStrings(".", ",");
        EXPECT_EQ(cells, expected) << row;
    }
    for (int col = 0; col < kStatisticsColumns; ++col)
        EXPECT_EQ(model.headerData(col, Qt::Horizontal).toString(), store::kExpectedHeadings[col]);
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));

    // No order is compared here: the sorts run each column both ways for the tester to check.
    for (int col = 0; col < kStatisticsColumns; ++col) {
        model.sort(col, Qt::DescendingOrder);
        model.sort(col, Qt::AscendingOrder);
    }
    model.sort(kStatisticsColumns, Qt::AscendingOrder); // no such column: nothing moves
    model.sort(-1, Qt::AscendingOrder);

    // The sort chosen last holds for the next unit's entries.
    model.sort(int(StatisticsColumn::Runs), Qt::DescendingOrder);
    // MPH entries are passed with the KPH unit on purpose: the heading follows the unit handed to
    // setEntries. 214 and 377 tie on three runs and stand in entry order, though the sort is
    // descending.
    model.setEntries(statistics.entriesIn(SpeedUnit::Mph), SpeedUnit::Kph, u'.');
    EXPECT_EQ(column(0), (QStringList{"  101", "  214", "  377", "  999"}));
    EXPECT_EQ(column(1), (QStringList{"5", "3", "3", "1"}));
    EXPECT_EQ(model.headerData(int(StatisticsColumn::BestSpeed), Qt::Horizontal).toString(),
              "Best KPH");
    model.setEntries({}, SpeedUnit::Mph, u'.');
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(StatisticsModelTest, ASelectedEntryMovesWithItsRowWhenSorted)
{
    model.setEntries(statistics.entriesIn(SpeedUnit::Mph), SpeedUnit::Mph, u'.');
    ASSERT_EQ(column(0), (QStringList{"  101", "  214", "  377", "  999"}));
    // A persistent index is moved by the model when its rows move; a plain QModelIndex would go on
    // naming row 1 whatever entry came to stand there.
    const QPersistentModelIndex selected(model.index(1, 3)); // 214's losses
    const QPersistentModelIndex first(model.index(0, 0));    // 101

    // 214 has three losses and 101 none, so 214 goes from row 1 to row 0 and its index has to
    // follow, still in column 3.
    model.sort(int(StatisticsColumn::Losses), Qt::DescendingOrder);
    EXPECT_EQ(column(0), (QStringList{"  214", "  101", "  377", "  999"}));
    EXPECT_EQ(selected.row(), 0);
    EXPECT_EQ(selected.column(), 3);
    EXPECT_EQ(selected.data().toString(), "3");
    EXPECT_EQ(first.data().toString(), "  101");
    // rowOf takes the five stored bytes, padding spaces included, and answers with the row in the
    // present order; a key not in the table gives -1, as the last line checks.
    EXPECT_EQ(model.rowOf(EntryKey{' ', ' ', '2', '1', '4'}), 0);

    model.sort(int(StatisticsColumn::Entry), Qt::DescendingOrder);
    EXPECT_EQ(selected.row(), 2);
    EXPECT_EQ(first.row(), 3);
    EXPECT_EQ(model.rowOf(EntryKey{'n', 'o', 'n', 'e', '!'}), -1);
}

} // namespace

// ---- The run check's table -----------------------------------------------------------

namespace {

// Builds a flag whose lane and entry are fixed, so that only file, run number, rule and detail
// tell the rows of a test apart. A run of std::nullopt is a flag without a run number, shown as an
// empty cell.
RunFlag flag(const char *file, std::optional<std::int64_t> run, CheckRule rule, const char *detail)
{
    RunFlag f;
    f.fileName = QString::fromLatin1(file);
    f.runNumber = run;
    f.rule = rule;
    f.lane = CheckLane::Left;
    f.entry = "  101";
    f.detail = QString::fromLatin1(detail);
    return f;
}

QStringList checkColumn(const CheckModel &model, CheckColumn column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, int(column))).toString();
    return texts;
}

// Flags in the order found: by File that order, by Run the numbers (none last), by any
// other column its text; equal keys keep the order found, either way round.
TEST(CheckModelTest, SortsByEachColumnAndPassesTheItemModelChecks)
{
    CheckModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setFlags({flag("b.txt", 10, CheckRule::Speed, "x"),
                    flag("a.txt", 2, CheckRule::Order, "z"),
                    flag("a.txt", std::nullopt, CheckRule::Margin, "y"),
                    flag("c.txt", 9, CheckRule::Order, "w")});
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "File");
    EXPECT_EQ(checkColumn(model, CheckColumn::File),
              (QStringList{"b.txt", "a.txt", "a.txt", "c.txt"}));

    // Compared as texts, "10" would come before "2". Descending turns the whole order round, so
    // the flag without a number comes first there.
    model.sort(int(CheckColumn::Run), Qt::AscendingOrder);
    EXPECT_EQ(checkColumn(model, CheckColumn::Run), (QStringList{"2", "9", "10", ""}));
    model.sort(int(CheckColumn::Run), Qt::DescendingOrder);
    EXPECT_EQ(checkColumn(model, CheckColumn::Run), (QStringList{"", "10", "9", "2"}));

    model.sort(int(CheckColumn::Check), Qt::AscendingOrder);
    // The details identify the flags: y is Margin, z and w are Order, x is Speed. z stands before
    // w because it was set earlier.
    EXPECT_EQ(checkColumn(model, CheckColumn::Detail), (QStringList{"y", "z", "w", "x"}));
    EXPECT_EQ(model.flagAt(1).fileName, "a.txt");
    // Rows are counted as shown, not as set: the fourth flag set was w, the fourth shown is x.
    EXPECT_EQ(model.shownFlags()[3].detail, "x");

    // New flags keep the order chosen.
    model.setFlags(
        {flag("d.txt", 1, CheckRule::Speed, "s"), flag("d.txt", 2, CheckRule::Beam, "b")});
    // Sorting by Check is still in force, so Beam comes before Speed although it was set second.
    EXPECT_EQ(checkColumn(model, CheckColumn::Detail), (QStringList{"b", "s"}));
    EXPECT_EQ(model.data(model.index(0, int(CheckColumn::Run)), Qt::TextAlignmentRole)
                  .value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace
