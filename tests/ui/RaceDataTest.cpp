// The Race Data group of the main window: the list, Delete, Open, Export, Merge and
// Download, on a temporary documents folder.
#include "RaceFileViewer.h"
#include "ShellFixture.h"
#include "Simulator.h"
#include "Widgets.h"
#include "racefiles/ViewerModel.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace varrow;
using namespace varrow::ui;
namespace rf = sim::racefile;

namespace {

// The run count and the number of records are set separately, so a caller has to keep them in
// step. Each record holds one pair, which is two runs: twoLaneFile(6, 3) is a well-formed file of
// three pairs.
std::string twoLaneFile(int runs, int records, char winner = 'R')
{
    // The header takes 8 characters, with the run count padded to five digits, and each record
    // below takes 56. A file of one pair is therefore 8 + 56 = 64 bytes long, sizes which the
    // merge and download tests rely on.
    std::string bytes = rf::fileHeader(runs, '0', 'C', '0');
    for (int i = 0; i < records; ++i)
        bytes +=
            rf::twoLaneRecord({'L', "  101", "0950", "00512", "13245", "09987"},
                              {'R', "  214", "1010", "00431", "12890", "10254"}, winner, "00186");
    return bytes;
}

// Reads the widths from the grid as shown, in column order, so that one comparison checks both the
// number of columns and the width of each.
QList<int> columnWidths(const ui::RaceFileViewer &viewer)
{
    QList<int> widths;
    for (int c = 0; c < viewer.model().columnCount(); ++c)
        widths << viewer.raceFileGrid->columnWidth(c);
    return widths;
}

// Puts the store under the temporary documents folder of the base fixture. Files written by a test
// reach the window's list only once the store is read again, by store->refresh(), a new start-up
// or a press of Merge.
class RaceDataTest : public test::ShellFixture
{
  protected:
    void SetUp() override
    {
        // Made before the base set-up, so that the folder is already there when that runs. mkpath
        // makes the missing parent folders too.
        QDir().mkpath(storeFolder());
        test::ShellFixture::SetUp();
    }

    // Has to name the same folder as the relative path in putFile(), or the tests would look in
    // one place and write in another.
    QString storeFolder() const { return docs.filePath("Dunmarrow/Halvex/Varrow"); }
    void putFile(const QString &name, const std::string &bytes)
    {
        docs.writeFile("Dunmarrow/Halvex/Varrow/" + name, QByteArray::fromStdString(bytes));
    }
    void select(const QString &name)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. The test then goes
        // on without its selection, so later failures may just follow from this one.
        ASSERT_TRUE(test::selectFile(*window->raceFileList, name)) << name.toStdString();
    }
    // The click is handled before this returns, along with any dialog it opens. Answers, save
    // paths and onModal therefore have to be set before the call.
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(RaceDataTest, StartUpCreatesTheStoreAndListsItsRaceFiles)
{
    destroy();
    // Removes the top folder, not just the store, so that start-up has to make every level of the
    // path again.
    QDir(docs.filePath("Dunmarrow")).removeRecursively();
    create();
    EXPECT_TRUE(QFileInfo(storeFolder()).isDir());
    EXPECT_TRUE(listed().isEmpty());

    putFile("b.txt", twoLaneFile(2, 1));
    putFile("A.TXT", twoLaneFile(2, 1));
    putFile("C.txt", twoLaneFile(2, 1));
    // Is missing from the expected list, while "A.TXT" is in it: the list goes by the .txt ending,
    // whatever its letter case.
    putFile("temp.pts", "x");
    create();
    // Letter case is ignored: byte order would put "C.txt" before "b.txt".
    EXPECT_EQ(listed(), (QStringList{"A.TXT", "b.txt", "C.txt"}));
    // Row -1 is that of an invalid index: start-up lists the files but makes none of them current.
    EXPECT_EQ(window->raceFileList->currentIndex().row(), -1);
    window->show();
    // The second file's row starts at 1 * 18 = 18 and spans the whole width of the viewport. The
    // window is shown first so that the list has its final layout.
    EXPECT_EQ(window->raceFileList->visualRect(window->raceFileList->model()->index(1, 0)),
              QRect(0, 18, window->raceFileList->viewport()->width(), 18))
        << "each file on a row 18 pixels high";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RaceDataTest, AStoreThatCannotBeCreatedIsReportedAndStartUpGoesOn)
{
    destroy();
    QDir(docs.filePath("Dunmarrow")).removeRecursively();
    // A plain file with the name of the top folder: no folder can be made below it, so creating
    // the store is bound to fail.
    docs.writeFile("Dunmarrow", "a file in the way");
    create();
    // An ASSERT, because the next line reads messages[0] and must not run on an empty list.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Stop);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(window->connectButton->isEnabled()) << "the window works without its store";
}

TEST_F(RaceDataTest, DeleteAsksAndRemovesTheSelectedFile)
{
    putFile("keep.txt", twoLaneFile(2, 1));
    putFile("gone.txt", twoLaneFile(2, 1));
    // The files were written after the window had read the store, so without this there would be
    // no row to select.
    EXPECT_TRUE(store->refresh());

    click(window->deleteButton); // nothing selected: nothing asked
    EXPECT_TRUE(dialogs.messages.isEmpty());

    select("keep.txt");
    dialogs.answers = {MsgAnswer::No};
    click(window->deleteButton);
    // One message in all, so the press without a selection has added none.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "Do You Want to Delete Statistics File: keep.txt?");
    EXPECT_EQ(dialogs.messages[0].caption, "Varrow Connect");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::None);
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(listed(), (QStringList{"gone.txt", "keep.txt"}));
    EXPECT_EQ(store->selectedPath(), "") << "the list is refreshed either way";

