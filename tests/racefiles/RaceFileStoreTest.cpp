/*
 * Checks the race file store from its folder up to its list model, using temporary folders. The
 * first tests call the free functions that name, prepare and list the folder; the later ones drive
 * a RaceFileStore, whose list stays empty until refresh() reads the folder. Selection is then
 * tested by file name and through the selection model, and files with equal bytes by the marks the
 * model gives them.
 */
#include "racefiles/RaceFileStore.h"
#include "TempDir.h"
#include "platform/Numbers.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace varrow::racefiles;
using varrow::test::TempDir;

namespace {

TEST(Store, FolderUnderTheDocuments)
{
    EXPECT_EQ(storeFolder("/home/op/Documents"),
              QDir::toNativeSeparators("/home/op/Documents/Dunmarrow/Halvex/Varrow"));
    // An empty documents path is not replaced by a default: the fixed folders simply follow a
    // leading separator.
    EXPECT_EQ(storeFolder(""), QDir::toNativeSeparators("/Dunmarrow/Halvex/Varrow"));
}

TEST(Store, PreparingCreatesOnlyTheMissingFolders)
{
    // Each case starts with these folders present, each holding a marker file that must
    // survive: an existing folder is never re-created.
    const QStringList present[] = {
        {},
        {"Dunmarrow"},
        {"Dunmarrow", "Dunmarrow/Halvex"},
        {"Dunmarrow", "Dunmarrow/Halvex", "Dunmarrow/Halvex/Varrow"},
    };
    // The cases run from no folder present to the complete path, so preparing must also succeed
    // when there is nothing left to create.
    for (const QStringList &folders : present) {
        TempDir docs;
        for (const QString &f : folders)
            docs.writeFile(f + "/marker", "kept");
        EXPECT_TRUE(prepareStore(docs.path()));
        EXPECT_TRUE(QFileInfo(storeFolder(docs.path())).isDir()) << folders.join(",").toStdString();
        for (const QString &f : folders)
            EXPECT_EQ(docs.readFile(f + "/marker"), "kept");
    }
}

TEST(Store, AFileInTheWayStopsThePreparation)
{
    // The file blocks each level of the path in turn, and the error must name the level that is
    // blocked rather than the full store path.
    for (const QString &blocker :
         {QString("Dunmarrow"), QString("Dunmarrow/Halvex"), QString("Dunmarrow/Halvex/Varrow")}) {
        TempDir docs;
        docs.writeFile(blocker, "not a folder");
        const varrow::Result<void> prepared = prepareStore(docs.path());
        ASSERT_FALSE(prepared) << "no error with a file at " << blocker.toStdString();
        EXPECT_EQ(prepared.error(),
                  "Unable to create directory " + QDir::toNativeSeparators(docs.filePath(blocker)));
        EXPECT_EQ(docs.readFile(blocker), "not a folder");
    }
}

TEST(Store, ListsRaceFilesByNameInAnyLetterCase)
{
    // Names must end in ".txt" in any letter case; the hidden file, the folder and near misses
    // such as "a.txtx" and "txt" are left out. Sorting ignores case but goes character by
    // character, so "10.txt" comes before "2.txt".
    TempDir store;
    for (const char *name : {"b.txt", "A.TXT", "c.Txt", "a.txt", "10.txt", "2.txt", "Z.txt",
                             ".hidden.txt", "temp.pts", "notes.csv", "a.txtx", "txt"})
        store.writeFile(name, "00000100");
    QDir(store.path()).mkdir("folder.txt");
    // Where letter case makes no other name, "a.txt" was written into "A.TXT".
    const QStringList expected =
        store.namesKeepLetterCase()
            ? QStringList{"10.txt", "2.txt", "A.TXT", "a.txt", "b.txt", "c.Txt", "Z.txt"}
            : QStringList{"10.txt", "2.txt", "A.TXT", "b.txt", "c.Txt", "Z.txt"};
    const varrow::Result<QStringList> listed = listRaceFiles(store.path());
    ASSERT_TRUE(listed) << listed.error().toStdString();
    EXPECT_EQ(*listed, expected);
    // A folder that cannot be read is not an empty store.
    const varrow::Result<QStringList> missing = listRaceFiles(store.filePath("missing"));
    ASSERT_FALSE(missing);
    const QString prefix =
        "Unable to list " + QDir::toNativeSeparators(store.filePath("missing")) + ": ";
    // The size comparison requires some reason after the prefix without fixing its wording.
    EXPECT_TRUE(missing.error().startsWith(prefix) && missing.error().size() > prefix.size())
        << missing.error().toStdString();
}

TEST(Store, SelectedFilePath)
{
    EXPECT_EQ(selectedFilePath("/s/Varrow", "a.txt"), QDir::toNativeSeparators("/s/Varrow/a.txt"));
    // No name gives an empty path, not the path of the folder itself.
    EXPECT_EQ(selectedFilePath("/s/Varrow", ""), "");
}

// What the store's list model shows, row by row.
QStringList shown(RaceFileStore &store)
{
    QStringList out;
    QAbstractItemModel *m = store.model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, 0).data().toString();
    return out;
}

// A prepared store in a temporary documents folder, its model under the model tester.
class StoreListTest : public ::testing::Test
{
  protected:
    void SetUp() override { ASSERT_TRUE(store.prepare()); }

    void put(const QString &name) { docs.writeFile("Dunmarrow/Halvex/Varrow/" + name, "x"); }
    QModelIndex row(int r) { return store.model()->index(r, 0); }

