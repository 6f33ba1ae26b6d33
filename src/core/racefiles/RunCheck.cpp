#include "racefiles/RunCheck.h"

#include "racefiles/FilePaths.h"
#include "racefiles/Format.h"
#include "racefiles/OutputFile.h"
#include "racefiles/RaceFileCheck.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <deque>
#include <span>
#include <tuple>

namespace varrow::racefiles {

namespace {

// The timing points the check reads, in the viewer's column order.
enum Point : std::uint8_t { SixtyFoot, MidEt, Speed, Et };
constexpr int kPoints = 4;
constexpr std::array<std::string_view, kPoints> kPointNames{"60 ft", "mid ET", "speed", "ET"};
// Their renderings (a single-lane record's fields; a two-lane record renders the same).
constexpr std::array<const RecordField *, kPoints> kPointRendering{
    &single_lane::kSixtyFoot, &single_lane::kMidEt, &single_lane::kSpeed, &single_lane::kEt};

QString fromText(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString detailPattern(CheckRule rule)
{
    return fromText(checkRule(rule).detail);
}

QString laneName(CheckLane lane)
{
    return lane == CheckLane::Left ? QStringLiteral("Left") : QStringLiteral("Right");
}

// "ET beam", "60 ft and ET beams", "60 ft, mid ET and ET beams".
QString beamsText(std::span<const Point> points)
{
    QString text;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            text += i + 1 == points.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        text += fromText(kPointNames[points[i]]);
    }
    return text + (points.size() == 1 ? QStringLiteral(" beam") : QStringLiteral(" beams"));
}

// How often the long loops look for a stop request.
constexpr std::int64_t kStopCheckRecords = 8192;

// A file as the viewer shows it: which timing points it fills and how it numbers its
// rows.
struct CheckedFile
{
    QString path;
    QString name;
    bool twoLane = false;
    std::array<bool, kPoints> shown{};
    std::int64_t firstNumber = 0;
    std::int64_t numberedPairs = 0;
};

// One lane of a record as the check reads it.
struct LaneRun
{
    const std::uint8_t *entry;
    CheckLane lane;
    int laneIndex; // in its record: 0, or 1 for a two-lane record's right lane
    bool blankEntry;
    bool ran;
    bool hasRt;
    std::int32_t rt;
    // The timing points' values, 0 where the viewer does not show them or they are not
    // above zero.
    std::array<std::int32_t, kPoints> value;
    std::int32_t dial; // hundredths; 0 unless above zero (a heads-up race has none)
};

bool blank(const std::uint8_t *bytes, const RecordField &field)
{
    return std::all_of(bytes + field.offset, bytes + field.offset + field.length,
                       [](std::uint8_t c) { return c == ' ' || c == 0; });
}

std::int32_t shownValue(const CheckedFile &file, Point point, const std::uint8_t *rec,
                        const RecordField &field)
{
    if (!file.shown[point])
        return 0;
    const std::int32_t v = fieldValue(rec, field);
    return v > 0 ? v : 0;
}

LaneRun readSingleLane(const CheckedFile &file, const std::uint8_t *rec)
{
    using namespace single_lane;
    LaneRun run{};
    run.entry = rec + kEntry.offset;
    run.lane = rec[kLane.offset] == 'L' ? CheckLane::Left : CheckLane::Right;
    run.laneIndex = 0;
    run.blankEntry = blank(rec, kEntry);
    run.rt = fieldValue(rec, kReaction);
    run.hasRt = run.rt != 0 && !blank(rec, kReaction);
    run.ran = run.hasRt || !run.blankEntry;
    run.value[SixtyFoot] = shownValue(file, SixtyFoot, rec, kSixtyFoot);
    run.value[MidEt] = shownValue(file, MidEt, rec, kMidEt);
    run.value[Speed] = shownValue(file, Speed, rec, kSpeed);
    run.value[Et] = shownValue(file, Et, rec, kEt);
    return run;
}

LaneRun readTwoLane(const CheckedFile &file, const std::uint8_t *rec, int laneIndex)
{
    using namespace two_lane;
    const int at = laneIndex == 0 ? 0 : kRightLane;
    LaneRun run{};
    run.entry = rec + kEntry.at(at).offset;
    run.lane = laneIndex == 0 ? CheckLane::Left : CheckLane::Right;
    run.laneIndex = laneIndex;
    run.blankEntry = blank(rec, kEntry.at(at));
    run.rt = fieldValue(rec, kReaction.at(at));
    run.hasRt = run.rt != 0 && !blank(rec, kReaction.at(at));
    run.ran = run.hasRt || !run.blankEntry;
    run.value[Speed] = shownValue(file, Speed, rec, kSpeed.at(at));
    run.value[Et] = shownValue(file, Et, rec, kEt.at(at));
    run.dial = std::max(fieldValue(rec, kDial.at(at)), 0);
    return run;
}

// RT + ET - dial, thousandths.
std::int64_t package(const LaneRun &run)
{
    return std::int64_t(run.rt) + run.value[Et] - std::int64_t(run.dial) * 10;
}

bool brokeOut(const LaneRun &run)
{
    return run.dial > 0 && std::int64_t(run.value[Et]) < std::int64_t(run.dial) * 10;
}

// How far under its dial a lane that broke out ran, thousandths.
std::int64_t breakout(const LaneRun &run)
{
    return std::int64_t(run.dial) * 10 - run.value[Et];
}

std::uint64_t entryKey(const std::uint8_t *entry)
{
    std::uint64_t key = 0;
    for (int i = 0; i < 5; ++i)
        key = (key << 8) | entry[i];
    return key;
}

QByteArray entryBytes(std::uint64_t key)
{
    QByteArray bytes(5, Qt::Uninitialized);
    for (int i = 4; i >= 0; --i, key >>= 8)
        bytes[i] = static_cast<char>(key & 0xFF);
    return bytes;
}

// The median of the values but one, doubled to stay whole, from three order statistics
// of the n values (n at least 3): the (k-1)th, kth and (k+1)th smallest for k = (n-1)/2.
class MedianOfOthers
{
  public:
    MedianOfOthers() = default;
    // Reorders `values`.
    explicit MedianOfOthers(std::span<std::int32_t> values)
        : m_n(values.size())
    {
        const auto kth = values.begin() + static_cast<std::ptrdiff_t>((m_n - 1) / 2);
        std::nth_element(values.begin(), kth, values.end());
        m_at = *kth;
        m_below = *std::max_element(values.begin(), kth);
        m_above = *std::min_element(kth + 1, values.end());
    }

