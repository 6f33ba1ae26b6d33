// The Check button and the run check window over a temporary store with planted faults:
// the track findings and the flagged runs, the file list, sorting, the way to the viewer,
// the export; and the statistics window's box that leaves the flagged runs out.
#include "RunCheckWindow.h"
#include "CheckStore.h"
#include "RunChart.h"
#include "ShellFixture.h"
#include "StatisticsWindow.h"
#include "racefiles/ViewerModel.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTableView>
#include <QTest>
#include <qcustomplot.h>

using namespace varrow;
using namespace varrow::ui;
using namespace varrow::test;
namespace store = varrow::test::checkstore;

namespace {

void doubleClickRow(QTableView &table, int row)
{
    const QModelIndex index = table.model()->index(row, 1);
    table.scrollTo(index);
    const QPoint at = table.visualRect(index).center();
    // A double click comes after the press and release of its first click.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
}

class RunCheckWindowTest : public test::ShellFixture
{
  protected:
    void SetUp() override
    {
        QDir().mkpath(storeFolder());
        for (const auto &[name, bytes] : store::files())
            docs.writeFile("Dunmarrow/Halvex/Varrow/" + name, bytes);
        test::ShellFixture::SetUp();
    }

    QString storeFolder() const { return docs.filePath("Dunmarrow/Halvex/Varrow"); }

    // Clicks Check and runs `check` on the window once its files are checked. A viewer
    // opened from it runs `onViewer`.
    void withWindow(const std::function<void(RunCheckWindow &)> &check,
                    const std::function<void(RaceFileViewer &)> &onViewer = {})
    {
        bool ran = false;
        dialogs.onModal = [&](QDialog &dialog) {
            if (auto *viewerShown = dynamic_cast<RaceFileViewer *>(&dialog)) {
                ASSERT_TRUE(onViewer) << "the viewer was not asked for";
                onViewer(*viewerShown);
                return;
            }
            auto &w = dynamic_cast<RunCheckWindow &>(dialog);
            QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
            check(w);
            ran = true;
        };
        QTest::mouseClick(window->checkButton, Qt::LeftButton);
        EXPECT_TRUE(ran);
        EXPECT_EQ(dialogs.modalsRun.value(0), "runCheckWindow");
    }
};

TEST_F(RunCheckWindowTest, ButtonStandsBelowStatisticsInTheSameStyle)
{
    const QPushButton *statistics = window->statisticsButton;
    const QPushButton *b = window->checkButton;
    EXPECT_EQ(b->parentWidget(), statistics->parentWidget());
    EXPECT_EQ(b->text(), "C&heck");
    EXPECT_EQ(b->toolTip(), "Check the Runs of the Race Files");
    EXPECT_EQ(b->size(), statistics->size());
    EXPECT_EQ(b->x(), statistics->x());
    EXPECT_EQ(b->y() - statistics->y(), statistics->y() - window->exportButton->y());
    EXPECT_EQ(b->font(), statistics->font());
    EXPECT_TRUE(b->isEnabled());
    // Nothing else of the group overlaps it, and it stays inside the group.
    EXPECT_TRUE(b->parentWidget()->rect().contains(b->geometry()));
    for (const QWidget *child :
         b->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != b && child->isVisibleTo(window.get())) {
            EXPECT_FALSE(child->geometry().intersects(b->geometry()))
                << child->objectName().toStdString();
        }
    }
    // Tab reaches it after Statistics.
    EXPECT_EQ(window->statisticsButton->nextInFocusChain(), b);
}

