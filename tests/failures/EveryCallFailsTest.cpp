// Every file-system call of an operation fails in turn: the first, then the second, and
// so on until the operation ends without reaching the failure, each with a full disk
// (ENOSPC), a failing drive (EIO) and a refusal (EACCES). After every case no race file
// is lost or changed, every file is whole under its name or absent, no work file is left
// under an output's or a race file's name, the failure was reported with the system's
// reason (or the operation went on and its result is whole), and the same operation
// succeeds right after. The calls fail in the C library (FailingCalls.h): those of our
// code, the toolkit's and the standard library's alike.
//
// Each sweep prints its table: the kind of call failed, the error, and how the cases
// ended.
#include "FailingCalls.h"
#include "FailureRecords.h"
#include "RaceFileViewer.h"
#include "RaceJsonSchema.h"
#include "ShellFixture.h"
#include "SimSession.h"
#include "Simulator.h"
#include "StatisticsWindow.h"
#include "racefiles/Download.h"
#include "racefiles/LiveFetch.h"
#include "racefiles/Merge.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <tuple>

using namespace varrow;
using namespace varrow::test;
namespace rf = sim::racefile;

namespace {

constexpr std::array kErrors{ENOSPC, EIO, EACCES};

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Everything in a folder, hidden files included, by name.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        files[name] = f.readAll();
    }
    return files;
}

void resetFolder(const QString &folder, const QMap<QString, QByteArray> &files)
{
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile f(QDir(folder).filePath(it.key()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(it.value()), it.value().size());
    }
}

const char *callName(unsigned kind)
{
    switch (kind) {
    case kOpenCall:
        return "open";
    case kWriteCall:
        return "write";
    case kSyncCall:
        return "sync";
    case kRenameCall:
        return "rename";
    case kRemoveCall:
        return "remove";
    case kListCall:
        return "listing";
    case kCloseCall:
        return "close";
    default:
        return "?";
    }
}

// How one run of an operation ended: with the failure reported (its text), or done.
struct Ending
{
    bool reported = false;
    QString text;
    // For a run in another process, from its report: the kind of call that was failed,
    // and how many calls it counted.
    unsigned failedKind = 0;
    long counted = 0;
};

// The cases of one sweep, by the call failed, the error, and how they ended.
class Table
{
  public:
    void add(unsigned kind, int error, bool reported) { ++m_cases[{kind, error, reported}]; }
    int total() const
    {
        int n = 0;
        for (const auto &[key, count] : m_cases)
            n += count;
        return n;
    }
    void print(const char *operation) const
    {
        std::cout << "\n" << operation << ": " << total() << " cases\n";
        for (const auto &[key, count] : m_cases) {
            const auto &[kind, error, reported] = key;
            std::cout << "  " << callName(kind) << " " << std::strerror(error) << " -> "
                      << (reported ? "reported, nothing lost" : "went on, result whole") << " x"
                      << count << "\n";
        }
    }

  private:
    std::map<std::tuple<unsigned, int, bool>, int> m_cases;
};

// One operation under test.
struct Operation
{
    const char *name;
    QString armedPath;                  // the calls under this folder are counted and failed
    std::function<void()> prepare = {}; // puts the files as they were before the operation
    std::function<Ending()> run = {};   // the operation, in this process or another
    bool inThisProcess = true;          // armed here; else `runArmed` arms the program
    // After a run: what must hold whether it failed or not.
    std::function<void(const Ending &)> check = {};
    std::function<Ending(long nth, int error)> runArmed = {}; // for another process
};

