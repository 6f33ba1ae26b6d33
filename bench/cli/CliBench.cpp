// The command line as a script runs it, start-up included:
//   --csv on a merged two-lane file of 100,000 records (5.6 MB), beside `cat` of the same
//   file to a file; goal: under 3 times cat. To a named file the export also has the file
//   on the disk before it takes the name, so that case is shown beside a copy that does the
//   same (dd conv=fdatasync) as well.
//   --slips on 1,000 single-lane runs and on 1,000 two-lane records; goal: under 2 s.
// The runs alternate between a command and its baseline so both see the same machine;
// the medians are printed. Each output is checked once before the timing starts.
// Usage: bench_cli [rounds] (default 21)
#include "racefiles/Csv.h"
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
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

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
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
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
    std::vector<std::string> command;
    std::string commandOut;
    std::vector<std::string> baseline;
    std::string baselineOut;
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
    setenv("LC_ALL", "en_US.UTF-8", 1);
    unsetenv("DISPLAY");
    unsetenv("QT_QPA_PLATFORM");

    // The outputs, checked before anything is timed.
    std::array<std::uint8_t, varrow::racefiles::kDualRecordSize> buf{};
    if (!varrow::racefiles::exportCsvFile(dir.filePath("big.txt"), dir.filePath("expected.csv"),
                                          buf, u'.'))
        return 1;
    timed({program, "--csv", at("big.txt"), at("big.csv")});
    timed({program, "--csv", at("big.txt")}, at("stdout.csv"));
    timed({"/bin/dd", "if=" + at("big.txt"), "of=" + at("synced.txt"), "bs=1M", "conv=fdatasync",
           "status=none"});
    timed({"/bin/cat", at("big.txt")}, at("copy.txt"));
    timed({program, "--slips", at("single.txt"), at("single.pdf")});
    timed({program, "--slips", at("pairs.txt"), at("pairs.pdf")});
    const QByteArray expected = read(dir.filePath("expected.csv"));
    if (expected.isEmpty() || read(dir.filePath("big.csv")) != expected
        || read(dir.filePath("stdout.csv")) != expected
        || read(dir.filePath("copy.txt")) != read(dir.filePath("big.txt"))
        || read(dir.filePath("synced.txt")) != read(dir.filePath("big.txt"))
        || !read(dir.filePath("single.pdf")).startsWith("%PDF")
        || !read(dir.filePath("pairs.pdf")).startsWith("%PDF")) {
        std::fprintf(stderr, "an output is not what it should be\n");
        return 1;
    }
    std::printf("inputs: big.txt %lld bytes (100,000 two-lane records), CSV %lld bytes; "
                "single.txt 1,000 runs; pairs.txt 1,000 pairs\n",
                static_cast<long long>(QFile(dir.filePath("big.txt")).size()),
                static_cast<long long>(expected.size()));

    const Pair pairs[] = {
        {"--csv big.txt big.csv",
         "cat big.txt > copy",
         {program, "--csv", at("big.txt"), at("big.csv")},
         "/dev/null",
         {"/bin/cat", at("big.txt")},
         at("copy.txt")},
        {"--csv big.txt big.csv",
         "dd conv=fdatasync",
         {program, "--csv", at("big.txt"), at("big.csv")},
         "/dev/null",
         {"/bin/dd", "if=" + at("big.txt"), "of=" + at("synced.txt"), "bs=1M", "conv=fdatasync",
          "status=none"},
         "/dev/null"},
        {"--csv big.txt > out",
         "cat big.txt > copy",
         {program, "--csv", at("big.txt")},
         at("stdout.csv"),
         {"/bin/cat", at("big.txt")},
         at("copy.txt")},
        {"--slips single.txt (1,000 runs)",
         "--version",
         {program, "--slips", at("single.txt"), at("single.pdf")},
         "/dev/null",
         {program, "--version"},
         "/dev/null"},
        {"--slips pairs.txt (1,000 pairs)",
         "--version",
         {program, "--slips", at("pairs.txt"), at("pairs.pdf")},
         "/dev/null",
         {program, "--version"},
         "/dev/null"},
    };
    std::printf("%-34s %12s   %-22s %12s %8s\n", "command", "median ms", "baseline", "median ms",
                "ratio");
    for (const Pair &p : pairs) {
        std::vector<double> command;
        std::vector<double> baseline;
        for (int i = 0; i < rounds; ++i) {
            baseline.push_back(timed(p.baseline, p.baselineOut));
            command.push_back(timed(p.command, p.commandOut));
        }
        const double c = median(command);
        const double b = median(baseline);
        std::printf("%-34s %12.1f   %-22s %12.1f %8.2f\n", p.name, c, p.baselineName, b, c / b);
    }
    return 0;
}
