// The command line as a script runs it, start-up included, each beside a baseline timed
// in the same run:
//   --csv of a merged two-lane file of 100,000 records (5.6 MB), to standard output and to
//   a named file, beside the same export done inside this process (what the window's
//   Export button does, without the program's start-up); goal: the whole process well
//   under 0.1 s. --version shows the start-up alone, beside `cat` of the race file.
//   --slips on 1,000 single-lane runs and on 1,000 two-lane records; goal: under 2 s.
//   --html and --json of a 99,999-run file, single-lane and two-lane (50,000 pairs), each
//   beside --csv of the same file to a named file; goal: the whole process under 0.5 s.
// The runs alternate between a command and its baseline so both see the same machine;
// the medians are printed, of the wall time and of the processor time (user and system) the
// work took, which a machine busy with other work inflates less. Each output is checked once before
// the timing starts. Usage: bench_cli [rounds] (default 21)
#include "output/Csv.h"
#include "racefiles/Fields.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

// The processor time of the last command timed (or export done here), in milliseconds.
double g_cpuMs = 0;

double milliseconds(const timeval &t)
{
    return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0;
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

QByteArray twoLaneFile(int records)
{
    QByteArray file =
        QByteArray::number(std::min(2 * records, 99999)).rightJustified(5, '0') + "0C0";
    QByteArray rec = "L000070950005121523409876R000111050-0012148901012"
                     "3L00250";
    file.reserve(8 + 56 * qsizetype(records));
    for (int i = 0; i < records; ++i) {
        rec[50] = (i % 3 == 0) ? 'L' : (i % 3 == 1 ? 'R' : ' ');
        rec[24] = static_cast<char>('0' + i % 10);
        file += rec;
    }
    return file;
}

QByteArray singleLaneFile(int records)
{
    QByteArray file = QByteArray::number(records).rightJustified(5, '0') + "17C";
    QByteArray rec = "L000420051204500123405678123450987";
    rec += '6';
    for (int i = 0; i < records; ++i) {
        rec[0] = i % 2 ? 'R' : 'L';
        rec[34] = static_cast<char>('0' + i % 10);
        file += rec;
    }
    return file;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::exit(1);
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs the command with standard output to `out` (or /dev/null) and waits; the time from
// spawn to exit, in milliseconds.
double timed(const std::vector<std::string> &command, const std::string &out = "/dev/null")
{
    std::vector<char *> argv;
    argv.reserve(command.size() + 1);
    for (const std::string &a : command)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    g_cpuMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The export inside this process, as the window's Export button does it: into a named file
// (through a temporary file that takes the name at the end) or, as a script's redirection
// gives the program, onto a file opened and emptied. In milliseconds.
double exportedHere(const QString &race, const QString &csv, bool named)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processCpuMs();
    varrow::Result<void> exported;
    if (named) {
        exported = varrow::racefiles::exportCsvFile(race, csv, u'.');
    } else {
        QFile in(race);
        QFile out(csv);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::exit(1);
        exported = varrow::racefiles::exportCsv(in, out, u'.');
    }
    const double ms = since(start);
    g_cpuMs = processCpuMs() - cpuStart;
    if (!exported) {
        std::fprintf(stderr, "the export in this process failed: %s\n",
                     qPrintable(exported.error()));
        std::exit(1);
    }
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Pair
{
    const char *name;
    const char *baselineName;
    std::function<double()> command;
    std::function<double()> baseline;
};

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    QTemporaryDir dir;
    const auto at = [&](const char *name) { return dir.filePath(name).toStdString(); };
    const std::string program = VARROW_CONNECT_PROGRAM;

    write(dir.filePath("big.txt"), twoLaneFile(100000));
    write(dir.filePath("single.txt"), singleLaneFile(1000));
    write(dir.filePath("pairs.txt"), twoLaneFile(1000));
    write(dir.filePath("season.txt"), singleLaneFile(99999));
    write(dir.filePath("season-pairs.txt"), twoLaneFile(50000));
    setenv("LC_ALL", "en_US.UTF-8", 1);
    unsetenv("DISPLAY");
    unsetenv("QT_QPA_PLATFORM");

    const std::vector<std::string> csvToStdout{program, "--csv", at("big.txt")};
    const std::vector<std::string> csvToFile{program, "--csv", at("big.txt"), at("big.csv")};
    const std::vector<std::string> version{program, "--version"};
    const std::vector<std::string> cat{"/bin/cat", at("big.txt")};
    const std::vector<std::string> singleSlips{program, "--slips", at("single.txt"),
                                               at("single.pdf")};
    const std::vector<std::string> pairSlips{program, "--slips", at("pairs.txt"), at("pairs.pdf")};
    const auto results = [&](const char *option, const char *race, const char *out) {
        return std::vector<std::string>{program, option, at(out), at(race)};
    };
    const auto csvOf = [&](const char *race) {
        return std::vector<std::string>{program, "--csv", at(race), at("season.csv")};
    };
    const std::vector<std::string> seasonHtml = results("--html", "season.txt", "season.html");
    const std::vector<std::string> seasonJson = results("--json", "season.txt", "season.json");
    const std::vector<std::string> pairsHtml =
        results("--html", "season-pairs.txt", "season-pairs.html");
    const std::vector<std::string> pairsJson =
        results("--json", "season-pairs.txt", "season-pairs.json");

    // The outputs, checked before anything is timed.
    exportedHere(dir.filePath("big.txt"), dir.filePath("expected.csv"), true);
    exportedHere(dir.filePath("big.txt"), dir.filePath("here.csv"), false);
    timed(csvToFile);
    timed(csvToStdout, at("stdout.csv"));
    timed(version, at("version.txt"));
    timed(cat, at("copy.txt"));
    timed(singleSlips);
    timed(pairSlips);
    for (const auto *command : {&seasonHtml, &seasonJson, &pairsHtml, &pairsJson})
        timed(*command);
    const QByteArray expected = read(dir.filePath("expected.csv"));
    if (expected.size() < 7000000 || read(dir.filePath("here.csv")) != expected
        || read(dir.filePath("big.csv")) != expected || read(dir.filePath("stdout.csv")) != expected
        || !read(dir.filePath("version.txt")).startsWith("Varrow Connect ")
        || read(dir.filePath("copy.txt")) != read(dir.filePath("big.txt"))
        || !read(dir.filePath("single.pdf")).startsWith("%PDF")
        || !read(dir.filePath("pairs.pdf")).startsWith("%PDF")
        || !read(dir.filePath("season.html")).contains(">99999<td>")
        || !read(dir.filePath("season-pairs.html")).contains(">49999<td>")
        || !read(dir.filePath("season.json")).contains("{\"number\":99999,")
        || !read(dir.filePath("season-pairs.json")).contains("{\"number\":49999,")) {
        std::fprintf(stderr, "an output is not what it should be\n");
        return 1;
    }
    std::printf("inputs: big.txt %lld bytes (100,000 two-lane records), CSV %lld bytes; "
                "single.txt 1,000 runs; pairs.txt 1,000 pairs\n",
                static_cast<long long>(QFile(dir.filePath("big.txt")).size()),
                static_cast<long long>(expected.size()));

    const QString big = dir.filePath("big.txt");
    const Pair pairs[] = {
        {"--csv big.txt > out", "export in-process, to a file",
         [&] { return timed(csvToStdout, at("stdout.csv")); },
         [&] { return exportedHere(big, dir.filePath("here.csv"), false); }},
        {"--csv big.txt big.csv", "export in-process, as Export", [&] { return timed(csvToFile); },
         [&] { return exportedHere(big, dir.filePath("expected.csv"), true); }},
        {"--version", "cat big.txt > copy", [&] { return timed(version); },
         [&] { return timed(cat, at("copy.txt")); }},
        {"--slips single.txt (1,000 runs)", "--version", [&] { return timed(singleSlips); },
         [&] { return timed(version); }},
        {"--slips pairs.txt (1,000 pairs)", "--version", [&] { return timed(pairSlips); },
         [&] { return timed(version); }},
        {"--html, 99,999 single-lane runs", "--csv of it, to a file",
         [&] { return timed(seasonHtml); }, [&] { return timed(csvOf("season.txt")); }},
        {"--json, 99,999 single-lane runs", "--csv of it, to a file",
         [&] { return timed(seasonJson); }, [&] { return timed(csvOf("season.txt")); }},
        {"--html, 99,999 two-lane runs", "--csv of it, to a file", [&] { return timed(pairsHtml); },
         [&] { return timed(csvOf("season-pairs.txt")); }},
        {"--json, 99,999 two-lane runs", "--csv of it, to a file", [&] { return timed(pairsJson); },
         [&] { return timed(csvOf("season-pairs.txt")); }},
    };
    std::printf("%-34s %10s %7s   %-30s %10s %7s %9s\n", "command (whole process)", "median ms",
                "cpu ms", "baseline", "median ms", "cpu ms", "more ms");
    for (const Pair &p : pairs) {
        std::vector<double> command;
        std::vector<double> baseline;
        std::vector<double> commandCpu;
        std::vector<double> baselineCpu;
        for (int i = 0; i < rounds; ++i) {
            baseline.push_back(p.baseline());
            baselineCpu.push_back(g_cpuMs);
            command.push_back(p.command());
            commandCpu.push_back(g_cpuMs);
        }
        const double c = median(command);
        const double b = median(baseline);
        std::printf("%-34s %10.1f %7.1f   %-30s %10.1f %7.1f %9.1f\n", p.name, c,
                    median(commandCpu), p.baselineName, b, median(baselineCpu), c - b);
    }
    return 0;
}
