// The Statistics button and the race statistics window over a temporary store: the
// hand-worked figures, the file list, the unit split, sorting, CSV export and the chart.
#include "StatisticsWindow.h"
#include "RunChart.h"
#include "ShellFixture.h"
#include "StatisticsStore.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <qcustomplot.h>

using namespace varrow;
using namespace varrow::ui;
using namespace varrow::test;
namespace store = varrow::test::statstore;

namespace {

// Fixture for the statistics tests: it fills the race file folder before the windows exist, then
// hands each test the open statistics window through withWindow. Tests that need other files swap
// them with replaceStore before opening the window.
class StatisticsWindowTest : public test::ShellFixture
{
  protected:
    void SetUp() override
    {
        QDir().mkpath(storeFolder());
        for (const auto &[name, bytes] : store::files())
            put(name, bytes);
        // Listed by the main window, then gone before the statistics read it.
        put(store::kUnreadable, "00002");
        // The base SetUp builds the store and the main window, so the files above must be on disk
        // by now, and the unreadable one may only be removed afterwards. Removed earlier, it would
        // not be listed at all and its "cannot be read" line could not appear.
        test::ShellFixture::SetUp();
        QFile::remove(storeFolder() + "/" + store::kUnreadable);
    }

    QString storeFolder() const { return docs.filePath("Dunmarrow/Halvex/Varrow"); }
    void put(const QString &name, const QByteArray &bytes)
    {
        docs.writeFile("Dunmarrow/Halvex/Varrow/" + name, bytes);
    }
    // Swaps the folder's whole content while the windows are alive. The store already holds the
    // old listing, so it must be refreshed before a test opens the statistics or reads the main
    // window's list.
    void replaceStore(const std::vector<std::pair<QString, QByteArray>> &files)
    {
        QDir(storeFolder()).removeRecursively();
        // removeRecursively deletes the folder itself too, so it is made again before files are
        // put in it.
        QDir().mkpath(storeFolder());
        for (const auto &[name, bytes] : files)
            put(name, bytes);
        EXPECT_TRUE(store->refresh());
    }

    // Clicks Statistics and runs `check` on the window once its figures are counted.
    void withWindow(const std::function<void(StatisticsWindow &)> &check)
    {
        // Guards against a test that passes without checking anything: it stays false when the
        // dialog never opens or when the wait for the figures runs out.
        bool ran = false;
        // Set before the click, because the dialog is handled while the click is being delivered:
        // `ran` is read as soon as mouseClick returns.
        dialogs.onModal = [&](QDialog &dialog) {
            auto &w = dynamic_cast<StatisticsWindow &>(dialog);
            // On a timeout this macro returns from the lambda, so `check` is skipped and the
            // EXPECT on `ran` reports the failure.
            QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
            check(w);
            ran = true;
        };
        QTest::mouseClick(window->statisticsButton, Qt::LeftButton);
        EXPECT_TRUE(ran);
        // The list must hold this one name and no other, so a further modal dialog run from inside
        // `check` fails the test as well.
        EXPECT_EQ(dialogs.modalsRun, QStringList{"statisticsWindow"});
    }

