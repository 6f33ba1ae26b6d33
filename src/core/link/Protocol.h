#pragma once

#include <string_view>

// Every text the program sends to the timing system, and the fixed replies it expects.
// Each character goes out as one byte; replies are compared exactly, letter case included.
// Some letters mean different things in different states of the timing system ("D" is
// the goodbye while connected, the status poll during diagnostics, and "delete all" after
// "R"), so each command is named by what it does here.
namespace varrow::link::protocol {

// Connecting and disconnecting.
inline constexpr std::string_view kProbe = "T";
inline constexpr std::string_view kProbeReply = "T";
inline constexpr std::string_view kGreeting = "Connect";
inline constexpr std::string_view kGreetingReply = "Connected";
inline constexpr std::string_view kDateTimeReply = "Date/Time Received";
inline constexpr std::string_view kDisconnect = "D";
inline constexpr std::string_view kDisconnectReply = "Disconnected";

// What the timing system reports about itself.
inline constexpr std::string_view kLayout = "L";
inline constexpr std::string_view kSettings = "S";

// Race files: "R" opens the race file commands, then "L" lists and sends them all or
// "D" deletes them all. Each step is acknowledged with "OK".
inline constexpr std::string_view kRaceFiles = "R";
inline constexpr std::string_view kDownloadAll = "L";
inline constexpr std::string_view kDeleteAll = "D";
inline constexpr std::string_view kOk = "OK";

// Diagnostics: start, one status poll, end.
inline constexpr std::string_view kDiagnosticsStart = "T";
inline constexpr std::string_view kStatusPoll = "D";
inline constexpr std::string_view kDiagnosticsEnd = "E";

} // namespace varrow::link::protocol
