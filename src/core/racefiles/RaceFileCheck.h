#pragma once

#include <QByteArrayView>
#include <QString>

namespace varrow::racefiles {

// Why a file's first bytes cannot be a race file's header (see couldBeRaceFileHeader), or
// an empty text when they can be one.
QString notARaceFileReason(QByteArrayView header);

} // namespace varrow::racefiles
