// `varrow-connect` where libraries load at run time: the program the operator and scripts
// start. It loads no toolkit library. Without arguments it becomes the window program; the
// CSV export it does itself when it can (QuickCsv.h); all other work, and every export it
// leaves, goes to the command line over the toolkit (see Handover.h).
#include "Handover.h"
#include "QuickCsv.h"

#include <optional>

int main(int argc, char **argv)
{
    using namespace varrow::app;
    if (argc <= 1)
        becomeProgram(kWindowProgram, argv);
    if (const std::optional<int> status = quickCsv(argc, argv))
        return *status;
    becomeProgram(kCommandLineProgram, argv);
}
