#include "output/SharedResults.h"

#include "output/RaceJson.h"
#include "output/ResultsPage.h"

#include <QBuffer>
#include <utility>
#include <vector>

namespace varrow::racefiles {

namespace {

template <typename Write> QByteArray toBytes(Write write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Writes to memory do not fail; a writer that stopped part-way would leave a page cut
    // short, so nothing rather than that.
    if (!write(buffer))
        bytes.clear();
    return bytes;
}

} // namespace

SharedResults renderSharedResults(const RaceResults &results, QChar decimalSeparator)
{
    SharedResults shared;
    shared.page = toBytes(
        [&](QIODevice &out) { return writeLiveResultsPage(out, results, decimalSeparator).ok(); });
    // The JSON's numbers are written with a point, those in the run check's texts too.
    RaceResults forJson;
    const RaceResults *json = &results;
    if (decimalSeparator != kJsonDecimalSeparator) {
        forJson = results;
        std::vector<std::pair<QString, QByteArray>> read;
        for (const ResultsFile &file : results.files)
            read.emplace_back(file.path, file.bytes);
        forJson.check = checkRuns(read, kJsonDecimalSeparator);
        json = &forJson;
    }
    shared.json = toBytes([&](QIODevice &out) { return writeRaceJson(out, *json).ok(); });
    shared.live =
        toBytes([&](QIODevice &out) { return writeLiveData(out, results, decimalSeparator).ok(); });
    return shared;
}

} // namespace varrow::racefiles
