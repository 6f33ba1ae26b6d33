#pragma once

#include "platform/Result.h"

#include <QByteArrayView>

namespace varrow::racefiles {

// Whether a file's first bytes can be a race file's header (see couldBeRaceFileHeader): a
// Runtime failure "not a race file" when they cannot.
Result<void> checkRaceFileHeader(QByteArrayView header);

} // namespace varrow::racefiles