    // The refresh after No has dropped the selection, so the next press needs a new one.
    select("gone.txt");
    dialogs.answers = {MsgAnswer::Yes};
    click(window->deleteButton);
    EXPECT_EQ(listed(), QStringList{"keep.txt"});
    EXPECT_FALSE(QFile::exists(storeFolder() + "/gone.txt"));
}

TEST_F(RaceDataTest, OpenShowsTheSelectedFileAndRereadsItEachTime)
{
    // Three pairs give a heading row and two rows for each pair, 1 + 3 * 2 = 7. Pair 3 takes rows
    // 5 (left) and 6 (right), and the right lane is the winner by default.
    putFile("pairs.txt", twoLaneFile(6, 3));
    putFile("single.txt", rf::fileHeader(12, '1', '7', 'C')
                              + rf::singleLaneRecord('L', "00042", "00512", "0450", "01234",
                                                     "05678", "12345", "09876"));
    EXPECT_TRUE(store->refresh());

    click(window->openButton); // no current item: the viewer does not open
    EXPECT_TRUE(dialogs.modalsRun.isEmpty());

    select("pairs.txt");
    dialogs.onModal = [&](QDialog &d) {
        // The cast isn't checked at run time, so this handler must be in place only while the
        // viewer is the dialog that opens. The check of modalsRun after the click confirms which
        // one it was.
        auto &viewer = static_cast<ui::RaceFileViewer &>(d);
        EXPECT_EQ(viewer.fileNameLabel->text(), "pairs.txt");
        EXPECT_TRUE(viewer.dual());
        EXPECT_EQ(viewer.model().rowCount(), 7);
        EXPECT_EQ(viewer.model().cellText(5, 0), "3");
        EXPECT_TRUE(viewer.model().isWinnerRow(6));
        EXPECT_EQ(columnWidths(viewer), QList<int>(8, 101));
        // Changed only so that the second opening can show that the width isn't carried over.
        viewer.raceFileGrid->setColumnWidth(2, 300); // the operator widens a column
    };
    click(window->openButton);
    // Two presses of Open but one dialog: the first press had no file to show.
    EXPECT_EQ(dialogs.modalsRun, QStringList{"raceFileViewer"});

    select("single.txt");
    dialogs.onModal = [&](QDialog &d) {
        auto &viewer = static_cast<ui::RaceFileViewer &>(d);
        EXPECT_EQ(viewer.fileNameLabel->text(), "single.txt");
        EXPECT_FALSE(viewer.dual());
        // The heading row and the file's one record.
        EXPECT_EQ(viewer.model().rowCount(), 2);
        // The record itself holds no 12. The number stands in the file header, as its run count.
        EXPECT_EQ(viewer.model().cellText(1, 0), "12");
        // Row 2 lies past the last row of this file, where the earlier file had its first right
        // lane. It has to read as empty.
        EXPECT_EQ(viewer.model().cellText(2, 7), "") << "nothing of the earlier file remains";
        EXPECT_EQ(columnWidths(viewer), QList<int>(9, 91)) << "every column starts anew";
    };
    click(window->openButton);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RaceDataTest, TheGridShadesItsRowsAndWritesAWinnersRowInGreen)
{
    putFile("pairs.txt", twoLaneFile(4, 2, 'R')); // the right lane wins both pairs
    EXPECT_TRUE(store->refresh());
    select("pairs.txt");
    dialogs.onModal = [&](QDialog &d) {
        auto *grid = test::named<QTableView>(&d, "raceFileGrid");
        // Takes the pixels as painted, so the checks below cover what the operator sees and not
        // just what the model reports.
        const QImage shown = grid->viewport()->grab().toImage();
        // Rows 24 pixels high, columns 101 wide: a cell's lower right corner has no text.
        const auto background = [&](int row) { return shown.pixelColor(95, row * 24 + 20); };
        // The headings are row 0 of the grid itself, so the viewport's image includes them. Row 0
        // is sampled at y = 20, and row 4 at 4 * 24 + 20 = 116.
        EXPECT_EQ(background(0), QColor(192, 192, 192)) << "headings";
        EXPECT_EQ(background(1), QColor(255, 255, 255));
        EXPECT_EQ(background(2), QColor(165, 255, 255));
        EXPECT_EQ(background(3), QColor(255, 255, 255));
        EXPECT_EQ(background(4), QColor(165, 255, 255));
        // The Lane column's text: green in the winner's rows, black in the others.
        const auto pixels = [&](int row, const QColor &colour) {
            // Counts exact matches only. Blended pixels at the edges of the letters count as
            // neither colour, so the checks ask for more than none and not for a certain number.
            int n = 0;
            // The second column covers x from 101 to 201, as the first takes 0 to 100.
            for (int x = 101; x < 202; ++x) {
                for (int y = row * 24; y < row * 24 + 24; ++y)
                    n += shown.pixelColor(x, y) == colour ? 1 : 0;
            }
            return n;
        };
        // With the right lane winning both pairs, the winners are the even rows: row 2 for pair 1
        // and row 4 for pair 2.
        for (int row : {2, 4}) {
            EXPECT_GT(pixels(row, QColor(0, 128, 0)), 0) << row;
            EXPECT_EQ(pixels(row, QColor(0, 0, 0)), 0) << row;
        }
        for (int row : {1, 3}) {
            EXPECT_EQ(pixels(row, QColor(0, 128, 0)), 0) << row;
            EXPECT_GT(pixels(row, QColor(0, 0, 0)), 0) << row;
        }
    };
    click(window->openButton);
    EXPECT_EQ(dialogs.modalsRun, QStringList{"raceFileViewer"});
}