    // Members are built in this order and destroyed in reverse: the store needs the path of
    // `docs`, and the tester needs the store's model.
    TempDir docs;
    RaceFileStore store{docs.path()};
    // In Fatal mode a broken model rule ends the test program at once, so every refresh and
    // selection below also checks the model's consistency.
    QAbstractItemModelTester tester{store.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(StoreListTest, TheModelShowsWhatTheFolderHoldsAtEachRefresh)
{
    EXPECT_TRUE(shown(store).isEmpty()) << "nothing is listed before the first refresh";
    put("b.txt");
    put("a.txt");
    put("notes.csv");
    ASSERT_TRUE(store.refresh());
    EXPECT_EQ(shown(store), (QStringList{"a.txt", "b.txt"}));
    EXPECT_EQ(store.names(), shown(store));

    // A folder that can no longer be read lists nothing, and says why.
    ASSERT_TRUE(QDir(store.folder()).removeRecursively());
    // The list held two names before this, so a failed refresh must empty it rather than leave the
    // old rows showing.
    EXPECT_FALSE(store.refresh());
    EXPECT_TRUE(shown(store).isEmpty());
}

TEST_F(StoreListTest, TheSelectedFileIsTheCurrentOneWhileItIsSelected)
{
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        put(name);
    ASSERT_TRUE(store.refresh());
    QItemSelectionModel &selection = *store.selectionModel();
    EXPECT_EQ(store.currentRow(), -1);
    EXPECT_EQ(store.selectedPath(), "");

    // Selecting by name sets both the current row and the selection, and the checks below rely on
    // the two being separate.
    store.select("b.txt");
    EXPECT_EQ(store.currentRow(), 1);
    EXPECT_EQ(store.selectedName(), "b.txt");
    EXPECT_EQ(store.selectedPath(), QDir::toNativeSeparators(store.folder() + "/b.txt"));
    EXPECT_EQ(store.selectedNames(), QStringList{"b.txt"});

    // Ctrl+click on the selected file: it stays current but is no longer selected.
    selection.select(row(1), QItemSelectionModel::Deselect);
    // currentRow() still answers 1 here, so it can't be used to tell whether a file is selected;
    // selectedName() and selectedPath() can.
    EXPECT_EQ(store.currentRow(), 1);
    EXPECT_EQ(store.selectedName(), "");
    EXPECT_EQ(store.selectedPath(), "");

    // A merge takes every selected file in the list's order, whatever the clicks' order.
    selection.select(row(2), QItemSelectionModel::Select);
    // Row 2 is selected before row 0, yet a.txt is expected first. b.txt stays out although it is
    // still the current row.
    selection.select(row(0), QItemSelectionModel::Select);
    EXPECT_EQ(store.selectedNames(), (QStringList{"a.txt", "c.txt"}));

    // An unknown name clears the current row and the two files selected above, instead of leaving
    // the earlier choice in force.
    store.select("gone.txt");
    EXPECT_EQ(store.currentRow(), -1);
    EXPECT_TRUE(store.selectedNames().isEmpty());

    // A refresh drops the current file and the selection.
    store.select("c.txt");
    // The new file sorts last, so c.txt keeps its row; its selection is dropped all the same.
    put("d.txt");
    ASSERT_TRUE(store.refresh());
    EXPECT_EQ(shown(store), (QStringList{"a.txt", "b.txt", "c.txt", "d.txt"}));
    EXPECT_EQ(store.currentRow(), -1);
    EXPECT_EQ(store.selectedName(), "");
    EXPECT_TRUE(store.selectedNames().isEmpty());
}

TEST_F(StoreListTest, AFileWithAnotherFilesBytesIsMarkedAndKeepsItsName)
{
    const QString folder = "Dunmarrow/Halvex/Varrow/";
    docs.writeFile(folder + "RACE01.txt", "00002100abc");
    docs.writeFile(folder + "RACE01-1.txt", "00002100abc"); // a download saved again
    docs.writeFile(folder + "RACE01-2.txt", "00002100abd"); // one byte apart, the same size
    docs.writeFile(folder + "RACE02.txt", "00002100abcd");
    docs.writeFile(folder + "RACE03.txt", "00002100abc");
    ASSERT_TRUE(store.refresh());
    // RACE01-1.txt comes before RACE01.txt because '-' sorts before '.'.
    const QStringList names{"RACE01-1.txt", "RACE01-2.txt", "RACE01.txt", "RACE02.txt",
                            "RACE03.txt"};
    EXPECT_EQ(shown(store), names);
    QStringList marks;
    for (int r = 0; r < store.model()->rowCount(); ++r) {
        // The tooltip and the accessible description must carry the same text, and the model's own
        // role must agree with sameBytesAs().
        const QString tip = store.model()->data(row(r), Qt::ToolTipRole).toString();
        EXPECT_EQ(store.model()->data(row(r), Qt::AccessibleDescriptionRole).toString(), tip);
        EXPECT_EQ(store.model()->data(row(r), RaceFileListModel::kSameBytesAsRole).toString(),
                  store.model()->sameBytesAs(r));
        marks << tip;
    }
    // Each mark names the first other file in list order with equal bytes. RACE01-1.txt heads its
    // group and so points to RACE01.txt, while RACE01.txt and RACE03.txt both point back to it.
    // Equal size or an equal beginning is not enough, as RACE01-2.txt and RACE02.txt show.
    EXPECT_EQ(marks, (QStringList{"Same bytes as RACE01.txt", "", "Same bytes as RACE01-1.txt", "",
                                  "Same bytes as RACE01-1.txt"}));

    // Marked files are found and selected by their names; none is changed or removed.
    store.select("RACE03.txt");
    EXPECT_EQ(store.selectedName(), "RACE03.txt");
    EXPECT_EQ(docs.readFile(folder + "RACE01-1.txt"), "00002100abc");
    EXPECT_EQ(QDir(store.folder()).entryList(QDir::Files).size(), names.size());
}

} // namespace
