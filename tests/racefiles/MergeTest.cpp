/*
 * Runs mergeRaceFiles on real files in a temporary store folder, and inspectMergeSource on bytes
 * held in memory. Sources are built as an eight-character header (five for the run count, one for
 * the mode, two for the masks) followed by fixed-size records, 35 bytes each under mode '1' and 56
 * under mode '0'. The merge tests put the sources in place, merge, then compare the outcome and
 * the folder's whole content with what is expected. Loops share one store, so each pass has to
 * rewrite or remove whatever the pass before it left.
 */
#include "racefiles/Merge.h"
#include "FailingDevices.h"
#include "RaceFileBuilder.h"
#include "TempDir.h"
#include "platform/Numbers.h"
#include "racefiles/Format.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <array>
#include <gtest/gtest.h>

using namespace varrow::racefiles;
using namespace varrow::test;

namespace {

// Consecutive seeds start seven letters apart, so seed 0 begins with A, seed 1 with H and seed 2
// with O. A dropped, repeated or swapped neighbour then shows in a plain byte comparison.
QByteArray records(int size, int count, int seed)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += numberedRecord(size, seed + i);
    return out;
}

// A store folder with race files, and a snapshot of everything in it.
class MergeTest : public ::testing::Test
{
  protected:
    QString store() const { return m_dir.filePath("store"); }
    QString inStore(const QString &name) const { return store() + "/" + name; }
    void put(const QString &name, const QByteArray &bytes)
    {
        m_dir.writeFile("store/" + name, bytes);
    }

    // QMap sorts its keys and compares names and contents, so two snapshots are equal only if no
    // file was added, removed or altered. The sorted keys also let tests compare against a fixed
    // list of names.
    QMap<QString, QByteArray> snapshot(const QString &folder) const
    {
        QMap<QString, QByteArray> files;
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(dir.filePath(name));
            f.open(QIODevice::ReadOnly);
            files[name] = f.readAll();
        }
        return files;
    }

    // Source names are relative to the store, while the target is passed on as given, so callers
    // build its full path with inStore().
    MergeReport merge(const QStringList &names, const QString &target,
                      const MergeOpener &opener = {})
    {
        return mergeRaceFiles(store(), names, target, opener);
    }

    TempDir m_dir;
    // Working space lent to inspectMergeSource; the largest input it is used with here is 8 + 3 *
    // 56 = 176 bytes.
    std::array<std::uint8_t, 999> m_buf{};
};

TEST_F(MergeTest, JoinsRecordsInListOrderAndDeletesTheSources)
{
    struct Case
    {
        char mode;
        int size, first, second;
        const char *count;
    };
    // The expected count is in runs, not records: 3 + 4 single-lane records make 7, while 2 + 5
    // two-lane records make 14, as each holds two runs.
    const Case cases[] = {
        {'1', kSingleRecordSize, 3, 4, "00007"},
        {'0', kDualRecordSize, 2, 5, "00014"},
    };
    for (const Case &c : cases) {
        const QByteArray a = records(c.size, c.first, 0);
        const QByteArray b = records(c.size, c.second, 100);
        // Neither header's count fits its records (999 and 1 stand over 3 and 4 in the first
        // case), so the merged count is right only if it is worked out from the records
        // themselves.
        put("a.txt", raceHeader("00999", c.mode, '7', 'C') + a);
        put("b.txt", raceHeader("00001", c.mode, '7', 'C') + b);
        const MergeReport r = merge({"a.txt", "b.txt"}, inStore("all.txt"));
        EXPECT_EQ(r.outcome, MergeReport::Outcome::Merged);
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(QByteArray::number(r.runs).rightJustified(5, '0'), c.count);
        EXPECT_EQ(snapshot(store()).keys(), QStringList({"all.txt"}))
            << "sources and temp.pts gone";
        EXPECT_EQ(m_dir.readFile("store/all.txt"), raceHeader(c.count, c.mode, '7', 'C') + a + b);
        QFile::remove(inStore("all.txt"));
    }
}

