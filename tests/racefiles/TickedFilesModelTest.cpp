/*
 * Builds a model over three names in one folder and drives it through the item model interface, as
 * a view would. Ticks are changed with setData under CheckStateRole, then read back two ways: per
 * row as check states, and together as the native paths of the ticked rows. The steps share one
 * model, so each expectation depends on the ticks left by those before it.
 */
#include "racefiles/TickedFilesModel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace varrow::racefiles {
namespace {

QList<Qt::CheckState> ticks(const TickedFilesModel &m)
{
    QList<Qt::CheckState> out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
    return out;
}

TEST(TickedFiles, TheTickedFilesArePathsInTheListsOrder)
{
    TickedFilesModel files(QStringLiteral("/s/Varrow"), {"a.txt", "b.txt", "c.txt"});
    QAbstractItemModelTester tester(&files, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changed(&files, &QAbstractItemModel::dataChanged);
    // The folder is given with forward slashes, but the paths come back with the platform's
    // separators, so the expected ones are converted too.
    const auto path = [](const QString &name) {
        return QDir::toNativeSeparators("/s/Varrow/" + name);
    };

    EXPECT_EQ(files.index(1, 0).data().toString(), "b.txt");
    EXPECT_TRUE(files.flags(files.index(1, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(ticks(files), QList<Qt::CheckState>(3, Qt::Checked)) << "all ticked at first";
    EXPECT_EQ(files.tickedPaths(), (QStringList{path("a.txt"), path("b.txt"), path("c.txt")}));

    EXPECT_TRUE(files.setData(files.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(ticks(files), (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked}));
    EXPECT_EQ(files.tickedPaths(), (QStringList{path("a.txt"), path("c.txt")}));
    // One signal for one real change; the repeated tick and the refused rename below must leave
    // this count at 1.
    EXPECT_EQ(changed.count(), 1);

    // The same tick again changes nothing, so no work starts over; a name does not change.
    EXPECT_TRUE(files.setData(files.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(files.setData(files.index(0, 0), "x.txt", Qt::EditRole));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(files.index(0, 0).data().toString(), "a.txt");

    // Row 1 is already unticked here, and setData still returns true for it.
    for (int r = 0; r < 3; ++r)
        EXPECT_TRUE(files.setData(files.index(r, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(files.tickedPaths().isEmpty());
    EXPECT_TRUE(files.setData(files.index(2, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(files.tickedPaths(), QStringList{path("c.txt")});
}

} // namespace
} // namespace varrow::racefiles