TEST_F(RunCheckWindowTest, ShowsTheTrackFindingsAndTheFlaggedRunsOfTheTickedFiles)
{
    withWindow([&](RunCheckWindow &w) {
        EXPECT_EQ(w.windowTitle(), "Run Check");
        EXPECT_TRUE(w.isModal() || dialogs.modalsRun.size() == 1);
        EXPECT_EQ(texts(*w.fileList), (QStringList{"notes.txt", "pairs.txt", "single.txt"}));
        EXPECT_EQ(test::ticks(*w.fileList),
                  QList<Qt::CheckState>(w.fileList->model()->rowCount(), Qt::Checked));
        EXPECT_EQ(texts(*w.trackList), QStringList{store::kTrackFinding});
        EXPECT_EQ(headings(*w.table),
                  (QStringList{"File", "Run", "Lane", "Entry", "Check", "Detail"}));
        EXPECT_EQ(rows(*w.table), store::kExpectedRows);
        EXPECT_EQ(texts(*w.skippedList), QStringList{store::kNotARaceFile});
        EXPECT_TRUE(w.skippedList->isVisible());
        EXPECT_FALSE(w.progress->isVisible());
        EXPECT_TRUE(w.exportButton->isEnabled());
        EXPECT_EQ(w.status->text(), "17 runs checked in 2 files: 4 flagged");

        // The checks follow the ticks.
        test::setTick(*w.fileList, 2, Qt::Unchecked); // single.txt
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
        EXPECT_EQ(rows(*w.table), store::kExpectedRows.mid(0, 2));
        EXPECT_EQ(texts(*w.trackList), QStringList{store::kTrackFinding});

        test::setTick(*w.fileList, 0, Qt::Unchecked); // notes.txt
        test::setTick(*w.fileList, 1, Qt::Unchecked); // pairs.txt
        test::setTick(*w.fileList, 2, Qt::Checked);
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
        EXPECT_EQ(rows(*w.table), store::kExpectedRows.mid(2));
        EXPECT_EQ(texts(*w.trackList), QStringList{"No lane or beam finding"});
        EXPECT_EQ(w.skippedList->count(), 0);
        EXPECT_FALSE(w.skippedList->isVisible());
    });
}

// A file downloaded again is checked once: its runs raise no flag a second time, and the
// window says how many were counted once.
TEST_F(RunCheckWindowTest, ADownloadSavedAgainIsCheckedOnceAndIsSaid)
{
    docs.writeFile("Dunmarrow/Halvex/Varrow/pairs-1.txt", store::pairsFile());
    ASSERT_TRUE(store->refresh());
    withWindow([&](RunCheckWindow &w) {
        EXPECT_EQ(texts(*w.fileList),
                  (QStringList{"notes.txt", "pairs-1.txt", "pairs.txt", "single.txt"}));
        // pairs-1.txt comes first in the list: its runs are checked, pairs.txt's are copies.
        QList<QStringList> expected = store::kExpectedRows;
        for (QStringList &row : expected) {
            if (row[0] == "pairs.txt")
                row[0] = "pairs-1.txt";
        }
        EXPECT_EQ(rows(*w.table), expected);
        EXPECT_EQ(texts(*w.trackList), QStringList{store::kTrackFinding});
        EXPECT_EQ(w.status->text(), "17 runs checked in 3 files: 4 flagged");
        EXPECT_TRUE(w.copiesNote->isVisible());
        EXPECT_EQ(w.copiesNote->text(), "3 runs appear in more than one file and are counted once");
    });
}

TEST_F(RunCheckWindowTest, HeadingsSortTheTable)
{
    withWindow([&](RunCheckWindow &w) {
        clickHeading(*w.table, 1); // Run: numbers, not texts (2 before 10)
        EXPECT_EQ(column(*w.table, 1), (QStringList{"2", "2", "3", "10"}));
        clickHeading(*w.table, 1);
        EXPECT_EQ(column(*w.table, 1), (QStringList{"10", "3", "2", "2"}));
        clickHeading(*w.table, 4); // Check, by name
        EXPECT_EQ(column(*w.table, 4), (QStringList{"missing", "order", "order", "winner"}));
        clickHeading(*w.table, 4);
        EXPECT_EQ(column(*w.table, 4), (QStringList{"winner", "order", "order", "missing"}));
        clickHeading(*w.table, 0); // back to the order found
        EXPECT_EQ(rows(*w.table), store::kExpectedRows);
    });
}

