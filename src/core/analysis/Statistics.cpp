#include "analysis/Statistics.h"

#include "output/TableCsv.h"
#include "racefiles/FilePaths.h"
#include "racefiles/Format.h"
#include "racefiles/RaceFileCheck.h"
#include "racefiles/RunCopies.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>

namespace varrow::racefiles {

namespace {

__extension__ using Wide = __int128;

// The renderings of the times: a reaction time's and an ET's, the same in both layouts.
constexpr const RecordField &kReactionRendering = two_lane::kReaction;
constexpr const RecordField &kEtRendering = two_lane::kEt;

// One run as the figures see it: the ET and the speed are 0 when they do not count.
struct Run
{
    const std::uint8_t *entry;
    SpeedUnit unit;
    bool twoLane;
    int outcome; // 1 this lane won, -1 the other lane won, 0 none recorded or single-lane
    std::int32_t rt;
    std::int32_t et;
    std::int32_t speed;
    std::int32_t dial; // hundredths; 0 for a single-lane run
};

// What the viewer fills for a file decides which ETs and speeds count.
struct FileRules
{
    bool twoLane;
    SpeedUnit unit;
    bool etFilled;
    bool speedFilled;
};

FileRules rulesOf(const Header &h)
{
    return {!isSingleLane(h.mode), speedInKph(h) ? SpeedUnit::Kph : SpeedUnit::Mph, etFilled(h),
            speedFilled(h)};
}

std::int32_t counted(bool filled, std::int32_t value)
{
    return (filled && value > 0) ? value : 0;
}

// Why records of a two-lane file were not counted: they come after its run count.
QString afterRunCountText(qint64 n)
{
    if (n == 1)
        return QCoreApplication::translate("varrow::analysis::Statistics",
                                           "1 record after its run count not counted");
    const auto records = static_cast<int>(std::min<qint64>(n, INT_MAX));
    //: Why records of a two-lane file were not counted: they come after the file's run count
    return QCoreApplication::translate("varrow::analysis::Statistics",
                                       "%n records after its run count not counted", nullptr,
                                       records);
}

// Why the end of a file was not counted.
QString shortLastRecordText(int bytes)
{
    //: Why the end of a file was not counted: its last record is short, only %n bytes
    return QCoreApplication::translate("varrow::analysis::Statistics",
                                       "short last record of %n bytes not counted", nullptr, bytes);
}

QString cannotBeRead(const QString &reason)
{
    //: Why a file was not counted: %1 is the system's reason
    return QCoreApplication::translate("varrow::analysis::Statistics", "cannot be read: %1")
        .arg(reason);
}

// The table's headings: the CSV writes them as they stand, the window and the terminal
// translated. The speed's depends on the unit.
constexpr std::array<const char *, kStatisticsColumns> kHeadings{
    //: Statistics table heading: the car's entry. The table's columns are narrow: keep each
    //: heading about as short as the English
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Entry"),
    //: Statistics table heading: how many runs
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Runs"),
    //: Statistics table heading: how many won
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Wins"),
    //: Statistics table heading: how many lost
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Losses"),
    //: Statistics table heading: how many red lights (left early)
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Fouls"),
    //: Statistics table heading: the best reaction time
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Best RT"),
    //: Statistics table heading: the average reaction time
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Avg RT"),
    //: Statistics table heading: the best elapsed time
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Best ET"),
    //: Statistics table heading: the average elapsed time
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Avg ET"),
    //: Statistics table heading: the standard deviation of the elapsed times
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "ET SD"),
    //: Statistics table heading: the best speed in miles per hour
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Best MPH"),
    //: Statistics table heading: runs quicker than the dial-in
    QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Breakouts"),
};
//: Statistics table heading: the best speed in kilometres per hour
constexpr const char *kKphHeading = QT_TRANSLATE_NOOP("varrow::analysis::Statistics", "Best KPH");

QStringList headings(SpeedUnit unit, const std::function<QString(const char *)> &text)
{
    QStringList out;
    for (const char *heading : kHeadings)
        out << text(heading);
    if (unit == SpeedUnit::Kph)
        out[static_cast<int>(StatisticsColumn::BestSpeed)] = text(kKphHeading);
    return out;
}

// `keep` holds a bit for each lane to count: bit 0 for a single-lane record or the left
// lane, bit 1 for the right lane.
template <typename Visit>
void visitRecord(const std::uint8_t *rec, const FileRules &rules, unsigned keep, Visit &visit)
{
    if (!rules.twoLane) {
        if ((keep & 1) == 0)
            return;
        using namespace single_lane;
        visit(Run{rec + kEntry.offset, rules.unit, false, 0, fieldValue(rec, kReaction),
                  counted(rules.etFilled, fieldValue(rec, kEt)),
                  counted(rules.speedFilled, fieldValue(rec, kSpeed)), 0});
        return;
    }
    using namespace two_lane;
    const std::uint8_t winner = rec[kWinner.offset];
    for (const int lane : {0, kRightLane}) {
        if ((keep & (lane == 0 ? 1U : 2U)) == 0)
            continue;
        const std::uint8_t own = lane == 0 ? 'L' : 'R';
        const std::uint8_t other = lane == 0 ? 'R' : 'L';
        visit(Run{rec + kEntry.at(lane).offset, rules.unit, true,
                  winner == own ? 1 : (winner == other ? -1 : 0),
                  fieldValue(rec, kReaction.at(lane)),
                  counted(rules.etFilled, fieldValue(rec, kEt.at(lane))),
                  counted(rules.speedFilled, fieldValue(rec, kSpeed.at(lane))),
                  fieldValue(rec, kDial.at(lane))});
    }
}

// How often the long loops look for a stop request.
constexpr qsizetype kStopCheckRecords = 8192;

// Which lanes of record `record` to count (see visitRecord), given the places left out
// of its file that are not behind it; `next` moves past the record's places.
unsigned lanesKept(std::span<const RunPlace> places, std::size_t &next, std::int64_t record)
{
    unsigned keep = 3;
    for (; next < places.size() && places[next].record <= record; ++next) {
        if (places[next].record == record)
            keep &= ~(1U << (places[next].lane & 1));
    }
    return keep;
}

// Calls visit(run) for every counted run of one race file read (`bytes`), but those in
// `leftOut`, and reports what it does not count in `skipped`. Returns false when stopped.
// With `copies`, the runs counted in an earlier file of the same RunCopies are not visited.
template <typename Visit>
bool forEachRunOf(const QString &path, const QByteArray &bytes, const std::stop_token &stop,
                  std::vector<SkippedFile> &skipped, const RunsLeftOut &leftOut, RunCopies *copies,
                  Visit &visit)
{
    const QString name = QFileInfo(path).fileName();
    const auto skip = [&](const QString &reason) { skipped.push_back({name, reason}); };
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    if (const Result<void> raceFile = checkRaceFileHeader(bytes); !raceFile) {
        skip(raceFile.error());
        return true;
    }
    const Header header = decodeHeader(data);
    const FileRules rules = rulesOf(header);
    const int size = recordSize(header.mode);
    const qsizetype body = bytes.size() - kHeaderSize;
    const qsizetype whole = body / size;
    const bool shortLast = body % size != 0;
    qsizetype counted = whole;
    qsizetype afterRunCount = 0;
    if (rules.twoLane) {
        // The viewer stops at the run count: two runs per record.
        const qsizetype limit = twoLaneRecordsRead(header.numRuns);
        const qsizetype inFile = whole + (shortLast ? 1 : 0);
        if (inFile > limit) {
            afterRunCount = inFile - limit;
            counted = std::min(whole, limit);
        }
    }
    const std::span<const RunPlace> left = leftOut.in(path);
    std::size_t nextLeft = 0;
    thread_local std::vector<std::uint8_t> copy;
    if (copies)
        copies->readFile(header, data + kHeaderSize, counted, copy);
    for (qsizetype r = 0; r < counted; ++r) {
        if (r % kStopCheckRecords == 0 && stop.stop_requested())
            return false;
        const std::uint8_t *rec = data + kHeaderSize + r * size;
        if (copies && copy[static_cast<std::size_t>(r)] != 0)
            continue;
        const unsigned keep = left.empty() ? 3 : lanesKept(left, nextLeft, r);
        visitRecord(rec, rules, keep, visit);
    }
    if (afterRunCount > 0)
        skip(afterRunCountText(afterRunCount));
    else if (shortLast)
        skip(shortLastRecordText(static_cast<int>(body % size)));
    return true;
}

// Calls visit(run) for every counted run of the files, in file order, but those in
// `leftOut`, and reports what it does not count in `skipped`. Returns false when stopped.
// A run that several files hold is visited once (RunCopies.h); `copies` says how many were
// passed over.
template <typename Visit>
bool forEachRun(const QStringList &paths, const std::stop_token &stop,
                std::vector<SkippedFile> &skipped, const StatisticsProgress &progress,
                const RunsLeftOut &leftOut, std::int64_t &copies, Visit &&visit)
{
    RunCopies runCopies;
    const auto done = [&](bool whole) {
        copies = runCopies.copies();
        return whole;
    };
    QByteArray bytes;
    const int total = static_cast<int>(paths.size());
    for (int i = 0; i < total; ++i) {
        if (stop.stop_requested())
            return done(false);
        QFile file(paths[i]);
        bool read = file.open(QIODevice::ReadOnly);
        if (read) {
            bytes.resize(file.size());
            read = file.read(bytes.data(), bytes.size()) == bytes.size()
                   && file.error() == QFileDevice::NoError;
        }
        if (!read)
            skipped.push_back({QFileInfo(paths[i]).fileName(), cannotBeRead(file.errorString())});
        else if (!forEachRunOf(paths[i], bytes, stop, skipped, leftOut, &runCopies, visit))
            return done(false);
        if (progress)
            progress(i + 1, total);
    }
    return done(true);
}

std::uint64_t keyOf(const std::uint8_t *entry, SpeedUnit unit)
{
    std::uint64_t key = 0;
    for (int i = 0; i < 5; ++i)
        key = (key << 8) | entry[i];
    return key | (unit == SpeedUnit::Kph ? (std::uint64_t(1) << 40) : 0);
}

// The figures of each entry and unit, found by the entry's bytes: an open-addressing
// table, since a season's store holds few entries and very many runs.
class EntryTable
{
  public:
    EntryTable() { rehash(64); }

