// Race files named in any script, as operators name them after a town, a club or a day in
// their own letters: the store lists them, the viewer opens them, and Export, the
// statistics, the run check and merge read and write them. On Windows the system holds
// such names in UTF-16 and its 8-bit code page has none of these letters; there these
// tests run under Wine.
#include "RaceFileBuilder.h"
#include "TempDir.h"
#include "analysis/RunCheck.h"
#include "analysis/Statistics.h"
#include "output/Csv.h"
#include "racefiles/Merge.h"
#include "racefiles/RaceFileStore.h"
#include "racefiles/ViewerModel.h"

#include <QFile>
#include <QFileInfo>
#include <array>
#include <gtest/gtest.h>

namespace varrow::test {
namespace {

TEST(FileNamesInAnyScript, GoThroughEveryFileOperation)
{
    const TempDir store;
    const QString zurich = QStringLiteral("Zürich-Łódź-日本.txt");
    const QString kyiv = QStringLiteral("Ελλάδα-Київ.txt");
    Pair second;
    second.left.entry = "00101";
    second.right.entry = "00102";
    const QByteArray one = raceHeader("00002", '0', 'C', '0') + twoLaneRecord(Pair{});
    const QByteArray two = raceHeader("00002", '0', 'C', '0') + twoLaneRecord(second);
    store.writeFile(zurich, one);
    store.writeFile(kyiv, two);
    const QStringList paths{store.filePath(zurich), store.filePath(kyiv)};

    const Result<QStringList> listed = racefiles::listRaceFiles(store.path());
    ASSERT_TRUE(listed) << listed.error().toStdString();
    EXPECT_EQ(*listed, (QStringList{zurich, kyiv}));

    racefiles::ViewerModel viewer;
    const Result<void> viewed = viewer.loadFile(paths[0], u'.');
    ASSERT_TRUE(viewed) << viewed.error().toStdString();
    EXPECT_EQ(viewer.rowCount(), 3); // the headings and the pair's two lanes

    const QString csv = store.filePath(QStringLiteral("Zürich-Łódź-日本.csv"));
    const Result<void> exported = racefiles::exportCsvFile(paths[0], csv, u'.');
    ASSERT_TRUE(exported) << exported.error().toStdString();
    // The file's header line, the headings and the pair's two lanes.
    EXPECT_EQ(store.readFile(QStringLiteral("Zürich-Łódź-日本.csv")).count("\r\n"), 4);

    const racefiles::Statistics figures = racefiles::computeStatistics(paths);
    EXPECT_TRUE(figures.skipped.empty());
    EXPECT_EQ(figures.entries.size(), 4U); // two entries in each file

    const racefiles::CheckResult checked = racefiles::checkRuns(paths, u'.');
    EXPECT_TRUE(checked.unreadable.empty());
    EXPECT_EQ(checked.runsChecked, 4);

    const QString merged = store.filePath(QStringLiteral("Saturday-土曜日.txt"));
    const racefiles::MergeReport r =
        racefiles::mergeRaceFiles(store.path(), {zurich, kyiv}, merged);
    ASSERT_EQ(r.outcome, racefiles::MergeReport::Outcome::Merged) << r.message.toStdString();
    EXPECT_EQ(store.readFile(QStringLiteral("Saturday-土曜日.txt")),
              raceHeader("00004", '0', 'C', '0') + twoLaneRecord(Pair{}) + twoLaneRecord(second));
    EXPECT_FALSE(QFileInfo::exists(paths[0]));
    EXPECT_FALSE(QFileInfo::exists(paths[1]));
    const Result<QStringList> after = racefiles::listRaceFiles(store.path());
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, QStringList{QStringLiteral("Saturday-土曜日.txt")});
}

} // namespace
} // namespace varrow::test
