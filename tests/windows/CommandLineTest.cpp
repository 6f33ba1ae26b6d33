// The command line on Windows, run as whole processes the way a script runs them: through
// the console companion varrow-connect.com, which forwards to the windowed
// varrow-connect.exe, and through varrow-connect.exe itself. Both give the output, the
// messages and the exit status of the one command line, whatever letters the file names
// hold.
#include "Scenario.h"
#include "TempDir.h"
#include "output/Csv.h"
#include "platform/Regional.h"

#include <QFile>
#include <QProcess>
#include <array>
#include <gtest/gtest.h>

namespace varrow {
namespace {

namespace rf = sim::racefile;

struct Finished
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

struct Program
{
    const char *what;
    QString path;
};

// The built programs, as Wine sees the Linux folder they are in (its drive Z:).
const Program kPrograms[] = {
    {"varrow-connect.com", QStringLiteral("Z:" VARROW_CONNECT_CONSOLE)},
    {"varrow-connect.exe", QStringLiteral("Z:" VARROW_CONNECT_WINDOWED)},
};

// Started as from a command prompt: on the system's own platform, not the tests' offscreen one.
Finished run(const Program &program, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program.path, arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.what << " " << p.errorString().toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QByteArray pairsFile()
{
    const rf::Lane left{'L', "  101", "0950", "00512", "13245", "09987"};
    const rf::Lane right{'R', "  214", "1010", "00431", "12890", "10254"};
    return QByteArray::fromStdString(rf::fileHeader(4, '0', '8', '0')
                                     + rf::twoLaneRecord(left, right, 'L', "00012")
                                     + rf::twoLaneRecord(left, right, 'R', "00140"));
}

class WindowsCommandLine : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        dir.writeFile(kRaceName, pairsFile());
        race = dir.filePath(kRaceName);
    }

    // What the window's Export button writes for the race file.
    QByteArray exportedByTheWindow() const
    {
        const QString csv = dir.filePath("by-the-window.csv");
        const Result<void> exported =
            racefiles::exportCsvFile(race, csv, platform::Regional().decimalSeparator());
        EXPECT_TRUE(exported) << exported.error().toStdString();
        QByteArray bytes = dir.readFile("by-the-window.csv");
        QFile::remove(csv);
        return bytes;
    }

    // Letters outside every 8-bit code page: argv of main() cannot carry them.
    static inline const QString kRaceName = QStringLiteral("Zürich-Łódź-日本.txt");
    test::TempDir dir;
    QString race;
};

TEST_F(WindowsCommandLine, CsvToStandardOutputAndToAFile)
{
    const QByteArray expected = exportedByTheWindow();
    ASSERT_TRUE(expected.contains("\r\n"));
    for (const Program &program : kPrograms) {
        const Finished toStdout = run(program, {"--csv", race});
        EXPECT_EQ(toStdout.status, 0) << program.what << ": " << toStdout.err.toStdString();
        EXPECT_EQ(toStdout.out, expected) << program.what;
        EXPECT_EQ(toStdout.err, "") << program.what;

        const QString csvName = QStringLiteral("Zürich-Łódź-日本.csv");
        const Finished toFile = run(program, {"--csv", race, dir.filePath(csvName)});
        EXPECT_EQ(toFile.status, 0) << program.what << ": " << toFile.err.toStdString();
        EXPECT_EQ(toFile.out + toFile.err, "") << program.what;
        EXPECT_EQ(dir.readFile(csvName), expected) << program.what;
        QFile::remove(dir.filePath(csvName));
    }
}

TEST_F(WindowsCommandLine, SlipsAsAPdf)
{
    for (const Program &program : kPrograms) {
        const QString pdf = dir.filePath(QStringLiteral("Zürich-Łódź-日本.pdf"));
        const Finished f = run(program, {"--slips", race, pdf, "--paper", "roll"});
        EXPECT_EQ(f.status, 0) << program.what << ": " << f.err.toStdString();
        QFile written(pdf);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << program.what;
        EXPECT_EQ(written.read(4), "%PDF") << program.what;
        written.close();
        QFile::remove(pdf);
    }
}

// The statistics of the file, as a table and as CSV, under a name in the same letters.
TEST_F(WindowsCommandLine, StatisticsAsTextAndCsv)
{
    for (const Program &program : kPrograms) {
        const Finished text = run(program, {"--stats", race});
        EXPECT_EQ(text.status, 0) << program.what << ": " << text.err.toStdString();
        EXPECT_TRUE(text.out.contains("101") && text.out.contains("214"))
            << program.what << ": " << text.out.toStdString();

        const QString csv = dir.filePath(QStringLiteral("Zürich-Łódź-日本-stats.csv"));
        const Finished toCsv = run(program, {"--stats", race, "--csv", csv});
        EXPECT_EQ(toCsv.status, 0) << program.what << ": " << toCsv.err.toStdString();
        const QByteArray written = dir.readFile(QStringLiteral("Zürich-Łódź-日本-stats.csv"));
        EXPECT_TRUE(written.startsWith("Entry")) << program.what << ": " << written.toStdString();
        EXPECT_EQ(written.count("\r\n"), 3) << program.what; // the heading and two entries
        QFile::remove(csv);
    }
}

// Each ending reaches the caller with its status, its output and its message.
TEST_F(WindowsCommandLine, StatusOutputAndMessagesReachTheCaller)
{
    const QString missing = dir.filePath(QStringLiteral("Łódź-missing.txt"));
    for (const Program &program : kPrograms) {
        const Finished version = run(program, {"--version"});
        EXPECT_EQ(version.status, 0) << program.what;
        const QList<QByteArray> versionLines = version.out.trimmed().split('\n');
        EXPECT_EQ(versionLines.value(0).trimmed(), "Varrow Connect 1.0.0") << program.what;
        EXPECT_TRUE(versionLines.value(1).contains("GPL-3.0-or-later")) << program.what;

        const Finished help = run(program, {"--help"});
        EXPECT_EQ(help.status, 0) << program.what;
        EXPECT_TRUE(help.out.contains("--slips")) << program.what;

        const Finished gone = run(program, {"--csv", missing});
        EXPECT_EQ(gone.status, 1) << program.what;
        EXPECT_EQ(gone.out, "") << program.what;
        EXPECT_TRUE(gone.err.startsWith("Unable to open ")) << gone.err.toStdString();

        const Finished wrong = run(program, {"--csv", race, "a.csv", "b.csv"});
        EXPECT_EQ(wrong.status, 2) << program.what;
        EXPECT_TRUE(wrong.err.trimmed().endsWith("Try 'varrow-connect --help' for more "
                                                 "information."))
            << program.what << ": " << wrong.err.toStdString();
    }
}

} // namespace
} // namespace varrow
