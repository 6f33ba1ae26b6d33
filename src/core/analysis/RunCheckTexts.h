#pragma once

#include "analysis/RunCheck.h"
#include "analysis/RunIndex.h"

#include <QString>
#include <cstdint>
#include <span>

// The run check's texts that the operator reads, apart from the rules' own detail texts,
// which stand beside their rules (RunCheckRules.cpp). Every one goes through the
// translation; the table's headings, the rules' names and the lane letters do so only where
// they are shown (RunCheck.h), never in the CSV.
namespace varrow::racefiles::runcheck::text {

// A rule's detail text, translated, with %1, %2, ... for its values and %n for `n`.
QString rule(const char *pattern, int n = -1);

// "Left", "Right".
QString lane(CheckLane lane);
// "60 ft", "mid ET", "speed", "ET".
QString point(Point point);
// "ET beam", "60 ft and ET beams", "60 ft, mid ET and ET beams".
QString beams(std::span<const Point> points);

// Why the times give a pair's winner.
QString fouled(CheckLane loser);
QString brokeOut(CheckLane loser, const QString &et, const QString &dial);
QString bothBrokeOut(CheckLane winner, const QString &winnerBy, const QString &loserBy);
QString package(CheckLane winner, const QString &winnerPackage, CheckLane loser,
                const QString &loserPackage);

// Why records of a checked file, or a whole file, were not checked.
QString recordsAfterRunCount(std::int64_t records);
QString shortLastRecord(std::int64_t bytes);
QString cannotBeRead(const QString &reason);

} // namespace varrow::racefiles::runcheck::text