    // Every median of the values but one lies between these.
    std::int32_t lowest() const { return m_below; }
    std::int32_t highest() const { return m_above; }

    // Twice the median of the values without one that equals `v`. Taking out any of
    // several equal values leaves the same values, so the first of them is taken out.
    std::int64_t without(std::int32_t v) const
    {
        if (m_n % 2 == 0) // an odd number left: its middle one
            return 2 * std::int64_t(v <= m_at ? m_above : m_at);
        if (v <= m_below) // an even number left: the mean of its middle two
            return std::int64_t(m_at) + m_above;
        if (v == m_at)
            return std::int64_t(m_below) + m_above;
        return std::int64_t(m_below) + m_at;
    }

  private:
    std::size_t m_n = 0;
    std::int32_t m_below = 0;
    std::int32_t m_at = 0;
    std::int32_t m_above = 0;
};

// What the check keeps of an entry across the files: how many of its runs have an ET
// (the outlier rule), and per lane of the two-lane files the sum and count of its ETs
// (the lane rule).
struct EntryRuns
{
    std::uint64_t key = 0;
    std::size_t ets = 0;
    std::array<std::int64_t, 2> laneSum{};
    std::array<std::int64_t, 2> laneCount{};
    // The outlier rule's: where its ETs lie among all entries' ETs, and their medians.
    std::size_t etsFrom = 0;
    std::size_t etsPlaced = 0;
    MedianOfOthers medians;
};

// A run with an ET and an entry, in the order read, for the outlier rule. The runs are
// kept one after the other, not by entry, so that a season's million runs are written
// and read in one sweep each.
struct EtRun
{
    std::uint32_t entry; // index among the entries
    std::int32_t et;
    std::uint32_t record;
    std::uint8_t laneIndex;
    CheckLane lane;
};

// The entries found by their bytes: an open-addressing table, since a season's store
// holds few entries and very many runs.
class EntryIndex
{
  public:
    EntryIndex() { rehash(64); }

    // The entry's index, a new one for an entry not seen before.
    std::uint32_t at(std::uint64_t key)
    {
        std::size_t i = slotOf(key);
        while (m_slots[i].index != 0) {
            if (m_slots[i].key == key)
                return m_slots[i].index - 1;
            i = (i + 1) & m_mask;
        }
        if ((m_entries.size() + 1) * 2 > m_slots.size()) {
            rehash(m_slots.size() * 2);
            return at(key);
        }
        m_entries.emplace_back().key = key;
        m_slots[i] = {key, static_cast<std::uint32_t>(m_entries.size())};
        return m_slots[i].index - 1;
    }

