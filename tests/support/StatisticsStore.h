#pragma once

// A small store whose statistics were worked out by hand, for the statistics core and
// its window. Links with halvex_sim, whose builders lay out the records.
#include "Scenario.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace varrow::test::statstore {

namespace rf = sim::racefile;

inline QByteArray bytes(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

// Two-lane, MPH, speed and ET columns filled (mask1 C). Entry 101 wins once in each
// lane; 214 fouls in pair 2 and still breaks out (10.050 under a 10.10 dial), as does
// 101 (9.490 under 9.50); pair 3 records no winner, and 101 has no dial there.
inline QByteArray twoLaneFile()
{
    return bytes(
        rf::fileHeader(6, '0', 'C', '0')
        + rf::twoLaneRecord({'L', "  101", "0950", "00512", "13245", "09987"},
                            {'R', "  214", "1010", "00431", "12890", "10254"}, 'L', "00186")
        + rf::twoLaneRecord({'L', "  214", "1010", "-0012", "12950", "10050"},
                            {'R', "  101", "0950", "00488", "13301", "09490"}, 'R', "00020")
        + rf::twoLaneRecord({'L', "  377", "1125", "00468", "11720", "11310"},
                            {'R', "  101", "0000", "00496", "13000", "09000"}, ' ', "00000"));
}

// Single-lane, MPH, mid ET, speed and ET filled (mask1 7). 101 fouls in its second run;
// 999 only fouls and has no ET or speed above zero. The file ends in 10 stray bytes.
inline QByteArray singleLaneFile()
{
    return bytes(rf::fileHeader(4, '1', '7', 'C')
                 + rf::singleLaneRecord('L', "  101", "00450", "0400", "01500", "06000", "13400",
                                        "09950")
                 + rf::singleLaneRecord('L', "  377", "00521", "0400", "01600", "07000", "11500",
                                        "11200")
                 + rf::singleLaneRecord('L', "  101", "-0003", "0400", "01500", "06000", "13100",
                                        "09800")
                 + rf::singleLaneRecord('L', "  999", "-0050", "0400", "00000", "00000", "00000",
                                        "00000"))
           + QByteArray("0000100000");
}

// Two-lane with only the speed column filled (mask1 4): its ETs do not count, so 214's
// 9.000 under its 10.10 dial is no breakout.
inline QByteArray speedOnlyFile()
{
    return bytes(rf::fileHeader(2, '0', '4', '0')
                 + rf::twoLaneRecord({'L', "  214", "1010", "00600", "12500", "09000"},
                                     {'R', "  377", "1125", "00455", "11800", "11000"}, 'R',
                                     "00100"));
}

inline QByteArray notARaceFile()
{
    return "Hello, this is a note about the track.\r\n";
}

// The files of the store, by name; gone.txt is listed but cannot be read.
inline std::vector<std::pair<QString, QByteArray>> files()
{
    return {{QStringLiteral("A.txt"), twoLaneFile()},
            {QStringLiteral("B.txt"), singleLaneFile()},
            {QStringLiteral("C.txt"), speedOnlyFile()},
            {QStringLiteral("notes.txt"), notARaceFile()}};
}
inline const QString kUnreadable = QStringLiteral("gone.txt");

// The figures, worked out by hand:
//  101: runs A1 A2 A3 B1 B3; wins A1 (left) and A2 (right); foul B3;
//       RT 512 488 496 450: best 0.450, mean 486.5 -> 0.487 (half away from zero);
//       ET 9987 9490 9000 9950 9800: mean 9645.4 -> 9.645, population deviation
//       sqrt(674063.2 / 5) = 367.17 -> 0.367 (the sample deviation would be 0.411);
//       best speed 13400 -> 134; breakout A2.
//  214: runs A1 A2 C1, all lost; foul A2; RT 431 600: mean 515.5 -> 0.516; ET 10254
//       10050 (C does not count): mean 10.152, deviation 0.102; speed 12950 -> 130
//       (129.5 rounded away from zero); breakout A2.
//  377: runs A3 B2 C1; win C1; RT 468 521 455: mean 481.33 -> 0.481; ET 11310 11200:
//       mean 11.255, deviation 0.055; speed 11800 -> 118.
//  999: one run, a foul, nothing else to show.
inline const QList<QStringList> kExpectedRows = {
    {"  101", "5", "2", "0", "1", "0.450", "0.487", "9.000", "9.645", "0.367", "134", "1"},
    {"  214", "3", "0", "3", "1", "0.431", "0.516", "10.050", "10.152", "0.102", "130", "1"},
    {"  377", "3", "1", "0", "0", "0.455", "0.481", "11.200", "11.255", "0.055", "118", "0"},
    {"  999", "1", "0", "0", "1", "", "", "", "", "", "", "0"},
};

inline const QStringList kExpectedHeadings = {"Entry",  "Runs",    "Wins",     "Losses",
                                              "Fouls",  "Best RT", "Avg RT",   "Best ET",
                                              "Avg ET", "ET SD",   "Best MPH", "Breakouts"};

} // namespace varrow::test::statstore
