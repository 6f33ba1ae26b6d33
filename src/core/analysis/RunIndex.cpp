/*
 * Turns keys back into entry bytes, finds a run's file from where each file's runs start, and
 * rebuilds the entry slots.
 */
#include "analysis/RunIndex.h"

#include <algorithm>

namespace varrow::racefiles::runcheck {

QByteArray entryBytes(std::uint64_t key)
{
    QByteArray bytes(5, Qt::Uninitialized);
    for (int i = 4; i >= 0; --i, key >>= 8)
        bytes[i] = static_cast<char>(key & 0xFF);
    return bytes;
}

// Call before adding the file's runs; the next call may invalidate the returned reference.
const CheckedFile &RunIndex::addFile(CheckedFile file)
{
    m_files.push_back(std::move(file));
    m_fileEtRunsFrom.push_back(m_etRuns.size());
    return m_files.back();
}

// With starts 0, 3, 3, index 3 gives file 2, passing over file 1, which has no runs.
std::size_t RunIndex::fileOfEtRun(std::size_t index) const
{
    // The file whose runs start last at or before this one.
    return static_cast<std::size_t>(
        std::upper_bound(m_fileEtRunsFrom.begin(), m_fileEtRunsFrom.end(), index)
        - m_fileEtRunsFrom.begin() - 1);
}

void RunIndex::rehash(std::size_t capacity)
{
    m_slots.assign(capacity, {});
    // Works as a mask only while the capacity is a power of two.
    m_mask = capacity - 1;
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        std::size_t i = slotOf(m_entries[index].key);
        while (m_slots[i].index != 0)
            i = (i + 1) & m_mask;
        m_slots[i] = {m_entries[index].key, static_cast<std::uint32_t>(index + 1)};
    }
}

} // namespace varrow::racefiles::runcheck
