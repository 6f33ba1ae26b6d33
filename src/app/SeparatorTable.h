#pragma once

#include <cstddef>
#include <string_view>

// The decimal separator of each regional setting the toolkit knows, by the name the
// environment gives it ("de_DE.UTF-8"), as the CSV export writes it. The table is made
// at build time by asking the toolkit itself (make-separator-table.cpp) about every name
// in it, so the CSV export can follow the regional settings without loading the toolkit
// and still write what the window writes.
namespace varrow::app {

struct LocaleSeparator
{
    std::string_view locale;
    std::string_view separator; // its bytes in the system's encoding
};

// Sorted by name, byte by byte.
extern const LocaleSeparator kLocaleSeparators[];
extern const std::size_t kLocaleSeparatorCount;

} // namespace varrow::app
