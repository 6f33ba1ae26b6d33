// Time slips: what a slip holds, how it reads back from the PDF on a slip printer's
// roll and on sheets, and the viewer's print buttons.
#include "output/Slip.h"
#include "Dialogs.h"
#include "RaceFileViewer.h"
#include "ShellFixture.h"
#include "Simulator.h"
#include "SlipFixtures.h"
#include "SlipPdf.h"
#include "SlipSheet.h"
#include "TempDir.h"
#include "racefiles/ViewerModel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace varrow;
using namespace varrow::racefiles;
using namespace varrow::ui;
using namespace varrow::test;

namespace {

// The '.' given to load() matches the expected texts, such as "0.512"; `name` becomes the slips'
// first line.
QList<Slip> slipsOf(const QByteArray &file, const QString &name)
{
    ViewerModel model;
    model.load(file, u'.');
    return allSlips(model, name);
}

// Each call in the same directory writes over the same slips.pdf, so a caller reads one PDF back
// before it writes the next. The QFile closes as the function returns, which puts the whole file
// on disk before the path is used.
QString writePdf(const test::TempDir &dir, const QList<Slip> &slips, SlipPaper paper)
{
    QString path = dir.filePath("slips.pdf");
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    writeSlipsPdf(out, slips, paper, "slips");
    return path;
}

// The slips read back from a roll: one slip a page, at the page's corner.
QList<QStringList> rollSlips(const QString &pdf, const QList<Slip> &slips, int lanes)
{
    QList<QStringList> read;
    // The size is worked out from the whole list, so `slips` must be the list the PDF was written
    // from.
    const QRectF slip(QPointF(), SlipSheet::slipSizeMm(slips));
    for (const test::PdfPage &page : test::readPdf(pdf))
        read.append(test::slipLines(page, slip, lanes));
    return read;
}

// The whole lists are compared, so a missing or extra page fails as well as a wrong text. Both
// lane counts are covered, since the value columns are placed by lane count.
TEST(SlipPdf, ARollHoldsOneSlipAPageWithTheViewersTexts)
{
    const test::TempDir dir;
    const QList<Slip> pairs = slipsOf(pairsFile(), "pairs.txt");
    EXPECT_EQ(rollSlips(writePdf(dir, pairs, SlipPaper::Roll), pairs, 2), kPairSlips);

    const QList<Slip> single = slipsOf(singleFile(), "single.txt");
    EXPECT_EQ(rollSlips(writePdf(dir, single, SlipPaper::Roll), single, 1), kSingleSlips);
}

TEST(SlipPdf, SheetsHoldSeveralSlipsInFileOrder)
{
    // 12 pairs: more than one A4 or Letter page holds.
    QByteArray file = pairsFile();
    // The header's first five characters are the run count: 12 pairs are 24 runs.
    file.replace(0, 5, "00024");
    // The records start after the 8-byte header. They are copied before the loop, so each pass
    // adds the same three pairs: 3 + 3 * 3 = 12.
    const QByteArray records = file.mid(8);
    for (int i = 0; i < 3; ++i)
        file += records;
    const QList<Slip> slips = slipsOf(file, "pairs.txt");
    ASSERT_EQ(slips.size(), 12);

    const test::TempDir dir;
    for (const SlipPaper paper : {SlipPaper::A4, SlipPaper::Letter}) {
        const QList<test::PdfPage> pages = test::readPdf(writePdf(dir, slips, paper));
        const QPageLayout layout = slipPageLayout(paper, slips);
        const SlipSheet sheet(layout.paintRect(QPageLayout::Millimeter).size(), slips);
        // Together with the next check this makes the slips fill at least two pages, so both the
        // places on a page and the page break are tested.
        ASSERT_GT(sheet.slipsPerPage(), 4) << "a sheet holds several slips";
        ASSERT_LT(sheet.slipsPerPage(), 12);
        // Rounds up: at 5 slips a page, (12 + 4) / 5 = 3 pages. It is an ASSERT because the loop
        // below indexes `pages` by this count.
        ASSERT_EQ(pages.size(), (12 + sheet.slipsPerPage() - 1) / sheet.slipsPerPage());

        // slipRectMm() measures from the printable area, but the words read back are measured from
        // the corner of the paper, so the margins are added to each place.
        const QPointF margins(layout.margins(QPageLayout::Millimeter).left(),
                              layout.margins(QPageLayout::Millimeter).top());
        for (int i = 0; i < 12; ++i) {
            // At 5 slips a page, slip i = 7 is at place 2 of page 1, both counted from 0.
            const int onPage = i % sheet.slipsPerPage();
            const QRectF place = sheet.slipRectMm(onPage).translated(margins);
            // The three pairs repeat, so only the run number differs from the fixture: i = 4
            // expects the texts of pair 2 under "Run Number 5".
            QStringList expected = kPairSlips[i % 3];
            expected[1] = QStringLiteral("Run Number %1").arg(i + 1);
            EXPECT_EQ(test::slipLines(pages[i / sheet.slipsPerPage()], place, 2), expected)
                << "slip " << i + 1;
        }
    }
}

// Row 0 holds the headings and rows 1 to 6 the three pairs, two rows each; row 7 is past the end.
// Rows 3 and 4 both give run number 2, as (3 + 1) / 2 and (4 + 1) / 2 in whole numbers.
TEST(Slip, APairsSlipIsTheSameFromEitherOfItsRows)
{
    ViewerModel model;
    model.load(pairsFile(), u'.');
    EXPECT_EQ(slipFirstRow(model, 0), -1) << "the headings are no run";
    EXPECT_EQ(slipFirstRow(model, 7), -1);
    for (int row = 1; row <= 6; ++row) {
        const Slip slip = slipForRow(model, row, "pairs.txt");
        EXPECT_EQ(slip.runNumber, QString::number((row + 1) / 2)) << row;
        EXPECT_EQ(slip.laneCount, 2);
    }
    EXPECT_TRUE(slipForRow(model, 0, "pairs.txt").lines.isEmpty());
}

TEST(Slip, FollowsTheViewersEmptyColumns)
{
    // A pair the run count does not number and without a winner; no timing point
    // installed, the speed shown by mode bit 4 ("@") alone.
    QByteArray file =
        QByteArray::fromStdString(rf::fileHeader(1, '@', '0', '0')) + pairsFile().mid(8, 56);
    // The winner stands after two lanes of 25 characters each, at offset 50 of the 56-byte record;
    // the 5-digit margin follows it.
    file[8 + 50] = ' ';
    ViewerModel model;
    model.load(file, u'.');
    const Slip slip = slipForRow(model, 2, "x.txt");
    EXPECT_EQ(slip.runNumber, "");
    QStringList headings;
    for (const SlipLine &line : slip.lines)
        headings << line.heading;
    // The comparison is exact, so a line for ET, MOV or the winner would fail it.
    EXPECT_EQ(headings, (QStringList{"Lane", "Entry", "Dial", "RT", "MPH"}));
}

TEST(Slip, AFailedReadLeavesNoSlips)
{
    ViewerModel model;
    model.load(pairsFile(), u'.');
    // Shows that there were slips to lose, or the empty list below would prove nothing.
    ASSERT_EQ(allSlips(model, "pairs.txt").size(), 3);
    model.clearRuns();
    EXPECT_TRUE(allSlips(model, "pairs.txt").isEmpty());
}

// Puts pairs.txt in the store and selects it, so that a click on openButton shows it in the
// viewer. The helpers read slips back from an A4 or Letter PDF, whichever way it was made.
class ViewerPrintTest : public test::ShellFixture
{
  protected:
    void SetUp() override
    {
        QDir().mkpath(docs.filePath("Dunmarrow/Halvex/Varrow"));
        test::ShellFixture::SetUp();
        docs.writeFile("Dunmarrow/Halvex/Varrow/pairs.txt", pairsFile());
        // The file is written after the base SetUp(), so the store must be refreshed before the
        // list can offer it for selection.
        EXPECT_TRUE(store->refresh());
        ASSERT_TRUE(test::selectFile(*window->raceFileList, "pairs.txt"));
    }

