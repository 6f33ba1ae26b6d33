/*
 * Holds the opening and closing conversations with the timing system over a Link. Connecting is a
 * strict sequence in which a step runs only after the one before it succeeded, and the report
 * keeps what was learned up to that point. Silence or a wrong reply closes the port, while a
 * version that is no number leaves it open. Every receive fills the link's buffer from the start
 * again, so a reply has to be copied out before the next one is awaited.
 */
#include "link/Connect.h"

#include "platform/Runtime.h"

namespace varrow::link {

namespace {

QString twoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

} // namespace

// Seconds are sent in two-second steps: 5 March 2024, 14:07:59 becomes 0440305140729, from 2024 -
// 1980 = 44 padded to 044 and 59 / 2 = 29.
QString dateTimeStamp(const QDateTime &localNow)
{
    const QDate d = localNow.date();
    const QTime t = localNow.time();
    const int years = d.year() - 1980;
    const QString year =
        years < 100 ? QStringLiteral("0") + QString::number(years) : QString::number(years);
    return year + twoDigits(d.month()) + twoDigits(d.day()) + twoDigits(t.hour())
           + twoDigits(t.minute()) + twoDigits(t.second() / 2);
}

// Only the first three characters count: "1.10.2" is cut to "1.1", which is above 1.09, while
// "1.09.4" is cut to "1.0", which is not. connectExchange catches the RuntimeError raised for text
// that is no number.
bool firmwareHasDiagnostics(const QString &version)
{
    // The firmware writes its version as machine text ("1.10.2"), whatever the
    // operator's regional settings say.
    return strToFloat(version.left(3), QLatin1Char('.')) > 1.09;
}

ConnectReport connectExchange(Link &link, const QString &stamp)
{
    using Outcome = ConnectReport::Outcome;
    ConnectReport r;
    const auto fail = [&](Outcome outcome, const char *message) {
        r.outcome = outcome;
        r.message = QString::fromLatin1(message);
        link.KillComa();
        return r;
    };

    if (!link.InitComa()) {
        r.message = QStringLiteral("Error Connecting to Halvex");
        return r;
    }

    link.send_cmda(QStringLiteral("T"));
    link.vrcvstra(1);
    if (link.TimeOut || link.text(0, 1) != QLatin1String("T"))
        return fail(Outcome::ProbeFailed, "Error Connecting to Halvex");

    // The greeting and the acknowledgement are told apart from silence: a wrong text
    // means something else sits on this port.
    const auto expect = [&](const QString &command, const char *reply) {
        const QString expected = QString::fromLatin1(reply);
        link.send_cmda(command);
        link.vrcvstra(static_cast<int>(expected.size()));
        if (link.TimeOut)
            return Outcome::NoResponse;
        if (link.text(0, static_cast<int>(expected.size())) != expected)
            return Outcome::InvalidResponse;
        return Outcome::Connected;
    };
    for (const auto &[command, reply] : {std::pair{QStringLiteral("Connect"), "Connected"},
                                         std::pair{stamp, "Date/Time Received"}}) {
        switch (expect(command, reply)) {
        case Outcome::NoResponse:
            return fail(Outcome::NoResponse, "No Response from Halvex");
        case Outcome::InvalidResponse:
            return fail(Outcome::InvalidResponse, "Invalid Response from Halvex");
        default:
            break;
        }
    }

    link.vrcvstra(6);
    if (link.TimeOut)
        return fail(Outcome::NoResponse, "No Response from Halvex");
    r.version = link.text(0, 6);
    try {
        r.showDiagnostics = firmwareHasDiagnostics(*r.version);
    } catch (const RuntimeError &e) {
        // Returns without fail(), so the port stays open and the report keeps the version text but
        // no serial number.
        r.outcome = Outcome::VersionNotNumber;
        r.message = e.message();
        return r;
    }

    link.vrcvstra(8);
    if (link.TimeOut)
        return fail(Outcome::NoResponse, "No Response from Halvex");
    r.serialNumber = link.text(0, 8);
    r.outcome = Outcome::Connected;
    return r;
}

bool disconnectExchange(Link &link)
{
    link.send_cmda(QStringLiteral("D"));
    link.vrcvstra(12);
    // The reply is judged by its text alone: a partial reply leaves older bytes behind.
    return link.text(0, 12) == QLatin1String("Disconnected");
}

} // namespace varrow::link
