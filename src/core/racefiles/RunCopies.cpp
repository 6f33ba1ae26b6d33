#include "racefiles/RunCopies.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cstring>

namespace varrow::racefiles {

namespace {

// The arena's blocks: large enough that a season needs few, small enough that a day's store
// wastes little.
constexpr std::size_t kBlockSize = std::size_t(1) << 20;

std::uint64_t word(const std::uint8_t *bytes, int count)
{
    std::uint64_t w = 0;
    std::memcpy(&w, bytes, static_cast<std::size_t>(count));
    return w;
}

// A hash of the kind and the record's bytes, eight at a time. It only finds the candidates
// quickly: the bytes themselves decide.
std::uint64_t hashOf(std::uint8_t kind, const std::uint8_t *record, int size)
{
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
    std::uint64_t h = (kind + 1) * 0xD6E8FEB86659FD93ULL;
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        h = (h ^ word(record + i, 8)) * kMul;
        h ^= h >> 32;
    }
    if (i < size) {
        h = (h ^ word(record + i, size - i)) * kMul;
        h ^= h >> 32;
    }
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    return h;
}

// What a slot keeps of the hash: enough to pass over almost every other run without its
// bytes, and its place in a table of any size, so that growing reads no bytes again.
std::uint32_t tagOf(std::uint64_t hash)
{
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

} // namespace

RunCopies::RunCopies()
{
    rehash(1024);
}

RunCopies::~RunCopies() = default;

void RunCopies::beginFile(const Header &header)
{
    m_recordSize = recordSize(header.mode);
    m_kind = static_cast<std::uint8_t>((isSingleLane(header.mode) ? 0 : 1)
                                       | (speedInKph(header) ? 2 : 0));
    ++m_file;
}

const std::uint8_t *RunCopies::bytesOf(const Run &run) const
{
    return m_blocks[run.block].get() + run.offset;
}

bool RunCopies::isCopy(const std::uint8_t *record)
{
    return isCopy(record, hashOf(m_kind, record, m_recordSize));
}

void RunCopies::readFile(const Header &header, const std::uint8_t *records, std::int64_t count,
                         std::vector<std::uint8_t> &copy)
{
    beginFile(header);
    const auto n = static_cast<std::size_t>(std::max<std::int64_t>(count, 0));
    const auto size = static_cast<std::size_t>(m_recordSize);
    // A season's table is larger than the caches: each run's slot is asked for a few runs
    // before it is needed, so that the waits overlap.
    constexpr std::size_t kAhead = 8;
    m_hashes.resize(n);
    for (std::size_t r = 0; r < n; ++r)
        m_hashes[r] = hashOf(m_kind, records + r * size, m_recordSize);
    copy.assign(n, 0);
    for (std::size_t r = 0; r < n; ++r) {
        if (r + kAhead < n)
            __builtin_prefetch(&m_slots[tagOf(m_hashes[r + kAhead]) & m_mask]);
        copy[r] = isCopy(records + r * size, m_hashes[r]) ? 1 : 0;
    }
}

bool RunCopies::isCopy(const std::uint8_t *record, std::uint64_t hash)
{
    Run &run = find(record, hash);
    if (run.file != m_file) {
        // The first time this file holds it: what the file it was last seen in held counts
        // from now on.
        run.mostInAFile = std::max(run.mostInAFile, run.inFile);
        run.inFile = 0;
        run.file = m_file;
    }
    if (run.inFile < UINT32_MAX)
        ++run.inFile;
    // The k-th time a file holds it is a new run only when no earlier file held it k times.
    const bool copy = run.inFile <= run.mostInAFile;
    if (copy)
        ++m_copies;
    return copy;
}

RunCopies::Run &RunCopies::find(const std::uint8_t *record, std::uint64_t hash)
{
    const std::uint32_t tag = tagOf(hash);
    std::size_t i = tag & m_mask;
    for (; m_slots[i].index != 0; i = (i + 1) & m_mask) {
        if (m_slots[i].hash != tag)
            continue;
        Run &run = m_runs[m_slots[i].index - 1];
        const std::uint8_t *bytes = bytesOf(run);
        if (bytes[0] == m_kind
            && std::memcmp(bytes + 1, record, static_cast<std::size_t>(m_recordSize)) == 0)
            return run;
    }
    if ((m_runs.size() + 1) * 2 > m_slots.size()) {
        rehash(m_slots.size() * 2);
        return find(record, hash);
    }
    // A run not seen before: its kind and bytes into the arena.
    const std::size_t need = static_cast<std::size_t>(m_recordSize) + 1;
    if (m_blocks.empty() || m_blockUsed + need > kBlockSize) {
        m_blocks.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(kBlockSize));
        m_blockUsed = 0;
    }
    std::uint8_t *to = m_blocks.back().get() + m_blockUsed;
    to[0] = m_kind;
    std::memcpy(to + 1, record, static_cast<std::size_t>(m_recordSize));
    m_runs.push_back({static_cast<std::uint32_t>(m_blocks.size() - 1),
                      static_cast<std::uint32_t>(m_blockUsed), 0, 0, 0});
    m_blockUsed += need;
    m_slots[i] = {tag, static_cast<std::uint32_t>(m_runs.size())};
    return m_runs.back();
}

void RunCopies::rehash(std::size_t capacity)
{
    std::vector<Slot> old(capacity);
    old.swap(m_slots);
    m_mask = capacity - 1;
    for (const Slot &slot : old) {
        if (slot.index == 0)
            continue;
        std::size_t i = slot.hash & m_mask;
        while (m_slots[i].index != 0)
            i = (i + 1) & m_mask;
        m_slots[i] = slot;
    }
}

std::size_t RunCopies::bytesHeld() const
{
    return m_blocks.size() * kBlockSize + m_runs.size() * sizeof(Run)
           + m_slots.capacity() * sizeof(Slot);
}

QString runCopiesText(std::int64_t copies)
{
    if (copies <= 0)
        return {};
    if (copies == 1)
        return QCoreApplication::translate("varrow::racefiles::RunCopies",
                                           "1 run appears in more than one file and is counted "
                                           "once");
    const auto count = static_cast<int>(std::min<std::int64_t>(copies, INT_MAX));
    //: Under the statistics and the run check, and on the command line: runs that several
    //: race files hold (a download saved again, a merged file beside its sources)
    return QCoreApplication::translate("varrow::racefiles::RunCopies",
                                       "%n runs appear in more than one file and are counted once",
                                       nullptr, count);
}

} // namespace varrow::racefiles