// The sweep: counts the calls of a clean run, then fails each in turn with each error.
void sweep(const Operation &op)
{
    SCOPED_TRACE(op.name);
    long calls = 0;
    op.prepare();
    if (op.inThisProcess) {
        const FailingCalls counting(op.armedPath, kAnyCall, 0, 0);
        const Ending clean = op.run();
        calls = counting.counted();
        ASSERT_FALSE(clean.reported) << clean.text.toStdString();
        op.check(clean);
    } else {
        const Ending clean = op.runArmed(0, 0);
        calls = clean.counted;
        ASSERT_FALSE(clean.reported) << clean.text.toStdString();
        op.check(clean);
    }
    ASSERT_GT(calls, 0);
    Table table;
    for (const int error : kErrors) {
        for (long nth = 1; nth <= calls; ++nth) {
            SCOPED_TRACE(testing::Message()
                         << "call " << nth << " of " << calls << ", " << std::strerror(error));
            op.prepare();
            Ending ending;
            unsigned kind = 0;
            if (op.inThisProcess) {
                const FailingCalls failing(op.armedPath, kAnyCall, nth, error);
                ending = op.run();
                kind = failing.failedKind();
            } else {
                ending = op.runArmed(nth, error);
                kind = ending.failedKind;
            }
            ASSERT_NE(kind, 0U) << "the call was never made";
            // Bytes that may not have reached the disk, or a name never given: no
            // operation can have done its work.
            if ((kind & (kWriteCall | kSyncCall | kRenameCall)) != 0) {
                EXPECT_TRUE(ending.reported) << "a failed " << callName(kind) << " went unseen";
            }
            if (ending.reported) {
                EXPECT_TRUE(ending.text.contains(reason(error)))
                    << "the system's reason is missing: " << ending.text.toStdString();
            }
            op.check(ending);
            table.add(kind, error, ending.reported);
            // The program still works: the same operation, nothing failing, succeeds.
            op.prepare();
            const Ending after = op.run();
            EXPECT_FALSE(after.reported) << "after the failure: " << after.text.toStdString();
            op.check(after);
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
    table.print(op.name);
}

QByteArray raceFile(int pairs, const char *entry)
{
    return QByteArray::fromStdString(rf::fileHeader(2 * pairs, '0', 'C', '0')
                                     + twoLaneRecords(pairs, entry));
}

// ---- Download and merge, the store's own work ------------------------------------------

// Three race files from the timing system into a store that already holds one: each is
// whole under its name or absent, and the one already there stays as it was.
TEST(EveryCallFails, Download)
{
    const TempDir root;
    const QString store = root.filePath("Varrow");
    const QMap<QString, QByteArray> before{{"kept.txt", raceFile(2, "  999")}};
    const QMap<QString, QByteArray> sent{{"RACE1.txt", raceFile(3, "  101")},
                                         {"RACE2.txt", raceFile(1, "  102")},
                                         {"RACE3.txt", raceFile(4, "  103")}};
    sim::Scenario scenario;
    for (auto it = sent.cbegin(); it != sent.cend(); ++it)
        scenario.withFile(it.key().chopped(4).toStdString(), it.value().toStdString());
    Operation op{.name = "download of three files", .armedPath = store};
    op.prepare = [&] { resetFolder(store, before); };
    op.run = [&] {
        // A timing system of its own for each case: a download cut short leaves the rest
        // of its files on the way.
        SimSession s(scenario);
        EXPECT_TRUE(s.connect());
        const racefiles::DownloadReport r = racefiles::downloadRaceFiles(s.link, store);
        const Result<void> status = r.status();
        return Ending{!status, status ? QString() : status.error()};
    };
    op.check = [&](const Ending &ending) {
        const auto now = folderContents(store);
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (it.key() == "kept.txt") {
                EXPECT_EQ(it.value(), before["kept.txt"]) << "a race file already there changed";
            } else if (sent.contains(it.key())) {
                EXPECT_EQ(it.value(), sent[it.key()]) << it.key().toStdString() << " is not whole";
            } else {
                ADD_FAILURE() << "left in the store: " << it.key().toStdString();
            }
        }
        EXPECT_TRUE(now.contains("kept.txt")) << "a race file already there was lost";
        if (!ending.reported) {
            EXPECT_EQ(now.size(), sent.size() + 1) << "done, but not every file is there";
        }
    };
    sweep(op);
}

// Live's fetch into a store that holds one file as the timing system has it and an
// earlier version of another: it reads the store to compare, then saves only the
// extended file and the new one. Each is whole under its name or absent, the files
// already there stay as they were, and no copy of the one already there appears.
TEST(EveryCallFails, LiveFetch)
{
    const TempDir root;
    const QString store = root.filePath("Varrow");
    const QMap<QString, QByteArray> before{{"RACE1.txt", raceFile(3, "  101")},
                                           {"RACE2.txt", raceFile(1, "  102")}};
    const QMap<QString, QByteArray> sent{{"RACE1", raceFile(3, "  101")},
                                         {"RACE2", raceFile(2, "  102")},
                                         {"RACE3", raceFile(4, "  103")}};
    const QMap<QString, QByteArray> saved{{"RACE2-1.txt", sent["RACE2"]},
                                          {"RACE3.txt", sent["RACE3"]}};
    sim::Scenario scenario;
    for (auto it = sent.cbegin(); it != sent.cend(); ++it)
        scenario.withFile(it.key().toStdString(), it.value().toStdString());
    Operation op{.name = "live fetch of three files, one new and one extended", .armedPath = store};
    op.prepare = [&] { resetFolder(store, before); };
    int newRuns = 0;
    op.run = [&] {
        SimSession s(scenario);
        EXPECT_TRUE(s.connect());
        const racefiles::LiveReport r = racefiles::fetchNewRaceFiles(s.link, store);
        newRuns = r.newRuns;
        const Result<void> status = r.download.status();
        return Ending{!status, status ? QString() : status.error()};
    };
    op.check = [&](const Ending &ending) {
        const auto now = folderContents(store);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            EXPECT_EQ(now.value(it.key()), it.value())
                << "changed or lost: " << it.key().toStdString();
        }
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (before.contains(it.key()))
                continue;
            if (saved.contains(it.key())) {
                EXPECT_EQ(it.value(), saved[it.key()]) << it.key().toStdString() << " is not whole";
            } else {
                ADD_FAILURE() << "left in the store: " << it.key().toStdString();
            }
        }
        if (!ending.reported) {
            EXPECT_EQ(now.size(), before.size() + saved.size()) << "done, but a file is missing";
            EXPECT_EQ(newRuns, 2 + 8) << "one pair added to RACE2, four in RACE3";
        }
    };
    sweep(op);
}

