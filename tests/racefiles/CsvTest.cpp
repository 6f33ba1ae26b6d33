/*
 * Compares exported CSV byte for byte with what the race records should give. Most tests build a
 * race file in memory and pass it through exportBytes; others use a temporary folder to check
 * failing devices, replacement of an earlier file and refusal to overwrite the source. The last
 * tests cover TableCsv, whose rule differs: it quotes a field that holds a comma, while the race
 * export writes a decimal comma without quotes.
 */
#include "output/Csv.h"
#include "FailingDevices.h"
#include "RaceFileBuilder.h"
#include "TempDir.h"
#include "output/TableCsv.h"
#include "racefiles/Format.h"

#include <QBuffer>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace varrow::racefiles;
using namespace varrow::test;

namespace {

// The fields are stored digits without a decimal point: 00512 is exported as 0.512 and 0450 as
// 0.450. The speed counts hundredths and is cut to three significant digits, so 12345 gives 123.
SingleRun exampleRun()
{
    return {'L', "00042", "00512", "0450", "01234", "05678", "12345", "09876"};
}

// The right lane has a foul. In "-0012" the minus sign counts as -3 in the ten-thousands place, so
// the value is -30000 + 12 = -29988, which four significant digits turn into -29.990. Tests that
// need a clean pair replace this reaction time.
Pair examplePair()
{
    Pair p;
    p.left = {'L', "00007", "0950", "00512", "15234", "09876"};
    p.right = {'R', "00011", "1050", "-0012", "14890", "10123"};
    p.winner = 'L';
    p.mov = "00250";
    return p;
}

QByteArray exportBytes(const QByteArray &raceFile, QChar separator = u'.')
{
    QBuffer in;
    in.setData(raceFile);
    in.open(QIODevice::ReadOnly);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const varrow::Result<void> exported = exportCsv(in, out, separator);
    // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(exported) << exported.error().toStdString();
    return out.data();
}

TEST(CsvExport, SingleLaneRecordWhateverTheMasks)
{
    const QByteArray rec = singleLaneRecord(exampleRun());
    for (const char mask1 : {'0', '7'}) {
        const QByteArray header = raceHeader("00001", '1', mask1, '0');
        EXPECT_EQ(exportBytes(header + rec, u'.'),
                  "00001,1," + QByteArray(1, mask1)
                      + ",0\r\nL,00042,0.512,0.450,1.234,5.678,123,9.876\r\n");
        // The decimal comma is not quoted, so each of the five values with decimals spreads over
        // two columns and the line grows from 8 columns to 13.
        EXPECT_EQ(exportBytes(header + rec, u','),
                  "00001,1," + QByteArray(1, mask1)
                      + ",0\r\nL,00042,0,512,0,450,1,234,5,678,123,9,876\r\n");
    }
}

TEST(CsvExport, TwoLaneRecordGivesLeftRightAndResult)
{
    const QByteArray header = raceHeader("00002", '0', '8', '0');
    Pair foul = examplePair();
    EXPECT_EQ(exportBytes(header + twoLaneRecord(foul)), "00002,0,8,0\r\n"
                                                         "L,00007,9.50,0.512,152,9.876\r\n"
                                                         "R,00011,10.50,-29.990,149,10.123\r\n"
                                                         "L,FOUL\r\n");

    Pair clean = examplePair();
    // A reaction time of zero or more in both lanes lifts the foul, and the result line then shows
    // the margin 00250 as 0.250.
    clean.right.rt = "00612";
    // Splitting at the line feed leaves the carriage return on each piece. Piece 3 is the result,
    // after the header and the two lanes.
    EXPECT_EQ(exportBytes(header + twoLaneRecord(clean)).split('\n').at(3), "L,0.250\r");

    // The result line is written whatever the winner byte holds; a left foul counts too.
    Pair noWinner = clean;
    noWinner.winner = ' ';
    // This is -30000 + 1, below zero, so the left lane alone causes the foul here.
    noWinner.left.rt = "-0001";
    EXPECT_EQ(exportBytes(header + twoLaneRecord(noWinner), u',').split('\n').at(3), " ,FOUL\r");
    EXPECT_EQ(exportBytes(header + twoLaneRecord(clean), u',').split('\n').at(1),
              "L,00007,9,50,0,512,152,9,876\r");
}

// The CSV writes the usual speeds straight from their digits; every speed field must
// still come out as the speed rendering has it.
TEST(CsvExport, EverySpeedAsTheSpeedRenderingWritesIt)
{
    Pair p = examplePair();
    QByteArray file = raceHeader("99999", '0', '8', '0');
    // Covers each value five digits can hold, 00000 to 99999. One file carries them all, so the
    // export runs once and not a hundred thousand times.
    constexpr int kSpeeds = 100000;
    for (int v = 0; v < kSpeeds; ++v) {
        p.left.speed = QByteArray::number(v).rightJustified(5, '0');
        file += twoLaneRecord(p);
    }
    const QList<QByteArray> lines = exportBytes(file).split('\n');
    // One header, three lines for each pair, and the empty piece after the last line end: 300,002.
    ASSERT_EQ(lines.size(), 1 + 3 * kSpeeds + 1);
    for (int v = 0; v < kSpeeds; ++v) {
        const QByteArray speed = lines[1 + 3 * v].split(',').at(4);
        ASSERT_EQ(QString::fromLatin1(speed), renderSpeed(v, u'.')) << v;
    }
    p.left.speed = "01234";
    EXPECT_EQ(
        exportBytes(raceHeader("00002", '0', '8', '0') + twoLaneRecord(p), u',').split('\n').at(1),
        "L,00007,9,50,0,512,12,3,9,876\r");
}

TEST(CsvExport, HeaderLineCopiesTheBytesAsStored)
{
    // Five bytes of run count, then one each for the mode and the two masks. They are not decoded,
    // so a minus sign or lower-case letters come out unchanged.
    EXPECT_EQ(exportBytes("0001217C"), "00012,1,7,C\r\n");
    EXPECT_EQ(exportBytes("-0012Dff"), "-0012,D,f,f\r\n");
}

TEST(CsvExport, WholeFilesOfBothKinds)
{
    const QByteArray single = raceHeader("00002", '1', '0', '0') + singleLaneRecord(exampleRun())
                              + singleLaneRecord(exampleRun());
    const QByteArray line = "L,00042,0.512,0.450,1.234,5.678,123,9.876\r\n";
    EXPECT_EQ(exportBytes(single), "00002,1,0,0\r\n" + line + line);

    // A run count below twice the records does not stop the export.
    const QByteArray pair = twoLaneRecord(examplePair());
    // Three pairs are six runs although the header says 1; the records present decide how much is
    // written.
    const QByteArray dual = raceHeader("00001", '0', '8', '0') + pair + pair + pair;
    const QByteArray csv = exportBytes(dual, u',');
    EXPECT_EQ(csv.count("\r\n"), 1 + 3 * 3);
    EXPECT_TRUE(csv.endsWith("L,FOUL\r\n"));
    EXPECT_TRUE(csv.contains("R,00011,10,50,-29,990,149,10,123\r\n"));
    EXPECT_FALSE(csv.contains('"'));
}

TEST(CsvExport, ShortPartsAreCompletedFromTheRecordBuffer)
{
    // The export's own buffer starts as zero bytes, every time: an earlier export
    // leaves nothing in it.
    (void)exportBytes(raceHeader("98765", '1', '0', '0') + singleLaneRecord(exampleRun()));
    // Only three of the header's eight bytes are given. Two zero bytes complete the count and
    // three stand for the mode and masks. The length 13 is passed because the text would otherwise
    // end at its first zero byte.
    EXPECT_EQ(exportBytes("000"), QByteArray("000\0\0,\0,\0,\0\r\n", 13));

    // A short last record is completed by the record before it.
    SingleRun second = exampleRun();
    second.lane = 'R';
    second.entry = "00099";
    const QByteArray full = raceHeader("00002", '1', '0', '0') + singleLaneRecord(exampleRun());
    // Six bytes hold just the lane letter and the entry, so the line shows R and 00099 followed by
    // the first record's figures.
    const QByteArray shortFile = full + singleLaneRecord(second).left(6);
    const QList<QByteArray> lines = exportBytes(shortFile).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2], "R,00099,0.512,0.450,1.234,5.678,123,9.876\r");
}

