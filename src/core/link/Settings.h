#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace varrow::link {

class Link;

inline constexpr int kSettingsReplySize = 28;

// The sixteen value labels of the Setup group, named as the labels are. A label
// without a value keeps its previous text: that happens only for a sign or tree
// type code the timing system does not list.
struct Settings
{
    std::optional<QString> printer;
    std::optional<QString> SignSetup;
    std::optional<QString> TType;
    std::optional<QString> TSpd;
    std::optional<QString> TBL;
    std::optional<QString> RealRed;
    std::optional<QString> DualRed;
    std::optional<QString> PftTree;
    std::optional<QString> AutoStart;
    std::optional<QString> AutoTime;
    std::optional<QString> StgOnTime;
    std::optional<QString> Stg2Strt;
    std::optional<QString> RdmDelay;
    std::optional<QString> AutoNum;
    std::optional<QString> WinLgt;
    std::optional<QString> AutoRst;

    // Each value paired with its label's object name, in the Setup group's order.
    std::array<std::pair<std::string_view, const std::optional<QString> *>, 16> labels() const;
};

// Decodes the 28-byte settings reply. `speedCaption` is the text of the speed caption
// on the layout panel that `dual` selects; only an exact "KPH" makes sign code "8"
// read "KPH & ET". A reply of any other length decodes to no values at all.
Settings decodeSettings(QByteArrayView reply, const QString &speedCaption);

// The settings exchange: "S", then 28 bytes. std::nullopt when the timing system fell
// silent before all 28 arrived (nothing of a partial reply is decoded).
std::optional<QByteArray> readSettings(Link &link);

} // namespace varrow::link
