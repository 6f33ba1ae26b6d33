#include "analysis/RunCheckTexts.h"

#include <QCoreApplication>

namespace varrow::racefiles::runcheck::text {

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("RunCheck", source);
}

} // namespace

QString rule(const char *pattern)
{
    return tr(pattern);
}

QString lane(CheckLane lane)
{
    return lane == CheckLane::Left ? tr("Left") : tr("Right");
}

QString point(Point point)
{
    switch (point) {
    case SixtyFoot:
        return tr("60 ft");
    case MidEt:
        return tr("mid ET");
    case Speed:
        return tr("speed");
    case Et:
        break;
    }
    return tr("ET");
}

QString beams(std::span<const Point> points)
{
    switch (points.size()) {
    case 1:
        return tr("%1 beam").arg(point(points[0]));
    case 2:
        return tr("%1 and %2 beams").arg(point(points[0]), point(points[1]));
    case 3:
        return tr("%1, %2 and %3 beams").arg(point(points[0]), point(points[1]), point(points[2]));
    default:
        break;
    }
    return tr("%1, %2, %3 and %4 beams")
        .arg(point(points[0]), point(points[1]), point(points[2]), point(points[3]));
}

QString aboveOrBelow(bool above)
{
    return above ? tr("above") : tr("below");
}

QString slowerOrFaster(bool slower)
{
    return slower ? tr("slower") : tr("faster");
}

QString fouled(CheckLane loser)
{
    return tr("%1 fouled").arg(lane(loser));
}

QString brokeOut(CheckLane loser, const QString &et, const QString &dial)
{
    return tr("%1 broke out: ET %2 under its %3 dial").arg(lane(loser), et, dial);
}

QString bothBrokeOut(CheckLane winner, const QString &winnerBy, const QString &loserBy)
{
    return tr("both broke out; %1 by less (%2 against %3)").arg(lane(winner), winnerBy, loserBy);
}

QString package(CheckLane winner, const QString &winnerPackage, CheckLane loser,
                const QString &loserPackage)
{
    return tr("RT + ET - dial %1 %2 against %3 %4")
        .arg(lane(winner), winnerPackage, lane(loser), loserPackage);
}

QString recordsAfterRunCount(std::int64_t records)
{
    if (records == 1)
        return tr("1 record after its run count not checked");
    return tr("%1 records after its run count not checked").arg(records);
}

QString shortLastRecord(std::int64_t bytes)
{
    return tr("short last record of %1 bytes not checked").arg(bytes);
}

QString cannotBeRead(const QString &reason)
{
    return tr("cannot be read: %1").arg(reason);
}

} // namespace varrow::racefiles::runcheck::text
