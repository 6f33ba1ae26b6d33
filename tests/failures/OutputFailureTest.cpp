// Outputs when the file system fails: every call of an output is checked, and the
// windows' outputs (Export, the statistics window's Export and Save Chart) go through the
// one rule, refusing a race file and reporting a failed write with the system's reason.
// The calls fail in the C library (FailingCalls.h).
#include "FailingCalls.h"
#include "FailureRecords.h"
#include "ShellFixture.h"
#include "Simulator.h"
#include "StatisticsWindow.h"
#include "racefiles/Merge.h"
#include "racefiles/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>

using namespace varrow;
using namespace varrow::test;
namespace rf = sim::racefile;

namespace {

// Everything in a folder, hidden work files included.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::ReadOnly);
        files[name] = f.readAll();
    }
    return files;
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Writes `bytes` as an output, a quarter at a time, as a writer of many pieces does.
Result<void> writeBytes(const QString &target, const QByteArray &bytes)
{
    return racefiles::writeOutput(target, {}, [&](QIODevice &out) -> Result<void> {
        const qsizetype piece = bytes.size() / 4;
        for (qsizetype at = 0; at < bytes.size(); at += piece) {
            const QByteArray part = bytes.mid(at, piece);
            if (out.write(part) != part.size())
                return runtimeFailure(out.errorString());
        }
        return {};
    });
}

// Each call an output makes fails once: the failure is reported with the system's reason
// and the target's name holds what it held before (nothing, or the earlier file).
TEST(OutputFailures, EveryCallOfAnOutputIsChecked)
{
    TempDir dir;
    const QString target = dir.filePath("out.csv");
    const QByteArray bytes(200000, 'x'); // written to the system in more than one piece
    struct Case
    {
        unsigned call;
        long nth;
        int error;
        bool earlier; // an earlier file of that name
        const char *action;
    };
    const Case cases[] = {
        {kOpenCall, 1, EACCES, false, "Unable to create"},
        {kOpenCall, 1, EACCES, true, "Unable to create"}, // the look at what is there
        {kOpenCall, 2, ENOSPC, true, "Unable to create"}, // the temporary file
        {kWriteCall, 1, ENOSPC, false, "Unable to write"},
        {kWriteCall, 2, EIO, true, "Unable to write"},
        {kSyncCall, 1, EIO, false, "Unable to write"},
        {kSyncCall, 1, ENOSPC, true, "Unable to write"},
        {kCloseCall, 1, EIO, false, "Unable to write"},
        {kRenameCall, 1, EACCES, false, "Unable to write"},
        {kRenameCall, 1, EIO, true, "Unable to write"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "call " << c.call << " #" << c.nth << " "
                                        << std::strerror(c.error) << (c.earlier ? " over" : ""));
        QFile::remove(target);
        if (c.earlier)
            dir.writeFile("out.csv", "earlier");
        const auto before = folderContents(dir.path());
        Result<void> r;
        {
            const FailingCalls failing(dir.path(), c.call, c.nth, c.error);
            r = writeBytes(target, bytes);
            EXPECT_TRUE(failing.failed()) << "the call was never made";
        }
        ASSERT_FALSE(r);
        EXPECT_EQ(r.failure().kind, FailureKind::Runtime);
        EXPECT_EQ(r.error(),
                  QString::fromLatin1(c.action) + " " + native(target) + ": " + reason(c.error));
        EXPECT_EQ(folderContents(dir.path()), before);
    }
    // The next output, with nothing failing, is written as usual.
    const Result<void> after = writeBytes(target, bytes);
    EXPECT_TRUE(after) << after.error().toStdString();
    EXPECT_EQ(dir.readFile("out.csv"), bytes);
}

