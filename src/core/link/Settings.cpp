#include "link/Settings.h"

#include "link/Link.h"
#include "link/Protocol.h"

#include <QCoreApplication>

namespace varrow::link {

namespace {

// Each reply byte is shown as the character of the same code; the timing system's
// digits are never checked or converted.
QString chars(QByteArrayView reply, int from, int count)
{
    QString text;
    for (int i = from; i < from + count; ++i)
        text += QChar(static_cast<char16_t>(static_cast<std::uint8_t>(reply.at(i))));
    return text;
}

QString onOff(QByteArrayView reply, int index)
{
    //: A setting of the timing system that is switched on; the settings column is narrow
    return reply.at(index) == 'Y' ? QCoreApplication::translate("varrow::link::Settings", "On")
                                  //: A setting that is switched off; a narrow column
                                  : QCoreApplication::translate("varrow::link::Settings", "Off");
}

std::optional<QString> signSetup(char code, const QString &speedCaption)
{
    switch (code) {
    case '1':
        //: What the scoreboard signs show: the reaction time only; a narrow column
        return QCoreApplication::translate("varrow::link::Settings", "RT Only");
    case '2':
        //: What the signs show: the reaction time and the elapsed time
        return QCoreApplication::translate("varrow::link::Settings", "RT & ET");
    case '4':
        //: What the signs show: the elapsed time only
        return QCoreApplication::translate("varrow::link::Settings", "ET Only");
    case '8':
        //: What the signs show: the speed in km/h and the elapsed time
        return speedCaption == QLatin1String("KPH")
                   ? QCoreApplication::translate("varrow::link::Settings", "KPH & ET")
                   //: What the signs show: the speed in mph
                   //: and the elapsed time
                   : QCoreApplication::translate("varrow::link::Settings", "MPH & ET");
    case '9':
        //: What the signs show: every time and the speed
        return QCoreApplication::translate("varrow::link::Settings", "All");
    default:
        return std::nullopt;
    }
}

std::optional<QString> treeType(char code)
{
    switch (code) {
    case '1':
        //: The tree type: a full (sportsman) tree, the ambers one after another
        return QCoreApplication::translate("varrow::link::Settings", "Full");
    case '2':
        //: The tree type: a pro tree, all ambers at once
        return QCoreApplication::translate("varrow::link::Settings", "Pro");
    case '4':
        //: The tree type: the blocker tree
        return QCoreApplication::translate("varrow::link::Settings", "Blocker");
    default:
        return std::nullopt;
    }
}

} // namespace

Settings decodeSettings(QByteArrayView reply, const QString &speedCaption)
{
    Settings s;
    if (reply.size() != kSettingsReplySize)
        return s;

    // Byte 0 repeats the layout code: a single-lane track has no top bulb lock and
    // no win lights, so bytes 7 and 26 mean nothing there.
    if (reply.at(0) == 'S') {
        //: A setting a single-lane track does not have (top bulb lock, win lights)
        const QString notApplicable = QCoreApplication::translate("varrow::link::Settings", "N/A");
        s[Setting::TopBulbLock] = notApplicable;
        s[Setting::WinLights] = notApplicable;
    } else {
        s[Setting::TopBulbLock] = onOff(reply, 7);
        s[Setting::WinLights] = onOff(reply, 26);
    }
    s[Setting::Printer] = onOff(reply, 1);
    s[Setting::SignSetup] = signSetup(reply.at(2), speedCaption);
    s[Setting::TreeType] = treeType(reply.at(3));
    s[Setting::TreeSpeed] = QStringLiteral("0.") + chars(reply, 4, 3);
    s[Setting::RealRed] = onOff(reply, 8);
    s[Setting::DualRed] = onOff(reply, 9);
    s[Setting::AutoStart] = onOff(reply, 10);
    s[Setting::AutoStartTime] = reply.at(11) == '0' ? chars(reply, 12, 1) : chars(reply, 11, 2);
    s[Setting::StageOnTime] = chars(reply, 13, 1) + QLatin1Char('.') + chars(reply, 14, 3);
    s[Setting::StageToStart] = chars(reply, 17, 1) + QLatin1Char('.') + chars(reply, 18, 3);
    s[Setting::StartDelay] = QStringLiteral("0.") + chars(reply, 21, 3);
    s[Setting::AutoNumber] = onOff(reply, 24);
    s[Setting::PerfectTree] = onOff(reply, 25);
    s[Setting::AutoReset] = onOff(reply, 27);
    return s;
}

Result<QByteArray> readSettings(Link &link)
{
    link.send(protocol::kSettings);
    if (Result<void> received = link.receive(kSettingsReplySize); !received)
        return received.failure();
    return QByteArray(reinterpret_cast<const char *>(link.buffer().data()), kSettingsReplySize);
}

} // namespace varrow::link
