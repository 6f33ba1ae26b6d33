/*
 * Streams race results as one JSON document through a text writer. writeRaceJson() puts the outer
 * object and makes a short-lived FileJson per race file, whose write() puts the header, the layout
 * and then a line per record shown. Both build on the Json class, which knows nothing of nesting:
 * commas and brackets are the callers' job, so the order of calls is the syntax. Write failures
 * surface through flushed(), asked after each record and each file, and finally through finish().
 */
#include "output/RaceJson.h"

#include "output/TextOut.h"
#include "racefiles/Fields.h"
#include "racefiles/OutputFile.h"

#include <QIODevice>
#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string>
#include <string_view>

namespace varrow::racefiles {

namespace {

// JSON written straight into the text: the caller puts the commas and the brackets, this
// class what goes between them.
class Json : public TextOut
{
  public:
    using TextOut::TextOut;

    // Names go out unescaped, so a name must be plain ASCII without quotes, backslashes or control
    // characters. The callers pass literals or the names in kPoints.
    void key(std::string_view name)
    {
        raw('"');
        raw(name);
        raw("\":");
    }
    // A member after the first of its object.
    void nextKey(std::string_view name)
    {
        raw(',');
        key(name);
    }
    void string(QStringView text)
    {
        raw('"');
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            // ASCII takes the JSON escapes. Anything else is handed on with the text and the
            // index, because a character outside the basic plane takes two UTF-16 units and `c`
            // alone would not be enough.
            if (c < 0x80)
                ascii(static_cast<char>(c));
            else
                utf16(text, i);
        }
        raw('"');
    }
    // A field's bytes, each the character of its code (as the viewer shows them).
    void bytes(const std::uint8_t *from, int count)
    {
        raw('"');
        for (int i = 0; i < count; ++i) {
            // A byte from 0x80 up is a character code, not a byte of the output's encoding: 0xE9
            // stands for U+00E9.
            if (from[i] < 0x80)
                ascii(static_cast<char>(from[i]));
            else
                codePoint(from[i]);
        }
        raw('"');
    }
    void integer(std::int64_t v)
    {
        // The longest 64-bit integer, -9223372036854775808, has 20 characters, so the conversion
        // always fits and its error code needs no look.
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), v).ptr;
        raw(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    }
    // value / 10^scale, exactly, with a point: the field's own digits, never a binary
    // fraction's, and never a regional separator.
    void decimal(std::int32_t value, int scale)
    {
        const bool negative = value < 0;
        // Widened before the sign is turned: the lowest 32-bit value has no positive counterpart
        // in 32 bits.
        auto magnitude = static_cast<std::uint64_t>(negative ? -std::int64_t(value) : value);
        // Digits are collected from the last to the first. The room limits the scale to 23, since
        // the loop below produces at least scale + 1 digits.
        std::array<char, 24> reversed{};
        std::size_t n = 0;
        // Runs on past the last digit until one stands before the point: value 5 with scale 3
        // collects 5, 0, 0, 0 and is written as 0.005. A value of zero still gets its digit.
        do {
            reversed[n++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0 || n <= static_cast<std::size_t>(scale));
        if (negative)
            raw('-');
        for (std::size_t i = n; i-- > 0;) {
            raw(reversed[i]);
            // Index `scale` holds the units digit, so the point follows it: -1234 with scale 3
            // becomes -1.234. With scale 0 no point is written, as JSON does not allow one without
            // digits after it.
            if (i == static_cast<std::size_t>(scale) && scale > 0)
                raw('.');
        }
    }
    void boolean(bool v) { raw(v ? "true" : "false"); }
    void null() { raw("null"); }

  private:
    void ascii(char c)
    {
        switch (c) {
        case '"':
            raw("\\\"");
            return;
        case '\\':
            raw("\\\\");
            return;
        default:
            break;
        }
        if (static_cast<unsigned char>(c) < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            raw("\\u00");
            raw(kHex[(c >> 4) & 0xF]);
            raw(kHex[c & 0xF]);
            return;
        }
        raw(c);
    }
};

// The timing points a file may have installed, in the viewer's column order.
struct Point
{
    // Written unescaped as a key of the layout's "timingPoints" object.
    std::string_view name;
    bool (*installed)(const Header &);
};
constexpr std::array<Point, 5> kPoints{{{"vrt", vrtFilled},
                                        {"sixtyFoot", sixtyFootFilled},
                                        {"midEt", midEtFilled},
                                        {"speed", speedFilled},
                                        {"et", etFilled}}};

// Writes one race file's object. It keeps references and pointers into the writer, the results and
// the file's bytes, so it must not outlive them; the bytes must hold at least a whole header,
// which is read without a length check.
class FileJson
{
  public:
    FileJson(Json &json, const RaceResults &results, const ResultsFile &file)
        : m_json(json)
        , m_file(file)
        , m_data(reinterpret_cast<const std::uint8_t *>(file.bytes.constData()))
        , m_header(decodeHeader(m_data))
        , m_twoLane(!isSingleLane(m_header.mode))
        , m_runFlags(results.runFlags(file.path))
        , m_pairFlags(results.pairFlags(file.path))
        , m_copies(results.copies.in(file.path))
    {
    }