    std::vector<EntryRuns> &entries() { return m_entries; }

  private:
    std::size_t slotOf(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & m_mask;
    }
    void rehash(std::size_t capacity)
    {
        m_slots.assign(capacity, {});
        m_mask = capacity - 1;
        for (std::size_t index = 0; index < m_entries.size(); ++index) {
            std::size_t i = slotOf(m_entries[index].key);
            while (m_slots[i].index != 0)
                i = (i + 1) & m_mask;
            m_slots[i] = {m_entries[index].key, static_cast<std::uint32_t>(index + 1)};
        }
    }

    struct Slot
    {
        std::uint64_t key = 0;
        std::uint32_t index = 0; // + 1 into m_entries, 0 for a free slot
    };
    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    std::vector<EntryRuns> m_entries;
};

// A value in halves of a thousandth, rendered as a time to the thousandth.
QString halfThousandths(std::int64_t halves, QChar separator)
{
    return renderFixed(static_cast<std::int32_t>(halves * 5), 4, kPointRendering[Et]->precision, 3,
                       separator);
}

class Checker
{
  public:
    Checker(QChar separator, CheckResult &result)
        : m_separator(separator)
        , m_result(result)
    {
    }

    // Checks one file's runs with the rules that look at one file; keeps what the rules
    // across files need.
    bool checkFile(CheckedFile file, const std::uint8_t *data, std::int64_t size,
                   const std::stop_token &stop)
    {
        const Header header = decodeHeader(data);
        file.twoLane = !isSingleLane(header.mode);
        file.shown = {sixtyFootFilled(header), midEtFilled(header), speedFilled(header),
                      etFilled(header)};
        const int recordBytes = recordSize(header.mode);
        const std::int64_t body = size - kHeaderSize;
        const std::int64_t whole = body / recordBytes;
        const std::int64_t inFile = whole + (body % recordBytes != 0 ? 1 : 0);
        const std::int64_t shown = recordsShown(header, body);
        file.firstNumber = firstShownNumber(header, shown);
        file.numberedPairs = file.twoLane ? numberedPairs(header, shown) : 0;
        m_files.push_back(std::move(file));
        m_fileEtRunsFrom.push_back(m_etRuns.size());
        const CheckedFile &f = m_files.back();

        m_products.clear();
        m_fileMargins.clear();
        m_judgedMargins = 0;
        const std::int64_t checked = std::min(whole, shown);
        for (std::int64_t r = 0; r < checked; ++r) {
            if (r % kStopCheckRecords == 0 && stop.stop_requested())
                return false;
            const std::uint8_t *rec = data + kHeaderSize + r * recordBytes;
            if (!f.twoLane) {
                checkLane(f, readSingleLane(f, rec), r);
                continue;
            }
            const LaneRun left = readTwoLane(f, rec, 0);
            const LaneRun right = readTwoLane(f, rec, 1);
            checkPair(f, rec, left, right, r);
            checkLane(f, left, r);
            checkLane(f, right, r);
        }
        judgeSpeeds(f);
        judgeMargins(f);

        if (inFile > shown) {
            const std::int64_t after = inFile - shown;
            notChecked(f, (after == 1 ? QStringLiteral("1 record")
                                      : QStringLiteral("%1 records").arg(after))
                              + QStringLiteral(" after its run count not checked"));
        } else if (whole < inFile) {
            notChecked(f, QStringLiteral("short last record of %1 bytes not checked")
                              .arg(body % recordBytes));
        }
        return true;
    }

    // The rules across the files.
    void finish()
    {
        judgeOutliers();
        judgeLanes();
        judgeBeams();
        std::move(m_marginNotes.begin(), m_marginNotes.end(), std::back_inserter(m_result.track));

        std::stable_sort(m_flags.begin(), m_flags.end(), [](const Pending &a, const Pending &b) {
            return std::tuple(a.file, a.flag.place.record, laneOrder(a.flag), a.flag.rule)
                   < std::tuple(b.file, b.flag.place.record, laneOrder(b.flag), b.flag.rule);
        });
        m_result.flags.reserve(m_flags.size());
        for (Pending &p : m_flags)
            m_result.flags.push_back(std::move(p.flag));
    }

  private:
    struct Pending
    {
        std::size_t file;
        RunFlag flag;
    };
    // A pair's flags before its lanes'.
    static int laneOrder(const RunFlag &flag)
    {
        return checkRule(flag.rule).scope == CheckScope::Pair ? 0 : 1 + flag.place.lane;
    }

