/*
 * Builds the Scenario that the simulator plays, from a text of keyword lines, from chained calls
 * or as a ready-made demo. For text, parse cuts out each line, LineParser turns it into tokens and
 * applyLine carries them out on one Scenario, so a later line can replace what an earlier one set.
 * A bad line ends the parse with a ScenarioError that gives its number, and load puts the path in
 * front. Race files are plain strings of fixed-width records put together by the racefile
 * functions. addRaceDayRun adds one generated run to the newest file at each call and rewrites
 * that file's header to match.
 */
#include "Scenario.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <utility>

namespace varrow::sim {

namespace {

// Searched both by value and by name, so each name must stay unique: the search by name stops at
// the first match. The array size is written out, so a new row needs a larger number here.
constexpr std::array<std::pair<Exchange, std::string_view>, 13> kExchangeNames{{
    {Exchange::Probe, "probe"},
    {Exchange::Greeting, "greeting"},
    {Exchange::DateTimeAck, "date-time"},
    {Exchange::Version, "version"},
    {Exchange::SerialNumber, "serial"},
    {Exchange::Disconnect, "disconnect"},
    {Exchange::Layout, "layout"},
    {Exchange::Settings, "settings"},
    {Exchange::Download, "download"},
    {Exchange::Delete, "delete"},
    {Exchange::DiagEnter, "diag-enter"},
    {Exchange::DiagPoll, "diag-poll"},
    {Exchange::DiagExit, "diag-exit"},
}};

// Keeps the fixed-width records aligned: a field one character off would shift all that follow it.
// Nothing is padded or cut here; the caller brings the field to its width first, for example with
// digits.
std::string withLength(std::string s, std::size_t length, const char *what)
{
    if (s.size() != length) {
        throw std::invalid_argument(std::string(what) + " must have " + std::to_string(length)
                                    + " characters: '" + s + "'");
    }
    return s;
}

// --- scenario text format -------------------------------------------------------

struct Token
{
    std::optional<std::string> key; // set for key=value
    std::string value;
};

// Cuts one line into tokens and keeps its number for error messages. It holds only a view, so the
// text behind the line must outlive it. tokens() moves m_pos to the end of the line and so yields
// the tokens once; error stays usable afterwards for the functions that check the values.
class LineParser
{
  public:
    LineParser(std::string_view line, int number)
        : m_line(line)
        , m_number(number)
    {
    }

    // Marked as not returning, which lets functions such as quoted and onOff end in a call to it
    // without a return statement.
    [[noreturn]] void error(const std::string &message) const
    {
        throw ScenarioError("line " + std::to_string(m_number) + ": " + message);
    }

    // A '#' begins a comment only where a token could start: in a#b it is part of the word, and
    // inside quotes it is text. An empty pair of quotes still gives a token, with an empty value.
    std::vector<Token> tokens()
    {
        std::vector<Token> out;
        for (;;) {
            skipBlanks();
            if (m_pos >= m_line.size() || m_line[m_pos] == '#') {
                return out;
            }
            Token t;
            if (m_line[m_pos] == '"') {
                t.value = quoted();
            } else {
                std::string word;
                while (m_pos < m_line.size() && !isBlank(m_line[m_pos])) {
                    const char c = m_line[m_pos];
                    // Only the first '=' splits the word, because the key is set from then on:
                    // size=a=b gives the key size and the value a=b. A bare size= gives an empty
                    // value.
                    if (c == '=' && !t.key) {
                        t.key = word;
                        word.clear();
                        ++m_pos;
                        // A quoted value must begin right after the '=', and its closing quote
                        // ends the token. Once the value has begun with another character, a quote
                        // is an error.
                        if (m_pos < m_line.size() && m_line[m_pos] == '"') {
                            word = quoted();
                            break;
                        }
                        continue;
                    }
                    if (c == '"') {
                        error("a quote inside a word");
                    }
                    word.push_back(c);
                    ++m_pos;
                }
                t.value = std::move(word);
            }
            out.push_back(std::move(t));
        }
    }

  private:
    // Carriage return counts as blank because parse splits at the newline alone; the one left at
    // the end of a CRLF line is skipped here.
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
    void skipBlanks()
    {
        while (m_pos < m_line.size() && isBlank(m_line[m_pos])) {
            ++m_pos;
        }
    }

