#include "RaceFileViewer.h"

#include "Accessibility.h"
#include "Application.h"
#include "Dialogs.h"
#include "Palette.h"
#include "SlipSheet.h"
#include "Widgets.h"
#include "output/Slip.h"
#include "racefiles/RaceFileStore.h"
#include "racefiles/ViewerModel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <utility>

namespace varrow::ui {

namespace {

QColor cellBackground(racefiles::RowShade shade)
{
    switch (shade) {
    case racefiles::RowShade::Headings:
        return kSilver;
    case racefiles::RowShade::EvenRun:
        return kLightCyan;
    case racefiles::RowShade::OddRun:
        break;
    }
    return kWhite;
}

// Each cell is painted whole: its background, then its text 2 pixels in from the
// top-left corner, green on a winner's row and black otherwise. Selection and focus change nothing,
// so the winner's row stays green and the banding readable while the operator clicks around.
class RaceFileGridDelegate final : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        painter->save();
        const auto shade =
            static_cast<racefiles::RowShade>(index.data(ViewerModel::RowShadeRole).toInt());
        painter->fillRect(option.rect, cellBackground(shade));
        painter->setPen(index.data(ViewerModel::WinnerRowRole).toBool() ? kGreen : kBlack);
        painter->setFont(option.font);
        painter->setClipRect(option.rect);
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

} // namespace

RaceFileViewer::RaceFileViewer(const racefiles::RaceFileStore &store, platform::Regional regional,
                               QWidget *parent)
    : QDialog(parent, kDialogFlags)
    , m_store(store)
    , m_regional(std::move(regional))
{
    setObjectName(QStringLiteral("raceFileViewer"));
    setWindowTitle(tr("View Race File"));
    setFixedSize(914, 596);
    setFont(tahoma(11));

    //: Before the name of the race file shown. Room: about 114 px at 100 % (bold 27 px
    //: Arial)
    viewingCaption = new QLabel(tr("Viewing:"), this);
    viewingCaption->setObjectName(QStringLiteral("viewingCaption"));
    viewingCaption->setGeometry(32, 10, 114, 32);
    viewingCaption->setFont(arial(27, true));
    fileNameLabel =
        new AutoLabel(this, QStringLiteral("fileNameLabel"), QString(), 159, 8, tahoma(27));

    m_model = new ViewerModel(this);
    raceFileGrid = new QTableView(this);
    raceFileGrid->setObjectName(QStringLiteral("raceFileGrid"));
    raceFileGrid->setGeometry(32, 48, 850, 497);
    raceFileGrid->setFont(arial(15));
    raceFileGrid->setModel(m_model);
    raceFileGrid->setItemDelegate(new RaceFileGridDelegate(raceFileGrid));
    raceFileGrid->horizontalHeader()->hide();
    raceFileGrid->verticalHeader()->hide();
    raceFileGrid->verticalHeader()->setDefaultSectionSize(24);
    raceFileGrid->horizontalHeader()->setDefaultSectionSize(m_model->defaultColumnWidth());
    raceFileGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons; the arrows go from cell to cell.
    raceFileGrid->setTabKeyNavigation(false);
    raceFileGrid->setWordWrap(false);
    nameControl(raceFileGrid, tr("Runs of the race file"));

    //: Room: about 73 px at 100 % (an 81 px button)
    closeButton = new QPushButton(tr("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(801, 551, 81, 37);
    closeButton->setFont(arial(16));
    closeButton->setAutoDefault(false);
    onClick(closeButton, this, [this] { close(); });

    // The print buttons stand left of Close, in its style.
    auto printButton = [this](const QString &name, const QString &caption, int x) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setGeometry(x, 551, 105, 37);
        button->setFont(arial(16));
        button->setAutoDefault(false);
        return button;
    };
    //: "Slip" is a run's time slip. Room: about 97 px at 100 % (a 105 px button)
    printSlipButton = printButton(QStringLiteral("printSlipButton"), tr("&Print Slip…"), 572);
    //: Prints the time slips of every run. Room: about 97 px at 100 % (a 105 px button)
    printAllButton = printButton(QStringLiteral("printAllButton"), tr("Print &All…"), 686);
    //: Room: about 97 px at 100 % (a 105 px button)
    savePdfButton = printButton(QStringLiteral("savePdfButton"), tr("&Save PDF…"), 458);
    chainTabOrder({raceFileGrid, savePdfButton, printSlipButton, printAllButton, closeButton});
    // The platform's Print key prints the selected run's slip, as Print Slip does (nothing
    // while no run is selected); Copy copies the selected rows; Escape and Close close.
    auto *print = new QShortcut(QKeySequence::Print, this);
    connect(print, &QShortcut::activated, printSlipButton, &QPushButton::click);
    copyRowsOnCopyKey(raceFileGrid);
    closeOnCloseKey(this);
    onClick(printSlipButton, this, [this] { printSlip(); });
    onClick(printAllButton, this, [this] { printAll(); });
    onClick(savePdfButton, this, [this] { savePdf(); });
    connect(raceFileGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updatePrintButtons(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { updatePrintButtons(); });
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { updatePrintButtons(); });
    updatePrintButtons();
}

bool RaceFileViewer::dual() const
{
    return m_model->dual();
}

void RaceFileViewer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        handle(this, [this] { onActivate(); });
}

void RaceFileViewer::reload()
{
    m_rowToSelect = raceFileGrid->currentIndex().isValid() ? raceFileGrid->currentIndex().row() : 0;
    onActivate();
}

void RaceFileViewer::onActivate()
{
    // The arrow keys go through the runs at once.
    raceFileGrid->setFocus();
    const int row = std::exchange(m_rowToSelect, 0);
    const QString path = m_store.selectedPath();
    if (path.isEmpty()) {
        fileNameLabel->setText(tr("No File Selected"));
        return;
    }
    m_model->clearRuns();
    m_path = path;
    m_fileName = QFileInfo(path).fileName();
    fileNameLabel->setText(m_fileName);
    const Result<void> loaded = m_model->loadFile(path, m_regional.decimalSeparator());
    if (!loaded) {
        stopBox(this, loaded.error());
        return;
    }
    raceFileGrid->horizontalHeader()->setDefaultSectionSize(m_model->defaultColumnWidth());
    if (row > 0 && row < m_model->rowCount()) {
        raceFileGrid->setCurrentIndex(m_model->index(row, 0));
        raceFileGrid->selectRow(row);
        raceFileGrid->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtCenter);
    } else {
        raceFileGrid->scrollToTop();
    }
}

