/*
 * Shows the race file chosen in the main window as a table and prints its runs as slips. Each time
 * the program shows the dialog, it takes the current selection from the main window and loads that
 * file into the model, which feeds the grid. Changes in the model or the selection lead back to
 * one method that enables or disables the print buttons. Printing builds the slips from the model
 * at the click and hands them to the preview together with a function that paints them.
 */
#include "racefiles/ViewFile.h"

#include "racefiles/SlipSheet.h"
#include "racefiles/ViewerModel.h"
#include "shell/Application.h"
#include "shell/Dialogs.h"
#include "shell/Varrow.h"
#include "shell/Widgets.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableView>

namespace varrow::racefiles {

TForm4 *Form4 = nullptr;

namespace {

// Each cell is painted whole: its background, then its text 2 pixels in from the
// top-left corner, in the row's colour. Selection and focus change nothing, so the
// winner's row stays green and the banding readable while the operator clicks around.
class GridDelegate final : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        // The painter is shared by all cells of the view, so pen, font and clipping must be put
        // back afterwards.
        painter->save();
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        painter->setFont(option.font);
        painter->setClipRect(option.rect);
        // Only the top-left corner moves; the right and bottom edges stay on the cell's border,
        // where the clip cuts off longer text.
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

} // namespace

TForm4::TForm4(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    // The global pointer refers to the dialog constructed last.
    Form4 = this;
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("View Race File"));
    setFixedSize(914, 596);
    setFont(shell::tahoma(11));

    Label1 = new QLabel(QStringLiteral("Viewing:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(32, 10, 114, 32);
    Label1->setFont(shell::arial(27, true));
    Label2 =
        new shell::AutoLabel(this, QStringLiteral("Label2"), QString(), 159, 8, shell::tahoma(27));

    m_model = new ViewerModel(this);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(32, 48, 850, 497);
    StringGrid1->setFont(shell::arial(15));
    StringGrid1->setModel(m_model);
    // The view does not take ownership of a delegate, so the grid is passed as its parent to have
    // it deleted along with the grid.
    StringGrid1->setItemDelegate(new GridDelegate(StringGrid1));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(24);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(m_model->defaultColumnWidth());
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setWordWrap(false);

    Button1 = new QPushButton(QStringLiteral("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(801, 551, 81, 37);
    Button1->setFont(shell::arial(16));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in the grid
    // would then click one of them.
    Button1->setAutoDefault(false);
    shell::onClick(Button1, this, [this] { Button1Click(); });

    // The print buttons stand left of Close, in its style.
    auto printButton = [this](const QString &name, const QString &caption, int x) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setGeometry(x, 551, 105, 37);
        button->setFont(shell::arial(16));
        button->setAutoDefault(false);
        return button;
    };
    printSlipButton =
        printButton(QStringLiteral("printSlipButton"), QStringLiteral("Print Slip…"), 572);
    printAllButton =
        printButton(QStringLiteral("printAllButton"), QStringLiteral("Print All…"), 686);
    setTabOrder(StringGrid1, printSlipButton);
    setTabOrder(printSlipButton, printAllButton);
    setTabOrder(printAllButton, Button1);
    shell::onClick(printSlipButton, this, [this] { printSlipClick(); });
    shell::onClick(printAllButton, this, [this] { printAllClick(); });
    // The selection model is created by setModel, so this connection must come after it; setting
    // another model later would leave the connection on the old selection model.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updatePrintButtons(); });
    // A reset clears the selection without emitting selectionChanged, hence a connection of its
    // own.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { updatePrintButtons(); });
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] { updatePrintButtons(); });
    // Sets the buttons' first state; both buttons and the model must exist by now.
    updatePrintButtons();
}

bool TForm4::dual() const
{
    return m_model->dual();
}

void TForm4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and do not load the file again.
    if (!event->spontaneous())
        shell::handle(this, [this] { FormActivate(); });
}

void TForm4::FormActivate()
{
    const shell::TForm1 &main = *shell::Form1;
    if (main.FileListBox2->currentRow() < 0) {
        Label2->setText(QStringLiteral("No File Selected"));
        return;
    }
    // The path can be empty even with a current row, so it is checked separately.
    const QString path = main.selectedFilePath();
    if (path.isEmpty()) {
        Label2->setText(QStringLiteral("No File Selected"));
        return;
    }
    m_model->clearRuns();
    // The name is set before the load, so that model signals sent during it make
    // updatePrintButtons build slips with the new file's name.
    m_fileName = QFileInfo(path).fileName();
    Label2->setText(m_fileName);
    m_model->loadFile(path, main.regional().decimalSeparator());
    // Asked again after each load, because the model decides the width and the constructor could
    // only take the one for an empty table.
    StringGrid1->horizontalHeader()->setDefaultSectionSize(m_model->defaultColumnWidth());
    // The grid lives on between showings and would otherwise keep the scroll position of the
    // previous file.
    StringGrid1->scrollToTop();
}

void TForm4::Button1Click()
{
    close();
}

// Prefers the current cell if it is part of the selection and otherwise takes the first selected
// one. The two can differ: Ctrl-clicking a selected cell deselects it but leaves it current.
// Without a selection the result is -1.
int TForm4::selectedRow() const
{
    const QModelIndexList selected = StringGrid1->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return -1;
    const QModelIndex current = StringGrid1->currentIndex();
    return selected.contains(current) ? current.row() : selected.constFirst().row();
}

void TForm4::updatePrintButtons()
{
    // The headings' row is no run; a table without runs has nothing to print.
    printSlipButton->setEnabled(!slipForRow(*m_model, selectedRow(), m_fileName).lines.isEmpty());
    // Row 0 holds the headings, so row 1 is the first run and stands for whether there are any.
    printAllButton->setEnabled(!slipForRow(*m_model, 1, m_fileName).lines.isEmpty());
}

void TForm4::printSlipClick()
{
    // The list holds exactly one slip, possibly without lines, so constFirst() has an element to
    // look at.
    const QList<Slip> slips{slipForRow(*m_model, selectedRow(), m_fileName)};
    if (slips.constFirst().lines.isEmpty())
        return;
    // The painting function carries its own copy of the slips, so painting them does not depend on
    // the table or the selection.
    shell::dialogs().printPreview(
        this, shell::PrintRequest{
                  m_fileName, [slips](QPagedPaintDevice &device) { paintSlips(device, slips); }});
}

void TForm4::printAllClick()
{
    // Covers the whole table whatever is selected; an empty list ends the click without a preview.
    const QList<Slip> slips = allSlips(*m_model, m_fileName);
    if (slips.isEmpty())
        return;
    shell::dialogs().printPreview(
        this, shell::PrintRequest{
                  m_fileName, [slips](QPagedPaintDevice &device) { paintSlips(device, slips); }});
}

} // namespace varrow::racefiles