    // Expects m_pos on the opening quote and leaves it just past the closing one. The parser sees
    // a single line, so a line break inside the text has to be written as \n.
    std::string quoted()
    {
        ++m_pos; // opening quote
        std::string out;
        while (m_pos < m_line.size()) {
            const char c = m_line[m_pos++];
            if (c == '"') {
                return out;
            }
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            // A backslash at the very end of the line has nothing to escape; the loop ends and the
            // text is reported as unterminated.
            if (m_pos >= m_line.size()) {
                break;
            }
            const char e = m_line[m_pos++];
            switch (e) {
            case '\\':
            case '"':
                out.push_back(e);
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'x': {
                unsigned value = 0;
                const char *first = m_line.data() + m_pos;
                // Takes exactly two digits. The end is clamped to the line, so \x4 as the last
                // characters fails the length test, while \x4g fails because from_chars stops
                // before last. \x41 gives the one byte 'A'.
                const char *last = m_line.data() + std::min(m_pos + 2, m_line.size());
                const auto [ptr, ec] = std::from_chars(first, last, value, 16);
                if (ec != std::errc() || ptr != last || last - first != 2) {
                    error("\\x needs two hexadecimal digits");
                }
                m_pos += 2;
                out.push_back(static_cast<char>(value));
                break;
            }
            default:
                error(std::string("unknown escape \\") + e);
            }
        }
        error("unterminated quoted text");
    }

    std::string_view m_line;
    int m_number;
    std::size_t m_pos = 0;
};

// Reads decimal, hexadecimal and binary: 31, 0x1f and 0b11111 are the same number. Both limits are
// themselves allowed.
int boundedNumber(const LineParser &p, const std::string &text, int low, int high)
{
    int base = 10;
    std::string_view digits = text;
    if (digits.starts_with("0x") || digits.starts_with("0X")) {
        base = 16;
        digits.remove_prefix(2);
    } else if (digits.starts_with("0b") || digits.starts_with("0B")) {
        base = 2;
        digits.remove_prefix(2);
    }
    int value = 0;
    const auto [ptr, ec] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // from_chars stops at the first character it cannot use, so the pointer test is what refuses
    // 12ms. A bare 0x leaves no digits, and a number too large for an int comes back as an error
    // code; both get the same message.
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) {
        p.error("'" + text + "' is not a number");
    }
    if (value < low || value > high) {
        p.error("'" + text + "' is out of range " + std::to_string(low) + " to "
                + std::to_string(high));
    }
    return value;
}

bool onOff(const LineParser &p, const std::string &text)
{
    if (text == "on") {
        return true;
    }
    if (text == "off") {
        return false;
    }
    p.error("expected on or off, got '" + text + "'");
}

// Sorts the tokens before reading them, so times=k may stand before or after the kind and its
// amount. If it is given twice, the last one counts.
Fault parseFault(const LineParser &p, const std::vector<Token> &args)
{
    // args: kind [amount] [times=k]
    std::vector<std::string> positional;
    std::optional<int> times;
    for (const Token &t : args) {
        if (t.key) {
            if (*t.key != "times") {
                p.error("unknown fault option '" + *t.key + "'");
            }
            times = boundedNumber(p, t.value, 0, 1'000'000);
        } else {
            positional.push_back(t.value);
        }
    }
    if (positional.empty()) {
        p.error("fault needs a kind");
    }
    const std::string &kind = positional[0];
    // Runs only in the branches whose kind needs an amount. Two positional values are the kind and
    // one number, so a lacking number and a surplus one are both refused.
    const auto amount = [&](const char *what) {
        if (positional.size() != 2) {
            p.error("fault " + kind + " needs " + what);
        }
        return boundedNumber(p, positional[1], 0, 1'000'000);
    };
    Fault f;
    if (kind == "silence" || kind == "wrong-case") {
        if (positional.size() != 1) {
            p.error("fault " + kind + " takes no amount");
        }
        f = kind == "silence" ? Fault::silence() : Fault::wrongCase();
    } else if (kind == "short") {
        f = Fault::shortReply(amount("a byte count"));
    } else if (kind == "delay") {
        f = Fault::byteDelay(amount("milliseconds"));
    } else if (kind == "garbage") {
        f = Fault::garbage(amount("a byte count"));
    } else if (kind == "hang-up") {
        f = Fault::hangUp(amount("a byte count"));
    } else {
        p.error("unknown fault kind '" + kind + "'");
    }
    // Without times= the fault keeps whatever count it was made with. times=0 is passed on as
    // zero, not taken as absent.
    return times ? f.times(*times) : f;
}

// Needs at least one token, which parse makes sure of. It changes s directly, keyword by keyword;
// when a line is refused, the exception leaves parse and the half-built Scenario goes with it.
void applyLine(Scenario &s, const LineParser &p, const std::vector<Token> &tokens)
{
    const std::string &cmd = tokens[0].value;
    if (tokens[0].key) {
        p.error("a line starts with a keyword, not key=value");
    }
    std::vector<std::string> args;
    std::vector<Token> options;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        if (tokens[i].key) {
            options.push_back(tokens[i]);
        } else {
            args.push_back(tokens[i].value);
        }
    }
    const auto want = [&](std::size_t count) {
        if (args.size() != count) {
            p.error(cmd + " takes " + std::to_string(count) + " value(s)");
        }
    };
    const auto noOptions = [&] {
        if (!options.empty()) {
            p.error(cmd + " takes no key=value options");
        }
    };