TEST_F(MergeTest, TargetAnywhere)
{
    const QByteArray a = raceHeader("00001", '1', '7', 'C') + records(35, 1, 0);
    const QByteArray b = raceHeader("00002", '1', '7', 'C') + records(35, 2, 10);
    const QByteArray headerOnly = raceHeader("00000", '1', '7', 'C');
    const QByteArray merged =
        raceHeader("00003", '1', '7', 'C') + records(35, 1, 0) + records(35, 2, 10);
    struct Case
    {
        QString target;
        QStringList remaining; // in the store afterwards
    };
    // A target that is also a source must be spared when the sources are deleted, or the merged
    // result would go with them. The other sources go in each case.
    const Case cases[] = {
        {"b.txt", {"b.txt"}}, // one of the sources: it stays
        // another name where letter case makes names differ, else the same source
        {"B.txt", {m_dir.namesKeepLetterCase() ? "B.txt" : "b.txt"}},
        {"./b.txt", {"b.txt"}},     // a source spelled another way: still the same file
        {"old.txt", {"old.txt"}},   // an existing unselected file is overwritten
        {"temp.pts", {"temp.pts"}}, // even the merge's own scratch name
        {"../outside.txt", {}},     // outside the store
    };
    for (const Case &c : cases) {
        put("a.txt", a);
        put("b.txt", b);
        put("c.txt", headerOnly); // adds no records but goes like every source
        // Only the old.txt case may find this file in the store; in the others it would be an
        // unselected extra and upset the exact list in `remaining`.
        QFile::remove(inStore("old.txt"));
        if (c.target == "old.txt")
            put("old.txt", "previous content");
        const MergeReport r = merge({"a.txt", "b.txt", "c.txt"}, inStore(c.target));
        ASSERT_EQ(r.outcome, MergeReport::Outcome::Merged) << c.target.toStdString();
        EXPECT_EQ(snapshot(store()).keys(), c.remaining) << c.target.toStdString();
        EXPECT_EQ(m_dir.readFile("store/" + c.target), merged) << c.target.toStdString();
        QFile::remove(inStore(c.target));
    }
}

TEST_F(MergeTest, RefusalsChangeNothing)
{
    const QByteArray a = raceHeader("00001", '1', '7', 'C') + records(35, 1, 0);
    struct Case
    {
        QByteArray second;
        MergeReport::Outcome outcome;
        QString message;
    };
    // Against mode 1 and masks 7C, the second file differs first in mode, then in the first mask,
    // then only in the letter case of the second. The last two are cut short: 4 bytes of an 8-byte
    // header, and 34 bytes of a 35-byte record.
    const Case cases[] = {
        {raceHeader("00001", '0', '7', 'C') + records(56, 1, 1), MergeReport::Outcome::Mismatch,
         "Error Merging Files! File Mismatch."},
        {raceHeader("00001", '1', '6', 'C') + records(35, 1, 1), MergeReport::Outcome::Mismatch,
         "Error Merging Files! File Mismatch."},
        {raceHeader("00001", '1', '7', 'c') + records(35, 1, 1), MergeReport::Outcome::Mismatch,
         "Error Merging Files! File Mismatch."},
        {"0000", MergeReport::Outcome::ShortSource, "Error Merging Files! Incomplete File: z.txt."},
        {raceHeader("00001", '1', '7', 'C') + records(35, 1, 1).left(34),
         MergeReport::Outcome::ShortSource, "Error Merging Files! Incomplete File: z.txt."},
    };
    for (const Case &c : cases) {
        put("a.txt", a);
        put("z.txt", c.second);
        // With a file already at the target, the snapshot also catches a refusal that comes only
        // after the target was overwritten.
        put("target.txt", "previous content");
        const auto before = snapshot(store());
        const MergeReport r = merge({"a.txt", "z.txt"}, inStore("target.txt"));
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(snapshot(store()), before) << c.second.toStdString();
    }
    const auto before = snapshot(store());
    EXPECT_EQ(merge({"a.txt"}, inStore("new.txt")).outcome, MergeReport::Outcome::TooFewFiles);
    EXPECT_EQ(snapshot(store()), before);
}

TEST_F(MergeTest, RunCountMustFitItsFiveDigits)
{
    // 50000 + 49999 records give 99999 runs, the most that five digits hold, and the single record
    // of c.txt makes it 100000. The headers all say 00000, so a limit checked against them would
    // never be reached.
    put("a.txt", raceHeader("00000", '1', '7', 'C') + QByteArray(qsizetype{35} * 50000, 'x'));
    put("b.txt", raceHeader("00000", '1', '7', 'C') + QByteArray(qsizetype{35} * 49999, 'y'));
    put("c.txt", raceHeader("00000", '1', '7', 'C') + QByteArray(35, 'z'));
    const auto before = snapshot(store());

    const MergeReport refused = merge({"a.txt", "b.txt", "c.txt"}, inStore("all.txt"));
    EXPECT_EQ(refused.outcome, MergeReport::Outcome::TooManyRuns);
    EXPECT_TRUE(refused.message.startsWith("Error Merging Files!"));
    EXPECT_TRUE(refused.message.contains("100000")) << refused.message.toStdString();
    EXPECT_EQ(snapshot(store()), before);

    // The refusal left the sources in place, so the same two files can be merged here without
    // being written again.
    const MergeReport merged = merge({"a.txt", "b.txt"}, inStore("all.txt"));
    EXPECT_EQ(merged.outcome, MergeReport::Outcome::Merged);
    // These eight characters are the count 99999, mode 1 and masks 7C.
    EXPECT_EQ(m_dir.readFile("store/all.txt").left(8), "999991"
                                                       "7C");
}

