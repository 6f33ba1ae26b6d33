// Opening and exporting race files: a merged two-lane file of 100,000 records (5.6 MB)
// and a download-sized file of 16 records. Run with
//   bench_racefiles --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// and read the medians.
#include "racefiles/Csv.h"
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

QByteArray twoLaneFile(int records)
{
    QByteArray file = QByteArray::number(2 * records).rightJustified(5, '0').right(5) + "0C0";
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
        f.open(QIODevice::WriteOnly);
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

void BM_ViewerFirstScreen(benchmark::State &state)
{
    Files files(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ViewerModel model;
        (void)model.loadFile(files.race, u'.');
        showFirstScreen(model);
    }
}
BENCHMARK(BM_ViewerFirstScreen)->Arg(100000)->Arg(16)->Unit(benchmark::kMillisecond);

// Heap the open viewer model holds (file bytes included) after opening and showing its
// first screen, by the allocator's count. Opening makes no second copy of the bytes, so
// this is also the peak.
void BM_ViewerModelMemory(benchmark::State &state)
{
    Files files(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_ViewerModelMemory)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CsvExport(benchmark::State &state)
{
    Files files(static_cast<int>(state.range(0)));
    const QString csv = files.dir.filePath("race.csv");
    std::array<std::uint8_t, 999> buf{};
    for (auto _ : state) {
        if (const varrow::Result<void> r = exportCsvFile(files.race, csv, buf, u'.'); !r)
            state.SkipWithError(r.error().toStdString().c_str());
    }
    state.counters["csv_MB"] = double(QFile(csv).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_CsvExport)->Arg(100000)->Arg(16)->Unit(benchmark::kMillisecond);

// The floor for the export: the same race file read and written unchanged.
void BM_PlainCopy(benchmark::State &state)
{
    Files files(static_cast<int>(state.range(0)));
    const QString copy = files.dir.filePath("copy.txt");
    for (auto _ : state) {
        QFile in(files.race);
        QFile out(copy);
        in.open(QIODevice::ReadOnly);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(in.readAll());
    }
}
BENCHMARK(BM_PlainCopy)->Arg(100000)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