    // Finds the entry in the first column as the table is sorted now, so it works after any
    // heading click. The entry is given with its padding, "  101" and not "101". A missing entry
    // ends only this helper, not the calling test.
    static void selectEntry(StatisticsWindow &w, const QString &entry)
    {
        const int row = int(column(*w.table, 0).indexOf(entry));
        ASSERT_GE(row, 0) << entry.toStdString();
        w.table->selectRow(row);
    }
};

TEST_F(StatisticsWindowTest, ButtonStandsBelowExportInTheSameStyle)
{
    const QPushButton *open = window->openButton;
    const QPushButton *exportButton = window->exportButton;
    const QPushButton *b = window->statisticsButton;
    EXPECT_EQ(b->parentWidget(), exportButton->parentWidget());
    EXPECT_EQ(b->text(), "&Statistics");
    EXPECT_EQ(b->toolTip(), "Statistics of the Race Files");
    EXPECT_EQ(b->size(), exportButton->size());
    EXPECT_EQ(b->x(), exportButton->x());
    // The step from Export to Statistics equals the step from Open to Export, so the three buttons
    // stand evenly spaced.
    EXPECT_EQ(b->y() - exportButton->y(), exportButton->y() - open->y());
    EXPECT_EQ(b->font(), exportButton->font());
    EXPECT_TRUE(b->isEnabled());
    // Nothing else of the group overlaps it.
    for (const QWidget *child :
         b->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // isVisibleTo asks whether the child would show if the main window did, so the check also
        // holds while the main window is not on screen.
        if (child != b && child->isVisibleTo(window.get())) {
            EXPECT_FALSE(child->geometry().intersects(b->geometry()))
                << child->objectName().toStdString();
        }
    }
}

TEST_F(StatisticsWindowTest, HandWorkedStoreShowsItsFigures)
{
    withWindow([&](StatisticsWindow &w) {
        EXPECT_EQ(w.windowTitle(), "Race Statistics");
        EXPECT_EQ(texts(*w.fileList),
                  (QStringList{"A.txt", "B.txt", "C.txt", "gone.txt", "notes.txt"}));
        // One Checked for each row: every file starts ticked, even those that turn out to be
        // skipped.
        EXPECT_EQ(test::ticks(*w.fileList),
                  QList<Qt::CheckState>(w.fileList->model()->rowCount(), Qt::Checked));
        EXPECT_EQ(headings(*w.table), store::kExpectedHeadings);
        EXPECT_EQ(rows(*w.table), store::kExpectedRows);
        // Three kinds of skip. B.txt loses only its incomplete tail and its whole records still
        // count, while the other two files add nothing to the figures.
        EXPECT_EQ(texts(*w.skippedList),
                  (QStringList{"Skipped: B.txt (short last record of 10 bytes not counted)",
                               "Skipped: gone.txt (cannot be read: No such file or directory)",
                               "Skipped: notes.txt (not a race file)"}));
        EXPECT_TRUE(w.skippedList->isVisible());
        EXPECT_EQ(w.unitNote->text(), "Times in seconds, speeds in miles per hour.");
        EXPECT_FALSE(w.unitTabs->isVisible());
        EXPECT_FALSE(w.progress->isVisible());
        EXPECT_TRUE(w.exportButton->isEnabled());
    });
}

TEST_F(StatisticsWindowTest, CheckingFilesUpdatesTheFigures)
{
    withWindow([&](StatisticsWindow &w) {
        // A tick starts a new count that ends later, so the figures may be read only once the
        // window is no longer busy.
        test::setTick(*w.fileList, 0, Qt::Unchecked); // A.txt, the two-lane pairs
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
        EXPECT_EQ(column(*w.table, 0), (QStringList{"  101", "  214", "  377", "  999"}));
        // Over all files the entries have 5, 3, 3 and 1 runs. A.txt holds 3, 2 and 1 of them for
        // 101, 214 and 377, which leaves 2, 1, 2 and 1.
        EXPECT_EQ(column(*w.table, 1), (QStringList{"2", "1", "2", "1"}));        // runs
        EXPECT_EQ(column(*w.table, 2), (QStringList{"0", "0", "1", "0"}));        // wins
        // Entry 101's best of 9.000 was in A.txt, so 9.800 takes its place. Entry 214 keeps a run
        // but no counted ET, so its cell is empty rather than zero.
        EXPECT_EQ(column(*w.table, 7), (QStringList{"9.800", "", "11.200", ""})); // best ET

        // Each change of a tick asks for another count; waiting once after the last is enough, as
        // only the final state is checked.
        for (int i = 0; i < w.fileList->model()->rowCount(); ++i)
            test::setTick(*w.fileList, i, Qt::Unchecked);
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
        EXPECT_EQ(w.table->model()->rowCount(), 0);
        // A file that is not ticked is not reported as skipped either.
        EXPECT_EQ(w.skippedList->count(), 0);

        test::setTick(*w.fileList, 1, Qt::Checked); // B.txt alone
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
        EXPECT_EQ(column(*w.table, 1), (QStringList{"2", "1", "1"}));
        EXPECT_EQ(texts(*w.skippedList),
                  QStringList{"Skipped: B.txt (short last record of 10 bytes not counted)"});
    });
}

TEST_F(StatisticsWindowTest, HeadingsSortTheTable)
{
    withWindow([&](StatisticsWindow &w) {
        // Selected before the first sort, so that the end of the test can show the selection
        // following the entry through every reordering.
        selectEntry(w, "  214");
        clickHeading(*w.table, 7); // Best ET, ascending; the empty cell last
        EXPECT_EQ(column(*w.table, 0), (QStringList{"  101", "  214", "  377", "  999"}));
        clickHeading(*w.table, 7);
        // The second click on the same heading reverses the order, 11.200, 10.050, 9.000, but the
        // empty cell of 999 stays last in both directions.
        EXPECT_EQ(column(*w.table, 0), (QStringList{"  377", "  214", "  101", "  999"}));
        clickHeading(*w.table, 6); // Avg RT compares numbers
        EXPECT_EQ(column(*w.table, 6), (QStringList{"0.481", "0.487", "0.516", ""}));
        // The first click on a new heading sorts ascending, so two are needed for the descending
        // order.
        clickHeading(*w.table, 0);
        clickHeading(*w.table, 0);
        EXPECT_EQ(column(*w.table, 0), (QStringList{"  999", "  377", "  214", "  101"}));
        // The selected entry moved with its row.
        const QModelIndexList selected = w.table->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected[0].data().toString(), "  214");
    });
}