// Two race files of the store merged into a third: either nothing changed, or the merged
// file is whole and each source is gone or named as still there.
TEST(EveryCallFails, Merge)
{
    const TempDir root;
    const QString store = root.filePath("Varrow");
    const QMap<QString, QByteArray> before{{"a.txt", raceFile(2, "  101")},
                                           {"b.txt", raceFile(1, "  377")},
                                           {"c.txt", raceFile(1, "  999")}};
    const QByteArray merged = QByteArray::fromStdString(
        rf::fileHeader(6, '0', 'C', '0') + twoLaneRecords(2, "  101") + twoLaneRecords(1, "  377"));
    const QString target = QDir(store).filePath("merged.txt");
    Operation op{.name = "merge of two files", .armedPath = store};
    op.prepare = [&] { resetFolder(store, before); };
    op.run = [&] {
        const racefiles::MergeReport r =
            racefiles::mergeRaceFiles(store, {"a.txt", "b.txt"}, target);
        const Result<void> status = r.status();
        return Ending{!status, status ? QString() : status.error()};
    };
    op.check = [&](const Ending &ending) {
        const auto now = folderContents(store);
        EXPECT_EQ(now.value("c.txt"), before["c.txt"]) << "a file outside the merge changed";
        if (now.contains("merged.txt")) {
            EXPECT_EQ(now["merged.txt"], merged) << "the merged file is not whole";
            // The sources go only after the merged file is whole; any that stays is named.
            for (const QString source : {"a.txt", "b.txt"}) {
                if (now.contains(source)) {
                    EXPECT_EQ(now[source], before[source]);
                    EXPECT_TRUE(ending.reported && ending.text.contains(source))
                        << source.toStdString() << " stays unnamed";
                }
            }
        } else {
            EXPECT_TRUE(ending.reported) << "done, but no merged file";
            EXPECT_EQ(now.value("a.txt"), before["a.txt"]) << "a source was lost";
            EXPECT_EQ(now.value("b.txt"), before["b.txt"]) << "a source was lost";
        }
        // Nothing else but a work file the report names as still there.
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (!before.contains(it.key()) && it.key() != "merged.txt") {
                EXPECT_FALSE(it.key().endsWith(".txt"))
                    << "left as a race file: " << it.key().toStdString();
                EXPECT_TRUE(ending.reported && ending.text.contains(it.key()))
                    << "left unnamed: " << it.key().toStdString();
            }
        }
    };
    sweep(op);
}

// ---- The window's file work ----------------------------------------------------------

class EveryCallFailsInTheWindow : public ShellFixture
{
  protected:
    void SetUp() override
    {
        resetStore();
        ShellFixture::SetUp();
    }

    QString storeFolder() const { return docs.filePath("Dunmarrow/Halvex/Varrow"); }
    QString outputFolder() const { return docs.filePath("out"); }
    void resetStore() { resetFolder(storeFolder(), m_store); }

