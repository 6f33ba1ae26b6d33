/*
 * Feeds checkRaceFileHeader the opening bytes of race files and of other content, and expects one
 * fixed error text for each refusal.
 */
#include "racefiles/RaceFileCheck.h"

#include <QByteArray>
#include <gtest/gtest.h>

using varrow::racefiles::checkRaceFileHeader;

TEST(RaceFileCheck, TakesARaceFilesHeaderAndNothingElse)
{
    struct Case
    {
        QByteArray start;
        bool raceFile;
    };
    // In "0001217C" the count is 00012, the mode 1 and the masks 7C. Bytes after the eighth don't
    // matter, but seven are too few.
    const Case cases[] = {
        {"0001217C", true},  {"000060C0", true},
        {"00004D8F", true}, // mode "D": 20
        {"00012~00", true},  {"0001217C and records", true},
        {"0001217", false},  {"", false},
        {"-0012000", false}, // run count digits
        {"00012/00", false}, {"0001217c", false},
        {"000121G0", false}, // mask digits A-F
        {"Entry li", false}, {"\x89PNG\r\n\x1a\n", false},
    };
    for (const Case &c : cases) {
        const varrow::Result<void> checked = checkRaceFileHeader(c.start);
        EXPECT_EQ(checked.ok(), c.raceFile) << c.start.toStdString();
        if (!c.raceFile) {
            EXPECT_EQ(checked.error(), "not a race file");
        }
    }
}