TEST_F(StatisticsWindowTest, ExportWritesTheTableAsShown)
{
    withWindow([&](StatisticsWindow &w) {
        clickHeading(*w.table, 1); // Runs ascending: 999, then 214 and 377 by entry, 101
        dialogs.savePaths = {docs.filePath("stats.csv")};
        QTest::mouseClick(w.exportButton, Qt::LeftButton);
        ASSERT_EQ(dialogs.saveRequests.size(), 1);
        EXPECT_EQ(dialogs.saveRequests[0].defaultSuffix, "csv");
        EXPECT_EQ(dialogs.saveRequests[0].filter, "*.csv");
        EXPECT_EQ(QDir(dialogs.saveRequests[0].initialFolder), QDir(storeFolder()));
        // The rows follow the sort on screen, and missing figures are empty fields. Entry 101's
        // average RT leaves out its foul: (0.512 + 0.488 + 0.496 + 0.450) / 4 = 0.4865, written
        // 0.487. Its average ET takes all five runs: 48.227 / 5 = 9.645. The ET SD divides by the
        // number of runs, not by one less: for 214, ETs of 10.050 and 10.254 give 0.102.
        EXPECT_EQ(docs.readFile("stats.csv"),
                  QByteArray("Entry,Runs,Wins,Losses,Fouls,Best RT,Avg RT,Best ET,Avg ET,ET SD,"
                             "Best MPH,Breakouts\r\n"
                             "  999,1,0,0,1,,,,,,,0\r\n"
                             "  214,3,0,3,1,0.431,0.516,10.050,10.152,0.102,130,1\r\n"
                             "  377,3,1,0,0,0.455,0.481,11.200,11.255,0.055,118,0\r\n"
                             "  101,5,2,0,1,0.450,0.487,9.000,9.645,0.367,134,1\r\n"));

        // Cancelled: nothing written. A folder that does not exist: the error box.
        QTest::mouseClick(w.exportButton, Qt::LeftButton);
        // The one path given above is used up, so the second click acts as a cancelled dialog,
        // which must not raise a box.
        EXPECT_TRUE(dialogs.messages.isEmpty());
        dialogs.savePaths = {docs.filePath("missing/stats.csv")};
        QTest::mouseClick(w.exportButton, Qt::LeftButton);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].text.startsWith("Unable to create "));
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Stop);
    });
}

