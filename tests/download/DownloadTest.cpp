/*
 * Runs the race file download and the delete command against a simulated timing system and checks
 * what reaches the disk. A test describes the device's files and faults in a Scenario, connects a
 * SimSession to it, and calls the fixture's download(), which writes to a store folder inside a
 * temporary one and records the progress calls. The report, the progress and the folder's contents
 * are then compared. All files of a download share one reply stream, so an ordinary file placed
 * after an odd one shows that the reader did not lose its place.
 */
#include "racefiles/Download.h"
#include "SimSession.h"
#include "TempDir.h"
#include "racefiles/RaceFileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace varrow::racefiles {
namespace {

using sim::Exchange;
using sim::Fault;
using sim::RaceFile;
using sim::Scenario;
using test::SimSession;

// Content whose bytes run through every value, line ends and flow-control codes
// included: a race file must arrive byte for byte.
std::string content(int size, int seed = 0)
{
    // The step 7 is odd, so 256 bytes in a row take each of the 256 values once; shorter contents
    // hold only part of them. Another seed shifts the whole sequence, so contents that got swapped
    // between files would not compare equal.
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((i * 7 + seed) & 0xFF));
    return bytes;
}

RaceFile file(std::string name, std::string body)
{
    RaceFile f;
    f.name = std::move(name);
    f.content = std::move(body);
    return f;
}

// Sets the name field as the device sends it. Callers spell out all eight characters, trailing
// spaces included.
RaceFile raw(std::string nameField, std::string body)
{
    RaceFile f = file("", std::move(body));
    f.rawName = std::move(nameField);
    return f;
}

class Download : public ::testing::Test
{
  protected:
    // The store lies one level down, so a name that climbs out of it would show up
    // in the folder above.
    QString store() const { return m_root.filePath(QStringLiteral("Varrow")); }

    void SetUp() override { ASSERT_TRUE(QDir().mkpath(store())); }

    // Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
    // function that returns one. A failed connection is reported, but the test goes on.
    std::unique_ptr<SimSession> connected(Scenario scenario)
    {
        auto s = std::make_unique<SimSession>(std::move(scenario));
        EXPECT_TRUE(s->connect());
        return s;
    }

    DownloadReport download(SimSession &s)
    {
        // Cleared so that a second download in the same test is judged by its own calls alone.
        progress.clear();
        return downloadRaceFiles(s.link, store(), [this](int current, int total) {
            progress.emplace_back(current, total);
        });
    }

