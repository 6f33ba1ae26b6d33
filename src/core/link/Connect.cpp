/*
 * Runs the exchanges that begin and end a session over a Link. connectExchange opens the port,
 * probes, greets, sends the caller's stamp, then reads the version and serial number in that fixed
 * order, filling a ConnectReport as it goes. The Link has one buffer that each receive fills from
 * the start, so a reply is compared or copied out before the next read. ConnectReport::status
 * turns the outcome into a Result for callers.
 */
#include "link/Connect.h"

#include "link/Messages.h"
#include "link/Protocol.h"
#include "platform/Numbers.h"

#include <QCoreApplication>

namespace varrow::link {

namespace {

QString twoDigits(int value)
{
    return value < 10 ? QStringLiteral("0") + QString::number(value) : QString::number(value);
}

} // namespace

QString dateTimeStamp(const QDateTime &localNow)
{
    const QDate d = localNow.date();
    const QTime t = localNow.time();
    // For 7 March, 44 years after 1980, at 14:05:09 the parts are "044", "03", "07", "14", "05"
    // and 9 / 2 = 4 as "04", giving "0440307140504".
    const int years = d.year() - 1980;
    const QString year =
        years < 100 ? QStringLiteral("0") + QString::number(years) : QString::number(years);
    return year + twoDigits(d.month()) + twoDigits(d.day()) + twoDigits(t.hour())
           + twoDigits(t.minute()) + twoDigits(t.second() / 2);
}

Result<bool> firmwareHasDiagnostics(const QString &version)
{
    // The firmware writes its version as machine text ("1.10.2"), whatever the
    // operator's regional settings say.
    const Result<double> number = parseFloat(version.left(3), QLatin1Char('.'));
    if (!number)
        return number.failure();
    // Three characters leave room for one decimal: "1.10.2" is cut to "1.1" and passes, while
    // "1.09" is cut to "1.0" and does not.
    return *number > 1.09;
}

ConnectReport connectExchange(Link &link, const QString &stamp)
{
    using Outcome = ConnectReport::Outcome;
    ConnectReport r;
    // Failures after a successful open go through here so that the port is closed again, except a
    // version that is no number, which returns directly. The report is returned as a copy and
    // keeps a version already stored.
    const auto fail = [&](Outcome outcome, const QString &message) {
        r.outcome = outcome;
        r.message = message;
        link.close();
        return r;
    };

    if (const Result<void> opened = link.open(); !opened) {
        r.message = connectFailedText();
        r.reason = opened.error();
        return r;
    }

    link.send(protocol::kProbe);
    // The receive has to succeed first: after a time-out the buffer may still hold a matching byte
    // from an earlier exchange.
    if (!link.receive(1) || link.text(0, 1) != QLatin1String(protocol::kProbeReply))
        return fail(Outcome::ProbeFailed, connectFailedText());

    // The greeting and the acknowledgement are told apart from silence: a wrong text
    // means something else sits on this port.
    const auto expect = [&](const QString &command, std::string_view reply) {
        const QString expected = QString::fromLatin1(reply);
        link.send(command);
        // A wrong reply shorter than the expected one runs into the time-out and counts as
        // NoResponse; only a mismatch of full length is InvalidResponse.
        if (!link.receive(static_cast<int>(expected.size())))
            return Outcome::NoResponse;
        if (link.text(0, static_cast<int>(expected.size())) != expected)
            return Outcome::InvalidResponse;
        return Outcome::Connected;
    };
    for (const auto &[command, reply] :
         {std::pair{QString::fromLatin1(protocol::kGreeting), protocol::kGreetingReply},
          std::pair{stamp, protocol::kDateTimeReply}}) {
        switch (expect(command, reply)) {
        case Outcome::NoResponse:
            return fail(Outcome::NoResponse, noResponseText());
        case Outcome::InvalidResponse:
            return fail(Outcome::InvalidResponse, invalidResponseText());
        default:
            break;
        }
    }

    // No command precedes this read or the next: the version and serial number follow the
    // date/time acknowledgement unasked.
    if (!link.receive(6))
        return fail(Outcome::NoResponse, noResponseText());
    r.version = link.text(0, 6);
    const Result<bool> diagnostics = firmwareHasDiagnostics(*r.version);
    if (!diagnostics) {
        r.outcome = Outcome::VersionNotNumber;
        r.message = diagnostics.error();
        return r;
    }
    r.showDiagnostics = *diagnostics;

    if (!link.receive(8))
        return fail(Outcome::NoResponse, noResponseText());
    r.serialNumber = link.text(0, 8);
    r.outcome = Outcome::Connected;
    return r;
}

Result<void> ConnectReport::status() const
{
    switch (outcome) {
    case Outcome::Connected:
        return {};
    case Outcome::VersionNotNumber:
        return runtimeFailure(message);
    default:
        return refusal(message);
    }
}

Result<void> disconnectExchange(Link &link)
{
    link.send(protocol::kDisconnect);
    const auto size = static_cast<int>(protocol::kDisconnectReply.size());
    // The reply is judged by its text alone: a partial reply leaves older bytes behind.
    (void)link.receive(size);
    if (link.text(0, size) != QLatin1String(protocol::kDisconnectReply))
        return refusal(QCoreApplication::translate("varrow::link::Connect",
                                                   "Error Disconnecting from Halvex"));
    return {};
}

} // namespace varrow::link
