// Arbitrary bytes as a race file: the viewer's table, the CSV export and the merge's
// source check must cope with anything a damaged or foreign file holds.
#include "output/Csv.h"
#include "racefiles/Merge.h"
#include "racefiles/ViewerModel.h"

#include <QBuffer>
#include <array>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    varrow::racefiles::ViewerModel model;
    model.load(bytes, u',');
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int col = 0; col < model.columnCount(); ++col) {
            const QModelIndex index = model.index(row, col);
            for (int role :
                 {int(Qt::DisplayRole), int(Qt::BackgroundRole), int(Qt::ForegroundRole)})
                (void)model.data(index, role);
        }
    }
    model.clearRuns();
    (void)model.cellText(model.rowCount() - 1, 0);

    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    (void)varrow::racefiles::exportCsv(in, out, u'.');

    // The buffer starts with stale bytes, as the link's receive buffer would.
    std::array<std::uint8_t, 999> buf;
    buf.fill(0xA5);
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    (void)varrow::racefiles::inspectMergeSource(source, buf);
    return 0;
}