    EntryFigures &at(const std::uint8_t *entry, SpeedUnit unit)
    {
        const std::uint64_t key = keyOf(entry, unit);
        std::size_t i = slotOf(key);
        while (m_slots[i] != 0) {
            const std::size_t index = m_slots[i] - 1;
            if (m_keys[index] == key)
                return m_figures[index];
            i = (i + 1) & m_mask;
        }
        if ((m_figures.size() + 1) * 2 > m_slots.size()) {
            rehash(m_slots.size() * 2);
            return at(entry, unit);
        }
        EntryFigures f;
        std::copy(entry, entry + 5, f.entry.begin());
        f.unit = unit;
        m_figures.push_back(f);
        m_keys.push_back(key);
        m_slots[i] = static_cast<std::uint32_t>(m_figures.size());
        return m_figures.back();
    }

    std::vector<EntryFigures> take() { return std::move(m_figures); }

  private:
    std::size_t slotOf(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & m_mask;
    }
    void rehash(std::size_t capacity)
    {
        m_slots.assign(capacity, 0);
        m_mask = capacity - 1;
        for (std::size_t index = 0; index < m_keys.size(); ++index) {
            std::size_t i = slotOf(m_keys[index]);
            while (m_slots[i] != 0)
                i = (i + 1) & m_mask;
            m_slots[i] = static_cast<std::uint32_t>(index + 1);
        }
    }

