#include "racefiles/RaceFileStore.h"
#include "TempDir.h"
#include "platform/Numbers.h"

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
    EXPECT_TRUE(missing.error().startsWith(prefix) && missing.error().size() > prefix.size())
        << missing.error().toStdString();
}

TEST(Store, SelectedFilePath)
{
    EXPECT_EQ(selectedFilePath("/s/Varrow", "a.txt"), QDir::toNativeSeparators("/s/Varrow/a.txt"));
    EXPECT_EQ(selectedFilePath("/s/Varrow", ""), "");
}

} // namespace
