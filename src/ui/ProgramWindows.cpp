/*
 * Builds the main window first, as parent of the others, then hands it their addresses.
 */
#include "ProgramWindows.h"

namespace varrow::ui {

// The share port goes in as a callback, so each call reads the setup dialog's current number.
ProgramWindows::ProgramWindows(TimingSystemSession &session, racefiles::RaceFileStore &store,
                               const platform::Regional &regional)
    : main(session, store, regional)
    , setup(session, &main)
    , diagnostics(session, &main)
    , viewer(store, regional, &main)
    , share(
          store, regional.decimalSeparator(), [this] { return setup.sharePort(); }, {}, &main)
{
    main.setSecondaryWindows(&setup, &diagnostics, &viewer);
    main.setShareWindow(&share);
}

} // namespace varrow::ui
