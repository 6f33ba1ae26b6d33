#pragma once

// A season's store for the statistics benchmarks: 200 two-lane files holding 1,000,000
// runs in total (28 MB), written once into a temporary folder.
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

namespace varrow::bench {

constexpr int kFiles = 200;
constexpr int kRecordsPerFile = 2500; // two runs each: 1,000,000 runs
constexpr int kEntries = 250;

inline QByteArray digits(std::uint32_t value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0').right(width);
}

// Fields that vary the way a season's do: many entries, the odd foul, no winner now
// and then, ETs around a dial.
inline QByteArray twoLaneFile(std::uint32_t &seed)
{
    const auto next = [&seed](std::uint32_t range) {
        seed = seed * 1664525U + 1013904223U;
        return (seed >> 8) % range;
    };
    QByteArray file = digits(2 * kRecordsPerFile, 5) + "0C0";
    file.reserve(8 + kRecordsPerFile * 56);
    for (int r = 0; r < kRecordsPerFile; ++r) {
        for (const char lane : {'L', 'R'}) {
            file += lane;
            file += digits(next(kEntries), 3).rightJustified(5, ' ');
            const std::uint32_t dial = 900 + next(300);
            file += digits(dial, 4);
            file += next(40) == 0 ? QByteArray("-0012") : digits(380 + next(300), 5);
            file += digits(12000 + next(2000), 5);
            file += digits(dial * 10 - 150 + next(600), 5);
        }
        const std::uint32_t w = next(10);
        file += w < 5 ? 'L' : (w < 9 ? 'R' : ' ');
        file += digits(next(500), 5);
    }
    return file;
}

struct Store
{
    Store()
    {
        std::uint32_t seed = 12345;
        for (int i = 0; i < kFiles; ++i) {
            const QString path = dir.filePath(QStringLiteral("R%1.txt").arg(i, 3, 10, QChar(u'0')));
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly) || f.write(twoLaneFile(seed)) < 0)
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            paths << path;
        }
    }
    QTemporaryDir dir;
    QStringList paths;
    QStringList names() const
    {
        QStringList n;
        for (const QString &p : paths)
            n << p.section(u'/', -1);
        return n;
    }
};

inline const Store &store()
{
    static const Store s;
    return s;
}

} // namespace varrow::bench
