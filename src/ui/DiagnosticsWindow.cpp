#include "DiagnosticsWindow.h"

#include "Application.h"
#include "Dialogs.h"
#include "Widgets.h"
#include "session/TimingSystemSession.h"

#include <QFrame>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace varrow::ui {

using diag::Rgb;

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
    setPanelColour(p, Qt::white);
    p->hide();
    return p;
}

QPushButton *makeExit(QWidget *panel, const QString &name)
{
    auto *b = new QPushButton(QStringLiteral("Exit"), panel);
    b->setObjectName(name);
    b->setGeometry(324, 251, 85, 40);
    b->setFont(arial(15));
    b->setAutoDefault(false);
    return b;
}

// Where each row's caption and squares sit, and the object names they have always had.
// Rows in the order of diag::kTwoLaneDiagRows and diag::kSingleLaneDiagRows.
struct TwoLaneRowPlace
{
    link::Beam beam;
    const char *captionName, *caption, *leftSquare, *rightSquare;
    int y;
};
constexpr std::array<TwoLaneRowPlace, diag::kTwoLaneDiagRows.size()> kTwoLanePlaces{{
    {link::Beam::PreStage, "Label24", "Pre-Stage", "Shape1", "Shape2", 50},
    {link::Beam::Stage, "Label26", "Stage", "Shape5", "Shape6", 75},
    {link::Beam::Guard, "Label28", "Guard", "Shape9", "Shape10", 100},
    {link::Beam::Speed, "Label30", "MPH", "Shape11", "Shape12", 150},
    {link::Beam::Et, "Label32", "ET", "Shape15", "Shape16", 175},
}};

struct SingleLaneRowPlace
{
    link::Beam beam;
    const char *captionName, *caption, *square;
    int y;
};
constexpr std::array<SingleLaneRowPlace, diag::kSingleLaneDiagRows.size()> kSingleLanePlaces{{
    {link::Beam::PreStage, "Label37", "Pre-Stage", "Shape7", 50},
    {link::Beam::Stage, "Label39", "Stage", "Shape13", 75},
    {link::Beam::Guard, "Label41", "Guard", "Shape17", 100},
    {link::Beam::Vrt, "Label42", "VRT", "Shape18", 125},
    {link::Beam::SixtyFoot, "Label38", "60ft", "Shape14", 150},
    {link::Beam::MidEt, "Label40", "Mid ET", "Shape8", 175},
    {link::Beam::Speed, "Label43", "MPH", "Shape19", 200},
    {link::Beam::Et, "Label45", "ET", "Shape20", 225},
}};

constexpr bool sameRows(const auto &places, const auto &rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (places[i].beam != rows[i].beam)
            return false;
    }
    return true;
}
static_assert(sameRows(kTwoLanePlaces, diag::kTwoLaneDiagRows));
static_assert(sameRows(kSingleLanePlaces, diag::kSingleLaneDiagRows));

} // namespace

DiagnosticsWindow::DiagnosticsWindow(TimingSystemSession &session, QWidget *parent)
    : QDialog(parent, kDialogFlags)
    , m_session(session)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Varrow Diagnostics"));
    // An outer size of 435 x 340 with a usual frame and title bar.
    setFixedSize(419, 301);
    setAutoFillBackground(true);
    setPanelColour(this, Qt::white);

    buildTwoLanePanel();
    buildSingleLanePanel();

    pollTimer = new QTimer(this);
    pollTimer->setObjectName(QStringLiteral("Timer1"));
    pollTimer->setInterval(kPollInterval);
    connect(pollTimer, &QTimer::timeout, this, [this] { handle(this, [this] { poll(); }); });
}

void DiagnosticsWindow::buildTwoLanePanel()
{
    twoLanePanel = makePanel(this, QStringLiteral("Panel1"));
    const QFont caption = arial(19);
    const QFont heading = arial(24, true);
    new AutoLabel(twoLanePanel, QStringLiteral("Label22"), QStringLiteral("Left"), 86, 12, heading);
    new AutoLabel(twoLanePanel, QStringLiteral("Label23"), QStringLiteral("Right"), 278, 12,
                  heading);
    for (std::size_t i = 0; i < kTwoLanePlaces.size(); ++i) {
        const TwoLaneRowPlace &r = kTwoLanePlaces[i];
        leftSquares[i] =
            new Shape(twoLanePanel, QString::fromLatin1(r.leftSquare), 98, r.y, 20, 20);
        rightSquares[i] =
            new Shape(twoLanePanel, QString::fromLatin1(r.rightSquare), 298, r.y, 20, 20);
        auto *l = new AutoLabel(twoLanePanel, QString::fromLatin1(r.captionName),
                                QString::fromLatin1(r.caption), 0, r.y - 1, caption);
        l->move(208 - l->width() / 2, l->y()); // centred between the lanes
        if (r.beam == link::Beam::Speed)
            twoLaneSpeedCaption = l;
    }
    new AutoLabel(twoLanePanel, QStringLiteral("Label1"), QStringLiteral("Start"), 15, 229,
                  caption);
    twoLaneStartSquare = new Shape(twoLanePanel, QStringLiteral("Shape3"), 80, 230, 20, 20);
    new AutoLabel(twoLanePanel, QStringLiteral("Label2"), QStringLiteral("Reset"), 15, 257,
                  caption);
    twoLaneResetSquare = new Shape(twoLanePanel, QStringLiteral("Shape4"), 80, 258, 20, 20);
    twoLaneExitButton = makeExit(twoLanePanel, QStringLiteral("Button2"));
    onClick(twoLaneExitButton, this, [this] { close(); });
}