    // ET x speed of one run, in thousandths times hundredths.
    struct Product
    {
        std::int64_t value;
        std::int64_t record;
        const std::uint8_t *entry;
        std::uint8_t laneIndex;
        CheckLane lane;
    };

    QString time(std::int64_t thousandths) const
    {
        return renderValue(static_cast<std::int32_t>(thousandths), *kPointRendering[Et],
                           m_separator);
    }

    RunFlag makeFlag(const CheckedFile &f, CheckRule rule, std::int64_t record, int laneIndex,
                     CheckLane lane, QByteArray entry, QString detail) const
    {
        RunFlag flag;
        flag.rule = rule;
        flag.path = f.path;
        flag.fileName = f.name;
        // A two-lane file's first pairs may carry no number.
        if (!f.twoLane || record < f.numberedPairs)
            flag.runNumber = f.firstNumber + record;
        flag.viewerRow = static_cast<int>(f.twoLane ? 2 * record + 1 + laneIndex : record + 1);
        flag.place = {record, laneIndex};
        flag.lane = lane;
        flag.entry = std::move(entry);
        flag.detail = std::move(detail);
        return flag;
    }

    void flagRun(const CheckedFile &f, CheckRule rule, std::int64_t record, int laneIndex,
                 CheckLane lane, const std::uint8_t *entry, QString detail)
    {
        m_flags.push_back(
            {fileIndex(f),
             makeFlag(f, rule, record, laneIndex, lane,
                      QByteArray(reinterpret_cast<const char *>(entry), 5), std::move(detail))});
    }
    void flagRun(const CheckedFile &f, CheckRule rule, std::int64_t record, const LaneRun &run,
                 QString detail)
    {
        flagRun(f, rule, record, run.laneIndex, run.lane, run.entry, std::move(detail));
    }

    std::size_t fileIndex(const CheckedFile &f) const
    {
        return static_cast<std::size_t>(&f - m_files.data());
    }

    void notChecked(const CheckedFile &f, const QString &reason)
    {
        m_result.notChecked.push_back({f.name, reason});
    }

    void checkLane(const CheckedFile &f, const LaneRun &run, std::int64_t record)
    {
        if (!run.ran)
            return;
        ++m_result.runsChecked;
        const int side = run.lane == CheckLane::Left ? 0 : 1;

        if (run.hasRt) {
            std::array<Point, kPoints> unread{};
            int unreadCount = 0;
            for (int p = 0; p < kPoints; ++p) {
                if (!f.shown[p])
                    continue;
                ++m_beamRuns[side][p];
                if (run.value[p] == 0) {
                    ++m_beamUnread[side][p];
                    unread[std::size_t(unreadCount++)] = static_cast<Point>(p);
                }
            }
            if (unreadCount > 0)
                flagRun(f, CheckRule::Missing, record, run,
                        detailPattern(CheckRule::Missing)
                            .arg(beamsText(std::span(unread.data(), std::size_t(unreadCount)))));
        }

        if (!f.twoLane)
            checkOrder(f, run, record);

        if (run.value[Et] > 0 && run.value[Speed] > 0)
            m_products.push_back({std::int64_t(run.value[Et]) * run.value[Speed], record, run.entry,
                                  static_cast<std::uint8_t>(run.laneIndex), run.lane});

        if (run.value[Et] > 0 && !run.blankEntry) {
            const std::uint32_t index = m_entries.at(entryKey(run.entry));
            m_etRuns.push_back({index, run.value[Et], static_cast<std::uint32_t>(record),
                                static_cast<std::uint8_t>(run.laneIndex), run.lane});
            EntryRuns &entry = m_entries.entries()[index];
            ++entry.ets;
            if (f.twoLane) {
                entry.laneSum[side] += run.value[Et];
                ++entry.laneCount[side];
            }
        }
    }

    // 60 ft, mid ET and ET, those read, must come later each.
    void checkOrder(const CheckedFile &f, const LaneRun &run, std::int64_t record)
    {
        int previous = -1;
        for (const Point p : {SixtyFoot, MidEt, Et}) {
            if (run.value[p] == 0)
                continue;
            if (previous >= 0 && run.value[p] <= run.value[previous]) {
                flagRun(f, CheckRule::Order, record, run,
                        detailPattern(CheckRule::Order)
                            .arg(fromText(kPointNames[p]),
                                 renderValue(run.value[p], *kPointRendering[p], m_separator),
                                 fromText(kPointNames[previous]),
                                 renderValue(run.value[previous], *kPointRendering[previous],
                                             m_separator)));
                return;
            }
            previous = p;
        }
    }