    void select(const QString &name)
    {
        window->raceFileList->clearSelection();
        ASSERT_TRUE(test::selectFile(*window->raceFileList, name)) << name.toStdString();
    }
    // What the last click showed: the boxes it raised, if any.
    Ending boxes()
    {
        Ending ending;
        for (const ui::Message &m : dialogs.messages) {
            ending.reported = true;
            ending.text += m.text + u'\n';
        }
        dialogs.messages.clear();
        return ending;
    }
    // An output of the window: whole (as a clean run wrote it) or absent, and the store
    // as it was.
    void checkOutput(const Ending &ending, const QString &name, QByteArray &clean)
    {
        const auto out = folderContents(outputFolder());
        if (ending.reported) {
            EXPECT_TRUE(out.isEmpty())
                << "left after a failure: " << out.keys().join(u' ').toStdString();
        } else {
            ASSERT_EQ(out.keys(), QStringList{name});
            if (clean.isEmpty())
                clean = out[name];
            // A PDF carries the moment it was made: whole means the same size and its end.
            if (name.endsWith(".pdf")) {
                EXPECT_EQ(out[name].size(), clean.size()) << "done, but the PDF is not whole";
                EXPECT_TRUE(out[name].trimmed().endsWith("%%EOF"));
            } else {
                EXPECT_EQ(out[name], clean) << "done, but the output is not whole";
            }
            EXPECT_FALSE(clean.isEmpty());
        }
        EXPECT_EQ(folderContents(storeFolder()), m_store);
    }

    const QMap<QString, QByteArray> m_store{{"one.txt", raceFile(3, "  101")},
                                            {"two.txt", raceFile(2, "  377")}};
};

// A save of Live's that fails shows its box once and switches Live off: no fetch after
// it, however often the interval passes, and nothing already in the store is lost.
TEST_F(EveryCallFailsInTheWindow, LiveStopsAfterAFailedSaveWithOneBox)
{
    destroy();
    liveSecond = std::chrono::milliseconds(10);
    create();
    sim::Simulator sim(sim::Scenario{}.withFile("NEW", raceFile(2, "  555").toStdString()));
    session->setPortNumber(sim.portNumber());
    session->setLiveInterval(5);
    QTest::mouseClick(window->connectButton, Qt::LeftButton);
    ASSERT_TRUE(session->isOpen());
    {
        const FailingCalls failing(storeFolder(), kWriteCall, 1, ENOSPC);
        window->liveSwitch->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs.messages.isEmpty(), 5000);
        QTRY_VERIFY(!session->liveFetchRunning());
        ASSERT_TRUE(failing.failed());
    }
    const std::size_t served = sim.servedCount(sim::Exchange::Download);
    QTest::qWait(300); // six intervals, nothing failing now
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.texts().join("; ").toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Unable to write"))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.contains(reason(ENOSPC)));
    EXPECT_EQ(sim.servedCount(sim::Exchange::Download), served) << "Live went on";
    EXPECT_FALSE(window->liveSwitch->isChecked());
    EXPECT_TRUE(session->isOpen()) << "a failed save leaves the link open";
    EXPECT_EQ(folderContents(storeFolder()), m_store);
    // Switched on again, it saves the file.
    window->liveSwitch->click();
    QTRY_VERIFY_WITH_TIMEOUT(listed().contains("NEW.txt"), 5000);
}

// The main window's Export: the race file read, the CSV written.
TEST_F(EveryCallFailsInTheWindow, Export)
{
    QByteArray clean;
    Operation op{.name = "Export (window)", .armedPath = docs.path()};
    op.prepare = [&] {
        resetFolder(outputFolder(), {});
        resetStore();
        select("one.txt");
    };
    op.run = [&] {
        dialogs.savePaths = {QDir(outputFolder()).filePath("one.csv")};
        QTest::mouseClick(window->exportButton, Qt::LeftButton);
        return boxes();
    };
    op.check = [&](const Ending &ending) { checkOutput(ending, "one.csv", clean); };
    sweep(op);
}

// The statistics window's Export and Save Chart, failed where they write.
TEST_F(EveryCallFailsInTheWindow, StatisticsExportAndChart)
{
    for (const bool chart : {false, true}) {
        QByteArray clean;
        const QString name = chart ? "chart.png" : "statistics.csv";
        Operation op{.name =
                         chart ? "Save Chart (statistics window)" : "Export (statistics window)",
                     .armedPath = outputFolder()};
        op.prepare = [&] { resetFolder(outputFolder(), {}); };
        op.run = [&] {
            Ending ending;
            bool ran = false;
            dialogs.onModal = [&](QDialog &dialog) {
                auto &w = dynamic_cast<ui::StatisticsWindow &>(dialog);
                QTRY_VERIFY_WITH_TIMEOUT(!w.busy(), 10000);
                dialogs.messages.clear();
                dialogs.savePaths = {QDir(outputFolder()).filePath(name)};
                QTest::mouseClick(chart ? w.saveChartButton : w.exportButton, Qt::LeftButton);
                ending = boxes();
                ran = true;
            };
            QTest::mouseClick(window->statisticsButton, Qt::LeftButton);
            dialogs.onModal = {};
            EXPECT_TRUE(ran);
            return ending;
        };
        op.check = [&](const Ending &ending) { checkOutput(ending, name, clean); };
        sweep(op);
    }
}

