/*
 * Checks that scenario text, example files and the built-in demo turn into the Scenario values a
 * simulation runs on. Text goes through Scenario::parse or Scenario::load and the resulting fields
 * are compared; bad text must come back as a ScenarioError that names its line. The demo's race
 * files are then read byte by byte with fixed offsets and record widths, so a change to that
 * format has to be made here too. The racefile builders are held to fixed field widths. The tests
 * share no state and can run in any order.
 */
#include "Scenario.h"

#include <gtest/gtest.h>

#include <set>

namespace varrow::sim {
namespace {

TEST(Scenario, TextFormatSetsEveryField)
{
    const Scenario s = Scenario::parse(R"(
# a single-lane system with a troubled download
version "1.05  "
serial HX998877          # bare words need no quotes
layout single-lane
settings "SY91500YNNY0715000700250YNYY"
file RUN1 "00001100\x41\"\\" size=007 marker=OK content-marker="N\x4f"
file RUN2 "abc" name="RUN 2   "
download-ok OK
file-count 0x2
delete-reply NO
diag 0x44 0 0b10001
diag 3 2 1
diag-loop on
throttle on
fault probe silence times=1
fault settings short 5
fault layout delay 20
fault download hang-up 40
fault greeting wrong-case
fault diag-poll garbage 3 times=2
)");
    EXPECT_EQ(s.version, "1.05  ");
    EXPECT_EQ(s.serialNumber, "HX998877");
    EXPECT_EQ(s.layoutCode + s.layoutBody, "S" + std::string(Scenario::kSingleLaneBody));
    EXPECT_EQ(s.settings, "SY91500YNNY0715000700250YNYY");
    // ASSERT rather than EXPECT, since the lines below index into the vector and would read past
    // its end if an entry were missing.
    ASSERT_EQ(s.files.size(), 2u);
    EXPECT_EQ(s.files[0].name, "RUN1");
    EXPECT_EQ(s.files[0].content, "00001100A\"\\");
    // A size given in the text is kept as written: 007 stands although the content has 11
    // characters. RUN2 gives none, so its field is worked out from abc and padded to 003.
    EXPECT_EQ(s.files[0].sizeField(), "007");
    EXPECT_EQ(s.files[0].contentMarker, "NO");
    EXPECT_EQ(s.files[1].nameField(), "RUN 2   ");
    EXPECT_EQ(s.files[1].sizeField(), "003");
    // The count stays raw text, while the diag numbers are converted: 0b10001 is 16 + 1 = 17,
    // which is 0x11.
    EXPECT_EQ(s.fileCountRaw, "0x2");
    EXPECT_EQ(s.deleteReply, "NO");
    ASSERT_EQ(s.diagSequence.size(), 2u);
    EXPECT_EQ(s.diagSequence[0].sensor, 0x44);
    EXPECT_EQ(s.diagSequence[0].stage, 0x11);
    EXPECT_EQ(s.diagSequence[1].switches, 2);
    EXPECT_TRUE(s.diagLoop);
    EXPECT_TRUE(s.throttle);

    struct Expected
    {
        Exchange e;
        FaultKind kind;
        int amount;
        // -1 where the text gives no times= option.
        int remaining;
    };
    for (const Expected &x : {Expected{Exchange::Probe, FaultKind::Silence, 0, 1},
                              Expected{Exchange::Settings, FaultKind::ShortReply, 5, -1},
                              Expected{Exchange::Layout, FaultKind::ByteDelay, 20, -1},
                              Expected{Exchange::Download, FaultKind::HangUp, 40, -1},
                              Expected{Exchange::Greeting, FaultKind::WrongCase, 0, -1},
                              Expected{Exchange::DiagPoll, FaultKind::Garbage, 3, 2}}) {
        SCOPED_TRACE(std::string(exchangeName(x.e)));
        // at() would throw on a missing key, so the test stops here first, with the exchange named
        // by the trace.
        ASSERT_TRUE(s.faults.contains(x.e));
        const Fault &f = s.faults.at(x.e);
        EXPECT_EQ(f.kind, x.kind);
        EXPECT_EQ(f.amount, x.amount);
        EXPECT_EQ(f.remaining, x.remaining);
    }
}

TEST(Scenario, BaseDemoAndLayoutKeepSettingsInStep)
{
    // The lane code stands both in layoutCode and at the head of the settings. A layout line after
    // the base must therefore leave S in both places.
    const Scenario s = Scenario::parse("base demo\nlayout single-lane\n");
    EXPECT_EQ(s.files.size(), Scenario::demo().files.size());
    EXPECT_EQ(s.layoutCode, "S");
    EXPECT_EQ(s.settings[0], 'S');
    EXPECT_TRUE(Scenario::parse("base demo\nno-files\n").files.empty());
}

TEST(Scenario, TextFormatErrorsNameTheLine)
{
    struct Case
    {
        const char *text;
        const char *message;
    };
    for (const Case &c : {
             Case{"version", "line 1: version takes 1 value"},
             Case{"\nfrobnicate 3", "line 2: unknown keyword 'frobnicate'"},
             Case{"serial \"HX12", "line 1: unterminated quoted text"},
             Case{R"(serial "\x4")", R"(line 1: \x needs two hexadecimal digits)"},
             Case{"fault teleport silence", "line 1: unknown exchange 'teleport'"},
             Case{"fault probe explode", "line 1: unknown fault kind 'explode'"},
             Case{"fault probe short", "line 1: fault short needs a byte count"},
             Case{"fault probe silence 3", "line 1: fault silence takes no amount"},
             Case{"fault probe silence when=1", "line 1: unknown fault option 'when'"},
             Case{"diag 1 2 256", "line 1: '256' is out of range 0 to 255"},
             Case{"diag 1 2 x", "line 1: 'x' is not a number"},
             Case{"throttle maybe", "line 1: expected on or off, got 'maybe'"},
             Case{"file A \"x\" colour=red", "line 1: unknown file option 'colour'"},
             Case{"layout three-lane", "line 1: layout is two-lane, single-lane"},
         }) {
        SCOPED_TRACE(c.text);
        try {
            Scenario::parse(c.text);
            // Reached when parse returns without throwing. An exception of another type is not
            // caught here and fails the test through the framework.
            ADD_FAILURE() << "accepted";
        } catch (const ScenarioError &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Scenario, ExampleFilesLoad)
{
    const Scenario flaky = Scenario::load(HALVEX_SIM_EXAMPLES "/flaky-single-lane.scenario");
    EXPECT_EQ(flaky.layoutCode, "S");
    EXPECT_EQ(flaky.files.size(), Scenario::demo().files.size() + 1);
    EXPECT_EQ(flaky.files.back().contentMarker, "NO");
    const Scenario old = Scenario::load(HALVEX_SIM_EXAMPLES "/old-firmware.scenario");
    EXPECT_EQ(old.version, "1.05  ");
    ASSERT_EQ(old.files.size(), 1u);
    // An eight-byte header and one two-lane record.
    EXPECT_EQ(old.files[0].content.size(), 8u + 56u);
    EXPECT_THROW(Scenario::load("/nonexistent/halvex.scenario"), ScenarioError);
}

// The demo is what the operator sees on a first try: its race files must read as
// the program reads them.
TEST(Scenario, DemoRaceFilesAreWellFormed)
{
    const Scenario demo = Scenario::demo();
    EXPECT_EQ(demo.version.size(), 6u);
    // Three characters leave one decimal: "1.12  " would read as 1.1 and pass, "1.09  " as 1.0 and
    // fail.
    EXPECT_GT(std::stod(demo.version.substr(0, 3)), 1.09) << "diagnostics available";
    EXPECT_EQ(demo.serialNumber.size(), 8u);
    EXPECT_EQ(demo.settings.size(), 28u);
    EXPECT_EQ(demo.layoutCode, "D");
    EXPECT_EQ(demo.layoutBody.size(), 8u);

    std::set<std::size_t> recordSizes;
    bool foul = false;
    bool winner = false;
    for (const RaceFile &f : demo.files) {
        SCOPED_TRACE(f.name);
        EXPECT_LE(f.name.size(), 8u);
        // Stops the test before the header is indexed up to byte 7 and the body size is worked out
        // by subtracting 8, which would wrap around for shorter content.
        ASSERT_GE(f.content.size(), 8u);
        // Ten two-lane records make 8 + 560 = 568 bytes and fit; an eleventh would make 624.
        EXPECT_LE(f.content.size(), 569u);
        const std::string runs = f.content.substr(0, 5);
        EXPECT_EQ(runs.find_first_not_of("0123456789"), std::string::npos);
        // The lowest bit of this digit selects the record layout: '1' gives single-lane records,
        // '0' two-lane ones.
        const bool single = ((f.content[5] - '0') & 1) != 0;
        for (char mask : {f.content[6], f.content[7]}) {
            EXPECT_NE(std::string("0123456789ABCDEF").find(mask), std::string::npos);
        }
        const std::size_t size = single ? 35 : 56;
        recordSizes.insert(size);
        ASSERT_EQ((f.content.size() - 8) % size, 0u);
        const std::size_t records = (f.content.size() - 8) / size;
        EXPECT_GE(records, 2u);
        // The header counts runs, not records, and a two-lane record holds two: 2 such records
        // need a count of 4.
        EXPECT_EQ(std::stoul(runs), records * (single ? 1 : 2));
        for (std::size_t r = 0; r < records; ++r) {
            // In a two-lane file record 1 starts at 8 + 56 = 64.
            const std::string rec = f.content.substr(8 + r * size, size);
            if (single) {
                foul |= rec[6] == '-';
            } else {
                foul |= rec[10] == '-' || rec[35] == '-';
                winner |= rec[50] == 'L' || rec[50] == 'R';
            }
        }
    }
    EXPECT_EQ(recordSizes, (std::set<std::size_t>{35, 56})) << "both layouts";
    EXPECT_TRUE(foul);
    EXPECT_TRUE(winner);

    // The set drops repeated statuses, so its size is the number of different ones.
    std::set<std::tuple<int, int, int>> distinct;
    for (const DiagStatus &d : demo.diagSequence) {
        distinct.insert({d.sensor, d.switches, d.stage});
    }
    EXPECT_GT(distinct.size(), 3u) << "beams flicker";
    EXPECT_TRUE(demo.diagLoop) << "and keep flickering";
}

TEST(Scenario, RecordBuildersRefuseWrongFieldWidths)
{
    // The count is padded to five digits and the three characters follow as given: 12 becomes
    // 00012, then 1, 7 and C.
    EXPECT_EQ(racefile::fileHeader(12, '1', '7', 'C'), "0001217C");
    EXPECT_EQ(racefile::singleLaneRecord('L', "   42", "00487", "0512", "01532", "06421", "15312",
                                         "09876")
                  .size(),
              35u);
    // The entry must arrive padded to five characters, as "   42" is above; the builder throws
    // rather than padding it.
    EXPECT_THROW(
        racefile::singleLaneRecord('L', "42", "00487", "0512", "01532", "06421", "15312", "09876"),
        std::invalid_argument);
    // 100000 needs six digits and the header has room for five.
    EXPECT_THROW(racefile::fileHeader(100000, '0', 'C', '0'), std::invalid_argument);
}

} // namespace
} // namespace varrow::sim
