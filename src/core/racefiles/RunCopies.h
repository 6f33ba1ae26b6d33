#pragma once

#include "racefiles/Fields.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

// Which runs of the files given to an analysis are copies, so that every run is counted once
// however many files of the store hold it.
//
// A run is one record as the analyses read it: a single-lane record, or a two-lane record
// with both its lanes. Two records are the same run only when every byte of them is equal
// and their files have the same record layout and speed unit; runs that differ in any byte
// are never joined. Each run is counted as often as the one file that holds it most often:
// a download saved again counts once, a later download the timing system extended counts
// its first runs once and its new ones once, a merged file beside its sources counts each
// run once, and two equal records of one file both count (inside a file nothing is joined).
// Such a run is counted in the first file (in the order given) that holds it that often; its
// other occurrences are copies.
//
// Exact and lean for a season's store: one pass over the records, the bytes of each
// distinct record kept once in an arena (a hash only finds candidates quickly; the bytes
// decide), and an open-addressing table of indexes into it.
namespace varrow::racefiles {

class RunCopies
{
  public:
    RunCopies();
    ~RunCopies();
    RunCopies(const RunCopies &) = delete;
    RunCopies &operator=(const RunCopies &) = delete;

    // The records read next belong to the next file given, of `header`'s layout and unit.
    void beginFile(const Header &header);
    // Whether the next record of the file (in file order) is a copy of a run counted in an
    // earlier file. `record` holds the file's record size.
    bool isCopy(const std::uint8_t *record);
    // The next file given, whole: its `count` records from `records` on, of `header`'s layout
    // and unit. `copy` gets one element per record, nonzero for a copy. Quicker than asking
    // record by record: the table is looked into a few records ahead.
    void readFile(const Header &header, const std::uint8_t *records, std::int64_t count,
                  std::vector<std::uint8_t> &copy);
    // The copies found so far, across the files.
    std::int64_t copies() const { return m_copies; }
    // The memory it holds: the arena's blocks, the runs and the table.
    std::size_t bytesHeld() const;

  private:
    // A distinct run: where its kind and bytes lie in the arena, and how often files held it.
    struct Run
    {
        std::uint32_t block;
        std::uint32_t offset;
        std::uint32_t mostInAFile; // the most any earlier file held it
        std::uint32_t inFile;      // how often the file it was last seen in holds it so far
        std::uint32_t file;        // the file it was last seen in, + 1
    };

    bool isCopy(const std::uint8_t *record, std::uint64_t hash);
    const std::uint8_t *bytesOf(const Run &run) const;
    Run &find(const std::uint8_t *record, std::uint64_t hash);
    void rehash(std::size_t capacity);

    int m_recordSize = 0;
    std::uint8_t m_kind = 0;
    std::uint32_t m_file = 0;
    std::int64_t m_copies = 0;
    // The distinct records' bytes, each prefixed by its kind, in blocks that are never moved.
    std::vector<std::unique_ptr<std::uint8_t[]>> m_blocks;
    std::size_t m_blockUsed = 0;
    // A season's million distinct runs: in blocks, never copied as they grow.
    std::deque<Run> m_runs;
    // Index + 1 into m_runs, 0 for a free slot; each beside what it keeps of the run's hash.
    struct Slot
    {
        std::uint32_t hash = 0;
        std::uint32_t index = 0;
    };
    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    std::vector<std::uint64_t> m_hashes; // the file at hand's
};

// "%n runs appear in more than one file and are counted once", for the windows and the
// command line; an empty text when there are none.
QString runCopiesText(std::int64_t copies);

} // namespace varrow::racefiles