TEST_F(StatisticsWindowTest, FilesOfBothUnitsAreShownApart)
{
    // Builds a file with a single two-lane race, where only the mode character and the left lane's
    // speed differ. In this test mode '4' gives a file in kilometres per hour and '0' one in miles
    // per hour.
    const auto pairFile = [](char mode, const char *speed) {
        return store::bytes(store::rf::fileHeader(2, mode, 'C', '0')
                            + store::rf::twoLaneRecord(
                                {'L', "  101", "0950", "00500", speed, "09900"},
                                {'R', "  214", "1010", "00400", "12000", "10100"}, 'L', "00100"));
    };
    replaceStore({{"kph.txt", pairFile('4', "21000")}, {"mph.txt", pairFile('0', "13000")}});
    withWindow([&](StatisticsWindow &w) {
        EXPECT_TRUE(w.unitTabs->isVisible());
        EXPECT_EQ(w.unitNote->text(),
                  "Times in seconds. The files hold speeds in miles per hour and in kilometres "
                  "per hour: each unit's files are counted apart, shown on their own tab.");
        EXPECT_EQ(headings(*w.table)[10], "Best MPH");
        // Speeds are stored in hundredths and shown whole: "13000" reads 130. The miles tab comes
        // first although kph.txt sorts before mph.txt.
        EXPECT_EQ(column(*w.table, 10), (QStringList{"130", "120"}));
        EXPECT_EQ(column(*w.table, 1), (QStringList{"1", "1"}));
        w.unitTabs->setCurrentIndex(1);
        EXPECT_EQ(headings(*w.table)[10], "Best KPH");
        // Entry 214 has the same stored "12000" in both files and shows 120 on both tabs: speeds
        // are labelled by unit, never converted.
        EXPECT_EQ(column(*w.table, 10), (QStringList{"210", "120"}));

        // The export takes the tab that is open, so its heading must now say KPH.
        dialogs.savePaths = {docs.filePath("kph.csv")};
        QTest::mouseClick(w.exportButton, Qt::LeftButton);
        EXPECT_TRUE(docs.readFile("kph.csv").startsWith(
            "Entry,Runs,Wins,Losses,Fouls,Best RT,Avg RT,Best ET,Avg ET,ET SD,Best KPH,"));
    });
}

// Counting cancelled after one that ended leaves no figures shown, and nothing to export.
TEST_F(StatisticsWindowTest, CancelledCountingLeavesNothingToExport)
{
    withWindow([&](StatisticsWindow &w) {
        // Figures must be on show first, otherwise the empty table after the cancel would prove
        // nothing.
        ASSERT_GT(w.table->model()->rowCount(), 0);
        cancelRerun(w, [&] { w.recompute(); });
        EXPECT_EQ(w.table->model()->rowCount(), 0);
        EXPECT_FALSE(w.exportButton->isEnabled());
        dialogs.savePaths = {docs.filePath("stats.csv")};
        // Called directly, since the disabled button would ignore a click. A path is ready, so an
        // export that went ahead would leave both a request and a file.
        w.exportCsv();
        EXPECT_TRUE(dialogs.saveRequests.isEmpty());
        EXPECT_FALSE(QFile::exists(docs.filePath("stats.csv")));
    });
}

TEST_F(StatisticsWindowTest, ClosingWhileCountingEndsTheCounting)
{
    withWindow([&](StatisticsWindow &w) {
        w.recompute();
        // Checked with no wait in between: recompute marks the window busy before it returns, and
        // close has ended the work by the time it returns.
        EXPECT_TRUE(w.busy());
        w.close();
        EXPECT_FALSE(w.busy());
        EXPECT_FALSE(w.isVisible());
    });
}

// Finds a graph by its legend name. A missing one is reported and comes back as null, so callers
// must check the pointer before using it.
QCPGraph *graph(const QCustomPlot &plot, const QString &name)
{
    for (int i = 0; i < plot.graphCount(); ++i) {
        if (plot.graph(i)->name() == name)
            return plot.graph(i);
    }
    ADD_FAILURE() << "no graph " << name.toStdString();
    return nullptr;
}

// The x positions of the points, which are the entry's run numbers, in ascending order as the
// plot's data container keeps them. values() below gives the matching y positions in the same
// order.
QList<double> keys(const QCPGraph *g)
{
    QList<double> out;
    for (const QCPGraphData &d : *g->data())
        out << d.key;
    return out;
}

QList<double> values(const QCPGraph *g)
{
    QList<double> out;
    for (const QCPGraphData &d : *g->data())
        out << d.value;
    return out;
}

// How many pixels of the picture are exactly `colour`.
qsizetype pixelsOf(const QImage &picture, const QColor &colour)
{
    // In RGB32 every pixel reads back as fully opaque, as QColor::rgb() does, so the comparison
    // depends on the colour alone. Blended pixels at the edges of lines do not match and are not
    // counted.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    qsizetype n = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            n += rgb.pixel(x, y) == colour.rgb();
    }
    return n;
}

