#pragma once

#include <QByteArray>
#include <cstdint>

// Race files for the tests, written field by field the way the timing system lays
// them out. Every field must have its exact width; a wrong width throws so that a
// fixture can never be silently misaligned.
namespace varrow::test {

QByteArray raceHeader(const QByteArray &runs5, char mode, char mask1, char mask2);

struct SingleRun
{
    char lane = 'L';
    QByteArray entry = "00001";
    QByteArray rt = "00500";
    QByteArray vrt = "0450";
    QByteArray sixty = "01234";
    QByteArray midEt = "05678";
    QByteArray speed = "12345";
    QByteArray et = "09876";
};
QByteArray singleLaneRecord(const SingleRun &run);

struct Lane
{
    char letter = 'L';
    QByteArray entry = "00007";
    QByteArray dial = "0950";
    QByteArray rt = "00512";
    QByteArray speed = "15234";
    QByteArray et = "09876";
};

struct Pair
{
    Lane left;
    Lane right{'R', "00011", "1050", "00612", "14890", "10123"};
    char winner = 'L';
    QByteArray mov = "00250";
};
QByteArray twoLaneRecord(const Pair &pair);

// A record whose bytes all differ, numbered from `seed`, for checking that records are
// copied whole and in order.
QByteArray numberedRecord(int size, int seed);

inline const std::uint8_t *bytesOf(const QByteArray &a)
{
    return reinterpret_cast<const std::uint8_t *>(a.constData());
}

} // namespace varrow::test