TEST_F(RunCheckWindowTest, DoubleClickShowsTheRunInTheViewer)
{
    struct Shown
    {
        QString file;
        QList<int> rows; // selected rows of the viewer's table
        QString run;     // the selected row's lane and entry cells
    };
    QList<Shown> shown;
    const auto onViewer = [&](RaceFileViewer &viewer) {
        Shown s{viewer.fileNameLabel->text(), {}, {}};
        for (const QModelIndex &i : viewer.raceFileGrid->selectionModel()->selectedRows())
            s.rows << i.row();
        if (!s.rows.isEmpty())
            s.run =
                viewer.model().cellText(s.rows[0], 1) + "|" + viewer.model().cellText(s.rows[0], 2);
        shown << s;
    };
    withWindow(
        [&](RunCheckWindow &w) {
            doubleClickRow(*w.table, 1); // pairs.txt, pair 3, the right lane
            clickHeading(*w.table, 1);   // sorted by run, largest first: 10 3 2 2
            clickHeading(*w.table, 1);
            ASSERT_EQ(rows(*w.table)[3], store::kExpectedRows[2]);
            doubleClickRow(*w.table, 3); // single.txt's run 2
        },
        onViewer);
    EXPECT_EQ(dialogs.modalsRun,
              (QStringList{"runCheckWindow", "raceFileViewer", "raceFileViewer"}));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].file, "pairs.txt");
    EXPECT_EQ(shown[0].rows, QList<int>{6}); // pairs 1 and 2 take rows 1 to 4
    EXPECT_EQ(shown[0].run, "Right|  214");
    EXPECT_EQ(shown[1].file, "single.txt");
    EXPECT_EQ(shown[1].rows, QList<int>{2}); // the second record
    // The main window's list shows the file the viewer shows, and Open opens it at the top.
    EXPECT_EQ(window->raceFileList->currentIndex().data().toString(), "single.txt");
    EXPECT_EQ(store->selectedName(), "single.txt");
    shown.clear();
    dialogs.onModal = [&](QDialog &dialog) { onViewer(dynamic_cast<RaceFileViewer &>(dialog)); };
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].rows.isEmpty());
}

TEST_F(RunCheckWindowTest, ExportWritesTheTableAsShown)
{
    withWindow([&](RunCheckWindow &w) {
        clickHeading(*w.table, 4); // Check ascending
        dialogs.savePaths = {docs.filePath("check.csv")};
        QTest::mouseClick(w.exportButton, Qt::LeftButton);
        ASSERT_EQ(dialogs.saveRequests.size(), 1);
        EXPECT_EQ(dialogs.saveRequests[0].defaultSuffix, "csv");
        EXPECT_EQ(dialogs.saveRequests[0].filter, "*.csv");
        EXPECT_EQ(QDir(dialogs.saveRequests[0].initialFolder), QDir(storeFolder()));
        EXPECT_EQ(docs.readFile("check.csv"),
                  QByteArray("File,Run,Lane,Entry,Check,Detail\r\n"
                             "pairs.txt,3,R,  214,missing,No reading from the ET beam\r\n"
                             "single.txt,2,L,  377,order,ET 11.200 is not after mid ET 12.000\r\n"
                             "single.txt,10,L,  377,order,ET 11.200 is not after mid ET 12.000\r\n"
                             "pairs.txt,2,,  101 /   214,winner,Left recorded as winner; the times "
                             "give Right: RT + ET - dial Right 0.550 against Left 0.900\r\n"
                             ",,R,,beam,Right lane ET beam: 1 of 3 runs without a time\r\n"));
        EXPECT_TRUE(dialogs.messages.isEmpty());

        // Cancelled: nothing written. Over a race file: refused in the error box.
        QTest::mouseClick(w.exportButton, Qt::LeftButton);
        EXPECT_TRUE(dialogs.messages.isEmpty());
        const QString race = storeFolder() + "/pairs.txt";
        dialogs.savePaths = {race};
        QTest::mouseClick(w.exportButton, Qt::LeftButton);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].text,
                  "Unable to create " + QDir::toNativeSeparators(race)
                      + ": it is a file this output is made from, which is never written over");
        EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Error);
        EXPECT_EQ(docs.readFile("Dunmarrow/Halvex/Varrow/pairs.txt"), store::pairsFile());
    });
}

