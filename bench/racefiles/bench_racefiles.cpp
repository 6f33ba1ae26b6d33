// Opening and exporting race files: the largest two-lane file the run count can describe
// (49,999 pairs, 99,998 runs), the 100,000 two-lane records of a big merged export, and a
// download-sized file of 16 records. Run with
//   bench_racefiles --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// and read the medians; the export is judged against the plain copy of the same run.
// Every input is checked once before its timing starts; a wrong input skips the timing.
#include "output/Csv.h"
#include "racefiles/Format.h"
#include "racefiles/ViewerModel.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace varrow::racefiles;

namespace {

constexpr int kViewerPairs = 49999; // 99,998 runs: the most five digits allow in pairs
constexpr int kExportRecords = 100000;

// A two-lane race file of `records` pairs. The run count is the pairs' runs while five
// digits can hold it; a bigger file (only ever made by exporting) says 99999.
QByteArray twoLaneFile(int records)
{
    const int runs = std::min(2 * records, kMaxRunCount);
    QByteArray file = QByteArray::number(runs).rightJustified(5, '0') + "0C0";
    QByteArray rec = "L000070950005121523409876R000111050-0012148901012"
                     "3L00250";
    for (int i = 0; i < records; ++i) {
        rec[50] = (i % 3 == 0) ? 'L' : (i % 3 == 1 ? 'R' : ' ');
        rec[24] = static_cast<char>('0' + i % 10);
        file += rec;
    }
    return file;
}

struct Files
{
    explicit Files(int records)
    {
        race = dir.filePath("race.txt");
        QFile f(race);
        if (f.open(QIODevice::WriteOnly))
            f.write(twoLaneFile(records));
    }
    QTemporaryDir dir;
    QString race;
};

// The viewer opens the file and the table view asks for one screen of cells.
void showFirstScreen(const ViewerModel &model)
{
    for (int row = 0; row < std::min(30, model.rowCount()); ++row) {
        for (int col = 0; col < model.columnCount(); ++col) {
            const QModelIndex index = model.index(row, col);
            for (int role :
                 {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole),
                  int(Qt::TextAlignmentRole), int(Qt::FontRole), int(Qt::DecorationRole)})
                benchmark::DoNotOptimize(model.data(index, role));
        }
    }
}

// The table of a file of `pairs` pairs has a heading row and two rows a pair.
bool viewerShowsAllPairs(const Files &files, int pairs, benchmark::State &state)
{
    ViewerModel model;
    if (const varrow::Result<void> r = model.loadFile(files.race, u'.'); !r) {
        state.SkipWithError(r.error().toStdString().c_str());
        return false;
    }
    if (model.rowCount() != 2 * pairs + 1) {
        state.SkipWithError("the viewer does not show every pair of the file");
        return false;
    }
    return true;
}

void BM_ViewerFirstScreen(benchmark::State &state)
{
    const int pairs = static_cast<int>(state.range(0));
    Files files(pairs);
    if (!viewerShowsAllPairs(files, pairs, state))
        return;
    for (auto _ : state) {
        ViewerModel model;
        (void)model.loadFile(files.race, u'.');
        showFirstScreen(model);
    }
    state.counters["rows"] = 2.0 * pairs + 1;
}
BENCHMARK(BM_ViewerFirstScreen)->Arg(kViewerPairs)->Arg(16)->Unit(benchmark::kMillisecond);

// Heap the open viewer model holds (file bytes included) after opening and showing its
// first screen, by the allocator's count. Opening makes no second copy of the bytes, so
// this is also the peak.
void BM_ViewerModelMemory(benchmark::State &state)
{
    const int pairs = static_cast<int>(state.range(0));
    Files files(pairs);
    if (!viewerShowsAllPairs(files, pairs, state))
        return;
    double held = 0;
    for (auto _ : state) {
        const auto before = mallinfo2();
        {
            ViewerModel model;
            (void)model.loadFile(files.race, u'.');
            showFirstScreen(model);
            const auto after = mallinfo2();
            held = double(after.uordblks + after.hblkhd) - double(before.uordblks + before.hblkhd);
        }
    }
    state.counters["heap_MB"] = held / (1024.0 * 1024.0);
}
BENCHMARK(BM_ViewerModelMemory)->Arg(kViewerPairs)->Unit(benchmark::kMillisecond);

void BM_CsvExport(benchmark::State &state)
{
    const int records = static_cast<int>(state.range(0));
    Files files(records);
    const QString csv = files.dir.filePath("race.csv");
    // A header line, then three lines a pair.
    if (const varrow::Result<void> r = exportCsvFile(files.race, csv, u'.'); !r) {
        state.SkipWithError(r.error().toStdString().c_str());
        return;
    }
    QFile written(csv);
    if (!written.open(QIODevice::ReadOnly) || written.readAll().count("\r\n") != 1 + 3 * records) {
        state.SkipWithError("the export does not hold every pair of the file");
        return;
    }
    for (auto _ : state) {
        if (const varrow::Result<void> r = exportCsvFile(files.race, csv, u'.'); !r)
            state.SkipWithError(r.error().toStdString().c_str());
    }
    state.counters["csv_MB"] = double(QFile(csv).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CsvExport)->Arg(kExportRecords)->Arg(16)->Unit(benchmark::kMillisecond);

// The floor for the export: the same race file read and written unchanged.
void BM_PlainCopy(benchmark::State &state)
{
    Files files(static_cast<int>(state.range(0)));
    const QString copy = files.dir.filePath("copy.txt");
    for (auto _ : state) {
        QFile in(files.race);
        QFile out(copy);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            state.SkipWithError("cannot open the copy's files");
        out.write(in.readAll());
    }
    if (QFile(copy).size() != QFile(files.race).size())
        state.SkipWithError("the copy is not the whole file");
}
BENCHMARK(BM_PlainCopy)->Arg(kExportRecords)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