// The viewer's Save PDF: every slip of the file shown, failed where it writes.
TEST_F(EveryCallFailsInTheWindow, ViewerSavePdf)
{
    QByteArray clean;
    Operation op{.name = "Save PDF (viewer)", .armedPath = outputFolder()};
    op.prepare = [&] {
        resetFolder(outputFolder(), {});
        select("one.txt");
    };
    op.run = [&] {
        Ending ending;
        bool ran = false;
        dialogs.onModal = [&](QDialog &) {
            dialogs.messages.clear();
            dialogs.savePaths = {QDir(outputFolder()).filePath("slips.pdf")};
            QTest::mouseClick(viewer->savePdfButton, Qt::LeftButton);
            ending = boxes();
            ran = true;
        };
        QTest::mouseClick(window->openButton, Qt::LeftButton);
        dialogs.onModal = {};
        EXPECT_TRUE(ran);
        return ending;
    };
    op.check = [&](const Ending &ending) { checkOutput(ending, "slips.pdf", clean); };
    sweep(op);
}

// Delete of a race file of the store: it is gone, or it stays whole and listed.
TEST_F(EveryCallFailsInTheWindow, Delete)
{
    Operation op{.name = "Delete (window)", .armedPath = storeFolder()};
    op.prepare = [&] {
        resetStore();
        EXPECT_TRUE(store->refresh());
        select("two.txt");
    };
    op.run = [&] {
        dialogs.answers = {ui::MsgAnswer::Yes};
        QTest::mouseClick(window->deleteButton, Qt::LeftButton);
        Ending ending = boxes();
        // The question is a box too; only a box after it reports.
        const qsizetype question = ending.text.indexOf(u'\n');
        ending.text = ending.text.mid(question + 1);
        ending.reported = !ending.text.isEmpty();
        return ending;
    };
    op.check = [&](const Ending &ending) {
        const auto now = folderContents(storeFolder());
        EXPECT_EQ(now.value("one.txt"), m_store["one.txt"]) << "another race file was lost";
        if (now.contains("two.txt")) {
            EXPECT_TRUE(ending.reported) << "done, but the file is still there";
            EXPECT_EQ(now["two.txt"], m_store["two.txt"]);
        }
        EXPECT_EQ(now.size(), now.contains("two.txt") ? 2 : 1);
        // The list shows what the store holds, or a box says why it cannot.
        if (listed() != QStringList(now.keys())) {
            EXPECT_TRUE(ending.text.contains("Unable to list"))
                << "the list shows " << listed().join(u' ').toStdString() << " unexplained";
        }
    };
    sweep(op);
}

// ---- The command line --------------------------------------------------------------------

// The program run by the command line, in another process, armed through its environment.
class EveryCallFailsOnTheCommandLine : public ::testing::Test
{
  protected:
    void SetUp() override { dir.writeFile("pairs.txt", raceFile(4, "  101")); }