    // Hidden files are listed too, so a leftover or a saved file whose name starts with a dot
    // cannot go unnoticed.
    QStringList storeFiles() const
    {
        return QDir(store()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A file that cannot be opened fails the test and reads as empty.
    QByteArray stored(const QString &name) const
    {
        QFile f(QDir(store()).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        return f.readAll();
    }

    void put(const QString &name, const QByteArray &bytes)
    {
        m_root.writeFile(QStringLiteral("Varrow/") + name, bytes);
    }

    // Full paths in the order given, to compare with the report's list, which follows the order of
    // arrival.
    QStringList paths(std::initializer_list<const char *> names) const
    {
        QStringList out;
        for (const char *n : names)
            out << QDir(store()).filePath(QString::fromLatin1(n));
        return out;
    }

    test::TempDir m_root;
    std::vector<std::pair<int, int>> progress;
};

TEST_F(Download, NoFiles)
{
    auto s = connected(Scenario());
    const DownloadReport r = download(*s);
    EXPECT_EQ(r.outcome, DownloadReport::Outcome::Done);
    EXPECT_EQ(r.announced, 0);
    EXPECT_TRUE(r.saved.isEmpty());
    EXPECT_TRUE(progress.empty());
    EXPECT_TRUE(storeFiles().isEmpty());
    // The list request is still the last thing the device received: after a count of zero nothing
    // more is sent.
    EXPECT_EQ(s->sim.received().substr(s->sim.received().size() - 2), "RL");
}

TEST_F(Download, SavesEachFileAndNeverOverwrites)
{
    // Takes the plain name beforehand, so the arriving RACE2 has to go to RACE2-1.txt.
    put("RACE2.txt", "kept");
    auto s = connected(Scenario()
                           .withFile("RACE1", content(100, 1))
                           .withFile("RACE2", content(568, 2))
                           .withFile("RACE3", content(35, 3)));
    const DownloadReport r = download(*s);
    EXPECT_EQ(r.outcome, DownloadReport::Outcome::Done);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(r.announced, 3);
    EXPECT_EQ(r.saved, paths({"RACE1.txt", "RACE2-1.txt", "RACE3.txt"}));
    // The callback gets the file's number, counted from 1, and the announced total.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));

    // Sorted by name, where '-' comes before '.', hence RACE2-1.txt ahead of RACE2.txt.
    EXPECT_EQ(storeFiles(), QStringList({"RACE1.txt", "RACE2-1.txt", "RACE2.txt", "RACE3.txt"}));
    EXPECT_EQ(stored("RACE1.txt").toStdString(), content(100, 1));
    EXPECT_EQ(stored("RACE2-1.txt").toStdString(), content(568, 2));
    EXPECT_EQ(stored("RACE2.txt"), "kept");
    EXPECT_EQ(stored("RACE3.txt").toStdString(), content(35, 3));
    // Saved like any other file, not private as the temporary file was.
    EXPECT_TRUE(QFileInfo(r.saved[0]).permissions().testFlag(QFileDevice::ReadOther));

    // The timing system keeps its files: a second download adds "-1" or "-2" copies.
    const DownloadReport again = download(*s);
    // RACE2.txt and RACE2-1.txt are both taken by now, so RACE2 moves on to -2 while the others
    // need only -1.
    EXPECT_EQ(again.saved, paths({"RACE1-1.txt", "RACE2-2.txt", "RACE3-1.txt"}));
    EXPECT_TRUE(s->link.isOpen());
}

TEST_F(Download, FirstFreeSuffixAlwaysOnTheBase)
{
    // Taken: the plain name and -2. The gap at -1 is filled first; the same name twice
    // more in one download then skips the taken -2. A suffix on a suffix ("-1-1") never
    // appears.
    put("HEAT.txt", "0");
    put("HEAT-2.txt", "2");
    auto s =
        connected(Scenario().withFile("HEAT", "a").withFile("HEAT", "b").withFile("HEAT", "c"));
    const DownloadReport r = download(*s);
    EXPECT_EQ(r.outcome, DownloadReport::Outcome::Done);
    EXPECT_EQ(r.saved, paths({"HEAT-1.txt", "HEAT-3.txt", "HEAT-4.txt"}));
    EXPECT_EQ(stored("HEAT-1.txt"), "a");
    EXPECT_EQ(stored("HEAT-2.txt"), "2");
    EXPECT_EQ(stored("HEAT-3.txt"), "b");
    EXPECT_EQ(stored("HEAT-4.txt"), "c");
}

TEST_F(Download, SkippedEntriesStillCount)
{
    // An entry can drop out at either of its two markers, the one that opens it or the one before
    // its content. Neither ends the download: both are passed over and LAST still arrives whole.
    RaceFile noEntry = file("GONE", "never sent");
    noEntry.marker = "NO";
    RaceFile noContent = file("EMPTYISH", "never sent");
    noContent.contentMarker = "XX";
    auto s = connected(Scenario().withFile(noEntry).withFile(noContent).withFile("LAST", "abc"));
    const DownloadReport r = download(*s);
    EXPECT_EQ(r.outcome, DownloadReport::Outcome::Done);
    EXPECT_EQ(r.announced, 3);
    // Progress is reported for the skipped entries as well, so it reaches the announced total
    // although one file is saved.
    EXPECT_EQ(progress.size(), 3U);
    EXPECT_EQ(r.saved, paths({"LAST.txt"}));
    EXPECT_EQ(storeFiles(), QStringList{"LAST.txt"});
    EXPECT_EQ(stored("LAST.txt"), "abc");
}

TEST_F(Download, NameEndsAtTheFirstSpace)
{
    auto s = connected(Scenario()
                           .withFile(raw("ABCDEFGH", "8"))
                           .withFile(raw("AB CD EF", "cut"))
                           .withFile(raw(" LEADING", "empty"))
                           .withFile(raw("        ", "empty again")));
    const DownloadReport r = download(*s);
    EXPECT_EQ(r.outcome, DownloadReport::Outcome::Done);
    // The field is cut at its first space, not trimmed: "AB CD EF" gives AB, and " LEADING" gives
    // an empty name. An empty name becomes "_", and the second one is numbered like any other
    // repeated name.
    EXPECT_EQ(r.saved, paths({"ABCDEFGH.txt", "AB.txt", "_.txt", "_-1.txt"}));
    EXPECT_EQ(stored("_.txt"), "empty");
    EXPECT_EQ(stored("_-1.txt"), "empty again");
}

TEST_F(Download, ContentSizesAtTheLimits)
{
    // 0: nothing is read for the content; 569: the most a race file held by the timing
    // system takes (568 bytes and a trailing byte), and 570 one more; up to 999: the most
    // the size field can say. The file after them shows the stream kept in step.
    auto s = connected(Scenario()
                           .withFile("ZERO", "")
                           .withFile("S569", content(569, 5))
                           .withFile("S570", content(570, 6))
                           .withFile("S999", content(999, 7))
                           .withFile("AFTER", "tail"));
    const DownloadReport r = download(*s);
    // Fatal, because the checks below mean little after a download that stopped early.
    ASSERT_EQ(r.outcome, DownloadReport::Outcome::Done) << r.message.toStdString();
    EXPECT_EQ(r.saved.size(), 5);
    // Tested apart from the size, since a file that was never created would also read as zero
    // bytes.
    EXPECT_TRUE(QFile::exists(QDir(store()).filePath("ZERO.txt")));
    EXPECT_EQ(stored("ZERO.txt").size(), 0);
    EXPECT_EQ(stored("S569.txt").toStdString(), content(569, 5));
    EXPECT_EQ(stored("S570.txt").toStdString(), content(570, 6));
    EXPECT_EQ(stored("S999.txt").toStdString(), content(999, 7));
    EXPECT_EQ(stored("AFTER.txt"), "tail");
}

TEST_F(Download, HostileNamesStayInTheStore)
{
    auto s = connected(Scenario()
                           .withFile(raw("../x    ", "1"))
                           .withFile(raw("a/b     ", "2"))
                           .withFile(raw("C:x     ", "3"))
                           .withFile(raw("*?      ", "4"))
                           .withFile(raw("..\\..\\a ", "5"))
                           .withFile(raw(std::string("t\x01\tb\x7f", 5) + "   ", "6"))
                           .withFile(raw("v1.2    ", "7")));
    const DownloadReport r = download(*s);
    ASSERT_EQ(r.outcome, DownloadReport::Outcome::Done) << r.message.toStdString();
    // Each forbidden character turns into one underscore, as does each dot of a pair. "../x" gives
    // two for the dots and one for the slash, so ___x; "..\..\a" gives six before the a. The
    // single dot inside v1.2 stays.
    EXPECT_EQ(r.saved, paths({"___x.txt", "a_b.txt", "C_x.txt", "__.txt", "______a.txt",
                              "t__b_.txt", "v1.2.txt"}));
    for (const QString &p : r.saved)
        EXPECT_EQ(QFileInfo(p).absolutePath(), QFileInfo(store()).absoluteFilePath());
    // Nothing landed beside the store.
    EXPECT_EQ(QDir(m_root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"Varrow"});
    EXPECT_EQ(storeFiles().size(), 7);
}

// Covers the name rule without a device. Reserved characters become underscores one for one, and
// so do dots in a run of two or more: "a..b" gives a__b and "..." gives ___. Dots standing alone
// are kept, but a name starting with one gets an underscore in front, so ". ." becomes "_. .". An
// empty name becomes "_", and accented letters pass unchanged.
TEST(SafeFileName, Rule)
{
    const std::pair<const char *, const char *> cases[] = {
        {"RACE01", "RACE01"},
        {"", "_"},
        {".", "_."},
        {"a.b", "a.b"},
        {".a", "_.a"},
        {". .", "_. ."},
        {"..", "__"},
        {"a..b", "a__b"},
        {"...", "___"},
        {"a\\b", "a_b"},
        {"<a>|\"", "_a___"},
        {"C:", "C_"},
        {"\xe9t\xe9", "\xe9t\xe9"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(safeFileName(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    // Checked outside the table because a C string would end at the null character.
    EXPECT_EQ(safeFileName(QString(QChar(0)) + "x"), "_x");
}

// A name that would make a hidden file is saved where the list shows it, and a second
// file of that name is numbered as any other.
TEST_F(Download, NamesThatWouldBeHiddenAreListed)
{
    auto s = connected(Scenario()
                           .withFile(raw("        ", "1"))
                           .withFile(raw(".       ", "2"))
                           .withFile(raw(".       ", "3"))
                           .withFile(raw(".a      ", "4")));
    const DownloadReport r = download(*s);
    ASSERT_EQ(r.outcome, DownloadReport::Outcome::Done) << r.message.toStdString();
    // The name is made safe before suffix and extension are added. "." becomes "_.", which gives
    // _..txt, and its repeat gives _.-1.txt; the two dots that meet in the first are therefore not
    // replaced.
    EXPECT_EQ(r.saved, paths({"_.txt", "_..txt", "_.-1.txt", "_.a.txt"}));
    EXPECT_EQ(*listRaceFiles(store()), (QStringList{"_.-1.txt", "_..txt", "_.a.txt", "_.txt"}));
    EXPECT_EQ(stored("_.-1.txt"), "3");
}

TEST_F(Download, FirstReplyNotOk)
{
    auto s = connected(Scenario().withDownloadOk("NO").withFile("RACE1", "x"));
    const DownloadReport r = download(*s);
    EXPECT_EQ(r.outcome, DownloadReport::Outcome::InvalidResponse);
    EXPECT_EQ(r.message, "Invalid Response from Halvex");
    EXPECT_TRUE(storeFiles().isEmpty());
    // The link stays open after a refused request, so the session can go on.
    EXPECT_TRUE(s->link.isOpen());
}

TEST_F(Download, NumberFieldsThatAreNotNumbers)
{
    struct Case
    {
        // An unset count or size leaves that field to the simulator, so each case spoils one field
        // only. The count is read first: when it is bad nothing has been announced, while a bad
        // size comes after both files were.
        const char *name;
        std::optional<std::string> count;
        std::optional<std::string> size;
        const char *message;
        int announced;
    };
    const Case cases[] = {
        {"count", "1x3", std::nullopt, "'1x3' is not a valid integer value", 0},
        {"negative count", "-01", std::nullopt, "'-01' is not a valid number of files", 0},
        {"size", std::nullopt, "1 2", "'1 2' is not a valid integer value", 2},
        {"negative size", std::nullopt, "-12", "'-12' is not a valid file size", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty store, or GOOD.txt from an earlier case would upset the
        // file list.
        QDir(store()).removeRecursively();
        QDir().mkpath(store());
        RaceFile bad = file("BAD", "12345678901");
        bad.rawSize = c.size;
        // GOOD comes first, so a bad size in the second entry is met only after one file has been
        // saved.
        Scenario sc = Scenario().withFile("GOOD", "first").withFile(bad);
        sc.fileCountRaw = c.count;
        auto s = connected(sc);
        const DownloadReport r = download(*s);
        EXPECT_EQ(r.outcome, DownloadReport::Outcome::ConversionError);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.announced, c.announced);
        EXPECT_TRUE(s->link.isOpen());
        // What was saved before the bad field stays.
        EXPECT_EQ(storeFiles(), c.size ? QStringList{"GOOD.txt"} : QStringList{});
    }
}

TEST_F(Download, TimeOutLeavesEarlierFilesAndNoPartialFile)
{
    // Stream: "OK" "002", then per file "OK" + 8 + 3 + "OK" + content.
    const int firstEntry = 2 + 8 + 3 + 2 + 40;
    auto s =
        connected(Scenario()
                      .withFile("KEEP", content(40))
                      .withFile("CUT", content(300))
                      .withFault(Exchange::Download, Fault::shortReply(5 + firstEntry + 15 + 120)));
    const DownloadReport r = download(*s);
    EXPECT_EQ(r.outcome, DownloadReport::Outcome::NoResponse);
    EXPECT_EQ(r.message, "No Response from Halvex");
    EXPECT_EQ(r.saved, paths({"KEEP.txt"}));
    EXPECT_EQ(storeFiles(), QStringList{"KEEP.txt"});
}

TEST_F(Download, SilentTimingSystem)
{
    auto s = connected(
        Scenario().withFile("RACE1", "x").withFault(Exchange::Download, Fault::silence()));
    const DownloadReport r = download(*s);
    EXPECT_EQ(r.outcome, DownloadReport::Outcome::NoResponse);
    EXPECT_TRUE(storeFiles().isEmpty());
}

TEST_F(Download, MissingStoreIsAWriteError)
{
    auto s = connected(Scenario().withFile("RACE1", "x").withFile("RACE2", "y"));
    // Removed after the fixture made it, so the first attempt to create a file fails.
    ASSERT_TRUE(QDir(store()).removeRecursively());
    const DownloadReport r = download(*s);
    EXPECT_EQ(r.outcome, DownloadReport::Outcome::WriteError);
    // Only the start is compared, since the reason after the colon comes from the system. It names
    // RACE1: the first write error ends the download.
    EXPECT_TRUE(r.message.startsWith("Unable to create "
                                     + QDir::toNativeSeparators(paths({"RACE1.txt"})[0]) + ": "))
        << r.message.toStdString();
    EXPECT_TRUE(r.saved.isEmpty());
    // The download does not create the store folder itself.
    EXPECT_FALSE(QFileInfo::exists(store()));
    EXPECT_TRUE(s->link.isOpen());
}

// Lowers the largest file this process may write, so that saving a big race file fails
// part-way the way a full disk does.
class FileSizeLimit
{
  public:
    // Going over the limit raises SIGXFSZ, which by default ends the process. It is ignored before
    // the limit drops, so that a write fails with EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lowered = m_old;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the
        // limit again without special rights.
        lowered.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the signal gets its old handler back only once the old limit is
        // in force.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

  private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

TEST_F(Download, WriteFailureRemovesTheTemporaryFile)
{
    auto s = connected(Scenario()
                           .withFile("SMALL", content(100))
                           .withFile("BIG", content(999))
                           .withFile("NEVER", content(10)));
    DownloadReport r;
    {
        // At 500 bytes SMALL (100) fits and BIG (999) fails part-way; NEVER would fit but is not
        // reached. The limit holds for the whole process, so the block ends before the checks
        // below read or report anything.
        FileSizeLimit limit(500);
        ASSERT_TRUE(limit.ok());
        r = download(*s);
    }
    EXPECT_EQ(r.outcome, DownloadReport::Outcome::WriteError);
    EXPECT_EQ(r.status().failure().kind, FailureKind::Runtime);
    // The text for EFBIG shows that the system's own reason is passed on, not a general one.
    EXPECT_EQ(r.message, "Unable to write " + QDir::toNativeSeparators(paths({"BIG.txt"})[0]) + ": "
                             + QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(r.saved, paths({"SMALL.txt"}));
    // The file saved before stays; neither the big file nor its temporary copy remains.
    EXPECT_EQ(storeFiles(), QStringList{"SMALL.txt"});
    EXPECT_EQ(stored("SMALL.txt").toStdString(), content(100));
    EXPECT_TRUE(s->link.isOpen());
}

TEST(DeviceDelete, Answers)
{
    // An unset failure means the call must succeed, with an empty error text.
    struct Case
    {
        const char *name;
        std::string reply;
        std::optional<Fault> fault;
        std::optional<FailureKind> failure;
        const char *message;
    };
    const Case cases[] = {
        {"ok", "OK", std::nullopt, std::nullopt, ""},
        {"refused", "NO", std::nullopt, FailureKind::Refused, "Error deleting files"},
        {"lower case", "OK", Fault::wrongCase(), FailureKind::Refused, "Error deleting files"},
        {"silent", "OK", Fault::silence(), FailureKind::NoResponse, "No Response from Halvex"},
        {"half", "OK", Fault::shortReply(1), FailureKind::NoResponse, "No Response from Halvex"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Scenario sc = Scenario().withFile("RACE1", "x").withDeleteReply(c.reply);
        if (c.fault)
            sc.withFault(Exchange::Delete, *c.fault);
        SimSession s(sc);
        ASSERT_TRUE(s.connect());
        const Result<void> r = deleteAllOnDevice(s.link);
        EXPECT_EQ(r.ok(), !c.failure);
        if (c.failure) {
            EXPECT_EQ(r.failure().kind, *c.failure);
        }
        EXPECT_EQ(r.error(), c.message);
        EXPECT_TRUE(s.link.isOpen());
        // The command goes out once, with no retry even after silence, and nothing follows it.
        EXPECT_EQ(s.sim.servedCount(Exchange::Delete), 1U);
        EXPECT_EQ(s.sim.received().substr(s.sim.received().size() - 2), "RD");
    }
}

} // namespace
} // namespace varrow::racefiles