    // The counts set here at the start are what number() works from, so they must stand before the
    // first record is written.
    void write()
    {
        const std::int64_t size = recordSize(m_header.mode);
        const std::int64_t body = m_file.bytes.size() - kHeaderSize;
        // With records of 30 bytes, a body of 100 gives 3 whole records, 10 short bytes and 4
        // records in the file.
        const std::int64_t whole = body / size;
        const std::int64_t shortBytes = body % size;
        const std::int64_t inFile = whole + (shortBytes > 0 ? 1 : 0);
        m_shown = recordsShown(m_header, body);
        m_firstNumber = firstShownNumber(m_header, m_shown);
        m_numberedPairs = m_twoLane ? numberedPairs(m_header, m_shown) : 0;

        Json &j = m_json;
        j.raw('{');
        j.key("name");
        j.string(m_file.name);
        j.raw(',');
        writeHeader();
        j.raw(',');
        writeLayout();
        j.nextKey(m_twoLane ? "pairs" : "runs");
        j.raw("[\n");
        // Only whole records are rendered, even where the shown count is larger; otherwise the
        // fields would be read past the end of the bytes.
        const std::int64_t records = std::min(whole, m_shown);
        for (std::int64_t r = 0; r < records; ++r) {
            if (r > 0)
                j.raw(",\n");
            const std::uint8_t *rec = m_data + kHeaderSize + r * size;
            if (m_twoLane)
                writePair(rec, r);
            else
                writeRun(rec, r, 0, number(r));
            // Stops with the object unclosed when a write fails. Nothing is returned from here:
            // writeRaceJson() asks flushed() again itself.
            if (!j.flushed())
                return;
        }
        j.raw("],\n");
        j.key("recordsAfterRunCount");
        // A short last record counts as one here: 3 whole records, a short fourth and 3 shown give
        // 1.
        j.integer(inFile - m_shown);
        j.nextKey("shortLastRecord");
        if (shortBytes > 0) {
            j.bytes(m_data + kHeaderSize + whole * size, static_cast<int>(shortBytes));
        } else {
            j.null();
        }
        j.raw('}');
    }

  private:
    // Whether an earlier file given holds the record: it is counted there.
    void writeCopy(std::int64_t record)
    {
        m_json.nextKey("copy");
        // The binary search relies on the copies being sorted by RunPlace's order. Lane 0 stands
        // for the whole record, for a pair as well.
        m_json.boolean(std::binary_search(m_copies.begin(), m_copies.end(), RunPlace{record, 0}));
    }

    // The number the viewer shows for the run, or the pair of a two-lane record.
    std::optional<std::int64_t> number(std::int64_t record) const
    {
        if (m_twoLane && record >= m_numberedPairs)
            return std::nullopt;
        // Records count from zero: with a first number of 5, record 2 is number 7.
        return m_firstNumber + record;
    }

    // The stored bytes stand beside the numbers decoded from them, so a reader can compare the
    // two.
    void writeHeader()
    {
        Json &j = m_json;
        j.key("header");
        j.raw('{');
        j.key("raw");
        j.bytes(m_data, kHeaderSize);
        j.nextKey("runCount");
        j.integer(m_header.numRuns);
        j.nextKey("mode");
        j.integer(m_header.mode);
        j.nextKey("mask1");
        j.integer(m_header.sensorMsk1);
        j.nextKey("mask2");
        j.integer(m_header.sensorMsk2);
        j.raw('}');
    }

    void writeLayout()
    {
        Json &j = m_json;
        j.key("layout");
        j.raw('{');
        j.key("lanes");
        j.integer(m_twoLane ? 2 : 1);
        j.nextKey("speedUnit");
        j.string(speedInKph(m_header) ? u"km/h" : u"mph");
        j.nextKey("timingPoints");
        j.raw('{');
        bool first = true;
        for (const Point &p : kPoints) {
            if (!first)
                j.raw(',');
            first = false;
            j.key(p.name);
            j.boolean(p.installed(m_header));
        }
        // Closes the timing points and the layout together.
        j.raw("}}");
    }