// Long files are read a part at a time: every record and a short last one come out the
// same wherever a part ends.
TEST(CsvExport, LongFilesWhereverTheReadsEnd)
{
    const auto pairLines = [](char letter, const QByteArray &entry) {
        return QByteArray(1, letter) + "," + entry
               + ",9.50,0.512,152,9.876\r\nR,00011,10.50,-29.990,149,10.123\r\nL,FOUL\r\n";
    };
    // One below, at and one above 4096, and one above twice that, besides very short files.
    const int counts[] = {1, 2, 4095, 4096, 4097, 8193};
    for (const int count : counts) {
        for (const int tail : {0, 20}) {
            QByteArray file = raceHeader("99999", '0', '8', '0');
            QByteArray expected = "99999,0,8,0\r\n";
            QByteArray entry;
            for (int i = 0; i < count; ++i) {
                Pair p = examplePair();
                // A different entry in each record makes a lost, repeated or misplaced one visible
                // in the comparison.
                entry = QByteArray::number(i % 100000).rightJustified(5, '0');
                p.left.entry = entry;
                file += twoLaneRecord(p);
                expected += pairLines('L', entry);
            }
            if (tail > 0) {
                // The first 20 bytes (the left lane's letter, entry, dial, RT and speed) are
                // the cut record's,
                // the rest the record before it.
                Pair p = examplePair();
                p.left.letter = 'X';
                p.left.entry = "77777";
                file += twoLaneRecord(p).left(tail);
                // The cut record's dial, reaction time and speed equal those of the records before
                // it, so its lines differ only in the letter and entry.
                expected += pairLines('X', "77777");
            }
            EXPECT_EQ(exportBytes(file), expected) << count << " records, tail " << tail;
        }
    }
}

