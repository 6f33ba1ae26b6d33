#include "output/Slip.h"

#include "racefiles/ViewerModel.h"

#include <QCoreApplication>

namespace varrow::racefiles {

int slipRowCount(const ViewerModel &model)
{
    return model.dual() ? 2 : 1;
}

int slipFirstRow(const ViewerModel &model, int row)
{
    if (row < 1 || row >= model.rowCount())
        return -1;
    return model.dual() ? row - (row - 1) % 2 : row;
}

Slip slipForRow(const ViewerModel &model, int row, const QString &fileName)
{
    Slip slip;
    const int first = slipFirstRow(model, row);
    if (first < 0)
        return slip;
    slip.fileName = fileName;
    slip.laneCount = std::min(slipRowCount(model), model.rowCount() - first);
    slip.runHeading = model.cellText(0, kRunNumberColumn);
    slip.runNumber = model.cellText(first, kRunNumberColumn);

    // A column that the viewer leaves empty for this run (a timing point that is not
    // installed, the margin of a pair without a winner) stays off the slip.
    for (int column = kRunNumberColumn + 1; column < model.columnCount(); ++column) {
        SlipLine line{model.cellText(0, column), {}};
        bool filled = false;
        for (int lane = 0; lane < slip.laneCount; ++lane) {
            line.values.append(model.cellText(first + lane, column));
            filled = filled || !line.values.constLast().isEmpty();
        }
        if (filled)
            slip.lines.append(std::move(line));
    }

    SlipLine marks;
    bool marked = false;
    for (int lane = 0; lane < slip.laneCount; ++lane) {
        QStringList mark;
        if (model.isWinnerRow(first + lane))
            //: The time slip's mark of the lane that won; little room beside the times
            mark.append(QCoreApplication::translate("varrow::output::Slip", "WIN"));
        if (model.leftEarly(first + lane))
            //: The time slip's mark of a lane that left early (red light); little room
            mark.append(QCoreApplication::translate("varrow::output::Slip", "FOUL"));
        marks.values.append(mark.join(u' '));
        marked = marked || !mark.isEmpty();
    }
    if (marked)
        slip.lines.append(std::move(marks));
    return slip;
}

QList<Slip> allSlips(const ViewerModel &model, const QString &fileName)
{
    QList<Slip> slips;
    const int step = slipRowCount(model);
    slips.reserve(model.rowCount() / step + 1);
    for (int row = 1; row < model.rowCount(); row += step) {
        Slip slip = slipForRow(model, row, fileName);
        // A table emptied by a failed read shows no runs, so it has no slips either.
        if (!slip.lines.isEmpty())
            slips.append(std::move(slip));
    }
    return slips;
}

} // namespace varrow::racefiles