    Ending runArmed(const QStringList &arguments, long nth, int error)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        const QString report = reports.filePath("report");
        QFile::remove(report);
        QProcess p;
        p.setProcessEnvironment(
            FailingCalls::armedEnvironment(env, QStringLiteral(VARROW_FAILING_CALLS_LIBRARY),
                                           dir.path(), kAnyCall, nth, error, report));
        p.start(QStringLiteral(VARROW_CONNECT_PROGRAM), arguments);
        EXPECT_TRUE(p.waitForFinished(60000));
        const auto counted = FailingCalls::readReport(report);
        EXPECT_TRUE(counted) << "no report";
        Ending ending;
        const int status = p.exitCode();
        EXPECT_TRUE(status == 0 || status == 1) << "exit status " << status;
        ending.reported = status != 0;
        ending.text = QString::fromLocal8Bit(p.readAllStandardError());
        if (!ending.reported) {
            EXPECT_TRUE(ending.text.isEmpty())
                << "done, yet it said: " << ending.text.toStdString();
        }
        if (counted) {
            ending.counted = counted->counted;
            ending.failedKind = counted->failed ? counted->failedKind : 0U;
        }
        return ending;
    }

    // What a command writes when the race file cannot be read: a command that writes the
    // output of the rest (`ofTheRest`) names the file as skipped and checks what it wrote of
    // none (`restWritten`, given the output of a clean run); the others write nothing.
    using RestCheck = std::function<void(const QByteArray &written, const QByteArray &clean)>;

    // One command that writes `output` beside the race file.
    void sweepCommand(const char *name, const QStringList &arguments, const QString &output,
                      const RestCheck &restWritten = {})
    {
        QByteArray clean;
        const QByteArray race = dir.readFile("pairs.txt");
        Operation op{.name = name, .armedPath = dir.path(), .inThisProcess = false};
        op.prepare = [&] { QFile::remove(dir.filePath(output)); };
        op.run = [&] { return runArmed(arguments, 0, 0); }; // counts, fails nothing
        op.runArmed = [&](long nth, int error) { return runArmed(arguments, nth, error); };
        op.check = [&](const Ending &ending) {
            const auto now = folderContents(dir.path());
            EXPECT_EQ(now.value("pairs.txt"), race) << "the race file changed";
            if (ending.reported && restWritten && now.contains(output)) {
                EXPECT_TRUE(ending.text.startsWith("Skipped: pairs.txt (cannot be read: "))
                    << "written, yet not skipped: " << ending.text.toStdString();
                restWritten(now[output], clean);
                return;
            }
            if (ending.reported) {
                EXPECT_EQ(now.keys(), QStringList{"pairs.txt"}) << "left after a failure";
                return;
            }
            QStringList both{output, "pairs.txt"};
            both.sort();
            ASSERT_EQ(now.keys(), both);
            const QByteArray written = now[output];
            if (clean.isEmpty())
                clean = written;
            // A PDF carries the moment it was made: whole means the same size and its end.
            if (output.endsWith(".pdf")) {
                EXPECT_EQ(written.size(), clean.size()) << "done, but the PDF is not whole";
                EXPECT_TRUE(written.trimmed().endsWith("%%EOF"));
            } else {
                EXPECT_EQ(written, clean) << "done, but the output is not whole";
            }
        };
        sweep(op);
    }

    TempDir dir;
    TempDir reports;
};

TEST_F(EveryCallFailsOnTheCommandLine, Csv)
{
    sweepCommand("--csv", {"--csv", dir.filePath("pairs.txt"), dir.filePath("out.csv")}, "out.csv");
}

TEST_F(EveryCallFailsOnTheCommandLine, StatisticsCsv)
{
    sweepCommand(
        "--stats --csv", {"--stats", dir.filePath("pairs.txt"), "--csv", dir.filePath("stats.csv")},
        "stats.csv", [](const QByteArray &written, const QByteArray &clean) {
            EXPECT_EQ(written, clean.left(clean.indexOf("\r\n") + 2)) << "not the heading alone";
        });
}

// The results page and the race data: when the race file cannot be read, a page or a JSON
// of no race file that names it as left out.
TEST_F(EveryCallFailsOnTheCommandLine, ResultsPage)
{
    sweepCommand("--html", {"--html", dir.filePath("results.html"), dir.filePath("pairs.txt")},
                 "results.html", [](const QByteArray &written, const QByteArray &) {
                     EXPECT_TRUE(written.contains("<li>Not included: pairs.txt (cannot be read: "))
                         << "the file left out is not named";
                     EXPECT_FALSE(written.contains("<section")) << "a race file in the page";
                     EXPECT_TRUE(written.endsWith("</html>\n")) << "not whole";
                 });
}

TEST_F(EveryCallFailsOnTheCommandLine, RaceJson)
{
    const QString json = dir.filePath("data.json");
    sweepCommand("--json", {"--json", json, dir.filePath("pairs.txt")}, "data.json",
                 [&](const QByteArray &written, const QByteArray &) {
                     const QJsonObject data = QJsonDocument::fromJson(written).object();
                     EXPECT_TRUE(data["files"].toArray().isEmpty());
                     EXPECT_EQ(data["skipped"].toArray().size(), 1);
                     EXPECT_EQ(raceJsonSchemaErrors({json}), QString());
                 });
}

TEST_F(EveryCallFailsOnTheCommandLine, Slips)
{
    sweepCommand("--slips", {"--slips", dir.filePath("pairs.txt"), dir.filePath("slips.pdf")},
                 "slips.pdf");
}

} // namespace