    // Begins with a comma, so it cannot be the first member of an object. `installed` keeps its
    // default for the dial, the reaction time and the margin, which are written without a
    // timing-point test.
    void field(const std::uint8_t *rec, std::string_view name, const RecordField &f,
               bool installed = true)
    {
        Json &j = m_json;
        j.nextKey(name);
        j.raw('{');
        j.key("raw");
        j.bytes(rec + f.offset, f.length);
        j.nextKey("value");
        if (installed && !blankField(rec, f))
            j.decimal(fieldValue(rec, f), f.scale);
        else
            j.null();
        j.raw('}');
    }

    // Returns a reference, hence the static empty list for a key without flags. The lookup inserts
    // nothing, and the hashes stay unchanged after construction, so the reference holds.
    static const QList<const RunFlag *> &flagsAt(const QHash<qint64, QList<const RunFlag *>> &all,
                                                 qint64 key)
    {
        static const QList<const RunFlag *> none;
        const auto it = all.constFind(key);
        return it == all.constEnd() ? none : *it;
    }

    void flags(const QList<const RunFlag *> &flags)
    {
        Json &j = m_json;
        j.key("flags");
        j.raw('[');
        for (qsizetype i = 0; i < flags.size(); ++i) {
            if (i > 0)
                j.raw(',');
            j.raw('{');
            j.key("check");
            const std::string_view rule = checkRuleName(flags[i]->rule);
            // The length is passed along because a string view need not end in a zero byte.
            j.string(QString::fromLatin1(rule.data(), qsizetype(rule.size())));
            j.nextKey("detail");
            j.string(flags[i]->detail);
            j.raw('}');
        }
        j.raw(']');
    }

    // Puts no comma before its key, so it has to be the first member of its object.
    void writeNumber(std::optional<std::int64_t> n)
    {
        m_json.key("number");
        if (n)
            m_json.integer(*n);
        else
            m_json.null();
    }

    // One run: a single-lane record, or lane `lane` of a two-lane record.
    void writeRun(const std::uint8_t *rec, std::int64_t record, int lane,
                  std::optional<std::int64_t> n)
    {
        Json &j = m_json;
        j.raw('{');
        writeNumber(n);
        j.nextKey("record");
        j.integer(record);
        j.nextKey("lane");
        std::int32_t rt = 0;
        std::int32_t dial = 0;
        std::int32_t et = 0;
        if (m_twoLane) {
            using namespace two_lane;
            // The right lane's fields are the left lane's moved by a fixed offset, which at()
            // applies.
            const int at = lane == 0 ? 0 : kRightLane;
            j.string(lane == 0 ? u"left" : u"right");
            j.nextKey("fields");
            j.raw('{');
            j.key("lane");
            j.bytes(rec + kLane.at(at).offset, kLane.length);
            j.nextKey("entry");
            j.bytes(rec + kEntry.at(at).offset, kEntry.length);
            field(rec, "dial", kDial.at(at));
            field(rec, "rt", kReaction.at(at));
            field(rec, "speed", kSpeed.at(at), speedFilled(m_header));
            field(rec, "et", kEt.at(at), etFilled(m_header));
            rt = fieldValue(rec, kReaction.at(at));
            dial = fieldValue(rec, kDial.at(at));
            // Without an ET timing point the field's bytes do not count as a time, so the breakout
            // test gets zero instead.
            et = etFilled(m_header) ? fieldValue(rec, kEt.at(at)) : 0;
        } else {
            using namespace single_lane;
            // The viewer's rule: "L" is the left lane, anything else the right.
            j.string(rec[kLane.offset] == 'L' ? u"left" : u"right");
            j.nextKey("fields");
            j.raw('{');
            j.key("lane");
            j.bytes(rec + kLane.offset, kLane.length);
            j.nextKey("entry");
            j.bytes(rec + kEntry.offset, kEntry.length);
            field(rec, "rt", kReaction);
            field(rec, "vrt", kVrt, vrtFilled(m_header));
            field(rec, "sixtyFoot", kSixtyFoot, sixtyFootFilled(m_header));
            field(rec, "midEt", kMidEt, midEtFilled(m_header));
            field(rec, "speed", kSpeed, speedFilled(m_header));
            field(rec, "et", kEt, etFilled(m_header));
            rt = fieldValue(rec, kReaction);
        }
        j.raw("},");
        j.key("foul");
        j.boolean(leftEarly(rt));
        j.nextKey("breakout");
        // Only two-lane records carry a dial; for a single lane `dial` and `et` are still zero and
        // brokeOut() is not called.
        j.boolean(m_twoLane && brokeOut(dial, et));
        j.nextKey("won");
        if (m_twoLane) {
            const std::uint8_t own = lane == 0 ? 'L' : 'R';
            // A winner byte other than L or R makes this false for both lanes.
            j.boolean(rec[two_lane::kWinner.offset] == own);
        } else {
            j.null();
        }
        j.raw(',');
        // A single-lane record is looked up under lane 0, whatever its lane byte says.
        flags(flagsAt(m_runFlags, placeKey(record, lane)));
        // In a two-lane file the copy mark belongs to the record, so writePair() writes it once
        // for both lanes.
        if (!m_twoLane)
            writeCopy(record);
        j.raw('}');
    }

