#pragma once

// The race files the failure tests work on: two-lane records of one entry against entry 214.
#include "Simulator.h"

#include <string>

namespace varrow::test {

inline std::string twoLaneRecords(int count, const char *entry)
{
    namespace rf = sim::racefile;
    std::string records;
    for (int i = 0; i < count; ++i)
        records +=
            rf::twoLaneRecord({'L', entry, "0950", "00512", "13245", "09987"},
                              {'R', "  214", "1010", "00431", "12890", "10254"}, 'L', "00186");
    return records;
}

} // namespace varrow::test