    // fault and file are dealt with ahead of noOptions because they are the two keywords that
    // accept key=value.
    if (cmd == "fault") {
        if (tokens.size() < 3 || tokens[1].key) {
            p.error("fault needs an exchange and a kind");
        }
        const auto e = exchangeFromName(tokens[1].value);
        if (!e) {
            p.error("unknown exchange '" + tokens[1].value + "'");
        }
        s.withFault(*e, parseFault(p, {tokens.begin() + 2, tokens.end()}));
        return;
    }
    if (cmd == "file") {
        want(2);
        RaceFile f;
        f.name = args[0];
        f.content = args[1];
        // These options are stored as text without a number check, so a scenario can announce a
        // size that does not fit the content, even size=abc.
        for (const Token &o : options) {
            if (*o.key == "size") {
                f.rawSize = o.value;
            } else if (*o.key == "name") {
                f.rawName = o.value;
            } else if (*o.key == "marker") {
                f.marker = o.value;
            } else if (*o.key == "content-marker") {
                f.contentMarker = o.value;
            } else {
                p.error("unknown file option '" + *o.key + "'");
            }
        }
        s.withFile(std::move(f));
        return;
    }
    noOptions();
    // Replaces the whole Scenario, with the files and faults that earlier lines added, so base has
    // to stand above the lines meant to adjust it.
    if (cmd == "base") {
        want(1);
        if (args[0] == "demo") {
            s = Scenario::demo();
        } else if (args[0] == "plain") {
            s = Scenario{};
        } else {
            p.error("base is demo or plain");
        }
    } else if (cmd == "version") {
        want(1);
        s.version = args[0];
    } else if (cmd == "serial") {
        want(1);
        s.serialNumber = args[0];
    } else if (cmd == "layout") {
        // The two named layouts also set the first letter of the settings; the form with a code
        // and a body leaves the settings alone. A settings line further down replaces that letter
        // again, so the order of the two lines matters.
        if (args.size() == 1 && args[0] == "two-lane") {
            s.twoLane();
        } else if (args.size() == 1 && args[0] == "single-lane") {
            s.singleLane();
        } else if (args.size() == 2) {
            s.withLayout(args[0], args[1]);
        } else {
            p.error("layout is two-lane, single-lane, or a code and a body");
        }
    } else if (cmd == "settings") {
        want(1);
        s.settings = args[0];
    } else if (cmd == "no-files") {
        // File lines add to the list. After base demo, a scenario that wants only its own files
        // needs no-files before them.
        want(0);
        s.files.clear();
    } else if (cmd == "download-ok") {
        want(1);
        s.downloadOk = args[0];
    } else if (cmd == "file-count") {
        want(1);
        s.fileCountRaw = args[0];
    } else if (cmd == "delete-reply") {
        want(1);
        s.deleteReply = args[0];
    } else if (cmd == "diag") {
        want(3);
        // Adds one step at the end of the sequence, so after base demo it follows the demo's steps
        // unless no-diag cleared them. The range is checked before the cast, which makes 256 an
        // error instead of a 0.
        s.diagSequence.push_back({static_cast<std::uint8_t>(boundedNumber(p, args[0], 0, 255)),
                                  static_cast<std::uint8_t>(boundedNumber(p, args[1], 0, 255)),
                                  static_cast<std::uint8_t>(boundedNumber(p, args[2], 0, 255))});
    } else if (cmd == "no-diag") {
        want(0);
        s.diagSequence.clear();
    } else if (cmd == "diag-loop") {
        want(1);
        s.diagLoop = onOff(p, args[0]);
    } else if (cmd == "throttle") {
        want(1);
        s.throttle = onOff(p, args[0]);
    } else {
        p.error("unknown keyword '" + cmd + "'");
    }
}

} // namespace