    QString raceFile() const { return docs.filePath("Dunmarrow/Halvex/Varrow/pairs.txt"); }

    // The slips a print request paints, read back from a PDF on A4.
    QList<QStringList> printed(const ui::PrintRequest &request)
    {
        const QString path = docs.filePath("printed.pdf");
        {
            // The inner scope ends the writer, and with it the file, before slipsIn() reads it.
            // The layout has to be the one slipsIn() assumes, or the words would fall outside the
            // places it looks in.
            QPdfWriter pdf(path);
            pdf.setPageLayout(slipPageLayout(SlipPaper::A4, {}));
            request.paint(pdf);
        }
        return slipsIn(path, SlipPaper::A4);
    }

    // The slips of pairs.txt read back from a PDF of sheets of `paper`.
    QList<QStringList> slipsIn(const QString &path, SlipPaper paper)
    {
        const QPageLayout layout = slipPageLayout(paper, {});
        const QPointF margins(layout.margins(QPageLayout::Millimeter).left(),
                              layout.margins(QPageLayout::Millimeter).top());
        // Sized by all three pairs even when the PDF holds a single slip, so that slip is expected
        // at the first place of the same grid.
        const QList<Slip> sized = slipsOf(pairsFile(), "pairs.txt");
        const SlipSheet sheet(layout.paintRect(QPageLayout::Millimeter).size(), sized);
        QList<QStringList> slips;
        for (const test::PdfPage &page : test::readPdf(path)) {
            for (int i = 0; i < sheet.slipsPerPage(); ++i) {
                QStringList lines =
                    test::slipLines(page, sheet.slipRectMm(i).translated(margins), 2);
                // Places left free on a page hold no words and are skipped, so one printed slip
                // comes back as a list of one.
                if (!lines.isEmpty())
                    slips.append(lines);
            }
        }
        return slips;
    }
};

TEST_F(ViewerPrintTest, PrintSlipTakesTheSelectedRowsPairAndPrintAllEveryRun)
{
    bool ran = false;
    // The checks run inside the viewer's modal dialog, while the click on openButton below is
    // still being handled. `ran` shows that they were reached, as a dialog that never opened would
    // otherwise pass.
    dialogs.onModal = [&](QDialog &) {
        ran = true;
        EXPECT_FALSE(viewer->printSlipButton->isEnabled()) << "no row selected";
        EXPECT_TRUE(viewer->printAllButton->isEnabled());
        EXPECT_EQ(viewer->printSlipButton->text(), "&Print Slip…");
        EXPECT_EQ(viewer->printAllButton->text(), "Print &All…");

        viewer->raceFileGrid->setCurrentIndex(viewer->model().index(0, 2));
        EXPECT_FALSE(viewer->printSlipButton->isEnabled()) << "the headings are no run";

        // Row 4 is the right lane of pair 2: the slip holds the pair.
        viewer->raceFileGrid->setCurrentIndex(viewer->model().index(4, 2));
        ASSERT_TRUE(viewer->printSlipButton->isEnabled());
        QTest::mouseClick(viewer->printSlipButton, Qt::LeftButton);
        // ASSERT guards the index below; in a lambda it leaves only the lambda, not the test.
        ASSERT_EQ(dialogs.printRequests.size(), 1);
        EXPECT_EQ(dialogs.printRequests[0].title, "pairs.txt");
        EXPECT_EQ(printed(dialogs.printRequests[0]), QList<QStringList>{kPairSlips[1]});

        QTest::mouseClick(viewer->printAllButton, Qt::LeftButton);
        ASSERT_EQ(dialogs.printRequests.size(), 2);
        EXPECT_EQ(printed(dialogs.printRequests[1]), kPairSlips);

        // clearSelection() leaves the current index on row 4, so the button has to follow the
        // selection and not the current index.
        viewer->raceFileGrid->clearSelection();
        EXPECT_FALSE(viewer->printSlipButton->isEnabled());
    };
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    EXPECT_TRUE(ran);
}

TEST_F(ViewerPrintTest, AFileWithoutRunsHasNothingToPrint)
{
    // Only the 8-byte header is left: it still counts 6 runs, but no record follows, so the
    // buttons must go by the runs read and not by the count.
    docs.writeFile("Dunmarrow/Halvex/Varrow/pairs.txt", pairsFile().left(8));
    dialogs.onModal = [&](QDialog &) {
        EXPECT_FALSE(viewer->printAllButton->isEnabled());
        EXPECT_FALSE(viewer->printSlipButton->isEnabled());
        EXPECT_FALSE(viewer->savePdfButton->isEnabled());
    };
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    // The viewer opens even for this file, so the checks above did run.
    EXPECT_EQ(dialogs.modalsRun.size(), 1);
}

// Save PDF writes every run's slip on the regional settings' sheet, as --slips does, and
// through the one writer: never over the file shown or another race file, and a cancelled
// dialog writes nothing.
TEST_F(ViewerPrintTest, SavePdfWritesEverySlipAndNeverOverARaceFile)
{
    // A race file outside the folder of the one shown, to be refused for what it is and not for
    // being the source.
    docs.writeFile("other.txt", pairsFile());
    const QString sourceRefusal = ": it is a file this output is made from, which is never "
                                  "written over";
    const QString raceRefusal = ": it is a race file, which is never written over";
    struct Case
    {
        QString target; // empty: the dialog is cancelled
        QString box;    // empty: none
    };
    // The file shown is a race file too, yet its refusal must be the one about the source.
    const Case cases[] = {
        {docs.filePath("slips.pdf"), {}},
        {{}, {}},
        {raceFile(), "Unable to create " + QDir::toNativeSeparators(raceFile()) + sourceRefusal},
        {docs.filePath("other.txt"),
         "Unable to create " + QDir::toNativeSeparators(docs.filePath("other.txt")) + raceRefusal},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        // The first case leaves a slips.pdf behind, which would fail the later cases' check that
        // none was written.
        QFile::remove(docs.filePath("slips.pdf"));
        dialogs.messages.clear();
        dialogs.onModal = [&](QDialog &) {
            EXPECT_EQ(viewer->savePdfButton->text(), "&Save PDF…");
            ASSERT_TRUE(viewer->savePdfButton->isEnabled());
            // Set before the click, because the save dialog asks for its answer while the click is
            // handled.
            dialogs.savePaths = {c.target};
            QTest::mouseClick(viewer->savePdfButton, Qt::LeftButton);
        };
        QTest::mouseClick(window->openButton, Qt::LeftButton);
        ASSERT_FALSE(dialogs.saveRequests.isEmpty());
        // Requests add up over the cases, so the last one belongs to this case.
        EXPECT_EQ(dialogs.saveRequests.constLast().filter, "*.pdf");
        if (c.box.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join(u' ').toStdString();
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_EQ(dialogs.messages[0].caption, "Error");
            EXPECT_EQ(dialogs.messages[0].text, c.box);
        }
        // Checked in every case, since a refusal message alone would not show that the files were
        // left as they were.
        EXPECT_EQ(docs.readFile("Dunmarrow/Halvex/Varrow/pairs.txt"), pairsFile());
        EXPECT_EQ(docs.readFile("other.txt"), pairsFile());
        if (c.target == docs.filePath("slips.pdf")) {
            EXPECT_EQ(slipsIn(c.target, defaultSlipPaper()), kPairSlips);
        } else {
            EXPECT_FALSE(QFile::exists(docs.filePath("slips.pdf")));
        }
    }
}

// A printer that prints to a PDF file (the print dialog's print to file) does not write
// the file itself: the PDF goes through the one writer, which refuses a race file.
TEST_F(ViewerPrintTest, PrintingToAFileGoesThroughTheWriter)
{
    // The last member names the files the output is made from; printing to one of them brings the
    // source refusal. The slips come from the fixture's bytes and not from the file on disk.
    const ui::PrintRequest request{
        "pairs.txt",
        [](QPagedPaintDevice &device) { paintSlips(device, slipsOf(pairsFile(), "pairs.txt")); },
        {raceFile()}};
    struct Case
    {
        QString target;
        QString box; // empty: none, and the slips are in the file
    };
    const Case cases[] = {
        {docs.filePath("printed-to-file.pdf"), {}},
        {raceFile(), "Unable to create " + QDir::toNativeSeparators(raceFile())
                         + ": it is a file this output is made from, which is never written "
                           "over"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        dialogs.messages.clear();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(c.target);
        // The same A4 layout that slipsIn() uses to find the slips again.
        printer.setPageLayout(slipPageLayout(SlipPaper::A4, {}));
        ui::printPages(nullptr, printer, request);
        // Holds after both cases: the race file must outlast being named as the printer's own
        // output file.
        EXPECT_EQ(docs.readFile("Dunmarrow/Halvex/Varrow/pairs.txt"), pairsFile());
        if (c.box.isEmpty()) {
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.texts().join(u' ').toStdString();
            EXPECT_EQ(slipsIn(c.target, SlipPaper::A4), kPairSlips);
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_EQ(dialogs.messages[0].text, c.box);
        }
    }
}

} // namespace
