#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varrow::sim {

// One exchange the timing system serves. Faults are set per exchange; the whole
// download reply stream (marker, count and every file) counts as one exchange.
enum class Exchange {
    Probe,        // "T" -> "T"
    Greeting,     // "Connect" -> "Connected"
    DateTimeAck,  // date/time stamp -> "Date/Time Received"
    Version,      // 6 bytes sent right after the acknowledgement
    SerialNumber, // 8 bytes sent right after the version
    Disconnect,   // "D" -> "Disconnected"
    Layout,       // "L" -> code byte + body
    Settings,     // "S" -> 28 bytes
    Download,     // "R" "L" -> the whole download stream
    Delete,       // "R" "D" -> 2 bytes
    DiagEnter,    // "T" in connected state followed at once by more bytes; no reply
    DiagPoll,     // "D" in diagnostics mode -> 3 status bytes
    DiagExit,     // "E" in diagnostics mode; no reply
};

// The name used in scenario files ("probe", "diag-poll", ...).
std::string_view exchangeName(Exchange e);
std::optional<Exchange> exchangeFromName(std::string_view name);

enum class FaultKind {
    None,
    Silence,    // send nothing
    WrongCase,  // send the reply with its letters lower-cased
    ShortReply, // send the first `amount` bytes, then nothing
    ByteDelay,  // wait `amount` ms between the bytes of the reply
    Garbage,    // send `amount` printable bytes that are not the reply
    HangUp,     // send the first `amount` bytes, then close the line for good
};

struct Fault
{
    FaultKind kind = FaultKind::None;
    int amount = 0;     // bytes (short, garbage, hang-up) or milliseconds (delay)
    int remaining = -1; // occurrences it still applies to; negative: every time

    static Fault silence() { return {FaultKind::Silence, 0}; }
    static Fault wrongCase() { return {FaultKind::WrongCase, 0}; }
    static Fault shortReply(int bytes) { return {FaultKind::ShortReply, bytes}; }
    static Fault byteDelay(int ms) { return {FaultKind::ByteDelay, ms}; }
    static Fault garbage(int bytes) { return {FaultKind::Garbage, bytes}; }
    static Fault hangUp(int bytes) { return {FaultKind::HangUp, bytes}; }
    // Limits the fault to its next `k` occurrences.
    Fault times(int k) const
    {
        Fault f = *this;
        f.remaining = k;
        return f;
    }
};

// A race file held by the timing system, with the raw fields of its download entry.
struct RaceFile
{
    std::string name;                   // up to 8 characters, padded with spaces on the wire
    std::string content;                // the race file's bytes: header and records
    std::optional<std::string> rawName; // the 8-byte name field exactly as sent
    std::optional<std::string> rawSize; // the 3-byte size field exactly as sent
    std::string marker = "OK";          // before the name; anything else ends the entry
    std::string contentMarker = "OK";   // before the content; anything else skips it

    std::string nameField() const;
    std::string sizeField() const;
};

// Three status bytes of a diagnostics poll: timing beams, switches, staging beams.
struct DiagStatus
{
    std::uint8_t sensor = 0;
    std::uint8_t switches = 0;
    std::uint8_t stage = 0;
};

// A race day: the timing system times a pair (a run on a single-lane track) every
// `interval` and stores it in its newest race file, and starts a new file "RACE01",
// "RACE02", ... once that one holds `pairsPerFile` (or when the newest file is of the
// other layout). A race file may hold at most 999 bytes: 17 pairs or 28 single-lane
// runs, so a larger `pairsPerFile` starts the new file there.
struct RaceDay
{
    std::chrono::milliseconds interval{0}; // 0: no race day
    int pairsPerFile = 8;
    int nextFile = 1; // the number of the next file the race day starts
    int added = 0;    // pairs or runs added so far; each one's times follow from it
};

class ScenarioError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

// Everything the simulated timing system answers. Defaults are a plain two-lane
// system with no stored race files; demo() adds race files and flickering beams.
struct Scenario
{
    static constexpr std::string_view kTwoLaneBody = "NM66YYYY";
    static constexpr std::string_view kSingleLaneBody = "YK20YYNYYYYL";
    // Two-lane, printer on, RT & ET sign, pro tree 0.400, top bulb lock, autostart 7,
    // stage on 1.500, stage to start 0.700, start delay 0.250, win lights, auto reset.
    static constexpr std::string_view kSettings = "DY22400YNNY0715000700250YNYY";

    std::string version = "1.12  ";
    std::string serialNumber = "HX000001";
    std::string layoutCode = "D";
    std::string layoutBody{kTwoLaneBody};
    std::string settings{kSettings};
    std::vector<RaceFile> files;
    std::string downloadOk = "OK";           // first marker; anything else ends the reply
    std::optional<std::string> fileCountRaw; // the 3-byte count exactly as sent
    std::string deleteReply = "OK";          // "OK" also clears the stored files
    std::vector<DiagStatus> diagSequence;    // one entry per poll, from the start of each session
    bool diagLoop = false;                   // after the last entry start over (else repeat it)
    bool throttle = false;                   // pace replies at 115200 baud
    std::map<Exchange, Fault> faults;
    RaceDay raceDay;

    static Scenario demo();

    Scenario &withVersion(std::string v);
    Scenario &withSerialNumber(std::string s);
    Scenario &withLayout(std::string code, std::string body);
    // Two-lane or single-lane layout; also sets the settings' layout byte to match.
    Scenario &twoLane(std::string_view body = kTwoLaneBody);
    Scenario &singleLane(std::string_view body = kSingleLaneBody);
    Scenario &withSettings(std::string s);
    Scenario &withFile(RaceFile f);
    Scenario &withFile(std::string name, std::string content);
    Scenario &withDownloadOk(std::string marker);
    Scenario &withFileCount(std::string raw);
    Scenario &withDeleteReply(std::string reply);
    Scenario &withDiag(std::vector<DiagStatus> sequence, bool loop = false);
    Scenario &withThrottle(bool on = true);
    Scenario &withFault(Exchange e, Fault f);
    Scenario &withoutFault(Exchange e);
    // A pair or run every `interval`, a new file after `pairsPerFile` of them.
    Scenario &withRaceDay(std::chrono::milliseconds interval, int pairsPerFile = 8);

    // What the race day does every interval: times the next pair (two-lane layout) or
    // run (single-lane) into the newest stored file, or into a new one. Returns the name
    // of the file it went into.
    std::string addRaceDayRun();

    // Parses the text format described in README.md; throws ScenarioError naming the line.
    static Scenario parse(std::string_view text);
    static Scenario load(const std::string &path);
};

// Race file builders for demos and tests: records laid out as the program reads them.
namespace racefile {
// Header: 5-digit run count, mode character, two hexadecimal mask characters.
std::string fileHeader(int runCount, char mode, char mask1, char mask2);
struct Lane
{
    char letter;
    std::string entry; // 5 characters
    std::string dial;  // 4 digits, hundredths
    std::string rt;    // 5 characters, thousandths; a leading "-" marks a foul
    std::string speed; // 5 digits, hundredths
    std::string et;    // 5 digits, thousandths
};
// 56 bytes: left block, right block, winner, margin of victory.
std::string twoLaneRecord(const Lane &left, const Lane &right, char winner, std::string mov);
// 35 bytes: lane, entry, RT, VRT (4), 60 ft, mid ET, speed, ET.
std::string singleLaneRecord(char lane, std::string entry, std::string rt, std::string vrt,
                             std::string sixty, std::string midEt, std::string speed,
                             std::string et);
} // namespace racefile

} // namespace varrow::sim
