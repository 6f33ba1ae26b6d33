#pragma once

#include <optional>

// The CSV export of `varrow-connect --csv RACEFILE [OUT.csv]` without the toolkit: a script
// that exports a big race file would otherwise spend longer loading the toolkit's core than
// exporting. It writes exactly what the toolkit's export writes (CsvLines), in the regional
// decimal separator, and it takes on only the plain case: arguments in that form, regional
// settings the separator table knows, files it can read and write. Everything else (other
// arguments, a file that cannot be read, an output it would not write) is left to the
// command line over the toolkit, which does the same work and reports failures in the
// program's own words.
namespace varrow::app {

// Does the export when it can: returns the exit status, or nothing when the work is left to
// the command line over the toolkit (nothing has been written then).
std::optional<int> quickCsv(int argc, char **argv);

} // namespace varrow::app