    void writePair(const std::uint8_t *rec, std::int64_t record)
    {
        using namespace two_lane;
        Json &j = m_json;
        // One number serves the pair and both of its runs; it is null in all three places past the
        // numbered pairs.
        const std::optional<std::int64_t> n = number(record);
        j.raw('{');
        writeNumber(n);
        j.nextKey("record");
        j.integer(record);
        j.nextKey("left");
        writeRun(rec, record, 0, n);
        j.nextKey("right");
        writeRun(rec, record, 1, n);
        j.nextKey("winner");
        const std::uint8_t winner = rec[kWinner.offset];
        // Any other byte gives null here, but "winnerRaw" still shows what was recorded.
        if (winner == 'L' || winner == 'R')
            j.string(winner == 'L' ? u"left" : u"right");
        else
            j.null();
        j.nextKey("winnerRaw");
        j.bytes(rec + kWinner.offset, kWinner.length);
        field(rec, "margin", kMargin);
        j.nextKey("foul");
        j.boolean(isFoul(rec));
        j.raw(',');
        // Pair flags are keyed by the record alone, unlike run flags, whose key includes the lane.
        flags(flagsAt(m_pairFlags, record));
        writeCopy(record);
        j.raw('}');
    }

    // The order of these members matters, since they are initialised in it: the header is decoded
    // through m_data, and m_twoLane is taken from the header.
    Json &m_json;
    const ResultsFile &m_file;
    const std::uint8_t *m_data;
    Header m_header;
    bool m_twoLane;
    QHash<qint64, QList<const RunFlag *>> m_runFlags;
    QHash<qint64, QList<const RunFlag *>> m_pairFlags;
    std::span<const RunPlace> m_copies;
    // These three are zero until write() sets them.
    std::int64_t m_shown = 0;
    std::int64_t m_firstNumber = 0;
    std::int64_t m_numberedPairs = 0;
};

} // namespace

Result<void> writeRaceJson(QIODevice &out, const RaceResults &results)
{
    Json j(out);
    j.raw("{\"format\":\"varrow-connect race data\",\"version\":1,\n");
    j.key("runsCountedOnce");
    j.integer(results.check.copies);
    j.raw(",\n");
    j.key("files");
    j.raw("[\n");
    for (std::size_t i = 0; i < results.files.size(); ++i) {
        if (i > 0)
            j.raw(",\n");
        FileJson(j, results, results.files[i]).write();
        // Catches a failure that ended write() early, before anything of the next file is added.
        if (!j.flushed())
            return j.failure();
    }
    j.raw("],\n");
    j.key("track");
    j.raw('[');
    for (std::size_t i = 0; i < results.check.track.size(); ++i) {
        const TrackFinding &finding = results.check.track[i];
        if (i > 0)
            j.raw(',');
        j.raw('{');
        j.key("check");
        const std::string_view rule = checkRuleName(finding.rule);
        j.string(QString::fromLatin1(rule.data(), qsizetype(rule.size())));
        j.nextKey("lane");
        // A finding that concerns no single lane has null here, just as one without a file name
        // has null for "file".
        if (finding.lane == CheckLane::None)
            j.null();
        else
            j.string(finding.lane == CheckLane::Left ? u"left" : u"right");
        j.nextKey("file");
        if (finding.fileName.isEmpty())
            j.null();
        else
            j.string(finding.fileName);
        j.nextKey("detail");
        j.string(finding.detail);
        j.raw('}');
    }
    j.raw("],\n");
    j.key("skipped");
    j.raw('[');
    for (std::size_t i = 0; i < results.unread.size(); ++i) {
        if (i > 0)
            j.raw(',');
        j.raw('{');
        j.key("file");
        j.string(results.unread[i].skipped.name);
        j.nextKey("reason");
        j.string(results.unread[i].skipped.reason);
        j.raw('}');
    }
    j.raw("]}\n");
    // The track findings and the skipped files are written without a check of their own; a failure
    // there is left to this result.
    return j.finish();
}

Result<void> writeRaceJsonFile(const QString &path, const RaceResults &results)
{
    // The document goes to the device writeOutput() hands over, not straight to `path`.
    return writeOutput(path, results.sources,
                       [&](QIODevice &out) { return writeRaceJson(out, results); });
}

} // namespace varrow::racefiles
