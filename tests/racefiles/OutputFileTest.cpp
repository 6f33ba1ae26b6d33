// The one rule every output goes through: what it refuses to write over, and how it puts
// a whole file under the target's name. Failures of the system's calls part-way are in
// tests/failures.
#include "racefiles/OutputFile.h"
#include "QtPrinters.h"
#include "RaceFileBuilder.h"
#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace varrow;
using namespace varrow::racefiles;
using namespace varrow::test;

namespace {

// Everything in a folder, hidden work files included.
QMap<QString, QByteArray> folderContents(const TempDir &dir)
{
    QMap<QString, QByteArray> files;
    for (const QString &name :
         QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[name] = dir.readFile(name);
    return files;
}

// Writes `bytes` as an output; `written` tells whether the writer was ever called.
Result<void> writeBytes(const QString &target, const QStringList &sources, const QByteArray &bytes,
                        bool *written = nullptr)
{
    return writeOutput(target, sources, [&](QIODevice &out) -> Result<void> {
        if (written)
            *written = true;
        if (out.write(bytes) != bytes.size())
            return runtimeFailure(out.errorString());
        return {};
    });
}

class OutputFileTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        dir.writeFile("a.txt", race);
        dir.writeFile("b.txt", race);
        dir.writeFile("other.txt", race); // a race file that is no source
        dir.writeFile("notes.txt", "Entry list for Saturday\r\n");
        dir.writeFile("short.txt", race.left(7)); // too short for a race file's header
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QString shown(const QString &name) const { return QDir::toNativeSeparators(path(name)); }

    TempDir dir;
    const QByteArray race = raceHeader("00002", '1', '7', 'C');
};

TEST_F(OutputFileTest, NeverOntoItsSourcesOrOverARaceFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QString source = ": it is a file this output is made from, which is never written over";
    const QString raceFile = ": it is a race file, which is never written over";
    struct Case
    {
        QString target;
        FailureKind kind;
        QString text;
    };
    QList<Case> cases = {
        {path("b.txt"), FailureKind::Refused, "Unable to create " + shown("b.txt") + source},
        {dir.path() + "/folder/../a.txt", FailureKind::Refused,
         "Unable to create " + QDir::toNativeSeparators(dir.path() + "/folder/../a.txt") + source},
        {path("other.txt"), FailureKind::Refused,
         "Unable to create " + shown("other.txt") + raceFile},
        {path("folder"), FailureKind::Runtime,
         "Unable to create " + shown("folder") + ": it is a folder"},
    };
#ifndef Q_OS_WIN
    // (On Windows a link made this way is a shortcut: a file of its own.)
    ASSERT_TRUE(QFile::link(path("a.txt"), path("to-a.csv")));
    ASSERT_TRUE(QFile::link(path("other.txt"), path("to-other.csv")));
    cases.append(
        {path("to-a.csv"), FailureKind::Refused, "Unable to create " + shown("to-a.csv") + source});
    cases.append({path("to-other.csv"), FailureKind::Refused,
                  "Unable to create " + shown("to-other.csv") + raceFile});
#endif
    if (!dir.namesKeepLetterCase())
        cases.append(
            {path("A.TXT"), FailureKind::Refused, "Unable to create " + shown("A.TXT") + source});
    const auto before = folderContents(dir);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        bool written = false;
        const Result<void> r =
            writeBytes(c.target, {path("a.txt"), path("b.txt")}, "csv\r\n", &written);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.failure().kind, c.kind);
        EXPECT_EQ(r.error(), c.text);
        EXPECT_FALSE(written) << "the refusal comes before anything is written";
        EXPECT_EQ(folderContents(dir), before);
    }
}

// A race file from the timing system goes only where nothing stands; a merged file
// replaces what stands at its target, a race file and one of its own sources included.
TEST_F(OutputFileTest, EachKindOfFileReplacesOnlyWhatItMay)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    const QString exists = ": " + QString::fromLocal8Bit(std::strerror(EEXIST));
    struct Case
    {
        OutputKind kind;
        QString name;
        QString refusal; // empty: written
    };
    QList<Case> cases = {
        {OutputKind::RaceFile, "new.txt", {}},
        {OutputKind::RaceFile, "other.txt", "Unable to create " + shown("other.txt") + exists},
        {OutputKind::RaceFile, "notes.txt", "Unable to create " + shown("notes.txt") + exists},
        {OutputKind::RaceFile, "folder", "Unable to create " + shown("folder") + exists},
        {OutputKind::Merged, "other.txt", {}},
        {OutputKind::Merged, "a.txt", {}}, // named as a source: the merge has read it
        {OutputKind::Merged, "folder", "Unable to create " + shown("folder") + ": it is a folder"},
    };
    const auto write = [&](const QString &name, OutputKind kind) {
        return writeOutput(
            path(name), {path("a.txt")},
            [](QIODevice &out) -> Result<void> {
                out.write("merged");
                return {};
            },
            kind);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        auto expected = folderContents(dir);
        const Result<void> r = write(c.name, c.kind);
        if (c.refusal.isEmpty()) {
            ASSERT_TRUE(r) << r.error().toStdString();
            expected[c.name] = "merged";
        } else {
            ASSERT_FALSE(r);
            EXPECT_EQ(r.failure().kind, FailureKind::Runtime);
            EXPECT_EQ(r.error(), c.refusal);
        }
        EXPECT_EQ(folderContents(dir), expected);
        if (c.name == "new.txt")
            QFile::remove(path(c.name));
        else if (c.refusal.isEmpty())
            dir.writeFile(c.name, race); // as it was, for the next case
    }