int RaceFileViewer::selectedRow() const
{
    const QModelIndexList selected = raceFileGrid->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return -1;
    const QModelIndex current = raceFileGrid->currentIndex();
    return selected.contains(current) ? current.row() : selected.constFirst().row();
}

void RaceFileViewer::updatePrintButtons()
{
    // The headings' row is no run; a table without runs has nothing to print.
    printSlipButton->setEnabled(
        !racefiles::slipForRow(*m_model, selectedRow(), m_fileName).lines.isEmpty());
    const bool anyRun = !racefiles::slipForRow(*m_model, 1, m_fileName).lines.isEmpty();
    printAllButton->setEnabled(anyRun);
    savePdfButton->setEnabled(anyRun);
}

void RaceFileViewer::printSlip()
{
    preview({racefiles::slipForRow(*m_model, selectedRow(), m_fileName)});
}

void RaceFileViewer::printAll()
{
    preview(racefiles::allSlips(*m_model, m_fileName));
}

void RaceFileViewer::preview(const QList<racefiles::Slip> &slips)
{
    if (slips.isEmpty() || slips.constFirst().lines.isEmpty())
        return; // nothing to print: no run selected, or a table without runs
    dialogs().printPreview(
        this, PrintRequest{m_fileName,
                           [slips](QPagedPaintDevice &device) { paintSlips(device, slips); },
                           {m_path}});
}

void RaceFileViewer::savePdf()
{
    const QList<racefiles::Slip> slips = racefiles::allSlips(*m_model, m_fileName);
    if (slips.isEmpty())
        return;
    const QString target = dialogs().askSaveFile(
        this, SaveRequest{QStringLiteral("pdf"), QStringLiteral("*.pdf"), m_store.listFolder()});
    if (target.isEmpty())
        return;
    if (const Result<void> saved =
            saveSlipsPdf(target, {m_path}, slips, defaultSlipPaper(), m_fileName);
        !saved)
        showFailure(this, saved.failure());
}

} // namespace varrow::ui