// A check cancelled after one that ended leaves nothing shown, and nothing to export.
TEST_F(RunCheckWindowTest, CancelledCheckLeavesNothingToExport)
{
    withWindow([&](RunCheckWindow &w) {
        ASSERT_GT(w.table->model()->rowCount(), 0);
        cancelRerun(w, [&] { w.recheck(); });
        EXPECT_EQ(w.table->model()->rowCount(), 0);
        EXPECT_FALSE(w.exportButton->isEnabled());
        dialogs.savePaths = {docs.filePath("check.csv")};
        w.exportCsv();
        EXPECT_TRUE(dialogs.saveRequests.isEmpty());
        EXPECT_FALSE(QFile::exists(docs.filePath("check.csv")));
    });
}

TEST_F(RunCheckWindowTest, ClosingWhileCheckingEndsTheCheck)
{
    withWindow([&](RunCheckWindow &w) {
        w.recheck();
        EXPECT_TRUE(w.busy());
        EXPECT_TRUE(w.progress->isVisible());
        w.close();
        EXPECT_FALSE(w.busy());
        EXPECT_FALSE(w.isVisible());
    });
}

// The statistics box: off, every run counts; on, the flagged ones do not.
TEST_F(RunCheckWindowTest, StatisticsLeaveOutTheFlaggedRunsWhenTicked)
{
    bool ran = false;
    dialogs.onModal = [&](QDialog &dialog) {
        auto &w = dynamic_cast<StatisticsWindow &>(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
        EXPECT_FALSE(w.leaveOutFlaggedBox->isChecked());
        EXPECT_EQ(w.leaveOutFlaggedBox->text(), "&Leave out flagged runs");
        const auto runs = [&] {
            QStringList out;
            for (const QStringList &row : rows(*w.table))
                out << row[0] + ":" + row[1];
            return out;
        };
        EXPECT_EQ(runs(), (QStringList{"  101:3", "  214:3", "  377:11"}));
        // The chart of 214: the ETs of pairs 1 and 2 (its ET beam read nothing in pair 3).
        const auto *plot = w.chart->findChild<QCustomPlot *>();
        ASSERT_NE(plot, nullptr);
        const auto chartedEts = [&] {
            w.table->selectRow(1);
            for (int i = 0; i < plot->graphCount(); ++i) {
                if (plot->graph(i)->name() == "ET")
                    return plot->graph(i)->data()->size();
            }
            return -1;
        };
        EXPECT_EQ(chartedEts(), 2);

        // Pair 2 (both lanes), pair 3's right lane, two runs of 377.
        w.leaveOutFlaggedBox->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
        EXPECT_EQ(runs(), (QStringList{"  101:2", "  214:1", "  377:9"}));
        EXPECT_TRUE(w.status->text().endsWith(", flagged runs left out"))
            << w.status->text().toStdString();
        EXPECT_EQ(chartedEts(), 1);

        w.leaveOutFlaggedBox->setChecked(false);
        QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
        EXPECT_EQ(runs(), (QStringList{"  101:3", "  214:3", "  377:11"}));
        ran = true;
    };
    QTest::mouseClick(window->statisticsButton, Qt::LeftButton);
    EXPECT_TRUE(ran);
}

} // namespace
