#include "analysis/RunCheckTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

namespace varrow::racefiles::runcheck::text {

QString rule(const char *pattern, int n)
{
    return QCoreApplication::translate("varrow::analysis::RunCheck", pattern, nullptr, n);
}

QString lane(CheckLane lane)
{
    //: A lane in the run check's findings: "Left recorded as winner", "Left fouled"
    return lane == CheckLane::Left
               ? QCoreApplication::translate("varrow::analysis::RunCheck", "Left")
               //: A lane in the run check's findings
               : QCoreApplication::translate("varrow::analysis::RunCheck", "Right");
}

QString point(Point point)
{
    switch (point) {
    case SixtyFoot:
        //: A timing point in the run check's findings: the sixty-foot beam
        return QCoreApplication::translate("varrow::analysis::RunCheck", "60 ft");
    case MidEt:
        //: A timing point in the run check's findings: the ET at half track
        return QCoreApplication::translate("varrow::analysis::RunCheck", "mid ET");
    case Speed:
        //: A timing point in the run check's findings: the speed trap
        return QCoreApplication::translate("varrow::analysis::RunCheck", "speed");
    case Et:
        break;
    }
    //: A timing point in the run check's findings: the finish line's elapsed time
    return QCoreApplication::translate("varrow::analysis::RunCheck", "ET");
}

QString beams(std::span<const Point> points)
{
    switch (points.size()) {
    case 1:
        //: One timing point's beam (%1: 60 ft, mid ET, speed, ET), after "No reading from the"
        return QCoreApplication::translate("varrow::analysis::RunCheck", "%1 beam")
            .arg(point(points[0]));
    case 2:
        return QCoreApplication::translate("varrow::analysis::RunCheck", "%1 and %2 beams")
            .arg(point(points[0]), point(points[1]));
    case 3:
        return QCoreApplication::translate("varrow::analysis::RunCheck", "%1, %2 and %3 beams")
            .arg(point(points[0]), point(points[1]), point(points[2]));
    default:
        break;
    }
    return QCoreApplication::translate("varrow::analysis::RunCheck", "%1, %2, %3 and %4 beams")
        .arg(point(points[0]), point(points[1]), point(points[2]), point(points[3]));
}

QString fouled(CheckLane loser)
{
    //: Why the times give the other lane the win: %1 (Left, Right) left early
    return QCoreApplication::translate("varrow::analysis::RunCheck", "%1 fouled").arg(lane(loser));
}

QString brokeOut(CheckLane loser, const QString &et, const QString &dial)
{
    //: Why the times give the other lane the win: %1 (Left, Right) ran its ET %2 quicker than
    //: its dial-in %3
    return QCoreApplication::translate("varrow::analysis::RunCheck",
                                       "%1 broke out: ET %2 under its %3 dial")
        .arg(lane(loser), et, dial);
}

QString bothBrokeOut(CheckLane winner, const QString &winnerBy, const QString &loserBy)
{
    //: Why the times give %1 (Left, Right) the win: both ran under their dial-ins, %1 by %2
    //: seconds, the other by %3
    return QCoreApplication::translate("varrow::analysis::RunCheck",
                                       "both broke out; %1 by less (%2 against %3)")
        .arg(lane(winner), winnerBy, loserBy);
}

QString package(CheckLane winner, const QString &winnerPackage, CheckLane loser,
                const QString &loserPackage)
{
    //: Why the times give %1 the win: its reaction time plus elapsed time less its dial-in
    //: (%2) against the other lane's (%3 %4)
    return QCoreApplication::translate("varrow::analysis::RunCheck",
                                       "RT + ET - dial %1 %2 against %3 %4")
        .arg(lane(winner), winnerPackage, lane(loser), loserPackage);
}

QString recordsAfterRunCount(std::int64_t records)
{
    if (records == 1)
        return QCoreApplication::translate("varrow::analysis::RunCheck",
                                           "1 record after its run count not checked");
    const auto n = static_cast<int>(std::min<std::int64_t>(records, INT_MAX));
    //: Why records of a two-lane file were not checked: they come after the file's run count
    return QCoreApplication::translate("varrow::analysis::RunCheck",
                                       "%n records after its run count not checked", nullptr, n);
}

QString shortLastRecord(std::int64_t bytes)
{
    const auto n = static_cast<int>(bytes);
    //: Why the end of a file was not checked: its last record is short, only %n bytes
    return QCoreApplication::translate("varrow::analysis::RunCheck",
                                       "short last record of %n bytes not checked", nullptr, n);
}

QString cannotBeRead(const QString &reason)
{
    //: Why a file was not checked: %1 is the system's reason
    return QCoreApplication::translate("varrow::analysis::RunCheck", "cannot be read: %1")
        .arg(reason);
}

} // namespace varrow::racefiles::runcheck::text