// A source or temp.pts failing part-way. (The merged file is written by the one writer,
// failed part-way in tests/failures.)
TEST_F(MergeTest, AFailurePartWayLeavesEveryFileAsItWas)
{
    // Larger than one buffered read, so the failures come after some bytes went through.
    const QByteArray a = raceHeader("00002", '0', 'C', '0') + records(56, 1000, 0);
    const QByteArray b = raceHeader("00002", '0', 'C', '0') + records(56, 1000, 5000);
    struct Case
    {
        QString failing; // the file whose device fails
        qint64 writeLimit, readLimit;
        QString target;
    };
    // Each source is 8 + 1000 * 56 = 56008 bytes, so limits of 20000, 30000 and 40000 all strike
    // with data still to come. Where b.txt is both source and target, its original bytes must
    // survive the failure.
    const Case cases[] = {
        {"temp.pts", 30000, -1, "b.txt"},   // filling temp.pts; target is a source
        {"b.txt", -1, 20000, "old.txt"},    // reading a source
        {"temp.pts", -1, 40000, "b.txt"},   // reading temp.pts back
        {"temp.pts", -1, 40000, "old.txt"}, // reading temp.pts back, over an old target
    };
    for (const Case &c : cases) {
        put("a.txt", a);
        put("b.txt", b);
        put("old.txt", "previous content");
        const auto before = snapshot(store());
        // A QPointer turns null once its object is destroyed, so this list watches the devices
        // without owning them or keeping them open.
        QList<QPointer<QIODevice>> handedOut;
        auto opener = [&](const QString &path) -> std::unique_ptr<QIODevice> {
            std::unique_ptr<QFile> f;
            if (QFileInfo(path).fileName() == c.failing)
                f = std::make_unique<FailingFile>(path, c.writeLimit, c.readLimit);
            else
                f = std::make_unique<QFile>(path);
            handedOut.append(f.get());
            return f;
        };
        const MergeReport r = merge({"a.txt", "b.txt"}, inStore(c.target), opener);
        EXPECT_EQ(r.outcome, MergeReport::Outcome::Failed) << c.failing.toStdString();
        EXPECT_EQ(r.status().failure().kind, varrow::FailureKind::Runtime);
        EXPECT_TRUE(r.message.startsWith("Unable to")) << r.message.toStdString();
        // temp.pts was not in the folder before the merge, so equal snapshots also mean that the
        // scratch file was removed.
        EXPECT_EQ(snapshot(store()), before) << c.failing.toStdString();
        for (const QPointer<QIODevice> &device : handedOut)
            EXPECT_TRUE(device.isNull()) << "a file stayed open";
    }
}

TEST_F(MergeTest, SourceHeaderCheck)
{
    struct Case
    {
        QByteArray bytes;
        bool whole;
        qint64 records;
    };
    // `records` counts complete records, not runs, even when the file is not whole: 70 bytes under
    // mode '0' are one 56-byte record with 14 bytes left over. A bare header is whole with no
    // records, but one stray byte after it is not.
    const Case cases[] = {
        {"", false, 0},
        {"0000110", false, 0},
        {raceHeader("00001", '1', '0', '0') + "x", false, 0},
        {raceHeader("00001", '1', '0', '0'), true, 0},
        {raceHeader("00001", '1', '0', '0') + records(35, 2, 0), true, 2},
        {raceHeader("00001", '0', '0', '0') + records(35, 2, 0), false, 1},
        {raceHeader("00001", '0', '0', '0') + records(56, 3, 0), true, 3},
    };
    for (const Case &c : cases) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        const MergeSourceInfo info = inspectMergeSource(buffer, m_buf);
        EXPECT_EQ(info.whole, c.whole) << c.bytes.size();
        EXPECT_EQ(info.records, c.records) << c.bytes.size();
    }
}

} // namespace
