#include "analysis/RunIndex.h"

#include <algorithm>

namespace varrow::racefiles::runcheck {

namespace {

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

} // namespace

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

const CheckedFile &RunIndex::addFile(CheckedFile file)
{
    m_files.push_back(std::move(file));
    m_fileEtRunsFrom.push_back(m_etRuns.size());
    return m_files.back();
}

void RunIndex::addRun(const CheckedFile &file, const LaneRun &run, std::int64_t record)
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

std::size_t RunIndex::fileOfEtRun(std::size_t index) const
{
    // The file whose runs start last at or before this one.
    return static_cast<std::size_t>(
        std::upper_bound(m_fileEtRunsFrom.begin(), m_fileEtRunsFrom.end(), index)
        - m_fileEtRunsFrom.begin() - 1);
}

std::uint32_t RunIndex::entryAt(std::uint64_t key)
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

void RunIndex::rehash(std::size_t capacity)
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

} // namespace varrow::racefiles::runcheck