    std::vector<std::uint32_t> m_slots; // index + 1 into m_figures, 0 for a free slot
    std::size_t m_mask = 0;
    std::vector<std::uint64_t> m_keys;
    std::vector<EntryFigures> m_figures;
};

void addRun(EntryFigures &f, const Run &run)
{
    ++f.runs;
    if (run.outcome > 0)
        ++f.wins;
    else if (run.outcome < 0)
        ++f.losses;
    if (leftEarly(run.rt)) {
        ++f.fouls;
    } else {
        f.rtBest = f.rtCount == 0 ? run.rt : std::min(f.rtBest, run.rt);
        ++f.rtCount;
        f.rtSum += run.rt;
    }
    if (run.et > 0) {
        f.etBest = f.etCount == 0 ? run.et : std::min(f.etBest, run.et);
        ++f.etCount;
        f.etSum += run.et;
        f.etSumOfSquares += WideSum(std::uint64_t(run.et) * std::uint64_t(run.et));
        if (run.twoLane && brokeOut(run.dial, run.et))
            ++f.breakouts;
    }
    if (run.speed > 0) {
        f.speedBest = f.speedCount == 0 ? run.speed : std::max(f.speedBest, run.speed);
        ++f.speedCount;
    }
}

bool entryBefore(const EntryFigures &a, const EntryFigures &b)
{
    if (a.unit != b.unit)
        return a.unit == SpeedUnit::Mph;
    return a.entry < b.entry;
}

// ---- Exact means and deviations ---------------------------------------------------------

Wide powerOfTen(int n)
{
    Wide p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

int integerDigits(std::int64_t fieldValue, int fieldDecimals)
{
    std::int64_t whole = (fieldValue < 0 ? -fieldValue : fieldValue);
    for (int i = 0; i < fieldDecimals; ++i)
        whole /= 10;
    int digits = 0;
    for (; whole > 0; whole /= 10)
        ++digits;
    return digits;
}

// A value that is only known exactly as a quotient, rounded half away from zero to the
// digits that the fixed rendering with `precision` and `decimals` keeps, in field units.
// `roundTo(unit)` rounds the exact value to a multiple of `unit` field units. The digits
// kept depend on the rounded value's size, so coarser units are tried until the
// rendering keeps every digit left; rendering the result then rounds nothing again.
template <typename RoundTo>
std::int32_t roundedForRendering(RoundTo roundTo, int fieldDecimals, int precision, int decimals)
{
    for (int dropped = 0;; ++dropped) {
        const std::int64_t value = roundTo(powerOfTen(dropped));
        const int kept = std::min(decimals, precision - integerDigits(value, fieldDecimals));
        if (fieldDecimals - dropped <= kept || dropped >= 18)
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    }
}

// sum / count, half away from zero.
std::int32_t roundedMean(std::int64_t sum, std::int64_t count, const RecordField &field)
{
    return roundedForRendering(
        [&](Wide unit) {
            const Wide d = Wide(count) * unit;
            const bool negative = sum < 0;
            const Wide a = negative ? -Wide(sum) : Wide(sum);
            const Wide q = (2 * a + d) / (2 * d);
            return static_cast<std::int64_t>((negative ? -q : q) * unit);
        },
        field.scale, field.precision, field.scale);
}

// The population standard deviation sqrt(n * sum(x^2) - sum(x)^2) / n, half away from
// zero: m is the rounded value at a unit u exactly when ((2m - 1) n u)^2 <= 4 V <
// ((2m + 1) n u)^2, which integer arithmetic decides without a square root's error.
std::int32_t roundedDeviation(const EntryFigures &f)
{
    const auto n = WideSum(f.etCount);
    const auto sum = WideSum(std::uint64_t(f.etSum));
    const WideSum v4 = 4 * (n * f.etSumOfSquares - sum * sum);
    return roundedForRendering(
        [&](Wide unit) {
            const WideSum step = n * WideSum(unit);
            const auto fits = [&](WideSum m) { // (2m - 1) n u <= 2 sqrt(V)
                const WideSum side = (2 * m - 1) * step;
                return side * side <= v4;
            };
            const long double estimate =
                std::sqrt(static_cast<long double>(v4)) / 2 / static_cast<long double>(step);
            auto m = static_cast<WideSum>(std::llround(estimate));
            while (m > 0 && !fits(m))
                --m;
            while (fits(m + 1))
                ++m;
            return static_cast<std::int64_t>(m * WideSum(unit));
        },
        kEtRendering.scale, kEtRendering.precision, kEtRendering.scale);
}

// The value a numeric cell shows, in field units, for ordering; none for an empty cell.
std::optional<std::int64_t> sortValue(const EntryFigures &f, StatisticsColumn column)
{
    switch (column) {
    case StatisticsColumn::Entry:
        return std::nullopt;
    case StatisticsColumn::Runs:
        return f.runs;
    case StatisticsColumn::Wins:
        return f.wins;
    case StatisticsColumn::Losses:
        return f.losses;
    case StatisticsColumn::Fouls:
        return f.fouls;
    case StatisticsColumn::Breakouts:
        return f.breakouts;
    case StatisticsColumn::BestRt:
        return f.rtCount ? std::optional<std::int64_t>(f.rtBest) : std::nullopt;
    case StatisticsColumn::AvgRt:
        return f.rtCount ? std::optional<std::int64_t>(
                   roundedMean(f.rtSum, f.rtCount, kReactionRendering))
                         : std::nullopt;
    case StatisticsColumn::BestEt:
        return f.etCount ? std::optional<std::int64_t>(f.etBest) : std::nullopt;
    case StatisticsColumn::AvgEt:
        return f.etCount
                   ? std::optional<std::int64_t>(roundedMean(f.etSum, f.etCount, kEtRendering))
                   : std::nullopt;
    case StatisticsColumn::EtSd:
        return f.etCount ? std::optional<std::int64_t>(roundedDeviation(f)) : std::nullopt;
    case StatisticsColumn::BestSpeed:
        return f.speedCount ? std::optional<std::int64_t>(f.speedBest) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

bool Statistics::has(SpeedUnit unit) const
{
    return std::any_of(entries.begin(), entries.end(),
                       [unit](const EntryFigures &f) { return f.unit == unit; });
}

std::vector<EntryFigures> Statistics::entriesIn(SpeedUnit unit) const
{
    std::vector<EntryFigures> out;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(out),
                 [unit](const EntryFigures &f) { return f.unit == unit; });
    return out;
}

void RunsLeftOut::add(const QString &path, RunPlace place)
{
    std::vector<RunPlace> &places = m_places[path];
    const auto at = std::lower_bound(places.begin(), places.end(), place);
    if (at == places.end() || *at != place)
        places.insert(at, place);
}

std::span<const RunPlace> RunsLeftOut::in(const QString &path) const
{
    const auto it = m_places.constFind(path);
    if (it == m_places.constEnd())
        return {};
    return *it;
}

Statistics computeStatistics(const QStringList &paths, const std::stop_token &stop,
                             const StatisticsProgress &progress, const RunsLeftOut &leftOut)
{
    Statistics result;
    EntryTable table;
    const bool done =
        forEachRun(paths, stop, result.skipped, progress, leftOut, result.copies,
                   [&](const Run &run) { addRun(table.at(run.entry, run.unit), run); });
    result.cancelled = !done;
    result.entries = table.take();
    std::sort(result.entries.begin(), result.entries.end(), entryBefore);
    return result;
}

Statistics computeStatistics(const QString &path, const QByteArray &bytes,
                             const RunsLeftOut &leftOut)
{
    Statistics result;
    EntryTable table;
    auto add = [&](const Run &run) { addRun(table.at(run.entry, run.unit), run); };
    forEachRunOf(path, bytes, {}, result.skipped, leftOut, nullptr, add);
    result.entries = table.take();
    std::sort(result.entries.begin(), result.entries.end(), entryBefore);
    return result;
}

std::vector<EntryRun> entryRuns(const QStringList &paths, const EntryKey &entry, SpeedUnit unit,
                                const std::stop_token &stop, const RunsLeftOut &leftOut)
{
    std::vector<EntryRun> runs;
    std::vector<SkippedFile> skipped;
    std::int64_t copies = 0;
    forEachRun(paths, stop, skipped, {}, leftOut, copies, [&](const Run &run) {
        if (run.unit != unit || !std::equal(entry.begin(), entry.end(), run.entry))
            return;
        EntryRun r;
        r.rt = run.rt;
        r.foul = leftEarly(run.rt);
        if (run.et > 0)
            r.et = run.et;
        if (run.twoLane && run.dial > 0)
            r.dial = run.dial;
        runs.push_back(r);
    });
    return runs;
}

QStringList statisticsHeadings(SpeedUnit unit)
{
    return headings(unit, [](const char *heading) {
        return QCoreApplication::translate("varrow::analysis::Statistics", heading);
    });
}

QStringList statisticsCsvHeadings(SpeedUnit unit)
{
    return headings(unit, [](const char *heading) { return QString::fromLatin1(heading); });
}

QString entryText(const EntryKey &entry)
{
    return fieldCharacters(entry.data(), RecordField{0, int(entry.size())});
}

QString statisticsCell(const EntryFigures &f, StatisticsColumn column, QChar separator)
{
    if (column == StatisticsColumn::Entry)
        return entryText(f.entry);
    const std::optional<std::int64_t> value = sortValue(f, column);
    if (!value)
        return {};
    const auto v = static_cast<std::int32_t>(*value);
    switch (column) {
    case StatisticsColumn::BestRt:
    case StatisticsColumn::AvgRt:
        return renderValue(v, kReactionRendering, separator);
    case StatisticsColumn::BestEt:
    case StatisticsColumn::AvgEt:
    case StatisticsColumn::EtSd:
        return renderValue(v, kEtRendering, separator);
    case StatisticsColumn::BestSpeed:
        return renderValue(v, two_lane::kSpeed, separator);
    default:
        return QString::number(*value);
    }
}

QStringList statisticsRow(const EntryFigures &f, QChar separator)
{
    QStringList row;
    for (int c = 0; c < kStatisticsColumns; ++c)
        row << statisticsCell(f, static_cast<StatisticsColumn>(c), separator);
    return row;
}

void sortEntries(std::vector<EntryFigures> &entries, StatisticsColumn column, Qt::SortOrder order)
{
    const bool ascending = order == Qt::AscendingOrder;
    if (column == StatisticsColumn::Entry) {
        std::stable_sort(entries.begin(), entries.end(), [&](const auto &a, const auto &b) {
            return ascending ? a.entry < b.entry : b.entry < a.entry;
        });
        return;
    }
    // Each value is worked out once, not at every comparison.
    std::vector<std::pair<std::optional<std::int64_t>, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        keys.emplace_back(sortValue(entries[i], column), i);
    std::stable_sort(keys.begin(), keys.end(), [&](const auto &a, const auto &b) {
        if (a.first.has_value() != b.first.has_value())
            return a.first.has_value(); // empty cells last
        if (!a.first || *a.first == *b.first)
            return entries[a.second].entry < entries[b.second].entry;
        return ascending ? *a.first < *b.first : *b.first < *a.first;
    });
    std::vector<EntryFigures> sorted;
    sorted.reserve(entries.size());
    for (const auto &k : keys)
        sorted.push_back(entries[k.second]);
    entries = std::move(sorted);
}

QByteArray statisticsCsv(const std::vector<EntryFigures> &entries, SpeedUnit unit, QChar separator)
{
    TableCsv table;
    table.addRow(statisticsCsvHeadings(unit));
    for (const EntryFigures &f : entries) {
        // The entry is copied byte for byte, as the race file export copies it.
        TableCsvRow row{TableCsvField::bytes(
            QByteArray(reinterpret_cast<const char *>(f.entry.data()), qsizetype(f.entry.size())))};
        for (int c = 1; c < kStatisticsColumns; ++c)
            row.append(statisticsCell(f, static_cast<StatisticsColumn>(c), separator));
        table.addRow(row);
    }
    return table.bytes();
}

Result<void> writeStatisticsCsv(const QString &path, const QStringList &raceFiles,
                                const std::vector<EntryFigures> &entries, SpeedUnit unit,
                                QChar separator)
{
    return writeTableCsv(path, raceFiles, statisticsCsv(entries, unit, separator));
}

} // namespace varrow::racefiles
