// varrow-connect --serve as a whole process: it prints where the results are, serves them,
// picks up a race file added to its folder, and ends with status 0 on Ctrl+C.
#include "RawHttp.h"
#include "Scenario.h"
#include "TempDir.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

using namespace varrow;
using namespace varrow::test;
using namespace std::chrono_literals;

namespace {

namespace rf = sim::racefile;

// Builds a race file in memory with one two-lane record. Only the left lane's entry varies, and
// callers pass it padded to five characters, as in "  101"; the right lane and all times are
// fixed.
QByteArray raceFile(const std::string &entry)
{
    const rf::Lane left{'L', entry, "0950", "00512", "13245", "09987"};
    const rf::Lane right{'R', "  214", "1010", "00431", "12890", "10254"};
    return QByteArray::fromStdString(rf::fileHeader(2, '0', '8', '0')
                                     + rf::twoLaneRecord(left, right, 'L', "00012"));
}

// Starts --serve with `arguments` and reads the port from the address it prints.
quint16 startServing(QProcess &process, const QStringList &arguments)
{
    process.setProgram(QStringLiteral(VARROW_CONNECT_PROGRAM));
    process.setArguments(
        QStringList{QStringLiteral("--language"), QStringLiteral("en"), QStringLiteral("--serve")}
        + arguments);
    process.start();
    EXPECT_TRUE(process.waitForStarted());
    // Only a loopback address matches, so callers have to pass --address 127.0.0.1. With --port 0
    // the system picks a free port, and the printed address is the one place a test learns which.
    const QRegularExpression address(QStringLiteral("http://127\\.0\\.0\\.1:(\\d+)/"));
    // Output can arrive in pieces, so it is gathered here and the whole text is searched after
    // each read.
    QString printed;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        process.waitForReadyRead(200);
        printed += QString::fromLocal8Bit(process.readAllStandardOutput());
        if (const auto match = address.match(printed); match.hasMatch())
            return quint16(match.captured(1).toUInt());
    }
    // A fatal ASSERT cannot be used in a function that returns a value. The failure is recorded
    // here instead, and the 0 makes the caller's ASSERT_NE stop the test.
    ADD_FAILURE() << "no address printed: " << printed.toStdString()
                  << process.readAllStandardError().toStdString();
    return 0;
}

TEST(ServeCommand, ServesAFolderPicksUpNewFilesAndEndsOnCtrlC)
{
    TempDir dir;
    dir.writeFile(QStringLiteral("RACE01.txt"), raceFile("  101"));
    // Declared after the folder, so it is destroyed first: if an ASSERT returns early, QProcess
    // kills the server before the folder object goes.
    QProcess process;
    const quint16 port =
        startServing(process, {QStringLiteral("--address"), QStringLiteral("127.0.0.1"),
                               QStringLiteral("--port"), QStringLiteral("0"), dir.path()});
    ASSERT_NE(port, 0);

    const HttpAnswer first = fetch(port, "/results.json");
    ASSERT_EQ(first.status, 200);
    EXPECT_TRUE(first.body.contains("RACE01.txt"));
    // The baseline for the wait below: RACE02.txt has to be absent now for its later appearance to
    // prove anything.
    EXPECT_FALSE(first.body.contains("RACE02.txt"));
    // %2f is an encoded slash, so decoding this target would give a path that climbs out of the
    // folder. The next check asks for a file that is in the folder: its name appears in the
    // results, but the file itself is not served.
    EXPECT_EQ(fetch(port, "/..%2f..%2fetc/passwd").status, 404);
    EXPECT_EQ(fetch(port, "/RACE01.txt").status, 404);

    dir.writeFile(QStringLiteral("RACE02.txt"), raceFile("  555"));
    bool seen = false;
    // Up to 100 tries with 100 ms between them, so about ten seconds plus the fetches. A fetch
    // that fails has an empty body and counts as not seen yet.
    for (int i = 0; i < 100 && !seen; ++i) {
        seen = fetch(port, "/results.json").body.contains("RACE02.txt");
        if (!seen)
            std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(seen) << "the file added to the folder is not served";

    ::kill(pid_t(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(10000));
    // A process killed by the signal's default action would be reported as CrashExit, so this
    // shows that the program handled SIGINT and ended by itself.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // With the connect refused, send() fails and exchange() returns a default HttpAnswer, whose
    // status is 0.
    EXPECT_EQ(fetch(port, "/").status, 0); // nothing listens any more
}

TEST(ServeCommand, SigTermEndsItToo)
{
    TempDir dir;
    const QStringList files = dir.writeFiles({{QStringLiteral("A.txt"), raceFile("  101")}});
    QProcess process;
    // Serves a single file by its path, where the test above names a folder.
    const quint16 port =
        startServing(process, {QStringLiteral("--address"), QStringLiteral("127.0.0.1"),
                               QStringLiteral("--port"), QStringLiteral("0"), files.constFirst()});
    ASSERT_NE(port, 0);
    EXPECT_TRUE(fetch(port, "/").body.contains("A.txt"));
    // On Unix, terminate() sends SIGTERM.
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

// One command line that has to fail. The cases expect 2 when the arguments themselves are unusable
// and 3 when they are well formed but the address or port cannot be listened on.
struct Refusal
{
    const char *what;
    QStringList arguments;
    int status;
};

TEST(ServeCommand, RefusesWhatItCannotServe)
{
    TempDir dir;
    const QStringList files = dir.writeFiles({{QStringLiteral("A.txt"), raceFile("  101")}});
    // Keeps its port occupied until the test ends, so it has to outlive the loop that runs the
    // "port in use" case.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost));
    const QString takenPort = QString::number(taken.serverPort());
    const std::vector<Refusal> cases{
        {"no files", {QStringLiteral("--serve")}, 2},
        {"a port beyond the range",
         {QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("70000"), files[0]},
         2},
        {"a port that is no number",
         {QStringLiteral("--serve"), QStringLiteral("--port"), QStringLiteral("web"), files[0]},
         2},
        {"an address that is none",
         {QStringLiteral("--serve"), QStringLiteral("--address"), QStringLiteral("track.local"),
          files[0]},
         2},
        {"--port without --serve",
         {QStringLiteral("--html"), dir.filePath(QStringLiteral("o.html")),
          QStringLiteral("--port"), QStringLiteral("80"), files[0]},
         2},
        {"a port in use",
         {QStringLiteral("--serve"), QStringLiteral("--address"), QStringLiteral("127.0.0.1"),
          QStringLiteral("--port"), takenPort, files[0]},
         3},
        {"an address of another computer",
         {QStringLiteral("--serve"), QStringLiteral("--address"), QStringLiteral("192.0.2.7"),
          QStringLiteral("--port"), QStringLiteral("0"), files[0]},
         3},
    };
    for (const Refusal &c : cases) {
        QProcess process;
        process.start(QStringLiteral(VARROW_CONNECT_PROGRAM),
                      QStringList{QStringLiteral("--language"), QStringLiteral("en")}
                          + c.arguments);
        // A program that starts serving instead of refusing never finishes, so this fails after
        // ten seconds and ends the test without the remaining cases.
        ASSERT_TRUE(process.waitForFinished(10000)) << c.what;
        EXPECT_EQ(process.exitCode(), c.status) << c.what;
        // Checks only that some message was printed, not its wording.
        EXPECT_FALSE(process.readAllStandardError().isEmpty()) << c.what;
    }
}

} // namespace
