#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>

namespace varrow::link {

class Link;

inline constexpr int kSettingsReplySize = 28;

// The settings the timing system reports, in the order the Setup group shows them.
enum class Setting {
    Printer,
    SignSetup,
    TreeType,
    TreeSpeed,
    TopBulbLock,
    DualRed,
    PerfectTree,
    AutoReset,
    RealRed,
    AutoStart,
    AutoStartTime,
    StageOnTime,
    StageToStart,
    StartDelay,
    AutoNumber,
    WinLights,
};
inline constexpr std::size_t kSettingCount = 16;

// A decoded settings reply. A setting without a value keeps what was shown before:
// that happens only for a sign or tree type code the timing system does not list.
struct Settings
{
    std::array<std::optional<QString>, kSettingCount> values;

    const std::optional<QString> &operator[](Setting s) const
    {
        return values[static_cast<std::size_t>(s)];
    }
    std::optional<QString> &operator[](Setting s) { return values[static_cast<std::size_t>(s)]; }
};

// Decodes the 28-byte settings reply. `speedCaption` is the speed unit of the layout
// last read; only an exact "KPH" makes sign code "8" read "KPH & ET". A reply of any
// other length decodes to no values at all.
Settings decodeSettings(QByteArrayView reply, const QString &speedCaption);

// The settings exchange: "S", then 28 bytes. A NoResponse failure when the timing
// system fell silent before all 28 arrived (nothing of a partial reply is decoded).
Result<QByteArray> readSettings(Link &link);

} // namespace varrow::link
