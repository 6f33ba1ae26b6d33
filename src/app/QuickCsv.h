#pragma once

#include <optional>
#include <string_view>

// The CSV export of `varrow-connect --csv RACEFILE [OUT.csv]` without the toolkit: a script
// that exports a big race file would otherwise spend longer loading the toolkit's core than
// exporting. It writes exactly what the toolkit's export writes (CsvLines), in the regional
// decimal separator, and it takes on only the plain case: arguments in that form, regional
// settings the separator table knows, files it can read and write. Everything else (other
// arguments, a file that cannot be read, an output it would not write) is left to the
// command line over the toolkit, which does the same work and reports failures in the
// program's own words.
namespace varrow::app {

// The regional settings of numbers as the toolkit reads them from the environment: LC_ALL,
// else LC_NUMERIC, else LANG, else "C". `variable` gives a variable's value or nullptr.
std::string_view numericLocaleName(const char *(*variable)(const char *name));
// The separator's bytes for that name, or nothing when the table does not know it.
std::optional<std::string_view> csvSeparatorFor(std::string_view localeName);

// Does the export when it can: returns the exit status, or nothing when the work is left to
// the command line over the toolkit (nothing has been written then).
std::optional<int> quickCsv(int argc, char **argv);

} // namespace varrow::app
