#include "RaceFileViewer.h"

#include "Application.h"
#include "MainWindow.h"
#include "Widgets.h"
#include "racefiles/ViewerModel.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableView>

namespace varrow::ui {

RaceFileViewer *Form4 = nullptr;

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
        painter->save();
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
        painter->setFont(option.font);
        painter->setClipRect(option.rect);
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

} // namespace

RaceFileViewer::RaceFileViewer(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    Form4 = this;
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("View Race File"));
    setFixedSize(914, 596);
    setFont(ui::tahoma(11));

    Label1 = new QLabel(QStringLiteral("Viewing:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(32, 10, 114, 32);
    Label1->setFont(ui::arial(27, true));
    Label2 = new ui::AutoLabel(this, QStringLiteral("Label2"), QString(), 159, 8, ui::tahoma(27));

    m_model = new ViewerModel(this);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(32, 48, 850, 497);
    StringGrid1->setFont(ui::arial(15));
    StringGrid1->setModel(m_model);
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
    Button1->setFont(ui::arial(16));
    Button1->setAutoDefault(false);
    ui::onClick(Button1, this, [this] { Button1Click(); });
}

bool RaceFileViewer::dual() const
{
    return m_model->dual();
}

void RaceFileViewer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ui::handle(this, [this] { FormActivate(); });
}

void RaceFileViewer::FormActivate()
{
    const ui::MainWindow &main = *ui::Form1;
    if (main.FileListBox2->currentRow() < 0) {
        Label2->setText(QStringLiteral("No File Selected"));
        return;
    }
    const QString path = main.selectedFilePath();
    if (path.isEmpty()) {
        Label2->setText(QStringLiteral("No File Selected"));
        return;
    }
    m_model->clearRuns();
    Label2->setText(QFileInfo(path).fileName());
    m_model->loadFile(path, main.regional().decimalSeparator());
    StringGrid1->horizontalHeader()->setDefaultSectionSize(m_model->defaultColumnWidth());
    StringGrid1->scrollToTop();
}

void RaceFileViewer::Button1Click()
{
    close();
}

} // namespace varrow::ui