TEST_F(RaceDataTest, ExportWritesTheChosenCsvFile)
{
    putFile("one.txt", rf::fileHeader(12, '1', '7', 'C')
                           + rf::singleLaneRecord('L', "00042", "00512", "0450", "01234", "05678",
                                                  "12345", "09876"));
    EXPECT_TRUE(store->refresh());
    click(window->exportButton); // no current file: nothing is asked
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());
    select("one.txt");

    // No save path has been set yet, which stands for a cancelled dialog. The request is still
    // recorded, so its suffix, filter and folder can be checked.
    click(window->exportButton); // cancelled: nothing written
    ASSERT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(dialogs.saveRequests[0].defaultSuffix, "csv");
    EXPECT_EQ(dialogs.saveRequests[0].filter, "*.csv;;Results page (*.html);;JSON (*.json)");
    // Compared as QDir and not as text, so that a different spelling of the same folder doesn't
    // fail the test.
    EXPECT_EQ(QDir(dialogs.saveRequests[0].initialFolder), QDir(storeFolder()));

    dialogs.savePaths = {docs.filePath("out.csv")};
    click(window->exportButton);
    // The digits of the record get their decimal points here: "00512" becomes 0.512 and "01234"
    // becomes 1.234. The seventh field, "12345", is cut to 123.
    EXPECT_EQ(docs.readFile("out.csv"),
              "00012,1,7,C\r\nL,00042,0.512,0.450,1.234,5.678,123,9.876\r\n");
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The results page and the race data as JSON, by the name chosen; any other name is
    // the CSV.
    dialogs.savePaths = {docs.filePath("out.html"), docs.filePath("out.JSON"),
                         docs.filePath("out.txt")};
    // Each press takes the next path of the list, so the three presses write the page, the JSON
    // and the CSV in that order. "out.JSON" shows that the letter case of the ending doesn't
    // matter.
    click(window->exportButton);
    click(window->exportButton);
    click(window->exportButton);
    const QByteArray page = docs.readFile("out.html");
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
    EXPECT_TRUE(page.contains("\n<tr><td>12<td>00042<td>Left<td>0.512<td>0.450<td>1.234<td>5.678"
                              "<td>123<td>9.876\n"));
    EXPECT_TRUE(docs.readFile("out.JSON").contains("\"entry\":\"00042\""));
    EXPECT_EQ(docs.readFile("out.txt"), docs.readFile("out.csv"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RaceDataTest, ExportOfAFileThatIsNoRaceFileAsAPageSaysSo)
{
    putFile("notes.txt", "Entry list for Saturday\r\n");
    EXPECT_TRUE(store->refresh());
    select("notes.txt");
    for (const char *name : {"notes.html", "notes.json"}) {
        // Cleared on each turn so that the count of one below covers this format alone.
        dialogs.messages.clear();
        dialogs.savePaths = {docs.filePath(name)};
        click(window->exportButton);
        ASSERT_EQ(dialogs.messages.size(), 1) << name;
        EXPECT_EQ(dialogs.messages[0].text,
                  "Unable to read " + QDir::toNativeSeparators(storeFolder() + "/notes.txt")
                      + ": not a race file");
        // The failure must not leave an empty or partial output file behind.
        EXPECT_FALSE(QFile::exists(docs.filePath(name)));
    }
}

TEST_F(RaceDataTest, ExportOntoTheRaceFileItselfIsRefusedWithAnErrorBox)
{
    const std::string race =
        rf::fileHeader(12, '1', '7', 'C')
        + rf::singleLaneRecord('L', "00042", "00512", "0450", "01234", "05678", "12345", "09876");
    putFile("one.txt", race);
    EXPECT_TRUE(store->refresh());
    select("one.txt");

    // Differs from the store's own path as text, so a plain comparison of the two names would miss
    // that they are one file.
    const QString target =
        storeFolder() + "/../Varrow/one.txt"; // another spelling of the same file
    dialogs.savePaths = {target};
    click(window->exportButton);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message gives the path as it was chosen, with its "..", and not the resolved one.
    EXPECT_EQ(dialogs.messages[0].text,
              "Unable to create " + QDir::toNativeSeparators(target)
                  + ": it is a file this output is made from, which is never written over");
    EXPECT_EQ(dialogs.messages[0].caption, "Error");
    EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Error);
    // Read back in full, because a file opened for writing could be emptied even if the export
    // then stopped with an error.
    QFile f(storeFolder() + "/one.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), race);
}

TEST_F(RaceDataTest, MergeTakesTwoPressesAndJoinsTheSelectedFiles)
{
    putFile("a.txt", twoLaneFile(4, 2));
    putFile("b.txt", twoLaneFile(10, 5));
    putFile("c.txt", twoLaneFile(2, 1));
    EXPECT_TRUE(store->refresh());

    // The first press only starts merge mode: it shows the hint, turns off the other file buttons
    // and lets several files be selected.
    click(window->mergeButton);
    EXPECT_FALSE(window->mergeHint->isHidden());
    EXPECT_FALSE(window->deleteButton->isEnabled());
    EXPECT_FALSE(window->openButton->isEnabled());
    EXPECT_FALSE(window->exportButton->isEnabled());
    EXPECT_EQ(window->raceFileList->selectionMode(), QAbstractItemView::ExtendedSelection);

    // Rows follow the sorted list, so 0 and 1 are a.txt and b.txt, and c.txt stays out of the
    // merge.
    test::addToSelection(*window->raceFileList, 0);
    test::addToSelection(*window->raceFileList, 1);
    dialogs.savePaths = {storeFolder() + "/merged.txt"};
    click(window->mergeButton);

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    EXPECT_TRUE(window->mergeHint->isHidden());
    EXPECT_TRUE(window->deleteButton->isEnabled());
    EXPECT_EQ(window->raceFileList->selectionMode(), QAbstractItemView::SingleSelection);
    // The two merged files are gone from the list and the new one stands in their place. The file
    // that wasn't selected remains.
    EXPECT_EQ(listed(), (QStringList{"c.txt", "merged.txt"}));
    const QByteArray merged = docs.readFile("Dunmarrow/Halvex/Varrow/merged.txt");
    // The run counts are added, 4 + 10 = 14, and written as "00014". The other three header
    // characters are those the source files share.
    EXPECT_EQ(merged.left(8), "000140C0");
    // One header and 2 + 5 = 7 records, 8 + 392 = 400 bytes: the second file's header isn't copied
    // into the middle.
    EXPECT_EQ(merged.size(), 8 + 7 * 56);
}

TEST_F(RaceDataTest, MergeOfDifferentKindsIsRefused)
{
    putFile("a.txt", twoLaneFile(2, 1));
    // substr(8) drops the header and keeps the record, so both files hold the same record and
    // differ in the header alone.
    putFile("b.txt", rf::fileHeader(1, '0', '8', '0') + twoLaneFile(2, 1).substr(8));
    EXPECT_TRUE(store->refresh());
    click(window->mergeButton);
    // Selects both files only because the first press has switched the list to extended selection.
    window->raceFileList->selectAll();
    dialogs.savePaths = {storeFolder() + "/merged.txt"};
    click(window->mergeButton);
    ASSERT_EQ(dialogs.texts(), QStringList{"Error Merging Files! File Mismatch."});
    EXPECT_EQ(dialogs.messages[0].caption, "Error");
    // A refused merge keeps both source files and writes no merged.txt.
    EXPECT_EQ(QDir(storeFolder()).entryList(QDir::Files), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(window->raceFileList->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(RaceDataTest, MergeModeReadsTheStoreAgain)
{
    putFile("a.txt", twoLaneFile(2, 1));
    EXPECT_TRUE(store->refresh());
    putFile("arrived.txt", twoLaneFile(2, 1)); // saved by another program meanwhile
    // There is no refresh before this press, so the new file can be listed only if the press
    // itself reads the store.
    click(window->mergeButton);
    EXPECT_EQ(listed(), (QStringList{"a.txt", "arrived.txt"}));
}

TEST_F(RaceDataTest, MergeWithFewerThanTwoFilesEndsMergeMode)
{
    putFile("a.txt", twoLaneFile(2, 1));
    EXPECT_TRUE(store->refresh());
    click(window->mergeButton);
    test::addToSelection(*window->raceFileList, 0);
    click(window->mergeButton);
    EXPECT_TRUE(window->mergeHint->isHidden());
    // The number of files is checked before a name is asked for, so a single file brings up no
    // save dialog.
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());
    EXPECT_TRUE(window->openButton->isEnabled());

    click(window->mergeButton); // and the next press starts it again
    EXPECT_FALSE(window->mergeHint->isHidden());
    EXPECT_FALSE(window->openButton->isEnabled());
    EXPECT_EQ(window->raceFileList->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(dialogs.saveRequests.isEmpty());
}

// ---- Download and delete on the timing system ---------------------------------------

// Records what a label showed each time it was painted.
class PaintRecorder : public QObject
{
  public:
    QStringList texts;
    // Runs before the label handles the event, so the text stored is the one about to be painted.
    // The cast needs a QLabel, so this filter must not be installed on another kind of object.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            texts << static_cast<QLabel *>(watched)->text();
        // False passes the event on. With true the label would never be painted.
        return false;
    }
};

class DownloadWindowTest : public RaceDataTest
{
  protected:
    void connect()
    {
        // The port has to be set before the click, which opens the link at once.
        session->setPortNumber(sim.portNumber());
        click(window->connectButton);
        ASSERT_TRUE(session->isOpen()) << dialogs.texts().join("; ").toStdString();
    }
    // GoogleTest makes a new fixture object for each test, so every test starts with its own
    // simulator and no scenario or recording from another.
    sim::Simulator sim;
};

TEST_F(DownloadWindowTest, DownloadSavesEveryFileShowsProgressAndRefreshesTheList)
{
    // Takes the name that the first download would use, so the numbering has to start at once.
    putFile("RUN1.txt", "older");
    sim.setScenario(sim::Scenario()
                        .withFile("RUN1", twoLaneFile(2, 1))
                        .withFile("RUN2", twoLaneFile(4, 2))
                        .withFile("RUN1", twoLaneFile(2, 1)));
    connect();
    // The progress is painted between files, from inside the exchange.
    window->show();
    // A window that isn't exposed gets no paint events, and the recorder would stay empty.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    PaintRecorder progress;
    window->downloadStatus->installEventFilter(&progress);
    click(window->downloadButton);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join("; ").toStdString();
    // RUN1.txt is taken, so the first RUN1 is saved as RUN1-1.txt and the second as RUN1-2.txt.
    // RUN2 is free and keeps its name.
    EXPECT_EQ(listed(), (QStringList{"RUN1-1.txt", "RUN1-2.txt", "RUN1.txt", "RUN2.txt"}));
    EXPECT_EQ(docs.readFile("Dunmarrow/Halvex/Varrow/RUN1.txt"), "older");
    EXPECT_EQ(docs.readFile("Dunmarrow/Halvex/Varrow/RUN2.txt"),
              QByteArray::fromStdString(twoLaneFile(4, 2)));
    EXPECT_EQ(window->downloadStatus->text(), "") << "the progress is cleared at the end";
    // The label is empty again once the click returns, so the progress can be seen only in what
    // was painted meanwhile.
    EXPECT_TRUE(progress.texts.contains("File 1 of 3")) << progress.texts.join("|").toStdString();
    EXPECT_TRUE(progress.texts.contains("File 3 of 3")) << progress.texts.join("|").toStdString();
}

TEST_F(DownloadWindowTest, ASilentTimingSystemMidDownloadClosesTheLinkAndKeepsEarlierFiles)
{
    const std::string first = twoLaneFile(2, 1);
    // The reply ends after 5 + 15 + 64 + 15 + 20 = 119 bytes. SECOND alone has 8 + 2 * 56 = 120,
    // so it can't arrive whole, while FIRST does.
    sim.setScenario(sim::Scenario()
                        .withFile("FIRST", first)
                        .withFile("SECOND", twoLaneFile(4, 2))
                        .withFault(sim::Exchange::Download,
                                   sim::Fault::shortReply(int(5 + 15 + first.size() + 15 + 20))));
    connect();
    click(window->downloadButton);
    EXPECT_EQ(dialogs.texts(), QStringList{"No Response from Halvex"});
    EXPECT_FALSE(session->isOpen());
    EXPECT_FALSE(window->downloadButton->isEnabled());
    EXPECT_EQ(window->downloadStatus->text(), "");
    // FIRST was saved before the reply broke off and is kept. Nothing of the incomplete SECOND is
    // left in the store.
    EXPECT_EQ(QDir(storeFolder()).entryList(QDir::Files), QStringList{"FIRST.txt"});
}

TEST_F(DownloadWindowTest, DeleteWhileConnectedAsksAndDeletesOnTheTimingSystem)
{
    putFile("local.txt", twoLaneFile(2, 1));
    sim.setScenario(sim::Scenario().withFile("RUN1", twoLaneFile(2, 1)));
    connect();
    EXPECT_TRUE(store->refresh());
    // A local file is selected on purpose: while connected, Delete has to pass it over and ask
    // about the timing system.
    select("local.txt");
    // Drops what connecting has sent, so that received() below holds only what the Delete button
    // causes.
    sim.clearRecording();

    dialogs.answers = {MsgAnswer::No};
    click(window->deleteButton);
    ASSERT_EQ(dialogs.texts(),
              QStringList{"Do You Want to Delete ALL Race Statistics File from the Halvex?"});
    EXPECT_EQ(sim.received(), "") << "No sends nothing";

    dialogs.answers = {MsgAnswer::Yes};
    click(window->deleteButton);
    // Waits, because the simulator may take in the command a little after the click has returned.
    EXPECT_TRUE(sim.waitForText("RD", std::chrono::seconds(1)));
    EXPECT_TRUE(sim.scenario().files.empty());
    EXPECT_TRUE(QFile::exists(storeFolder() + "/local.txt")) << "the store is not touched";
    // One question for each press, No and then Yes. A delete that succeeds adds no message of its
    // own.
    EXPECT_EQ(dialogs.messages.size(), 2);

    sim.update([](sim::Scenario &s) { s.withDeleteReply("NO"); });
    dialogs.answers = {MsgAnswer::Yes};
    click(window->deleteButton);
    EXPECT_EQ(dialogs.texts().last(), "Error deleting files");
    // A refusal is still an answer, so the link stays open, unlike after silence.
    EXPECT_TRUE(session->isOpen());
}

TEST_F(DownloadWindowTest, MergeModeWhileConnectedKeepsDeleteForTheTimingSystem)
{
    putFile("a.txt", twoLaneFile(2, 1));
    connect();
    click(window->mergeButton);
    ASSERT_FALSE(window->mergeHint->isHidden());
    // Without a link, merge mode turns Delete off, as it would act on the selected files. Here it
    // acts on the timing system and stays on.
    EXPECT_TRUE(window->deleteButton->isEnabled());
    EXPECT_EQ(window->deleteButton->toolTip(), "Delete ALL Race Files from Halvex");
    EXPECT_FALSE(window->openButton->isEnabled());
    EXPECT_FALSE(window->exportButton->isEnabled());
}

TEST_F(DownloadWindowTest, ASilentTimingSystemDuringDeviceDeleteClosesTheLink)
{
    sim.setScenario(sim::Scenario().withFile("RUN1", twoLaneFile(2, 1)));
    connect();
    // Planted after connecting and for the delete exchange alone, so the link opens normally and
    // only the delete goes unanswered.
    sim.update([](sim::Scenario &s) { s.withFault(sim::Exchange::Delete, sim::Fault::silence()); });
    dialogs.answers = {MsgAnswer::Yes};
    click(window->deleteButton);
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Do You Want to Delete ALL Race Statistics File from the Halvex?",
                           "No Response from Halvex"}));
    EXPECT_EQ(dialogs.messages.last().icon, MsgIcon::Error);
    EXPECT_FALSE(session->isOpen());
    EXPECT_EQ(window->linkStatePanel->text(), "Not Connected");
    EXPECT_FALSE(window->downloadButton->isEnabled());
    // With the link closed the button acts on the selected local file again, and its tip has to
    // say so.
    EXPECT_EQ(window->deleteButton->toolTip(), "Delete Selected Race File from Computer");
}

} // namespace