TEST_F(StatisticsWindowTest, ChartShowsOnePointPerRunOfTheSelectedEntry)
{
    withWindow([&](StatisticsWindow &w) {
        // The chart widget holds the plot as a child, so the plot is looked up by type.
        auto *plot = w.chart->findChild<QCustomPlot *>();
        ASSERT_NE(plot, nullptr);
        // The first entry is shown at once.
        EXPECT_EQ(w.table->selectionModel()->selectedRows().value(0).row(), 0);
        EXPECT_TRUE(w.saveChartButton->isEnabled());

        QCPGraph *et = graph(*plot, "ET");
        QCPGraph *rt = graph(*plot, "RT");
        QCPGraph *fouls = graph(*plot, "Foul");
        QCPGraph *dial = graph(*plot, "Dial");
        ASSERT_TRUE(et && rt && fouls && dial);
        // The ET and the dial on the left axis, the RT and the fouls on the right one.
        EXPECT_EQ(et->valueAxis(), plot->yAxis);
        EXPECT_EQ(dial->valueAxis(), plot->yAxis);
        EXPECT_EQ(rt->valueAxis(), plot->yAxis2);
        EXPECT_EQ(fouls->valueAxis(), plot->yAxis2);
        EXPECT_TRUE(plot->yAxis2->visible());
        EXPECT_EQ(plot->xAxis->label(), "Run");
        EXPECT_EQ(plot->yAxis->label(), "ET and dial (s)");
        EXPECT_EQ(plot->yAxis2->label(), "RT (s)");
        // Fouls are marks, not a line.
        EXPECT_EQ(fouls->lineStyle(), QCPGraph::lsNone);
        EXPECT_FALSE(fouls->scatterStyle().isNone());

        selectEntry(w, "  101"); // A1 A2 A3 B1 B3; B3 a foul, no dial in A3
        // Runs are numbered across the files in order, so B1 and B3 become runs 4 and 5. The foul
        // in run 5 still has an ET point but no RT point.
        EXPECT_EQ(keys(et), (QList<double>{1, 2, 3, 4, 5}));
        EXPECT_EQ(values(et), (QList<double>{9.987, 9.49, 9.0, 9.95, 9.8}));
        EXPECT_EQ(keys(rt), (QList<double>{1, 2, 3, 4}));
        EXPECT_EQ(values(rt), (QList<double>{0.512, 0.488, 0.496, 0.45}));
        EXPECT_EQ(keys(fouls), QList<double>{5});
        EXPECT_EQ(values(fouls), QList<double>{0});   // at zero on the RT axis
        EXPECT_EQ(keys(dial), (QList<double>{1, 2})); // none single-lane
        EXPECT_EQ(values(dial), (QList<double>{9.5, 9.5}));
        // Every point is inside the axes; A3's dial of zero does not pull the left axis
        // down to zero.
        EXPECT_LT(plot->xAxis->range().lower, 1);
        EXPECT_GT(plot->xAxis->range().upper, 5);
        EXPECT_LT(plot->yAxis->range().lower, 9.0);
        // The lowest ET is 9.0, so a lower end between 8.5 and 9.0 leaves a small margin.
        // Including the zero dial would have pushed it to zero or below.
        EXPECT_GT(plot->yAxis->range().lower, 8.5);
        EXPECT_GT(plot->yAxis->range().upper, 9.987);
        EXPECT_LT(plot->yAxis2->range().lower, 0);
        EXPECT_GT(plot->yAxis2->range().upper, 0.512);
        EXPECT_LT(plot->yAxis2->range().upper, 1);

        selectEntry(w, "  214"); // A1 A2 C1: the foul in A2, no ET counted in C1
        EXPECT_EQ(keys(et), (QList<double>{1, 2}));
        // A point keeps its run's number and not its place among the points: with run 2 a foul,
        // the RT goes from 1 to 3.
        EXPECT_EQ(keys(rt), (QList<double>{1, 3}));
        EXPECT_EQ(keys(fouls), QList<double>{2});
        // The axis is fitted again for three runs; an upper end still beyond 5 would be left over
        // from entry 101.
        EXPECT_GT(plot->xAxis->range().upper, 3);
        EXPECT_LT(plot->xAxis->range().upper, 5);

        // Re-sorting keeps the chart on the same entry.
        clickHeading(*w.table, 1);
        EXPECT_EQ(keys(fouls), QList<double>{2});

        // With no entry selected all four graphs are emptied, and there is no chart to save.
        w.table->clearSelection();
        for (const QCPGraph *g : {et, rt, fouls, dial})
            EXPECT_TRUE(g->data()->isEmpty()) << g->name().toStdString();
        EXPECT_FALSE(w.saveChartButton->isEnabled());
    });
}