void DiagnosticsWindow::buildSingleLanePanel()
{
    singleLanePanel = makePanel(this, QStringLiteral("Panel3"));
    static_cast<QFrame *>(singleLanePanel)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const QFont caption = arial(19);
    laneCaption = new AutoLabel(singleLanePanel, QStringLiteral("Label35"),
                                QStringLiteral("Left Lane"), 0, 12, arial(24, true));
    laneCaption->move(140 - laneCaption->width() / 2, laneCaption->y());
    for (std::size_t i = 0; i < kSingleLanePlaces.size(); ++i) {
        const SingleLaneRowPlace &r = kSingleLanePlaces[i];
        auto *l = new AutoLabel(singleLanePanel, QString::fromLatin1(r.captionName),
                                QString::fromLatin1(r.caption), 57, r.y - 1, caption);
        if (r.beam == link::Beam::Speed)
            singleLaneSpeedCaption = l;
        singleLaneSquares[i] =
            new Shape(singleLanePanel, QString::fromLatin1(r.square), 165, r.y, 20, 20);
    }
    new AutoLabel(singleLanePanel, QStringLiteral("Label3"), QStringLiteral("Start"), 239, 49,
                  caption);
    singleLaneStartSquare = new Shape(singleLanePanel, QStringLiteral("Shape22"), 310, 50, 20, 20);
    new AutoLabel(singleLanePanel, QStringLiteral("Label4"), QStringLiteral("Reset"), 239, 74,
                  caption);
    singleLaneResetSquare = new Shape(singleLanePanel, QStringLiteral("Shape21"), 310, 75, 20, 20);
    singleLaneExitButton = makeExit(singleLanePanel, QStringLiteral("Button1"));
    onClick(singleLaneExitButton, this, [this] { close(); });
}

diag::TwoLaneFills DiagnosticsWindow::twoLaneFills() const
{
    diag::TwoLaneFills fills;
    for (std::size_t i = 0; i < leftSquares.size(); ++i) {
        fills.left[i] = toRgb(leftSquares[i]->brushColor());
        fills.right[i] = toRgb(rightSquares[i]->brushColor());
    }
    fills.start = toRgb(twoLaneStartSquare->brushColor());
    fills.reset = toRgb(twoLaneResetSquare->brushColor());
    return fills;
}

diag::SingleLaneFills DiagnosticsWindow::singleLaneFills() const
{
    diag::SingleLaneFills fills;
    for (std::size_t i = 0; i < singleLaneSquares.size(); ++i)
        fills.squares[i] = toRgb(singleLaneSquares[i]->brushColor());
    fills.start = toRgb(singleLaneStartSquare->brushColor());
    fills.reset = toRgb(singleLaneResetSquare->brushColor());
    return fills;
}

void DiagnosticsWindow::paint(const diag::TwoLaneFills &fills)
{
    for (std::size_t i = 0; i < leftSquares.size(); ++i) {
        leftSquares[i]->setBrushColor(toColor(fills.left[i]));
        rightSquares[i]->setBrushColor(toColor(fills.right[i]));
    }
    twoLaneStartSquare->setBrushColor(toColor(fills.start));
    twoLaneResetSquare->setBrushColor(toColor(fills.reset));
}

void DiagnosticsWindow::paint(const diag::SingleLaneFills &fills)
{
    for (std::size_t i = 0; i < singleLaneSquares.size(); ++i)
        singleLaneSquares[i]->setBrushColor(toColor(fills.squares[i]));
    singleLaneStartSquare->setBrushColor(toColor(fills.start));
    singleLaneResetSquare->setBrushColor(toColor(fills.reset));
}

void DiagnosticsWindow::showLayout()
{
    const std::optional<link::Layout> &current = m_session.layout();
    if (current && current->dual()) {
        twoLanePanel->show();
        singleLanePanel->hide();
        paint(diag::openTwoLane(*current, twoLaneFills()));
        twoLaneSpeedCaption->setText(current->speedCaption);
        return;
    }
    twoLanePanel->hide();
    singleLanePanel->show();
    // Without a single-lane layout on this connection, the one last read on any
    // connection; before any, every beam counts as installed.
    const std::optional<link::Layout> &single = m_session.lastLayout(link::Panel::SingleLane);
    if (!single) {
        diag::SingleLaneFills fills = singleLaneFills();
        fills.squares.fill(diag::kBlack);
        paint(fills);
        return;
    }
    paint(diag::openSingleLane(*single, singleLaneFills()));
    singleLaneSpeedCaption->setText(single->speedCaption);
    laneCaption->setText(single->laneCaption);
    laneCaption->move(140 - laneCaption->width() / 2, laneCaption->y());
}

void DiagnosticsWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        handle(this, [this] { onActivate(); });
}

void DiagnosticsWindow::onActivate()
{
    showLayout();
    m_session.startDiagnostics();
    if (poll())
        pollTimer->start();
}

bool DiagnosticsWindow::poll()
{
    const Result<diag::Status> status = m_session.pollStatus();
    if (!status) {
        pollTimer->stop();
        errorBox(this, status.error());
        m_session.close();
        // Closed once this handler has returned, also when it runs during the opening.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
    if (!twoLanePanel->isHidden())
        paint(diag::paintTwoLane(*status, twoLaneFills()));
    else
        paint(diag::paintSingleLane(*status, singleLaneFills()));
    return true;
}

void DiagnosticsWindow::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        handle(this, [this] { onClose(); });
}

void DiagnosticsWindow::onClose()
{
    m_session.endDiagnostics();
    pollTimer->stop();
}

} // namespace varrow::ui
