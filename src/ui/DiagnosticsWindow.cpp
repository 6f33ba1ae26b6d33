#include "DiagnosticsWindow.h"

#include "Application.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "Widgets.h"
#include "diag/Status.h"
#include "link/Link.h"

#include <QFrame>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace varrow::ui {

DiagnosticsWindow *Form3 = nullptr;

using namespace diag;

namespace {

QColor toColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

Rgb toRgb(const QColor &c)
{
    return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue())};
}

QWidget *makePanel(QWidget *parent, const QString &name)
{
    auto *p = new QFrame(parent);
    p->setObjectName(name);
    p->setGeometry(0, 0, parent->width(), parent->height());
    p->setAutoFillBackground(true);
    ui::setPanelColour(p, Qt::white);
    p->hide();
    return p;
}

QPushButton *makeExit(QWidget *panel, const QString &name)
{
    auto *b = new QPushButton(QStringLiteral("Exit"), panel);
    b->setObjectName(name);
    b->setGeometry(324, 251, 85, 40);
    b->setFont(ui::arial(15));
    b->setAutoDefault(false);
    return b;
}

} // namespace

DiagnosticsWindow::DiagnosticsWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    Form3 = this;
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Varrow Diagnostics"));
    // An outer size of 435 x 340 with a usual frame and title bar.
    setFixedSize(419, 301);
    setAutoFillBackground(true);
    ui::setPanelColour(this, Qt::white);

    buildTwoLanePanel();
    buildSingleLanePanel();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(150);
    connect(Timer1, &QTimer::timeout, this,
            [this] { ui::handle(this, [this] { Timer1Timer(); }); });
}

void DiagnosticsWindow::buildTwoLanePanel()
{
    Panel1 = makePanel(this, QStringLiteral("Panel1"));
    const QFont caption = ui::arial(19);
    const QFont heading = ui::arial(24, true);
    new AutoLabel(Panel1, QStringLiteral("Label22"), QStringLiteral("Left"), 86, 12, heading);
    new AutoLabel(Panel1, QStringLiteral("Label23"), QStringLiteral("Right"), 278, 12, heading);
    struct Row
    {
        const char *label, *text, *left, *right;
        int y;
    };
    const Row rows[] = {
        {"Label24", "Pre-Stage", "Shape1", "Shape2", 50},
        {"Label26", "Stage", "Shape5", "Shape6", 75},
        {"Label28", "Guard", "Shape9", "Shape10", 100},
        {"Label30", "MPH", "Shape11", "Shape12", 150},
        {"Label32", "ET", "Shape15", "Shape16", 175},
    };
    for (const Row &r : rows) {
        new Shape(Panel1, QString::fromLatin1(r.left), 98, r.y, 20, 20);
        new Shape(Panel1, QString::fromLatin1(r.right), 298, r.y, 20, 20);
        auto *l = new AutoLabel(Panel1, QString::fromLatin1(r.label), QString::fromLatin1(r.text),
                                0, r.y - 1, caption);
        l->move(208 - l->width() / 2, l->y()); // centred between the lanes
    }
    new AutoLabel(Panel1, QStringLiteral("Label1"), QStringLiteral("Start"), 15, 229, caption);
    new Shape(Panel1, QStringLiteral("Shape3"), 80, 230, 20, 20);
    new AutoLabel(Panel1, QStringLiteral("Label2"), QStringLiteral("Reset"), 15, 257, caption);
    new Shape(Panel1, QStringLiteral("Shape4"), 80, 258, 20, 20);
    Button2 = makeExit(Panel1, QStringLiteral("Button2"));
    ui::onClick(Button2, this, [this] { close(); });
}

void DiagnosticsWindow::buildSingleLanePanel()
{
    Panel3 = makePanel(this, QStringLiteral("Panel3"));
    static_cast<QFrame *>(Panel3)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const QFont caption = ui::arial(19);
    auto *lane = new AutoLabel(Panel3, QStringLiteral("Label35"), QStringLiteral("Left Lane"), 0,
                               12, ui::arial(24, true));
    lane->move(140 - lane->width() / 2, lane->y());
    struct Row
    {
        const char *label, *text, *square;
        int y;
    };
    const Row rows[] = {
        {"Label37", "Pre-Stage", "Shape7", 50}, {"Label39", "Stage", "Shape13", 75},
        {"Label41", "Guard", "Shape17", 100},   {"Label42", "VRT", "Shape18", 125},
        {"Label38", "60ft", "Shape14", 150},    {"Label40", "Mid ET", "Shape8", 175},
        {"Label43", "MPH", "Shape19", 200},     {"Label45", "ET", "Shape20", 225},
    };
    for (const Row &r : rows) {
        new AutoLabel(Panel3, QString::fromLatin1(r.label), QString::fromLatin1(r.text), 57,
                      r.y - 1, caption);
        new Shape(Panel3, QString::fromLatin1(r.square), 165, r.y, 20, 20);
    }
    new AutoLabel(Panel3, QStringLiteral("Label3"), QStringLiteral("Start"), 239, 49, caption);
    new Shape(Panel3, QStringLiteral("Shape22"), 310, 50, 20, 20);
    new AutoLabel(Panel3, QStringLiteral("Label4"), QStringLiteral("Reset"), 239, 74, caption);
    new Shape(Panel3, QStringLiteral("Shape21"), 310, 75, 20, 20);
    Button1 = makeExit(Panel3, QStringLiteral("Button1"));
    ui::onClick(Button1, this, [this] { close(); });
}

