#include "RaceFileBuilder.h"

#include <stdexcept>

namespace varrow::test {

namespace {

const QByteArray &exactly(const QByteArray &field, int width)
{
    if (field.size() != width)
        throw std::logic_error("race file field '" + field.toStdString() + "' is not "
                               + std::to_string(width) + " bytes wide");
    return field;
}

} // namespace

QByteArray raceHeader(const QByteArray &runs5, char mode, char mask1, char mask2)
{
    QByteArray h = exactly(runs5, 5);
    h.append(mode).append(mask1).append(mask2);
    return h;
}

QByteArray singleLaneRecord(const SingleRun &run)
{
    QByteArray r;
    r.append(run.lane);
    r.append(exactly(run.entry, 5));
    r.append(exactly(run.rt, 5));
    r.append(exactly(run.vrt, 4));
    r.append(exactly(run.sixty, 5));
    r.append(exactly(run.midEt, 5));
    r.append(exactly(run.speed, 5));
    r.append(exactly(run.et, 5));
    return r;
}

namespace {

void appendLane(QByteArray &r, const Lane &lane)
{
    r.append(lane.letter);
    r.append(exactly(lane.entry, 5));
    r.append(exactly(lane.dial, 4));
    r.append(exactly(lane.rt, 5));
    r.append(exactly(lane.speed, 5));
    r.append(exactly(lane.et, 5));
}

} // namespace

QByteArray twoLaneRecord(const Pair &pair)
{
    QByteArray r;
    appendLane(r, pair.left);
    appendLane(r, pair.right);
    r.append(pair.winner);
    r.append(exactly(pair.mov, 5));
    return r;
}

QByteArray numberedRecord(int size, int seed)
{
    QByteArray r(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        r[i] = static_cast<char>('A' + (seed * 7 + i) % 26);
    return r;
}

} // namespace varrow::test
