// Files that will not go: a merge whose source (or work file) cannot be deleted keeps the
// whole merged file and names what is left; Delete of a race file that stays says so.
// The removals fail in the C library (FailingCalls.h).
#include "FailingCalls.h"
#include "FailureRecords.h"
#include "RaceFileViewer.h"
#include "ShellFixture.h"
#include "Simulator.h"
#include "racefiles/Merge.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <array>
#include <cerrno>
#include <cstring>

using namespace varrow;
using namespace varrow::test;
namespace rf = sim::racefile;

namespace {

QByteArray bytes(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

// Takes the text from the same errno the tests inject, so the expected messages match whatever
// wording the system uses for it.
QString denied()
{
    return QString::fromLocal8Bit(std::strerror(EACCES));
}

// Runs the same merge twice, refusing one deletion each time: first the second source, then the
// work file temp.pts. Both must end with a complete merged file and a message naming just the file
// that stayed.
TEST(MergeRemovalFailures, TheMergedFileStaysWholeAndWhatIsLeftIsNamed)
{
    // The header counts two for each two-lane race, so two races give 4 here and one race gives 2
    // in b.
    const QByteArray a = bytes(rf::fileHeader(4, '0', 'C', '0') + twoLaneRecords(2, "  101"));
    const QByteArray b = bytes(rf::fileHeader(2, '0', 'C', '0') + twoLaneRecords(1, "  377"));
    // Expected result: one header with the summed count, 4 + 2 = 6, then the records of a.txt
    // followed by those of b.txt, in the order the sources are passed.
    const QByteArray merged = bytes(rf::fileHeader(6, '0', 'C', '0') + twoLaneRecords(2, "  101")
                                    + twoLaneRecords(1, "  377"));
    for (const QString stays : {"b.txt", "temp.pts"}) {
        SCOPED_TRACE(stays.toStdString());
        TempDir dir;
        dir.writeFile("a.txt", a);
        dir.writeFile("b.txt", b);
        const QString target = dir.filePath("merged.txt");
        racefiles::MergeReport r;
        {
            // The failure lasts only for this block, so the checks below and the folder's clean-up
            // run with ordinary calls.
            const FailingCalls locked(dir.filePath(stays), kRemoveCall, 1, EACCES);
            r = racefiles::mergeRaceFiles(dir.path(), {"a.txt", "b.txt"}, target);
            EXPECT_TRUE(locked.failed()) << "the file was never deleted";
        }
        EXPECT_EQ(r.outcome, racefiles::MergeReport::Outcome::MergedFilesLeft);
        // A complete merge with files left over still counts as a runtime failure for callers that
        // look only at the status.
        EXPECT_EQ(r.status().failure().kind, FailureKind::Runtime);
        EXPECT_EQ(r.message, "The merged file " + QDir::toNativeSeparators(target)
                                 + " is complete, but these files are still there:\nUnable to "
                                   "delete "
                                 + QDir::toNativeSeparators(dir.filePath(stays)) + ": " + denied());
        EXPECT_EQ(dir.readFile("merged.txt"), merged);
        // One refused deletion must not keep the other source: a.txt goes in both cases.
        EXPECT_FALSE(QFile::exists(dir.filePath("a.txt")));
        EXPECT_TRUE(QFile::exists(dir.filePath(stays)));
        if (stays == "b.txt") {
            EXPECT_EQ(dir.readFile("b.txt"), b);
        }
    }
}

class RemovalWindowTest : public ShellFixture
{
  protected:
    void SetUp() override
    {
        // The store is filled before the base set-up runs, because the tests use the window's list
        // without refreshing it first.
        QDir().mkpath(storeFolder());
        putFile("a.txt", rf::fileHeader(4, '0', 'C', '0') + twoLaneRecords(2, "  101"));
        putFile("b.txt", rf::fileHeader(2, '0', 'C', '0') + twoLaneRecords(1, "  377"));
        putFile("c.txt", rf::fileHeader(2, '0', 'C', '0') + twoLaneRecords(1, "  999"));
        ShellFixture::SetUp();
    }

    QString storeFolder() const { return docs.filePath("Dunmarrow/Halvex/Varrow"); }
    QString inStore(const QString &name) const { return storeFolder() + "/" + name; }
    void putFile(const QString &name, const std::string &content)
    {
        docs.writeFile("Dunmarrow/Halvex/Varrow/" + name, bytes(content));
    }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(RemovalWindowTest, MergeNamesTheSourceThatStays)
{
    // The first click starts merge mode, where several files can be selected; the second, below,
    // runs the merge and takes its target from savePaths, which must be set by then.
    click(window->mergeButton);
    test::addToSelection(*window->raceFileList, 0); // a.txt
    test::addToSelection(*window->raceFileList, 1); // b.txt
    dialogs.savePaths = {inStore("merged.txt")};
    {
        const FailingCalls locked(inStore("b.txt"), kRemoveCall, 1, EACCES);
        click(window->mergeButton);
        EXPECT_TRUE(locked.failed()) << "b.txt was never deleted";
    }
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].icon, ui::MsgIcon::Stop);
    EXPECT_EQ(dialogs.messages[0].text,
              "The merged file " + QDir::toNativeSeparators(inStore("merged.txt"))
                  + " is complete, but these files are still there:\nUnable to delete "
                  + QDir::toNativeSeparators(inStore("b.txt")) + ": " + denied());
    // The merge is done: the list shows the merged file beside what is left.
    EXPECT_EQ(listed(), (QStringList{"b.txt", "c.txt", "merged.txt"}));
    // Single selection again shows that merge mode ended despite the failure.
    EXPECT_EQ(window->raceFileList->selectionMode(), QAbstractItemView::SingleSelection);
    // The header's start: count 00006 (4 from a.txt plus 2 from b.txt), then the characters 0, C
    // and 0.
    EXPECT_EQ(docs.readFile("Dunmarrow/Halvex/Varrow/merged.txt").left(8), "000060C0");
}

TEST_F(RemovalWindowTest, DeleteThatCannotRemoveSaysWhichFileStays)
{
    ASSERT_TRUE(test::selectFile(*window->raceFileList, QStringLiteral("b.txt")));
    // Answers the question asked before deleting; without a Yes the removal would not be tried.
    dialogs.answers = {ui::MsgAnswer::Yes};
    {
        const FailingCalls locked(inStore("b.txt"), kRemoveCall, 1, EACCES);
        click(window->deleteButton);
        EXPECT_TRUE(locked.failed()) << "b.txt was never deleted";
    }
    // The first message is that question, the second the failure report.
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages[1].icon, ui::MsgIcon::Stop);
    EXPECT_EQ(dialogs.messages[1].text,
              "Unable to delete " + QDir::toNativeSeparators(inStore("b.txt")) + ": " + denied());
    // The file that could not be removed must stay listed, so the list still agrees with the
    // folder.
    EXPECT_EQ(listed(), (QStringList{"a.txt", "b.txt", "c.txt"}));
    EXPECT_TRUE(QFile::exists(inStore("b.txt")));
}

} // namespace
