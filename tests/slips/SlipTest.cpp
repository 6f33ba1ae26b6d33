// Time slips: what a slip holds, how it reads back from the PDF on a slip printer's
// roll and on sheets, and the viewer's print buttons.
#include "racefiles/Slip.h"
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
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace varrow;
using namespace varrow::racefiles;
using namespace varrow::ui;
using namespace varrow::test;

namespace {

QList<Slip> slipsOf(const QByteArray &file, const QString &name)
{
    ViewerModel model;
    model.load(file, u'.');
    return allSlips(model, name);
}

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
    const QRectF slip(QPointF(), SlipSheet::slipSizeMm(slips));
    for (const test::PdfPage &page : test::readPdf(pdf))
        read.append(test::slipLines(page, slip, lanes));
    return read;
}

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
    file.replace(0, 5, "00024");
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
        ASSERT_GT(sheet.slipsPerPage(), 4) << "a sheet holds several slips";
        ASSERT_LT(sheet.slipsPerPage(), 12);
        ASSERT_EQ(pages.size(), (12 + sheet.slipsPerPage() - 1) / sheet.slipsPerPage());

        const QPointF margins(layout.margins(QPageLayout::Millimeter).left(),
                              layout.margins(QPageLayout::Millimeter).top());
        for (int i = 0; i < 12; ++i) {
            const int onPage = i % sheet.slipsPerPage();
            const QRectF place = sheet.slipRectMm(onPage).translated(margins);
            QStringList expected = kPairSlips[i % 3];
            expected[1] = QStringLiteral("Run Number %1").arg(i + 1);
            EXPECT_EQ(test::slipLines(pages[i / sheet.slipsPerPage()], place, 2), expected)
                << "slip " << i + 1;
        }
    }
}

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
        QByteArray::fromStdString(rf::header(1, '@', '0', '0')) + pairsFile().mid(8, 56);
    file[8 + 50] = ' ';
    ViewerModel model;
    model.load(file, u'.');
    const Slip slip = slipForRow(model, 2, "x.txt");
    EXPECT_EQ(slip.runNumber, "");
    QStringList headings;
    for (const SlipLine &line : slip.lines)
        headings << line.heading;
    EXPECT_EQ(headings, (QStringList{"Lane", "Entry", "Dial", "RT", "MPH"}));
}

TEST(Slip, AFailedReadLeavesNoSlips)
{
    ViewerModel model;
    model.load(pairsFile(), u'.');
    ASSERT_EQ(allSlips(model, "pairs.txt").size(), 3);
    model.clearRuns();
    EXPECT_TRUE(allSlips(model, "pairs.txt").isEmpty());
}

class ViewerPrintTest : public test::ShellFixture
{
  protected:
    void SetUp() override
    {
        QDir().mkpath(docs.filePath("Dunmarrow/Halvex/Varrow"));
        test::ShellFixture::SetUp();
        docs.writeFile("Dunmarrow/Halvex/Varrow/pairs.txt", pairsFile());
        EXPECT_TRUE(store->refresh());
        ASSERT_TRUE(test::selectFile(*window->raceFileList, "pairs.txt"));
    }

    // The slips a print request paints, read back from a PDF on A4.
    QList<QStringList> printed(const ui::PrintRequest &request)
    {
        const QString path = docs.filePath("printed.pdf");
        {
            QPdfWriter pdf(path);
            pdf.setPageLayout(slipPageLayout(SlipPaper::A4, {}));
            request.paint(pdf);
        }
        const QPageLayout layout = slipPageLayout(SlipPaper::A4, {});
        const QPointF margins(layout.margins(QPageLayout::Millimeter).left(),
                              layout.margins(QPageLayout::Millimeter).top());
        const QList<Slip> sized = slipsOf(pairsFile(), "pairs.txt");
        const SlipSheet sheet(layout.paintRect(QPageLayout::Millimeter).size(), sized);
        QList<QStringList> slips;
        for (const test::PdfPage &page : test::readPdf(path)) {
            for (int i = 0; i < sheet.slipsPerPage(); ++i) {
                QStringList lines =
                    test::slipLines(page, sheet.slipRectMm(i).translated(margins), 2);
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
    dialogs.onModal = [&](QDialog &) {
        ran = true;
        EXPECT_FALSE(viewer->printSlipButton->isEnabled()) << "no row selected";
        EXPECT_TRUE(viewer->printAllButton->isEnabled());
        EXPECT_EQ(viewer->printSlipButton->text(), "Print Slip…");
        EXPECT_EQ(viewer->printAllButton->text(), "Print All…");

        viewer->raceFileGrid->setCurrentIndex(viewer->model().index(0, 2));
        EXPECT_FALSE(viewer->printSlipButton->isEnabled()) << "the headings are no run";

        // Row 4 is the right lane of pair 2: the slip holds the pair.
        viewer->raceFileGrid->setCurrentIndex(viewer->model().index(4, 2));
        ASSERT_TRUE(viewer->printSlipButton->isEnabled());
        QTest::mouseClick(viewer->printSlipButton, Qt::LeftButton);
        ASSERT_EQ(dialogs.printRequests.size(), 1);
        EXPECT_EQ(dialogs.printRequests[0].title, "pairs.txt");
        EXPECT_EQ(printed(dialogs.printRequests[0]), QList<QStringList>{kPairSlips[1]});

        QTest::mouseClick(viewer->printAllButton, Qt::LeftButton);
        ASSERT_EQ(dialogs.printRequests.size(), 2);
        EXPECT_EQ(printed(dialogs.printRequests[1]), kPairSlips);

        viewer->raceFileGrid->clearSelection();
        EXPECT_FALSE(viewer->printSlipButton->isEnabled());
    };
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    EXPECT_TRUE(ran);
}

TEST_F(ViewerPrintTest, AFileWithoutRunsHasNothingToPrint)
{
    docs.writeFile("Dunmarrow/Halvex/Varrow/pairs.txt", pairsFile().left(8));
    dialogs.onModal = [&](QDialog &) {
        EXPECT_FALSE(viewer->printAllButton->isEnabled());
        EXPECT_FALSE(viewer->printSlipButton->isEnabled());
    };
    QTest::mouseClick(window->openButton, Qt::LeftButton);
    EXPECT_EQ(dialogs.modalsRun.size(), 1);
}

} // namespace
