#pragma once

#include "DiagnosticsWindow.h"
#include "MainWindow.h"
#include "PortSetupDialog.h"
#include "RaceFileViewer.h"
#include "ShareWindow.h"

namespace varrow::ui {

// The program's windows as it starts: the main window, and the port setup, the
// diagnostics, the viewer and the Share results window its buttons show (children of it, so they go
// first). Each takes its texts in the language installed when it is made.
struct ProgramWindows
{
    ProgramWindows(TimingSystemSession &session, racefiles::RaceFileStore &store,
                   const platform::Regional &regional);

    MainWindow main;
    PortSetupDialog setup;
    DiagnosticsWindow diagnostics;
    RaceFileViewer viewer;
    ShareWindow share;
};

} // namespace varrow::ui