std::string_view exchangeName(Exchange e)
{
    for (const auto &[value, name] : kExchangeNames) {
        if (value == e) {
            return name;
        }
    }
    // Reached when a value has no row in the table. The result is for display: exchangeFromName
    // does not accept it.
    return "?";
}

std::optional<Exchange> exchangeFromName(std::string_view name)
{
    for (const auto &[value, n] : kExchangeNames) {
        if (n == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Gives eight characters, unless rawName is set, which is returned at any length. A longer name is
// cut and a shorter one padded: RLANE01 gets one space at its end.
std::string RaceFile::nameField() const
{
    if (rawName) {
        return *rawName;
    }
    std::string field = name.substr(0, 8);
    field.resize(8, ' ');
    return field;
}

// Counts the bytes of the content, with zeros in front up to three digits: 56 bytes give 056. A
// rawSize is returned as it stands, whether or not it agrees with the content.
std::string RaceFile::sizeField() const
{
    if (rawSize) {
        return *rawSize;
    }
    char field[16];
    std::snprintf(field, sizeof field, "%03zu", content.size());
    return field;
}

// Like the other setters that follow, it changes this object in place and returns it, so that
// calls can be chained as demo does.
Scenario &Scenario::withVersion(std::string v)
{
    version = std::move(v);
    return *this;
}

Scenario &Scenario::withSerialNumber(std::string s)
{
    serialNumber = std::move(s);
    return *this;
}

Scenario &Scenario::withLayout(std::string code, std::string body)
{
    layoutCode = std::move(code);
    layoutBody = std::move(body);
    return *this;
}

// Keeps the first letter of the settings in step with the layout code; the rest of the settings
// stays. Empty settings stay empty, as there is no letter to change.
Scenario &Scenario::twoLane(std::string_view body)
{
    withLayout("D", std::string(body));
    if (!settings.empty()) {
        settings[0] = 'D';
    }
    return *this;
}

Scenario &Scenario::singleLane(std::string_view body)
{
    withLayout("S", std::string(body));
    if (!settings.empty()) {
        settings[0] = 'S';
    }
    return *this;
}

Scenario &Scenario::withSettings(std::string s)
{
    settings = std::move(s);
    return *this;
}

Scenario &Scenario::withFile(RaceFile f)
{
    files.push_back(std::move(f));
    return *this;
}

Scenario &Scenario::withFile(std::string name, std::string content)
{
    RaceFile f;
    f.name = std::move(name);
    f.content = std::move(content);
    return withFile(std::move(f));
}

Scenario &Scenario::withDownloadOk(std::string marker)
{
    downloadOk = std::move(marker);
    return *this;
}

Scenario &Scenario::withFileCount(std::string raw)
{
    fileCountRaw = std::move(raw);
    return *this;
}

Scenario &Scenario::withDeleteReply(std::string reply)
{
    deleteReply = std::move(reply);
    return *this;
}

// Replaces the whole sequence, unlike a diag line in a scenario text, which adds a single step.
Scenario &Scenario::withDiag(std::vector<DiagStatus> sequence, bool loop)
{
    diagSequence = std::move(sequence);
    diagLoop = loop;
    return *this;
}

Scenario &Scenario::withThrottle(bool on)
{
    throttle = on;
    return *this;
}

// An exchange has one fault at a time: a second one for the same exchange takes the place of the
// first.
Scenario &Scenario::withFault(Exchange e, Fault f)
{
    faults[e] = f;
    return *this;
}

Scenario &Scenario::withoutFault(Exchange e)
{
    faults.erase(e);
    return *this;
}

// Leaves raceDay.nextFile and raceDay.added as they are, so a change in the middle of a day goes
// on with the numbering. pairsPerFile is stored unchecked; addRaceDayRun brings it into range.
Scenario &Scenario::withRaceDay(std::chrono::milliseconds interval, int pairsPerFile)
{
    raceDay.interval = interval;
    raceDay.pairsPerFile = pairsPerFile;
    return *this;
}

namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kLargestFile = 999; // a three-digit size field
// Must equal the length of what twoLaneRecord returns: two lanes of 25, the winner and a margin of
// 5 make 56. The 35 below is tied to singleLaneRecord in the same way. addRaceDayRun divides by
// both to count records, so a changed field width has to be changed here too.
constexpr std::size_t kTwoLaneRecordSize = 56;
constexpr std::size_t kSingleLaneRecordSize = 35;

// Pads with zeros to the width, so 42 in five gives 00042, and turns a negative value into zeros.
// A value too long for the width is not cut; withLength then throws when the record is put
// together.
std::string digits(long value, int width)
{
    std::string field = std::to_string(std::max(0L, value));
    if (static_cast<int>(field.size()) < width)
        field.insert(0, static_cast<std::size_t>(width) - field.size(), '0');
    return field;
}

// The entries of the day, as the timing system writes them: right-aligned in five.
constexpr std::array<std::string_view, 8> kEntries{"  101", "  214", "  377", "   58",
                                                   "  612", "  845", " 1203", "   77"};

// One lane's run as the timing system times it. The ET times the speed gives about the
// same on one track whatever the car, so the run check finds nothing to flag.
struct TimedLane
{
    std::string entry;
    int dial = 0;  // hundredths
    int rt = 0;    // thousandths, below zero for a red light
    int et = 0;    // thousandths
    int speed = 0; // hundredths of a mile per hour
};

// Draws one run from the generator passed in. The order of the draws is part of the result: moving
// or adding one changes each later number for the same seed.
TimedLane timeLane(std::mt19937 &random, std::size_t entry)
{
    TimedLane l;
    l.entry = std::string(kEntries[entry % kEntries.size()]);
    std::uniform_int_distribution<int> dial(950, 1250);
    std::uniform_int_distribution<int> rt(390, 650);
    std::uniform_int_distribution<int> offset(-40, 220);
    std::uniform_int_distribution<int> foul(0, 19);
    l.dial = dial(random);
    // One run in twenty on average is a red light, 1 to 60 thousandths early. singleRunRecord
    // counts on that limit of 60.
    l.rt = foul(random) == 0 ? -std::uniform_int_distribution<int>(1, 60)(random) : rt(random);
    // The dial is in hundredths and the ET in thousandths, hence the factor of ten. A negative
    // offset makes a breakout: dial 1000 with offset -30 gives an ET of 9970.
    l.et = l.dial * 10 + offset(random);
    // An ET of 10000 gives 13000, which is 130.00 miles per hour. Over the whole range of ETs
    // drawn here the speed keeps five digits.
    l.speed = static_cast<int>(130'000'000L / l.et);
    return l;
}

// Five characters either way: 512 becomes 00512 and -21 becomes -0021. The sign is written
// separately because digits would turn a negative value into zeros.
std::string rtField(int rt)
{
    if (rt >= 0)
        return digits(rt, 5);
    // Appended rather than "-" + ...: the Windows compiler's -Wrestrict misreads the latter.
    std::string field(1, '-');
    field += digits(-rt, 4);
    return field;
}

// The pair's record with its winner and margin as the timing system decides them: a
// red light loses, then a breakout, then the larger RT + ET - dial.
std::string pairRecord(const TimedLane &left, const TimedLane &right)
{
    const auto result = [](const TimedLane &l) { return l.rt + l.et - l.dial * 10; };
    const auto brokeOut = [](const TimedLane &l) { return l.et < l.dial * 10; };
    char winner = ' ';
    long margin = 0;
    if (left.rt < 0 || right.rt < 0) {
        // With two red lights nobody wins, so the winner stays blank. A red light on either side
        // leaves the margin at zero.
        if (!(left.rt < 0 && right.rt < 0))
            winner = left.rt < 0 ? 'R' : 'L';
    } else if (brokeOut(left) != brokeOut(right)) {
        winner = brokeOut(left) ? 'R' : 'L';
        margin = std::labs(result(left) - result(right));
    } else if (brokeOut(left)) {
        // Both ran under their dial, so the smaller amount under it wins: 10 thousandths under
        // beats 30, whatever the reaction times. Equal amounts go to the right lane. The margin
        // still includes the reaction times.
        winner = left.dial * 10 - left.et < right.dial * 10 - right.et ? 'L' : 'R';
        margin = std::labs(result(left) - result(right));
    } else {
        // Neither broke out, so the smaller sum wins. Left with 500 + 10100 - 10000 = 600 against
        // right with 450 + 10200 - 10000 = 650 gives 'L' and a margin of 50. A tie goes to the
        // left lane.
        winner = result(left) <= result(right) ? 'L' : 'R';
        margin = std::labs(result(left) - result(right));
    }
    const auto lane = [](char letter, const TimedLane &l) {
        return racefile::Lane{
            letter, l.entry, digits(l.dial, 4), rtField(l.rt), digits(l.speed, 5), digits(l.et, 5)};
    };
    return racefile::twoLaneRecord(lane('L', left), lane('R', right), winner, digits(margin, 5));
}

// Derives the times on the way from the final ET, so they rise in order: an ET of 10000 gives 1550
// at 60 ft and 6500 for the mid ET. Adding 60 to the reaction time keeps the VRT from going below
// zero even for the earliest red light.
std::string singleRunRecord(const TimedLane &l, char laneLetter)
{
    const int et = l.et;
    return racefile::singleLaneRecord(laneLetter, l.entry, rtField(l.rt), digits(l.rt + 60, 4),
                                      digits(et * 155 / 1000, 5), digits(et * 65 / 100, 5),
                                      digits(l.speed, 5), digits(et, 5));
}

} // namespace

// Returns the name of the file that took the run. A file is never grown past kLargestFile: (999 -
// 8) / 56 allows 17 pairs and (999 - 8) / 35 allows 28 single runs. A pairsPerFile of zero or less
// counts as 1, and in the single-lane layout it limits runs instead of pairs.
std::string Scenario::addRaceDayRun()
{
    const bool single = layoutCode == "S";
    const std::size_t recordSize = single ? kSingleLaneRecordSize : kTwoLaneRecordSize;
    const std::size_t fits = (kLargestFile - kHeaderSize) / recordSize;
    const std::size_t perFile =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(raceDay.pairsPerFile, 1)), fits);

    // The newest file takes the run when it is of this layout and has room.
    RaceFile *newest = files.empty() ? nullptr : &files.back();
    // Reads the layout from the lowest bit of the mode character: '0' and '4' are two-lane, '1' is
    // single-lane. A file of the other layout, or one that does not end on a whole record, is
    // reported as full so that nothing is appended to it.
    const auto holds = [&](const RaceFile &f) {
        const bool fileSingle = ((f.content[5] - '0') & 1) != 0;
        return fileSingle == single && (f.content.size() - kHeaderSize) % recordSize == 0
                   ? (f.content.size() - kHeaderSize) / recordSize
                   : perFile;
    };
    // The size test has to come before holds, which reads the sixth character and subtracts the
    // header size from an unsigned length. On the unchanged demo the newest file is single-lane
    // and the layout two-lane, so the first run opens a new file.
    if (!newest || newest->content.size() < kHeaderSize || holds(*newest) >= perFile) {
        RaceFile f;
        // Skips names already in the list, as a scenario may bring its own RACE01. nextFile moves
        // on at each try, so a number is not tried again later.
        for (;;) {
            f.name = "RACE" + digits(raceDay.nextFile++, 2);
            if (std::none_of(files.begin(), files.end(),
                             [&](const RaceFile &g) { return g.name == f.name; }))
                break;
        }
        // Speed and ET in use; every single-lane timing point.
        f.content = single ? racefile::fileHeader(0, '1', '7', 'C')
                           : racefile::fileHeader(0, '0', 'C', '0');
        files.push_back(std::move(f));
        // push_back may move the files in memory, so the pointer has to be taken again, even if it
        // was set before.
        newest = &files.back();
    }

    // Seeded from the number of runs added so far and not from the clock, so within one build a
    // scenario yields the same runs each time it is played.
    std::mt19937 random(0x7ace + static_cast<unsigned>(raceDay.added));
    // Taken before the count goes up. Successive runs start two entries further on, and the right
    // lane uses the entry three places after the left, so with eight entries a car never races
    // itself.
    const std::size_t first = static_cast<std::size_t>(raceDay.added) * 2;
    ++raceDay.added;
    std::string &content = newest->content;
    const std::size_t records = (content.size() - kHeaderSize) / recordSize + 1;
    // A single-lane file stays on the lane of its first record. In a new file that position is the
    // string's terminating zero, not 'R', so the first run goes to the left lane.
    content +=
        single ? singleRunRecord(timeLane(random, first), content[kHeaderSize] == 'R' ? 'R' : 'L')
               : pairRecord(timeLane(random, first), timeLane(random, first + 3));
    // The header counts lanes, not records, so three pairs make 6. The mode and mask characters
    // are read back from the file itself, which keeps what its first header declared.
    const int runs = static_cast<int>(single ? records : records * 2);
    content.replace(0, kHeaderSize, racefile::fileHeader(runs, content[5], content[6], content[7]));
    return newest->name;
}