TEST_F(StatisticsWindowTest, SaveChartWritesThePictureOfTheEntryShown)
{
    const QColor etBlue(0, 0, 192), rtTeal(0, 128, 128), foulRed(255, 0, 0);
    withWindow([&](StatisticsWindow &w) {
        const auto *plot = w.chart->findChild<QCustomPlot *>();
        ASSERT_NE(plot, nullptr);
        // Saves through the button and reads the picture back from disk. When no file was written
        // the image is null, and the size comparison in the test fails.
        const auto save = [&](const QString &name) {
            dialogs.savePaths = {docs.filePath(name)};
            QTest::mouseClick(w.saveChartButton, Qt::LeftButton);
            return QImage(docs.filePath(name), "PNG");
        };

        selectEntry(w, "  101"); // a foul in its fifth run
        const QImage withFoul = save("101.png");
        ASSERT_EQ(dialogs.saveRequests.size(), 1);
        EXPECT_EQ(dialogs.saveRequests[0].defaultSuffix, "png");
        EXPECT_EQ(dialogs.saveRequests[0].filter, "*.png");
        EXPECT_EQ(withFoul.size(), plot->size());
        EXPECT_GT(pixelsOf(withFoul, etBlue), 0);
        EXPECT_GT(pixelsOf(withFoul, rtTeal), 0);
        EXPECT_GT(pixelsOf(withFoul, foulRed), 0);

        selectEntry(w, "  377"); // no foul
        const QImage clean = save("377.png");
        EXPECT_EQ(clean.size(), plot->size());
        EXPECT_GT(pixelsOf(clean, etBlue), 0);
        // The legend's sample of the foul mark stays; the chart has one mark fewer.
        EXPECT_LT(pixelsOf(clean, foulRed), pixelsOf(withFoul, foulRed));
    });
}

// A two-lane file downloaded twice: the list marks the copy, each entry counts the runs of one
// file, and the window says how many runs were counted once until the copy is unticked.
TEST_F(StatisticsWindowTest, ADownloadSavedAgainCountsEachRunOnceAndIsSaid)
{
    // Both names hold identical bytes. The list puts RACE01-1.txt first, and each of the two rows
    // names the other as its copy.
    replaceStore({{"RACE01.txt", store::twoLaneFile()}, {"RACE01-1.txt", store::twoLaneFile()}});
    const QAbstractItemModel *list = window->raceFileList->model();
    EXPECT_EQ(list->data(list->index(0, 0)).toString(), "RACE01-1.txt");
    EXPECT_EQ(list->data(list->index(0, 0), Qt::ToolTipRole).toString(),
              "Same bytes as RACE01.txt");
    EXPECT_EQ(list->data(list->index(1, 0), Qt::AccessibleDescriptionRole).toString(),
              "Same bytes as RACE01-1.txt");
    withWindow([&](StatisticsWindow &w) {
        EXPECT_EQ(column(*w.table, 0), (QStringList{"  101", "  214", "  377"}));
        // Counting both copies would give 6, 4 and 2.
        EXPECT_EQ(column(*w.table, 1), (QStringList{"3", "2", "1"})); // runs
        EXPECT_EQ(column(*w.table, 2), (QStringList{"2", "0", "0"})); // wins
        EXPECT_TRUE(w.copiesNote->isVisible());
        // The three entries have 3 + 2 + 1 = 6 runs between them, two to a race, so the note
        // counts 3: a two-lane race is one run here.
        EXPECT_EQ(w.copiesNote->text(), "3 runs appear in more than one file and are counted once");
        const QCPGraph *rt = graph(*w.chart->findChild<QCustomPlot *>(), "RT");
        ASSERT_NE(rt, nullptr);
        EXPECT_EQ(rt->dataCount(), 3) << "the chart shows entry 101's runs once";

        // With one copy left the figures stay as they were, and only the note goes.
        test::setTick(*w.fileList, 0, Qt::Unchecked);
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
        EXPECT_EQ(column(*w.table, 1), (QStringList{"3", "2", "1"}));
        EXPECT_FALSE(w.copiesNote->isVisible());
    });
}

} // namespace
