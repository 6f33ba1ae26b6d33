#pragma once

// A small store with faults planted where the run check must find them, for its window
// and its command line. Links with halvex_sim, whose builders lay out the records.
#include "Scenario.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace varrow::test::checkstore {

namespace rf = sim::racefile;

// Two-lane, MPH, speed and ET installed (mask1 C), three pairs of the same two cars:
// L 101 (0.500 + 9.900 - 9.50 = 0.900) against R 214 (0.450 + 10.200 - 10.10 = 0.550),
// R ahead by 0.350.
//  pair 1: recorded as the times give it.
//  pair 2: recorded for L, the loser: a `winner` flag.
//  pair 3: R's ET beam read nothing, so the pair is not judged: a `missing` flag on R,
//          and the right lane's ET beam read nothing in 1 of its 3 runs (a `beam`
//          finding).
inline QByteArray pairsFile()
{
    const rf::Lane left{'L', "  101", "0950", "00500", "13000", "09900"};
    const rf::Lane right{'R', "  214", "1010", "00450", "12500", "10200"};
    const rf::Lane rightBlind{'R', "  214", "1010", "00460", "12400", "00000"};
    return QByteArray::fromStdString(rf::fileHeader(6, '0', 'C', '0')
                                     + rf::twoLaneRecord(left, right, 'R', "00350")
                                     + rf::twoLaneRecord(left, right, 'L', "00350")
                                     + rf::twoLaneRecord(left, rightBlind, 'L', "00000"));
}

// Single-lane, MPH, 60 ft, mid ET, speed and ET installed (mask1 7, mask2 8): eleven runs
// of entry 377, all alike but runs 2 and 10, whose mid ET (12.000) reads after their ET
// (11.200): two `order` flags.
inline QByteArray singleFile()
{
    std::string file = rf::fileHeader(11, '1', '7', '8');
    for (int i = 0; i < 11; ++i) {
        const bool late = i == 1 || i == 9;
        file += rf::singleLaneRecord('L', "  377", "00520", "0400", "01500",
                                     late ? "12000" : "06000", "11500", "11200");
    }
    return QByteArray::fromStdString(file);
}

// Pair 1 of pairsFile() alone: nothing to flag, nothing to find.
inline QByteArray cleanFile()
{
    return QByteArray::fromStdString(
        rf::fileHeader(2, '0', 'C', '0')
        + rf::twoLaneRecord({'L', "  101", "0950", "00500", "13000", "09900"},
                            {'R', "  214", "1010", "00450", "12500", "10200"}, 'R', "00350"));
}

// Pairs whose recorded winner the times contradict for each reason the run check gives,
// the longest sentences its Detail column shows: all recorded for Left, which lost.
inline QByteArray verdictsFile()
{
    const rf::Lane right{'R', "  214", "1010", "00450", "12500", "10200"};
    const rf::Lane brokeOut{'L', "  101", "0950", "00500", "13000", "09400"};
    const rf::Lane fouled{'L', "  101", "0950", "-0010", "13000", "09900"};
    const rf::Lane lessUnder{'R', "  214", "1010", "00450", "12500", "10050"};
    return QByteArray::fromStdString(rf::fileHeader(6, '0', 'C', '0')
                                     + rf::twoLaneRecord(brokeOut, right, 'L', "00100")
                                     + rf::twoLaneRecord(fouled, right, 'L', "00100")
                                     + rf::twoLaneRecord(brokeOut, lessUnder, 'L', "00100"));
}

inline QByteArray notARaceFile()
{
    return "Entry list for Saturday\r\n";
}

// The store, by name, in the order the list shows it.
inline std::vector<std::pair<QString, QByteArray>> files()
{
    return {{QStringLiteral("notes.txt"), notARaceFile()},
            {QStringLiteral("pairs.txt"), pairsFile()},
            {QStringLiteral("single.txt"), singleFile()}};
}

inline const QString kTrackFinding =
    QStringLiteral("Right lane ET beam: 1 of 3 runs without a time");
inline const QString kNotARaceFile = QStringLiteral("Skipped: notes.txt (not a race file)");

inline const QString kWinnerDetail =
    QStringLiteral("Left recorded as winner; the times give Right: RT + ET - dial Right 0.550 "
                   "against Left 0.900");

// The flags, in the order they are found (file by file, run by run).
inline const QList<QStringList> kExpectedRows = {
    {"pairs.txt", "2", "", "  101 /   214", "winner", kWinnerDetail},
    {"pairs.txt", "3", "R", "  214", "missing", "No reading from the ET beam"},
    {"single.txt", "2", "L", "  377", "order", "ET 11.200 is not after mid ET 12.000"},
    {"single.txt", "10", "L", "  377", "order", "ET 11.200 is not after mid ET 12.000"},
};

} // namespace varrow::test::checkstore