// The run count in each header must match the records appended below it, with two runs for a pair,
// as nothing here checks one against the other.
Scenario Scenario::demo()
{
    using racefile::Lane;
    using racefile::singleLaneRecord;
    using racefile::twoLaneRecord;

    Scenario s;
    s.withVersion("1.12  ").withSerialNumber("HX204417").twoLane();

    // Friday bracket racing, MPH, speed and ET beams in use; a red light in the
    // second pair.
    std::string bracket = racefile::fileHeader(6, '0', 'C', '0');
    bracket += twoLaneRecord({'L', "  101", "0950", "00512", "13245", "09987"},
                             {'R', "  214", "1010", "00431", "12890", "10254"}, 'L', "00186");
    bracket += twoLaneRecord({'L', "  377", "1125", "00468", "11720", "11310"},
                             {'R', "   58", "1190", "-0021", "11105", "11842"}, 'L', "00000");
    bracket += twoLaneRecord({'L', "  101", "0950", "00577", "13190", "10021"},
                             {'R', "  377", "1125", "00402", "11804", "11139"}, 'R', "00053");
    s.withFile("BRKT0612", bracket);

    // Test-and-tune on the left lane, every single-lane timing point installed.
    std::string tune = racefile::fileHeader(4, '1', '7', 'C');
    tune += singleLaneRecord('L', "   42", "00487", "0512", "01532", "06421", "15312", "09876");
    tune += singleLaneRecord('L', "   42", "00455", "0498", "01519", "06398", "15377", "09841");
    tune += singleLaneRecord('L', "  907", "-0013", "0601", "01744", "07102", "13820", "11030");
    tune += singleLaneRecord('L', "  907", "00533", "0587", "01701", "07055", "13912", "10962");
    s.withFile("TUNE0613", tune);

    // A metric meeting: KPH speeds, no winner recorded in the last pair.
    std::string metric = racefile::fileHeader(4, '4', 'C', '0');
    // The mode '4' in this header has its lowest bit clear, so the file counts as two-lane like
    // the first one.
    metric += twoLaneRecord({'L', "  E12", "0000", "00391", "21540", "09012"},
                            {'R', "  E07", "0000", "00455", "20977", "09266"}, 'L', "00318");
    metric += twoLaneRecord({'L', "  E03", "0000", "00610", "19305", "10102"},
                            {'R', "  E15", "0000", "00488", "19870", "09978"}, ' ', "00000");
    s.withFile("KPH0614", metric);

    // The right lane on its own, speed and ET only.
    std::string right = racefile::fileHeader(3, '1', '6', '0');
    // Timing points that are not in use are still written, as zeros, because each field has to
    // keep its full width.
    right += singleLaneRecord('R', "   11", "00502", "0000", "00000", "00000", "12055", "12431");
    right += singleLaneRecord('R', "   11", "00478", "0000", "00000", "00000", "12210", "12307");
    right += singleLaneRecord('R', "  630", "00661", "0000", "00000", "00000", "10470", "13890");
    s.withFile("RLANE01", right);

    // A pair rolls in, stages, leaves and crosses the beams; then the start line is
    // reset. Bits for both layouts so that every installed beam flickers.
    s.withDiag(
        {
            {0x00, 0x00, 0x00},
            {0x00, 0x00, 0x00},
            {0x00, 0x00, 0x11},
            {0x00, 0x00, 0x11},
            {0x00, 0x00, 0x33},
            {0x00, 0x00, 0x33},
            {0x00, 0x01, 0x33},
            {0x04, 0x00, 0x22},
            {0x0c, 0x00, 0x00},
            {0x18, 0x00, 0x00},
            {0x30, 0x00, 0x00},
            {0x64, 0x00, 0x00},
            {0xc8, 0x00, 0x00},
            {0x80, 0x00, 0x00},
            {0x00, 0x02, 0x00},
            {0x00, 0x00, 0x00},
        },
        true);
    return s;
}