#ifndef Q_OS_WIN
    // A link that names no file stands there too: nothing is made where it points.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("dangling.txt")));
    const Result<void> r = write("dangling.txt", OutputKind::RaceFile);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "Unable to create " + shown("dangling.txt") + exists);
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
#endif
}

// A file that appears under the name while a race file is written is never replaced: the
// race file takes the name only where none stands, and its work file goes.
TEST_F(OutputFileTest, ARaceFileNeverReplacesOneThatAppearedMeanwhile)
{
    auto expected = folderContents(dir);
    expected["RACE1.txt"] = "appeared meanwhile";
    auto created = OutputFile::create(path("RACE1.txt"), {}, OutputKind::RaceFile);
    ASSERT_TRUE(created) << created.error().toStdString();
    OutputFile &out = **created;
    out.write("downloaded");
    dir.writeFile("RACE1.txt", "appeared meanwhile");
    const Result<void> r = out.commit();
    ASSERT_FALSE(r);
    // The system's own words for a name that is taken.
#ifdef Q_OS_WIN
    const QString taken =
        QString::fromStdString(std::system_category().message(ERROR_ALREADY_EXISTS));
#else
    const QString taken = QString::fromLocal8Bit(std::strerror(EEXIST));
#endif
    EXPECT_EQ(r.error(), "Unable to write " + shown("RACE1.txt") + ": " + taken);
    EXPECT_EQ(folderContents(dir), expected)
        << "the file that appeared changed, or the work file stayed";
}

TEST_F(OutputFileTest, AWholeFileTakesTheNameAndNothingElseStays)
{
    const QByteArray big(200000, 'x'); // more than the output holds back before writing
    for (const QString name : {"new.csv", "notes.txt", "short.txt"}) {
        SCOPED_TRACE(name.toStdString());
        const auto before = folderContents(dir);
        const Result<void> r = writeBytes(path(name), {path("a.txt")}, big);
        ASSERT_TRUE(r) << r.error().toStdString();
        EXPECT_EQ(dir.readFile(name), big);
        auto expected = before;
        expected[name] = big;
        EXPECT_EQ(folderContents(dir), expected) << "no temporary file stays behind";
    }
}

TEST_F(OutputFileTest, AFailedWriterLeavesTheEarlierFileAndNoOther)
{
    const auto before = folderContents(dir);
    for (const QString name : {"new.csv", "notes.txt"}) {
        SCOPED_TRACE(name.toStdString());
        const Result<void> r =
            writeOutput(path(name), {path("a.txt")}, [](QIODevice &out) -> Result<void> {
                out.write(QByteArray(100000, 'y'));
                return runtimeFailure(QStringLiteral("Unable to read the race file: gone"));
            });
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error(), "Unable to read the race file: gone");
        EXPECT_EQ(folderContents(dir), before);
    }
}

// A file of the temporary name beside the target, left by an output that was cut off,
// is not the output's to take or to delete.
TEST_F(OutputFileTest, ATemporaryNameInUseGivesWayToTheNextFreeOne)
{
    dir.writeFile(".out.csv.part", "left by another");
    const Result<void> r = writeBytes(path("out.csv"), {}, "csv\r\n");
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(dir.readFile("out.csv"), "csv\r\n");
    EXPECT_EQ(dir.readFile(".out.csv.part"), "left by another");
    EXPECT_FALSE(QFileInfo::exists(path(".out.csv.1.part")));
}

#ifndef Q_OS_WIN
// The replacement is shared like the file it replaces; a link keeps pointing at the file
// it named, which gets the output.
TEST_F(OutputFileTest, KeepsTheTargetsPermissionsAndLinks)
{
    dir.writeFile("shared.csv", "earlier");
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                             | QFileDevice::ReadUser | QFileDevice::WriteUser
                             | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path("shared.csv"), permissions));
    ASSERT_TRUE(QFile::link(path("shared.csv"), path("link.csv")));

    const Result<void> r = writeBytes(path("link.csv"), {path("a.txt")}, "csv\r\n");
    ASSERT_TRUE(r) << r.error().toStdString();
    EXPECT_TRUE(QFileInfo(path("link.csv")).isSymLink());
    EXPECT_EQ(dir.readFile("shared.csv"), "csv\r\n");
    EXPECT_EQ(QFileInfo(path("shared.csv")).permissions(), permissions);
}

// A device has no name to give: it is written in place, and its failures are reported.
TEST(OutputFile, ADeviceIsWrittenInPlace)
{
    const Result<void> toNull = writeBytes(QStringLiteral("/dev/null"), {}, "csv\r\n");
    EXPECT_TRUE(toNull) << toNull.error().toStdString();
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());

    const Result<void> toFull = writeBytes(QStringLiteral("/dev/full"), {}, "csv\r\n");
    ASSERT_FALSE(toFull);
    EXPECT_EQ(toFull.failure().kind, FailureKind::Runtime);
    EXPECT_EQ(toFull.error(), "Unable to write /dev/full: No space left on device");
}
#endif

} // namespace