    void checkPair(const CheckedFile &f, const std::uint8_t *rec, const LaneRun &left,
                   const LaneRun &right, std::int64_t record)
    {
        // The viewer shows a margin only under a recorded winner.
        const std::uint8_t winner = rec[two_lane::kWinner.offset];
        if ((winner != 'L' && winner != 'R') || !left.ran || !right.ran || left.value[Et] == 0
            || right.value[Et] == 0)
            return;
        const auto pairFlag = [&](CheckRule rule, QString detail) {
            const QByteArray entries = QByteArray(reinterpret_cast<const char *>(left.entry), 5)
                                       + " / "
                                       + QByteArray(reinterpret_cast<const char *>(right.entry), 5);
            return makeFlag(f, rule, record, 0, CheckLane::None, entries, std::move(detail));
        };

        if (!leftEarly(left.rt) && !leftEarly(right.rt)) {
            ++m_judgedMargins;
            const std::int64_t computed = std::abs(package(left) - package(right));
            const std::int32_t recorded = fieldValue(rec, two_lane::kMargin);
            if (std::abs(recorded - computed) > checkRule(CheckRule::Margin).limit)
                m_fileMargins.push_back(
                    pairFlag(CheckRule::Margin,
                             detailPattern(CheckRule::Margin)
                                 .arg(renderValue(recorded, two_lane::kMargin, m_separator),
                                      time(computed))));
        }

        const std::optional<Verdict> verdict = judgeWinner(left, right);
        const CheckLane recorded = winner == 'L' ? CheckLane::Left : CheckLane::Right;
        if (verdict && verdict->winner->lane != recorded)
            m_flags.push_back(
                {fileIndex(f), pairFlag(CheckRule::Winner, detailPattern(CheckRule::Winner)
                                                               .arg(laneName(recorded),
                                                                    laneName(verdict->winner->lane),
                                                                    whyText(*verdict)))});
    }

    // The winner the times give, and why.
    struct Verdict
    {
        enum Why { Foul, Breakout, Breakouts, Package } why;
        const LaneRun *winner;
        const LaneRun *loser;
    };

    // None for two fouls or a tie.
    static std::optional<Verdict> judgeWinner(const LaneRun &left, const LaneRun &right)
    {
        const auto won = [&](Verdict::Why why, bool leftWon) {
            return Verdict{why, leftWon ? &left : &right, leftWon ? &right : &left};
        };
        const bool leftFoul = leftEarly(left.rt);
        const bool rightFoul = leftEarly(right.rt);
        if (leftFoul && rightFoul)
            return std::nullopt;
        if (leftFoul != rightFoul)
            return won(Verdict::Foul, rightFoul);
        if (brokeOut(left) != brokeOut(right))
            return won(Verdict::Breakout, brokeOut(right));
        if (brokeOut(left)) {
            if (breakout(left) == breakout(right))
                return std::nullopt;
            return won(Verdict::Breakouts, breakout(left) < breakout(right));
        }
        if (package(left) == package(right))
            return std::nullopt;
        return won(Verdict::Package, package(left) < package(right));
    }

    QString whyText(const Verdict &v) const
    {
        switch (v.why) {
        case Verdict::Foul:
            return laneName(v.loser->lane) + QStringLiteral(" fouled");
        case Verdict::Breakout:
            return QStringLiteral("%1 broke out: ET %2 under its %3 dial")
                .arg(laneName(v.loser->lane), time(v.loser->value[Et]),
                     renderValue(v.loser->dial, two_lane::kDial, m_separator));
        case Verdict::Breakouts:
            return QStringLiteral("both broke out; %1 by less (%2 against %3)")
                .arg(laneName(v.winner->lane), time(breakout(*v.winner)), time(breakout(*v.loser)));
        case Verdict::Package:
            break;
        }
        return QStringLiteral("RT + ET - dial %1 %2 against %3 %4")
            .arg(laneName(v.winner->lane), time(package(*v.winner)), laneName(v.loser->lane),
                 time(package(*v.loser)));
    }

