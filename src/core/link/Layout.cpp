#include "link/Layout.h"

#include "link/Link.h"
#include "link/Messages.h"
#include "link/Protocol.h"

#include <QCoreApplication>
#include <algorithm>

namespace varrow::link {

namespace {

bool flagSet(QByteArrayView body, int index)
{
    return body.at(index) == 'Y';
}

QChar charAt(QByteArrayView body, int index)
{
    return QChar(static_cast<char16_t>(static_cast<std::uint8_t>(body.at(index))));
}

// Bytes 1 to 3 of both bodies: the speed unit and the two digits of the trap length.
// The digits are shown as received; a leading "0" is left out.
void decodeUnitAndTrap(QByteArrayView body, Layout &layout)
{
    const bool metric = body.at(1) == 'K';
    layout.speedCaption = metric ? QStringLiteral("KPH") : QStringLiteral("MPH");
    QString length;
    if (body.at(2) != '0')
        length += charAt(body, 2);
    length += charAt(body, 3);
    //: The speed trap's length (%1, one or two digits) in metres, beside the speed squares
    //: of the track's layout drawing: keep it as short as the English
    layout.trapCaption =
        metric ? QCoreApplication::translate("varrow::link::Layout", "Trap: %1m").arg(length)
               //: The speed trap's length (%1, one or two digits) in feet,
               //: as short as the English
               : QCoreApplication::translate("varrow::link::Layout", "Trap: %1ft").arg(length);
}

template <typename Rows> std::vector<BeamFlag> decodeRows(const Rows &rows, QByteArrayView body)
{
    std::vector<BeamFlag> beams;
    beams.reserve(rows.size());
    for (const auto &row : rows)
        beams.push_back({row.beam, flagSet(body, row.bodyByte)});
    return beams;
}

} // namespace

QString laneCaption(bool left)
{
    //: The lane a single-lane track runs on, at the top of its layout drawing: keep it
    //: as short as the English
    return left ? QCoreApplication::translate("varrow::link::Layout", "Left Lane")
                //: The lane a single-lane track runs on: as short as the English
                : QCoreApplication::translate("varrow::link::Layout", "Right Lane");
}

bool Layout::installed(Beam beam) const
{
    const auto it = std::find_if(beams.begin(), beams.end(),
                                 [beam](const BeamFlag &flag) { return flag.beam == beam; });
    return it != beams.end() && it->installed;
}

Layout decodeLayout(std::uint8_t code, QByteArrayView body)
{
    Layout layout;
    if (code == 'S' && body.size() == kSingleLaneBodySize) {
        layout.panel = Panel::SingleLane;
        layout.beams = decodeRows(kSingleLaneRows, body);
        decodeUnitAndTrap(body, layout);
        layout.lane = body.at(11) == 'L' ? Lane::Left : Lane::Right;
        layout.laneCaption = laneCaption(layout.lane == Lane::Left);
    } else if (code == 'D' && body.size() == kTwoLaneBodySize) {
        layout.panel = Panel::TwoLane;
        layout.beams = decodeRows(kTwoLaneRows, body);
        decodeUnitAndTrap(body, layout);
    }
    return layout;
}

Result<Layout> readLayout(Link &link)
{
    link.send(protocol::kLayout);
    if (Result<void> received = link.receive(1); !received)
        return received.failure();

    const std::uint8_t code = link.byte(0);
    int bodySize = 0;
    if (code == 'S') {
        bodySize = kSingleLaneBodySize;
    } else if (code == 'D') {
        bodySize = kTwoLaneBodySize;
    } else {
        // The timing system sends one more byte after an unknown code; take it so the
        // next exchange starts on its own reply. Its value and a time-out do not matter.
        (void)link.receive(1);
        return invalidResponse();
    }

    // The body lands at the buffer's start, over the code byte.
    if (Result<void> received = link.receive(bodySize); !received)
        return received.failure();
    return decodeLayout(code, QByteArrayView(link.buffer().data(), bodySize));
}

} // namespace varrow::link