TEST(CsvExport, ReadAndWriteFailuresAreReported)
{
    TempDir dir;
    const QByteArray pair = twoLaneRecord(examplePair());
    QByteArray dual = raceHeader("02000", '0', '8', '0');
    for (int i = 0; i < 1000; ++i)
        dual += pair;
    dir.writeFile("race.txt", dual);

    {
        QFile race(dir.filePath("race.txt"));
        ASSERT_TRUE(race.open(QIODevice::ReadOnly));
        // One pair makes 30 + 34 + 8 = 72 bytes of CSV, so 1000 pairs and the 13-byte header come
        // to 72,013. That is just over the limit, so the export must notice a failure even near
        // its end.
        FailingFile csv(dir.filePath("full.csv"), 70000);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        const varrow::Result<void> full = exportCsv(race, csv, u'.');
        ASSERT_FALSE(full);
        EXPECT_TRUE(full.error().contains("No space left on device")) << full.error().toStdString();
    }
    // The block above has closed the file by now, so nothing is still waiting in a buffer.
    const QByteArray written = dir.readFile("full.csv");
    // FailingFile refuses a crossing write whole, so what is on disk ends where an earlier write
    // ended. That must be a line end, or nothing at all if the first write was already too large.
    EXPECT_TRUE(written.isEmpty() || written.endsWith("\r\n")) << "a line was cut off";

    FailingFile race(dir.filePath("race.txt"), -1, 5000);
    // Unbuffered, so that the export's reads reach the failing device directly and are not
    // reshaped by QFile's own buffer.
    ASSERT_TRUE(race.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    const varrow::Result<void> unreadable = exportCsv(race, csv, u'.');
    ASSERT_FALSE(unreadable);
    EXPECT_TRUE(unreadable.error().contains("Input/output error"))
        << unreadable.error().toStdString();
}

// Everything in a folder, hidden work files included.
QMap<QString, QByteArray> folderContents(const TempDir &dir)
{
    // The map sorts by name, so its keys can be compared with a fixed list whatever order the
    // folder gives.
    QMap<QString, QByteArray> files;
    for (const QString &name :
         QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[name] = dir.readFile(name);
    return files;
}

TEST(CsvExportFile, WritesTheWholeFileInPlaceOfAnEarlierOne)
{
    TempDir dir;
    dir.writeFile("race.txt", raceHeader("00001", '1', '0', '0') + singleLaneRecord(exampleRun()));
    // Longer than the new CSV, so any of the old content left behind would show.
    dir.writeFile("out.csv", QByteArray(5000, 'x'));
    const varrow::Result<void> r =
        exportCsvFile(dir.filePath("race.txt"), dir.filePath("out.csv"), u'.');
    EXPECT_TRUE(r) << r.error().toStdString();
    EXPECT_EQ(dir.readFile("out.csv"),
              "00001,1,0,0\r\nL,00042,0.512,0.450,1.234,5.678,123,9.876\r\n");
    // No work file may remain beside the result.
    EXPECT_EQ(folderContents(dir).keys(), (QStringList{"out.csv", "race.txt"}));
}

TEST(CsvExportFile, AMissingRaceFileCreatesNothing)
{
    TempDir dir;
    const varrow::Result<void> r =
        exportCsvFile(dir.filePath("gone.txt"), dir.filePath("out.csv"), u'.');
    ASSERT_FALSE(r);
    // Runtime marks an operation that failed; writing onto the source, tested below, is reported
    // as Refused.
    EXPECT_EQ(r.failure().kind, varrow::FailureKind::Runtime);
    EXPECT_TRUE(r.error().startsWith("Unable to open ")) << r.error().toStdString();
    EXPECT_TRUE(folderContents(dir).isEmpty());
}

// The target names the race file itself, however it is spelt: the race file must come
// out of it whole, and nothing else may be written.
TEST(CsvExportFile, RefusesToWriteOntoTheRaceFileItself)
{
    TempDir dir;
    const QByteArray race = raceHeader("00002", '0', '8', '0') + twoLaneRecord(examplePair());
    dir.writeFile("race.txt", race);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    // These spellings differ as text but reach the same file, so comparing the path strings would
    // not catch them. The folder "sub" has to exist for the second one to resolve.
    QStringList targets = {
        dir.filePath("race.txt"),
        dir.path() + "/sub/../race.txt",
        dir.path() + "/./race.txt",
    };
#ifndef Q_OS_WIN
    // (On Windows a link made this way is a shortcut: a file of its own.)
    ASSERT_TRUE(QFile::link(dir.filePath("race.txt"), dir.filePath("link.csv")));
    targets.append(dir.filePath("link.csv"));
#endif
    // Where names ignore letter case, RACE.TXT is the race file. Elsewhere it would be a separate
    // file that may be written, so it is left out.
    if (!dir.namesKeepLetterCase())
        targets.append(dir.filePath("RACE.TXT"));
    for (const QString &target : targets) {
        SCOPED_TRACE(target.toStdString());
        const auto before = folderContents(dir);
        const varrow::Result<void> r = exportCsvFile(dir.filePath("race.txt"), target, u'.');
        ASSERT_FALSE(r);
        EXPECT_EQ(r.failure().kind, varrow::FailureKind::Refused);
        // The message shows the target as the caller spelt it, not the file it resolves to.
        EXPECT_EQ(r.error(), "Unable to create " + QDir::toNativeSeparators(target)
                                 + ": it is a file this output is made from, which is never "
                                   "written over");
        // Compares names and contents, so a stray work file fails the test as well as a changed
        // one.
        EXPECT_EQ(folderContents(dir), before);
        EXPECT_EQ(dir.readFile("race.txt"), race);
    }
}

// ---- The tables' CSV ---------------------------------------------------------------------------

// A field is put in double quotes when it holds a comma, a double quote or a line end,
// each double quote doubled; any other field is written as it is.
TEST(TableCsv, QuotesWhatASpreadsheetWouldSplit)
{
    // A lone double quote becomes four: two for the doubled character and two around the field.
    // Semicolons, spaces and letters outside ASCII do not call for quotes.
    const struct
    {
        QString field;
        QByteArray written;
    } cases[] = {
        {"0.450", "0.450"},
        {"", ""},
        {"0,450", "\"0,450\""},
        {R"(Sat, "final".txt)", R"("Sat, ""final"".txt")"},
        {R"(")", R"("""")"},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"a\nb", "\"a\nb\""},
        {"a\rb", "\"a\rb\""},
        {"ET \u00d7 speed; 15 %", "ET \u00d7 speed; 15 %"},
    };
    for (const auto &c : cases) {
        TableCsv table;
        // The neighbours x and y show both commas around the field, so an empty one must give
        // "x,,y".
        table.addRow(QStringList{"x", c.field, "y"});
        // The system's 8-bit encoding, as the export writes its lines.
        const QByteArray written = QString::fromUtf8(c.written).toLocal8Bit();
        EXPECT_EQ(table.bytes(), "x," + written + ",y\r\n") << c.field.toStdString();
    }
}

TEST(TableCsv, StoredBytesAreCopiedAndQuotedByTheSameRule)
{
    TableCsv table;
    table.addRow(QStringList{"Entry", "Runs"});
    // The byte E9 must come out as stored; passing it through text decoding and encoding could
    // change it. Its field is quoted for the comma, while the plain 5 beside it is not.
    table.addRow({TableCsvField::bytes("A\xE9, 7"), QStringLiteral("5")});
    // A null string still takes up its column, so the line ends with a comma. The trailing spaces
    // in the stored bytes are kept, inside the quotes.
    table.addRow({TableCsvField::bytes("\xFF\x01\"  "), QString()});
    EXPECT_EQ(table.bytes(), QByteArray("Entry,Runs\r\n"
                                        "\"A\xE9, 7\",5\r\n"
                                        "\"\xFF\x01\"\"  \",\r\n"));
}

} // namespace
