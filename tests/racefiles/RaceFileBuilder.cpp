#include "RaceFileBuilder.h"

#include "Scenario.h"

#include <stdexcept>

namespace varrow::test {

namespace {

std::string text(const QByteArray &field)
{
    return field.toStdString();
}

sim::racefile::Lane lane(const Lane &l)
{
    return {l.letter, text(l.entry), text(l.dial), text(l.rt), text(l.speed), text(l.et)};
}

QByteArray bytes(const std::string &s)
{
    return QByteArray::fromStdString(s);
}

} // namespace

QByteArray raceHeader(const QByteArray &runs5, char mode, char mask1, char mask2)
{
    // The run count as stored, so a fixture can hold characters that are no digits.
    if (runs5.size() != 5)
        throw std::invalid_argument("run count must have 5 characters: '" + text(runs5) + "'");
    return runs5 + mode + mask1 + mask2;
}

// The records are laid out by the simulated timing system's builders, which refuse a
// field of the wrong width, so a fixture can never be silently misaligned.
QByteArray singleLaneRecord(const SingleRun &run)
{
    return bytes(sim::racefile::singleLaneRecord(run.lane, text(run.entry), text(run.rt),
                                                 text(run.vrt), text(run.sixty), text(run.midEt),
                                                 text(run.speed), text(run.et)));
}

QByteArray twoLaneRecord(const Pair &pair)
{
    return bytes(sim::racefile::twoLaneRecord(lane(pair.left), lane(pair.right), pair.winner,
                                              text(pair.mov)));
}

QByteArray numberedRecord(int size, int seed)
{
    QByteArray r(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        r[i] = static_cast<char>('A' + (seed * 7 + i) % 26);
    return r;
}

} // namespace varrow::test
