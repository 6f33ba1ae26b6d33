#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A time slip: one run as the racer takes it home. For a two-lane file the slip holds
// the pair, both lanes side by side. Everything on it is taken from the viewer's table
// (the same texts, the same empty columns), so a slip never says other than the viewer.
namespace varrow::racefiles {

class ViewerModel;

struct SlipLine
{
    QString heading;    // the viewer's column heading ("RT", "MPH"), empty for the marks
    QStringList values; // one per lane
};

struct Slip
{
    QString fileName;   // the race file's name with its extension
    QString runHeading; // the viewer's heading of the run numbers
    QString runNumber;  // the run (single-lane) or pair number; empty when it has none
    int laneCount = 1;
    // The lane, entry and the times the file's timing points delivered, in the viewer's
    // column order; for a pair the margin or "FOUL" under the winner; last, when there
    // is any, a line of marks: "WIN" for the winner, "FOUL" for a lane that left early.
    QList<SlipLine> lines;
};

// The viewer rows that make up one slip: 1 for a single-lane run, the left and right
// rows of a pair. The first row of the slip that `row` belongs to, or -1 for the
// headings and rows past the end.
int slipFirstRow(const ViewerModel &model, int row);
int slipRowCount(const ViewerModel &model);

// The slip of the run or pair that viewer row `row` belongs to (any of its rows).
Slip slipForRow(const ViewerModel &model, int row, const QString &fileName);
// Every run the viewer shows, in file order.
QList<Slip> allSlips(const ViewerModel &model, const QString &fileName);

} // namespace varrow::racefiles