// Blank and comment lines are counted too, so the number in an error is the one an editor shows.
// Empty text gives a default Scenario.
Scenario Scenario::parse(std::string_view text)
{
    Scenario s;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // When no newline is left, end is npos and substr takes the rest, so a last line without a
        // line break is read like the others.
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        LineParser parser(line, lineNumber);
        const std::vector<Token> tokens = parser.tokens();
        if (!tokens.empty()) {
            applyLine(s, parser, tokens);
        }
    }
    return s;
}

// Opened in binary so that the bytes reach the parser unchanged on each platform, carriage returns
// included.
Scenario Scenario::load(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ScenarioError("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return parse(text.str());
    } catch (const ScenarioError &e) {
        throw ScenarioError(path + ": " + e.what());
    }
}

namespace racefile {

// Eight characters: fileHeader(6, '0', 'C', '0') gives 000060C0. A run count of more than five
// digits throws instead of pushing the mode character out of its place.
std::string fileHeader(int runCount, char mode, char mask1, char mask2)
{
    char field[16];
    std::snprintf(field, sizeof field, "%05d", runCount);
    return withLength(field, 5, "run count") + mode + mask1 + mask2;
}

// Each lane is its letter, entry, dial, reaction time, speed and ET, left lane first. The letters
// and the winner are written as given, without a check.
std::string twoLaneRecord(const Lane &left, const Lane &right, char winner, std::string mov)
{
    const auto block = [](const Lane &l) {
        return std::string(1, l.letter) + withLength(l.entry, 5, "entry")
               + withLength(l.dial, 4, "dial") + withLength(l.rt, 5, "reaction time")
               + withLength(l.speed, 5, "speed") + withLength(l.et, 5, "ET");
    };
    return block(left) + block(right) + winner + withLength(std::move(mov), 5, "margin");
}

// The order differs from a two-lane record: there is no dial, and the VRT, 60 ft and mid ET come
// before the speed. The parameters are all strings, so swapping two of the same width is caught
// neither by the compiler nor by withLength.
std::string singleLaneRecord(char lane, std::string entry, std::string rt, std::string vrt,
                             std::string sixty, std::string midEt, std::string speed,
                             std::string et)
{
    return std::string(1, lane) + withLength(std::move(entry), 5, "entry")
           + withLength(std::move(rt), 5, "reaction time") + withLength(std::move(vrt), 4, "VRT")
           + withLength(std::move(sixty), 5, "60 ft") + withLength(std::move(midEt), 5, "mid ET")
           + withLength(std::move(speed), 5, "speed") + withLength(std::move(et), 5, "ET");
}

} // namespace racefile

} // namespace varrow::sim