    void judgeSpeeds(const CheckedFile &f)
    {
        const CheckRuleRow &rule = checkRule(CheckRule::Speed);
        if (m_products.size() < static_cast<std::size_t>(rule.fewest))
            return;
        m_productValues.resize(m_products.size());
        std::transform(m_products.begin(), m_products.end(), m_productValues.begin(),
                       [](const Product &p) { return p.value; });
        // Twice the median, so that the mean of the middle two stays whole.
        const std::size_t n = m_productValues.size();
        const auto upper = m_productValues.begin() + static_cast<std::ptrdiff_t>(n / 2);
        std::nth_element(m_productValues.begin(), upper, m_productValues.end());
        const std::int64_t median2 =
            n % 2 == 1 ? 2 * *upper : *upper + *std::max_element(m_productValues.begin(), upper);

        for (const Product &p : m_products) {
            const std::int64_t off2 = 2 * p.value - median2;
            const std::int64_t away2 = off2 < 0 ? -off2 : off2;
            if (100 * away2 <= rule.limit * median2)
                continue;
            // ET in thousandths times speed in hundredths: 100,000 to the unit.
            const auto units = [](std::int64_t v2) { return (v2 + 100000) / 200000; };
            const std::int64_t tenthsOfPercent = (2000 * away2 + median2) / (2 * median2);
            flagRun(f, CheckRule::Speed, p.record, p.laneIndex, p.lane, p.entry,
                    detailPattern(CheckRule::Speed)
                        .arg(QString::number(units(2 * p.value)),
                             renderFixed(static_cast<std::int32_t>(
                                             std::min<std::int64_t>(tenthsOfPercent, INT32_MAX)),
                                         1, 7, 1, m_separator),
                             off2 > 0 ? QStringLiteral("above") : QStringLiteral("below"),
                             QString::number(units(median2))));
        }
    }

    void judgeMargins(const CheckedFile &f)
    {
        if (m_fileMargins.empty())
            return;
        const CheckRuleRow &rule = checkRule(CheckRule::Margin);
        if (100 * std::int64_t(m_fileMargins.size()) > rule.fileShare * m_judgedMargins) {
            m_marginNotes.push_back(
                {CheckRule::Margin, CheckLane::None, f.name, fromText(rule.fileText).arg(f.name)});
            return;
        }
        for (RunFlag &flag : m_fileMargins)
            m_flags.push_back({fileIndex(f), std::move(flag)});
    }

    void judgeOutliers()
    {
        const CheckRuleRow &rule = checkRule(CheckRule::Outlier);
        std::vector<EntryRuns> &entries = m_entries.entries();
        // Each entry's ETs together, for their medians.
        std::vector<std::int32_t> byEntry(m_etRuns.size());
        std::size_t from = 0;
        for (EntryRuns &entry : entries) {
            entry.etsFrom = from;
            from += entry.ets;
        }
        for (const EtRun &run : m_etRuns) {
            EntryRuns &entry = entries[run.entry];
            byEntry[entry.etsFrom + entry.etsPlaced++] = run.et;
        }
        const auto judged = [&](const EntryRuns &entry) {
            return entry.ets > static_cast<std::size_t>(rule.fewest);
        };
        for (EntryRuns &entry : entries) {
            if (judged(entry))
                entry.medians =
                    MedianOfOthers(std::span(byEntry).subspan(entry.etsFrom, entry.ets));
        }

        std::size_t i = 0;
        for (auto it = m_etRuns.cbegin(); it != m_etRuns.cend(); ++it, ++i) {
            const EtRun &run = *it;
            const EntryRuns &entry = entries[run.entry];
            if (!judged(entry))
                continue;
            // Most runs lie within the threshold of every median the others can have.
            const std::int64_t et = run.et;
            if (et >= entry.medians.highest() - rule.limit
                && et <= entry.medians.lowest() + rule.limit)
                continue;
            const std::int64_t median2 = entry.medians.without(run.et);
            const std::int64_t off2 = 2 * std::int64_t(run.et) - median2;
            if (std::abs(off2) <= 2 * std::int64_t(rule.limit))
                continue;
            // The file whose runs start last at or before this one.
            const auto file = static_cast<std::size_t>(
                std::upper_bound(m_fileEtRunsFrom.begin(), m_fileEtRunsFrom.end(), i)
                - m_fileEtRunsFrom.begin() - 1);
            m_flags.push_back(
                {file,
                 makeFlag(m_files[file], CheckRule::Outlier, run.record, run.laneIndex, run.lane,
                          entryBytes(entry.key),
                          detailPattern(CheckRule::Outlier)
                              .arg(time(run.et), halfThousandths(std::abs(off2), m_separator),
                                   off2 > 0 ? QStringLiteral("slower") : QStringLiteral("faster"),
                                   halfThousandths(median2, m_separator),
                                   QString::number(entry.ets - 1)))});
        }
    }

