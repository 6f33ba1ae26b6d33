/*
 * Turns couldBeRaceFileHeader's yes or no on the bytes given, however few, into a Result, which
 * checkOutputTarget uses to keep exports off race files.
 */
#include "racefiles/RaceFileCheck.h"

#include "racefiles/Fields.h"

#include <QCoreApplication>

namespace varrow::racefiles {

Result<void> checkRaceFileHeader(QByteArrayView header)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(header.data());
    if (couldBeRaceFileHeader(bytes, static_cast<std::size_t>(header.size())))
        return {};
    return runtimeFailure(
        QCoreApplication::translate("varrow::racefiles::RaceFileCheck", "not a race file"));
}

} // namespace varrow::racefiles
