#pragma once

#include "analysis/RunCheck.h"
#include "racefiles/Fields.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// The run check's index of runs: each file as the viewer shows it, each lane of a record
// as the check reads it, and what the rules across the files need of every run: the
// entries, found by their bytes, and every run with an ET and an entry in the order read.
namespace varrow::racefiles::runcheck {

// The timing points the check reads, in the viewer's column order.
enum Point : std::uint8_t { SixtyFoot, MidEt, Speed, Et };
inline constexpr int kPoints = 4;
// Their renderings (a single-lane record's fields; a two-lane record renders the same).
inline constexpr std::array<const RecordField *, kPoints> kPointRendering{
    &single_lane::kSixtyFoot, &single_lane::kMidEt, &single_lane::kSpeed, &single_lane::kEt};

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

// Each record is read in the check's loop over a season's million runs: the reading and the
// index's keeping are inline.
namespace detail {

inline bool blank(const std::uint8_t *bytes, const RecordField &field)
{
    return blankField(bytes, field);
}

inline std::int32_t shownValue(const CheckedFile &file, Point point, const std::uint8_t *rec,
                               const RecordField &field)
{
    if (!file.shown[point])
        return 0;
    const std::int32_t v = fieldValue(rec, field);
    return v > 0 ? v : 0;
}

} // namespace detail

inline LaneRun readSingleLane(const CheckedFile &file, const std::uint8_t *rec)
{
    using namespace single_lane;
    LaneRun run{};
    run.entry = rec + kEntry.offset;
    run.lane = rec[kLane.offset] == 'L' ? CheckLane::Left : CheckLane::Right;
    run.laneIndex = 0;
    run.blankEntry = detail::blank(rec, kEntry);
    run.rt = fieldValue(rec, kReaction);
    run.hasRt = run.rt != 0 && !detail::blank(rec, kReaction);
    run.ran = run.hasRt || !run.blankEntry;
    run.value[SixtyFoot] = detail::shownValue(file, SixtyFoot, rec, kSixtyFoot);
    run.value[MidEt] = detail::shownValue(file, MidEt, rec, kMidEt);
    run.value[Speed] = detail::shownValue(file, Speed, rec, kSpeed);
    run.value[Et] = detail::shownValue(file, Et, rec, kEt);
    return run;
}

inline LaneRun readTwoLane(const CheckedFile &file, const std::uint8_t *rec, int laneIndex)
{
    using namespace two_lane;
    const int at = laneIndex == 0 ? 0 : kRightLane;
    LaneRun run{};
    run.entry = rec + kEntry.at(at).offset;
    run.lane = laneIndex == 0 ? CheckLane::Left : CheckLane::Right;
    run.laneIndex = laneIndex;
    run.blankEntry = detail::blank(rec, kEntry.at(at));
    run.rt = fieldValue(rec, kReaction.at(at));
    run.hasRt = run.rt != 0 && !detail::blank(rec, kReaction.at(at));
    run.ran = run.hasRt || !run.blankEntry;
    run.value[Speed] = detail::shownValue(file, Speed, rec, kSpeed.at(at));
    run.value[Et] = detail::shownValue(file, Et, rec, kEt.at(at));
    run.dial = std::max(fieldValue(rec, kDial.at(at)), 0);
    return run;
}

inline std::uint64_t entryKey(const std::uint8_t *entry)
{
    std::uint64_t key = 0;
    for (int i = 0; i < 5; ++i)
        key = (key << 8) | entry[i];
    return key;
}

QByteArray entryBytes(std::uint64_t key);

// What the index keeps of an entry across the files: how many of its runs have an ET,
// and per lane of the two-lane files the sum and count of its ETs.
struct EntryRuns
{
    std::uint64_t key = 0;
    std::size_t ets = 0;
    std::array<std::int64_t, 2> laneSum{};
    std::array<std::int64_t, 2> laneCount{};
};

// A run with an ET and an entry, in the order read. The runs are kept one after the other,
// not by entry, so that a season's million runs are written and read in one sweep each.
struct EtRun
{
    std::uint32_t entry; // index among the entries
    std::int32_t et;
    std::uint32_t record;
    std::uint8_t laneIndex;
    CheckLane lane;
};

class RunIndex
{
  public:
    RunIndex() { rehash(64); }

    // Keeps a file; the files are numbered in the order kept.
    const CheckedFile &addFile(CheckedFile file);
    // Keeps a run that has an ET and an entry.
    void addRun(const CheckedFile &file, const LaneRun &run, std::int64_t record);

    const std::vector<CheckedFile> &files() const { return m_files; }
    std::size_t fileIndex(const CheckedFile &file) const
    {
        return static_cast<std::size_t>(&file - m_files.data());
    }
    const std::vector<EntryRuns> &entries() const { return m_entries; }
    // A season holds a million: kept in blocks, they are never copied as they grow.
    const std::deque<EtRun> &etRuns() const { return m_etRuns; }
    // The file of the ET run at `index` in etRuns().
    std::size_t fileOfEtRun(std::size_t index) const;

  private:
    // The entry's index, a new one for an entry not seen before.
    std::uint32_t entryAt(std::uint64_t key);
    std::size_t slotOf(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 20) & m_mask;
    }
    void rehash(std::size_t capacity);

    std::vector<CheckedFile> m_files;
    // The entries found by their bytes: an open-addressing table, since a season's store
    // holds few entries and very many runs.
    struct Slot
    {
        std::uint64_t key = 0;
        std::uint32_t index = 0; // + 1 into m_entries, 0 for a free slot
    };
    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    std::vector<EntryRuns> m_entries;
    std::deque<EtRun> m_etRuns;
    // Where each file's runs start in m_etRuns.
    std::vector<std::size_t> m_fileEtRunsFrom;
};

inline void RunIndex::addRun(const CheckedFile &file, const LaneRun &run, std::int64_t record)
{
    if (run.value[Et] <= 0 || run.blankEntry)
        return;
    const std::uint32_t index = entryAt(entryKey(run.entry));
    m_etRuns.push_back({index, run.value[Et], static_cast<std::uint32_t>(record),
                        static_cast<std::uint8_t>(run.laneIndex), run.lane});
    EntryRuns &entry = m_entries[index];
    ++entry.ets;
    if (file.twoLane) {
        const int side = run.lane == CheckLane::Left ? 0 : 1;
        entry.laneSum[side] += run.value[Et];
        ++entry.laneCount[side];
    }
}

inline std::uint32_t RunIndex::entryAt(std::uint64_t key)
{
    std::size_t i = slotOf(key);
    while (m_slots[i].index != 0) {
        if (m_slots[i].key == key)
            return m_slots[i].index - 1;
        i = (i + 1) & m_mask;
    }
    if ((m_entries.size() + 1) * 2 > m_slots.size()) {
        rehash(m_slots.size() * 2);
        return entryAt(key);
    }
    m_entries.emplace_back().key = key;
    m_slots[i] = {key, static_cast<std::uint32_t>(m_entries.size())};
    return m_slots[i].index - 1;
}

} // namespace varrow::racefiles::runcheck