    void judgeLanes()
    {
        const CheckRuleRow &rule = checkRule(CheckRule::Lane);
        // Each entry's mean ET in the right lane less its mean ET in the left, thousandths.
        std::vector<long double> differences;
        for (const EntryRuns &e : m_entries.entries()) {
            if (e.laneCount[0] < rule.runsEachLane || e.laneCount[1] < rule.runsEachLane)
                continue;
            differences.push_back(static_cast<long double>(e.laneSum[1]) / e.laneCount[1]
                                  - static_cast<long double>(e.laneSum[0]) / e.laneCount[0]);
        }
        const auto n = static_cast<long double>(differences.size());
        if (differences.size() < static_cast<std::size_t>(rule.fewest))
            return;
        long double sum = 0;
        for (const long double d : differences)
            sum += d;
        const long double mean = sum / n;
        long double squares = 0;
        for (const long double d : differences)
            squares += (d - mean) * (d - mean);
        const long double variance = squares / (n - 1);
        // The differences are whole thousandths over whole counts: a margin far below any
        // such step keeps a mean that sits on the threshold on its side.
        constexpr long double kSlack = 1e-9L;
        const bool large = std::fabs(mean) >= rule.limit - kSlack;
        // |mean| >= k * sd / sqrt(n), squared.
        const long double k = rule.standardErrors;
        const bool clear = mean * mean * n >= k * k * variance - kSlack;
        if (!large || !clear)
            return;
        const bool rightSlower = mean > 0;
        m_result.track.push_back(
            {CheckRule::Lane, rightSlower ? CheckLane::Right : CheckLane::Left, QString(),
             detailPattern(CheckRule::Lane)
                 .arg(time(std::llround(std::fabs(mean))),
                      rightSlower ? QStringLiteral("slower") : QStringLiteral("faster"),
                      QString::number(differences.size()))});
    }

    void judgeBeams()
    {
        const CheckRuleRow &rule = checkRule(CheckRule::Beam);
        for (int side = 0; side < 2; ++side) {
            for (int p = 0; p < kPoints; ++p) {
                const std::int64_t runs = m_beamRuns[side][p];
                const std::int64_t unread = m_beamUnread[side][p];
                if (unread == 0 || 100 * unread < rule.limit * runs)
                    continue;
                const CheckLane lane = side == 0 ? CheckLane::Left : CheckLane::Right;
                m_result.track.push_back(
                    {CheckRule::Beam, lane, QString(),
                     detailPattern(CheckRule::Beam)
                         .arg(laneName(lane), fromText(kPointNames[p]), QString::number(unread),
                              QString::number(runs))});
            }
        }
    }

    QChar m_separator;
    CheckResult &m_result;
    std::vector<CheckedFile> m_files;
    std::vector<Pending> m_flags;
    EntryIndex m_entries;
    // Per lane (left, right) and timing point: the runs with an RT where the file has the
    // point, and those of them that read nothing there.
    std::array<std::array<std::int64_t, kPoints>, 2> m_beamRuns{};
    std::array<std::array<std::int64_t, kPoints>, 2> m_beamUnread{};
    std::vector<TrackFinding> m_marginNotes;
    // The file at hand.
    std::vector<Product> m_products;
    std::vector<RunFlag> m_fileMargins;
    std::int64_t m_judgedMargins = 0;
    // The runs with an ET and an entry, and where each file's start. A season holds a
    // million: kept in blocks, they are never copied as they grow.
    std::deque<EtRun> m_etRuns;
    std::vector<std::size_t> m_fileEtRunsFrom;
    // Room for the median of the products, kept from one file to the next.
    std::vector<std::int64_t> m_productValues;
};

// Quoted when it holds a comma or a double quote, each double quote doubled.
void appendCsvField(QByteArray &out, const QByteArray &field)
{
    if (!field.contains(',') && !field.contains('"')) {
        out.append(field);
        return;
    }
    out.append('"');
    for (const char c : field) {
        if (c == '"')
            out.append('"');
        out.append(c);
    }
    out.append('"');
}

void appendCsvLine(QByteArray &out, const std::array<QByteArray, kCheckColumns> &fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.append(',');
        appendCsvField(out, fields[i]);
    }
    out.append("\r\n", 2);
}

QByteArray ruleName(CheckRule rule)
{
    const std::string_view name = checkRule(rule).name;
    return {name.data(), static_cast<qsizetype>(name.size())};
}

} // namespace

