#pragma once

// The race files of the slip tests and the slips expected of them, as read back from a
// PDF by slipLines().
#include "Simulator.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace varrow::test {

namespace rf = sim::racefile;

// Two-lane file: the ET is measured, the speed trap is not installed. Pair 1 won by the
// left lane, pair 2 by the right, in pair 3 the left lane left early.
inline QByteArray pairsFile()
{
    const rf::Lane left{'L', "  101", "0950", "00512", "13245", "09987"};
    const rf::Lane right{'R', "  214", "1010", "00431", "12890", "10254"};
    rf::Lane early = left;
    early.rt = "-0012";
    return QByteArray::fromStdString(rf::fileHeader(6, '0', '8', '0')
                                     + rf::twoLaneRecord(left, right, 'L', "00012")
                                     + rf::twoLaneRecord(left, right, 'R', "00140")
                                     + rf::twoLaneRecord(early, right, 'R', "00250"));
}

inline const QList<QStringList> kPairSlips = {
    {"pairs.txt", "Run Number 1", "Lane|Left|Right", "Entry|101|214", "Dial|9.50|10.10",
     "RT|0.512|0.431", "ET|9.987|10.254", "MOV|0.012|", "|WIN|"},
    {"pairs.txt", "Run Number 2", "Lane|Left|Right", "Entry|101|214", "Dial|9.50|10.10",
     "RT|0.512|0.431", "ET|9.987|10.254", "MOV||0.140", "||WIN"},
    {"pairs.txt", "Run Number 3", "Lane|Left|Right", "Entry|101|214", "Dial|9.50|10.10",
     "RT|-29.990|0.431", "ET|9.987|10.254", "MOV||FOUL", "|FOUL|WIN"},
};

// Single-lane file with 60 ft, mid ET, speed and ET; no VRT.
inline QByteArray singleFile()
{
    return QByteArray::fromStdString(
        rf::fileHeader(12, '1', '7', '8')
        + rf::singleLaneRecord('L', "00042", "00512", "0450", "01234", "05678", "12345", "09876")
        + rf::singleLaneRecord('R', "00043", "-0012", "0450", "01301", "05712", "11990", "09901"));
}

inline const QList<QStringList> kSingleSlips = {
    {"single.txt", "Run Number 11", "Lane|Left", "Entry|00042", "RT|0.512", "60ft|1.234",
     "Mid ET|5.678", "MPH|123", "ET|9.876"},
    {"single.txt", "Run Number 12", "Lane|Right", "Entry|00043", "RT|-29.990", "60ft|1.301",
     "Mid ET|5.712", "MPH|120", "ET|9.901", "|FOUL"},
};

} // namespace varrow::test
