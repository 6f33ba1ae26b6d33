#include "link/Settings.h"

#include "link/Link.h"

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
    return reply.at(index) == 'Y' ? QStringLiteral("On") : QStringLiteral("Off");
}

std::optional<QString> signSetup(char code, const QString &speedCaption)
{
    switch (code) {
    case '1':
        return QStringLiteral("RT Only");
    case '2':
        return QStringLiteral("RT & ET");
    case '4':
        return QStringLiteral("ET Only");
    case '8':
        return speedCaption == QLatin1String("KPH") ? QStringLiteral("KPH & ET")
                                                    : QStringLiteral("MPH & ET");
    case '9':
        return QStringLiteral("All");
    default:
        return std::nullopt;
    }
}

std::optional<QString> treeType(char code)
{
    switch (code) {
    case '1':
        return QStringLiteral("Full");
    case '2':
        return QStringLiteral("Pro");
    case '4':
        return QStringLiteral("Blocker");
    default:
        return std::nullopt;
    }
}

} // namespace

std::array<std::pair<std::string_view, const std::optional<QString> *>, 16> Settings::labels() const
{
    return {{
        {"printer", &printer},
        {"SignSetup", &SignSetup},
        {"TType", &TType},
        {"TSpd", &TSpd},
        {"TBL", &TBL},
        {"DualRed", &DualRed},
        {"PftTree", &PftTree},
        {"AutoRst", &AutoRst},
        {"RealRed", &RealRed},
        {"AutoStart", &AutoStart},
        {"AutoTime", &AutoTime},
        {"StgOnTime", &StgOnTime},
        {"Stg2Strt", &Stg2Strt},
        {"RdmDelay", &RdmDelay},
        {"AutoNum", &AutoNum},
        {"WinLgt", &WinLgt},
    }};
}

Settings decodeSettings(QByteArrayView reply, const QString &speedCaption)
{
    Settings s;
    if (reply.size() != kSettingsReplySize)
        return s;

    // Byte 0 repeats the layout code: a single-lane track has no top bulb lock and
    // no win lights, so bytes 7 and 26 mean nothing there.
    if (reply.at(0) == 'S') {
        s.TBL = QStringLiteral("N/A");
        s.WinLgt = QStringLiteral("N/A");
    } else {
        s.TBL = onOff(reply, 7);
        s.WinLgt = onOff(reply, 26);
    }
    s.printer = onOff(reply, 1);
    s.SignSetup = signSetup(reply.at(2), speedCaption);
    s.TType = treeType(reply.at(3));
    s.TSpd = QStringLiteral("0.") + chars(reply, 4, 3);
    s.RealRed = onOff(reply, 8);
    s.DualRed = onOff(reply, 9);
    s.AutoStart = onOff(reply, 10);
    s.AutoTime = reply.at(11) == '0' ? chars(reply, 12, 1) : chars(reply, 11, 2);
    s.StgOnTime = chars(reply, 13, 1) + QLatin1Char('.') + chars(reply, 14, 3);
    s.Stg2Strt = chars(reply, 17, 1) + QLatin1Char('.') + chars(reply, 18, 3);
    s.RdmDelay = QStringLiteral("0.") + chars(reply, 21, 3);
    s.AutoNum = onOff(reply, 24);
    s.PftTree = onOff(reply, 25);
    s.AutoRst = onOff(reply, 27);
    return s;
}

std::optional<QByteArray> readSettings(Link &link)
{
    link.send_cmda(QStringLiteral("S"));
    link.vrcvstra(kSettingsReplySize);
    if (link.TimeOut)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char *>(link.buf.data()), kSettingsReplySize);
}

} // namespace varrow::link