std::vector<SkippedFile> CheckResult::skipped() const
{
    std::vector<SkippedFile> all = unreadable;
    all.insert(all.end(), notChecked.begin(), notChecked.end());
    return all;
}

RunsLeftOut CheckResult::flaggedRuns() const
{
    RunsLeftOut runs;
    for (const RunFlag &flag : flags) {
        if (checkRule(flag.rule).scope == CheckScope::Pair) {
            runs.add(flag.path, {flag.place.record, 0});
            runs.add(flag.path, {flag.place.record, 1});
        } else {
            runs.add(flag.path, flag.place);
        }
    }
    return runs;
}

CheckResult checkRuns(const QStringList &paths, QChar decimalSeparator, const std::stop_token &stop,
                      const CheckProgress &progress)
{
    CheckResult result;
    Checker checker(decimalSeparator, result);
    QByteArray bytes;
    const int total = static_cast<int>(paths.size());
    for (int i = 0; i < total; ++i) {
        if (stop.stop_requested()) {
            result.cancelled = true;
            return result;
        }
        const QString name = QFileInfo(paths[i]).fileName();
        QFile file(paths[i]);
        bool read = file.open(QIODevice::ReadOnly);
        if (read) {
            bytes.resize(file.size());
            read = file.read(bytes.data(), bytes.size()) == bytes.size()
                   && file.error() == QFileDevice::NoError;
        }
        if (!read) {
            result.unreadable.push_back(
                {name, QStringLiteral("cannot be read: ") + file.errorString()});
        } else if (const Result<void> raceFile = checkRaceFileHeader(bytes); !raceFile) {
            result.unreadable.push_back({name, raceFile.error()});
        } else if (!checker.checkFile({paths[i], name},
                                      reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                      bytes.size(), stop)) {
            result.cancelled = true;
            return result;
        }
        if (progress)
            progress(i + 1, total);
    }
    checker.finish();
    return result;
}

QStringList checkHeadings()
{
    return {QStringLiteral("File"),  QStringLiteral("Run"),   QStringLiteral("Lane"),
            QStringLiteral("Entry"), QStringLiteral("Check"), QStringLiteral("Detail")};
}

QString laneLetter(CheckLane lane)
{
    switch (lane) {
    case CheckLane::Left:
        return QStringLiteral("L");
    case CheckLane::Right:
        return QStringLiteral("R");
    case CheckLane::None:
        break;
    }
    return {};
}

QStringList checkRow(const RunFlag &flag)
{
    return {flag.fileName,
            flag.runNumber ? QString::number(*flag.runNumber) : QString(),
            laneLetter(flag.lane),
            QString::fromLatin1(flag.entry),
            fromText(checkRule(flag.rule).name),
            flag.detail};
}

QStringList checkRow(const TrackFinding &finding)
{
    return {finding.fileName,
            QString(),
            laneLetter(finding.lane),
            QString(),
            fromText(checkRule(finding.rule).name),
            finding.detail};
}

QByteArray checkCsv(const std::vector<RunFlag> &flags, const std::vector<TrackFinding> &track)
{
    QByteArray out;
    const QStringList headings = checkHeadings();
    std::array<QByteArray, kCheckColumns> fields;
    for (int i = 0; i < kCheckColumns; ++i)
        fields[static_cast<std::size_t>(i)] = headings[i].toLocal8Bit();
    appendCsvLine(out, fields);
    for (const RunFlag &flag : flags) {
        // The entry is copied byte for byte, as the race file export copies it.
        appendCsvLine(out, {flag.fileName.toLocal8Bit(),
                            flag.runNumber ? QByteArray::number(*flag.runNumber) : QByteArray(),
                            laneLetter(flag.lane).toLatin1(), flag.entry, ruleName(flag.rule),
                            flag.detail.toLocal8Bit()});
    }
    for (const TrackFinding &finding : track) {
        appendCsvLine(out, {finding.fileName.toLocal8Bit(), QByteArray(),
                            laneLetter(finding.lane).toLatin1(), QByteArray(),
                            ruleName(finding.rule), finding.detail.toLocal8Bit()});
    }
    return out;
}

Result<void> writeCheckCsv(const QString &path, const QStringList &raceFiles,
                           const std::vector<RunFlag> &flags,
                           const std::vector<TrackFinding> &track)
{
    const QByteArray bytes = checkCsv(flags, track);
    return writeOutput(path, raceFiles, [&](QIODevice &out) -> Result<void> {
        if (out.write(bytes) != bytes.size())
            return runtimeFailure(out.errorString());
        return {};
    });
}

} // namespace varrow::racefiles
