#pragma once

#include "link/Link.h"
#include "platform/Result.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace varrow::link {

// The PC's date and time as the timing system takes it at a connect: years since
// 1980 (three digits), month, day, hour, minute, and seconds halved, each two digits.
QString dateTimeStamp(const QDateTime &localNow);

struct ConnectReport
{
    enum class Outcome {
        Connected,
        OpenFailed,       // "Error Connecting to Halvex"
        ProbeFailed,      // "Error Connecting to Halvex"
        NoResponse,       // "No Response from Halvex"
        InvalidResponse,  // "Invalid Response from Halvex"
        VersionNotNumber, // the firmware version's first three characters are no number
    };
    Outcome outcome = Outcome::OpenFailed;
    std::optional<QString> version;      // the 6 bytes, once read
    std::optional<bool> showDiagnostics; // decided by the version, once read
    std::optional<QString> serialNumber; // the 8 bytes, once read
    QString message;                     // what the operator is told when it failed
    // Why the port would not open, in the system's words (OpenFailed only). The operator
    // is told "Error Connecting to Halvex" whatever it says.
    QString reason;

    bool connected() const { return outcome == Outcome::Connected; }
    // Success once connected. A firmware version that is no number is a Runtime failure
    // (the port stays open); every other outcome a Refused one with `message`.
    Result<void> status() const;
};

// Opens the port and runs the connect exchange: probe, greeting, the date/time stamp,
// firmware version and serial number. Every failure but VersionNotNumber closes the
// port again; after VersionNotNumber the port stays open and nothing more is read.
ConnectReport connectExchange(Link &link, const QString &stamp);

// Diagnostics exist on firmware above 1.09: the version's first three characters, read
// with "." as the decimal separator whatever the regional settings. A Runtime failure
// when they are no number.
Result<bool> firmwareHasDiagnostics(const QString &version);

// Says goodbye: "D", then the 12-byte reply. A Refused failure ("Error Disconnecting from
// Halvex") unless the timing system answered "Disconnected". Leaves the port open; the
// caller closes it.
Result<void> disconnectExchange(Link &link);

} // namespace varrow::link