Shape *DiagnosticsWindow::square(std::string_view name) const
{
    // Square names repeat between the panels: the visible panel's square is meant.
    QWidget *panel = Panel1->isHidden() ? Panel3 : Panel1;
    return panel->findChild<Shape *>(QLatin1String(name));
}

AutoLabel *DiagnosticsWindow::label(std::string_view name, QWidget *panel) const
{
    return panel->findChild<AutoLabel *>(QLatin1String(name));
}

void DiagnosticsWindow::TrackSetup()
{
    if (!Form1->Panel1->isHidden()) {
        Panel1->show();
        Panel3->hide();
        for (const auto &row : kTwoLaneDiagRows) {
            for (std::string_view name : {row.leftSquare, row.rightSquare}) {
                const auto *main = Form1->Panel1->findChild<Shape *>(QLatin1String(name));
                square(name)->setBrushColor(main->brushColor());
            }
        }
        label("Label30", Panel1)->setText(Form1->Label30->text());
    } else {
        Panel1->hide();
        Panel3->show();
        for (const auto &row : kSingleLaneDiagRows) {
            const auto *main = Form1->Panel3->findChild<Shape *>(QLatin1String(row.mainSquare));
            square(row.square)->setBrushColor(main->brushColor());
        }
        label("Label43", Panel3)->setText(Form1->Label43->text());
        auto *lane = label("Label35", Panel3);
        lane->setText(Form1->Label35->text());
        lane->move(140 - lane->width() / 2, lane->y());
    }
}

void DiagnosticsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ui::handle(this, [this] { FormActivate(); });
}

void DiagnosticsWindow::FormActivate()
{
    TrackSetup();
    Form1->send_cmda(QStringLiteral("T"));
    if (DiagCheck())
        Timer1->start();
}

void DiagnosticsWindow::Timer1Timer()
{
    DiagCheck();
}

bool DiagnosticsWindow::DiagCheck()
{
    const std::optional<Status> status = pollStatus(Form1->link());
    if (!status) {
        Timer1->stop();
        ui::errorBox(this, QStringLiteral("No Response from Halvex"));
        Form1->KillComa();
        Form1->HalvexConnect();
        // Closed once this handler has returned, also when it runs during the opening.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
    sensor = status->sensor;
    switch_ = status->switches;
    stage = status->stage;

    if (!Panel1->isHidden()) {
        TwoLaneFills fills;
        for (std::size_t i = 0; i < kTwoLaneDiagRows.size(); ++i) {
            fills.left[i] = toRgb(square(kTwoLaneDiagRows[i].leftSquare)->brushColor());
            fills.right[i] = toRgb(square(kTwoLaneDiagRows[i].rightSquare)->brushColor());
        }
        fills = paintTwoLane(*status, fills);
        for (std::size_t i = 0; i < kTwoLaneDiagRows.size(); ++i) {
            square(kTwoLaneDiagRows[i].leftSquare)->setBrushColor(toColor(fills.left[i]));
            square(kTwoLaneDiagRows[i].rightSquare)->setBrushColor(toColor(fills.right[i]));
        }
        square(kTwoLaneSwitchSquares.start)->setBrushColor(toColor(fills.start));
        square(kTwoLaneSwitchSquares.reset)->setBrushColor(toColor(fills.reset));
    } else {
        SingleLaneFills fills;
        for (std::size_t i = 0; i < kSingleLaneDiagRows.size(); ++i)
            fills.squares[i] = toRgb(square(kSingleLaneDiagRows[i].square)->brushColor());
        fills = paintSingleLane(*status, fills);
        for (std::size_t i = 0; i < kSingleLaneDiagRows.size(); ++i)
            square(kSingleLaneDiagRows[i].square)->setBrushColor(toColor(fills.squares[i]));
        square(kSingleLaneSwitchSquares.start)->setBrushColor(toColor(fills.start));
        square(kSingleLaneSwitchSquares.reset)->setBrushColor(toColor(fills.reset));
    }
    return true;
}

void DiagnosticsWindow::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        ui::handle(this, [this] { FormClose(); });
}

void DiagnosticsWindow::FormClose()
{
    Form1->send_cmda(QStringLiteral("E"));
    Timer1->stop();
}

} // namespace varrow::ui