// The merged file goes through the same writer: a failure names the target the operator
// chose, never the work file beside it, and every file of the store stays as it was.
TEST(OutputFailures, AMergedFileNamesItsTargetAndChangesNothing)
{
    const QByteArray a =
        QByteArray::fromStdString(rf::fileHeader(4, '0', 'C', '0') + twoLaneRecords(2, "  101"));
    const QByteArray b =
        QByteArray::fromStdString(rf::fileHeader(2, '0', 'C', '0') + twoLaneRecords(1, "  377"));
    struct Case
    {
        const char *what;
        unsigned call;
        int error;
        QString target;
        const char *action;
    };
    const Case cases[] = {
        {"cannot create", kOpenCall, EACCES, "merged.txt", "Unable to create"},
        {"disk full", kWriteCall, ENOSPC, "merged.txt", "Unable to write"},
        {"disk full over an old file", kWriteCall, ENOSPC, "old.txt", "Unable to write"},
        {"failing drive onto a source", kSyncCall, EIO, "b.txt", "Unable to write"},
        {"no new name", kRenameCall, EACCES, "old.txt", "Unable to write"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.writeFile("a.txt", a);
        dir.writeFile("b.txt", b);
        dir.writeFile("old.txt", "previous content");
        const auto before = folderContents(dir.path());
        racefiles::MergeReport r;
        {
            // Only the calls on the merged file's work file beside the target fail.
            const FailingCalls failing(dir.filePath("." + c.target + ".part"), c.call, 1, c.error);
            r = racefiles::mergeRaceFiles(dir.path(), {"a.txt", "b.txt"}, dir.filePath(c.target));
            EXPECT_TRUE(failing.failed()) << "the call was never made";
        }
        EXPECT_EQ(r.outcome, racefiles::MergeReport::Outcome::Failed);
        EXPECT_EQ(r.status().failure().kind, FailureKind::Runtime);
        EXPECT_EQ(r.message, QString::fromLatin1(c.action) + " " + native(dir.filePath(c.target))
                                 + ": " + reason(c.error));
        EXPECT_EQ(folderContents(dir.path()), before);
    }
}

// ---- The windows' outputs -----------------------------------------------------------

std::string twoLaneFile(const char *entry)
{
    return rf::fileHeader(2, '0', 'C', '0')
           + rf::twoLaneRecord({'L', entry, "0950", "00512", "13245", "09987"},
                               {'R', "  214", "1010", "00431", "12890", "10254"}, 'L', "00186");
}

class WindowOutputTest : public ShellFixture
{
  protected:
    void SetUp() override
    {
        QDir().mkpath(storeFolder());
        putFile("one.txt", twoLaneFile("  101"));
        putFile("two.txt", twoLaneFile("  377"));
        docs.writeFile("kept.txt", QByteArray::fromStdString(twoLaneFile("  999")));
        ShellFixture::SetUp();
    }

    QString storeFolder() const { return docs.filePath("Dunmarrow/Halvex/Varrow"); }
    void putFile(const QString &name, const std::string &bytes)
    {
        docs.writeFile("Dunmarrow/Halvex/Varrow/" + name, QByteArray::fromStdString(bytes));
    }

    // The main window's Export of one.txt, the list's first file.
    void exportFromMainWindow(const QString &target)
    {
        ASSERT_TRUE(test::selectFile(*window->raceFileList, QStringLiteral("one.txt")));
        dialogs.savePaths = {target};
        QTest::mouseClick(window->exportButton, Qt::LeftButton);
    }
    // The statistics window's Export or Save Chart, once its figures are counted.
    void saveFromStatistics(const QString &target, bool chart)
    {
        bool ran = false;
        dialogs.onModal = [&](QDialog &dialog) {
            auto &w = dynamic_cast<ui::StatisticsWindow &>(dialog);
            QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
            dialogs.savePaths = {target};
            QTest::mouseClick(chart ? w.saveChartButton : w.exportButton, Qt::LeftButton);
            ran = true;
        };
        QTest::mouseClick(window->statisticsButton, Qt::LeftButton);
        dialogs.onModal = {};
        EXPECT_TRUE(ran);
    }

    using Save = std::function<void(const QString &target)>;
    Save mainExport()
    {
        return [this](const QString &target) { exportFromMainWindow(target); };
    }
    Save statisticsExport()
    {
        return [this](const QString &target) { saveFromStatistics(target, false); };
    }
    Save saveChart()
    {
        return [this](const QString &target) { saveFromStatistics(target, true); };
    }
};

// Asked (and the replace question answered Yes) to write over a race file, every window
// output refuses in the command line's words and leaves the file as it was.
TEST_F(WindowOutputTest, ARaceFileIsNeverWrittenOver)
{
    const QString raceFile = ": it is a race file, which is never written over";
    const QString source = ": it is a file this output is made from, which is never written over";
    struct Case
    {
        const char *output;
        Save save;
        QString target;
        QString reason;
    };
    QList<Case> cases = {
        {"Export", mainExport(), storeFolder() + "/two.txt", raceFile},
        {"statistics Export", statisticsExport(), docs.filePath("kept.txt"), raceFile},
        {"statistics Export", statisticsExport(), storeFolder() + "/two.txt", source}, // counted
    };
    cases.append({"Save Chart", saveChart(), docs.filePath("kept.txt"), raceFile});
    const auto store = folderContents(storeFolder());
    const auto documents = folderContents(docs.path());
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.output) + " over " + c.target.toStdString());
        dialogs.messages.clear();
        c.save(c.target);
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].text, "Unable to create " + native(c.target) + c.reason);
        EXPECT_EQ(dialogs.messages[0].icon, ui::MsgIcon::Error);
        EXPECT_EQ(folderContents(storeFolder()), store);
        EXPECT_EQ(folderContents(docs.path()), documents);
    }
}

// A disk that fills up: every window output says so with the system's reason, and no
// file takes the output's name; an earlier file of that name stays as it was.
TEST_F(WindowOutputTest, AFullDiskIsReportedAndNoFileTakesTheName)
{
    QList<std::pair<const char *, Save>> outputs = {{"Export", mainExport()},
                                                    {"statistics Export", statisticsExport()}};
    outputs.append({"Save Chart", saveChart()});
    for (const auto &[name, save] : outputs) {
        for (const bool earlier : {false, true}) {
            SCOPED_TRACE(std::string(name) + (earlier ? " over an earlier file" : ""));
            const QString target = docs.filePath("out");
            QFile::remove(target);
            if (earlier)
                docs.writeFile("out", "earlier");
            const auto before = folderContents(docs.path());
            dialogs.messages.clear();
            {
                const FailingCalls full(docs.path(), kWriteCall, 1, ENOSPC);
                save(target);
                EXPECT_TRUE(full.failed()) << "nothing was written";
            }
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_EQ(dialogs.messages[0].text,
                      "Unable to write " + native(target) + ": " + reason(ENOSPC));
            EXPECT_EQ(dialogs.messages[0].icon, ui::MsgIcon::Stop);
            EXPECT_EQ(folderContents(docs.path()), before);
        }
    }
}

} // namespace
