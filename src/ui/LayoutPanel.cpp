#include "LayoutPanel.h"

#include "Accessibility.h"
#include "Palette.h"
#include "Widgets.h"

#include <QCoreApplication>

namespace varrow::ui {

namespace {

// Where the rows stand, top to bottom, in the order of link::kTwoLaneRows and
// link::kSingleLaneRows: the top edge of each row's squares.
constexpr std::array<int, link::kTwoLaneRows.size()> kCompactTwoLaneY{24, 42, 60, 129, 147};
constexpr std::array<int, link::kSingleLaneRows.size()> kCompactSingleLaneY{24, 42,  60,  78,
                                                                            96, 112, 129, 147};
constexpr std::array<int, link::kTwoLaneRows.size()> kLargeTwoLaneY{50, 75, 100, 150, 175};
constexpr std::array<int, link::kSingleLaneRows.size()> kLargeSingleLaneY{50,  75,  100, 125,
                                                                          150, 175, 200, 225};

// A beam as its controls' names spell it.
QString beamName(link::Beam beam)
{
    switch (beam) {
    case link::Beam::PreStage:
        return QStringLiteral("PreStage");
    case link::Beam::Stage:
        return QStringLiteral("Stage");
    case link::Beam::Guard:
        return QStringLiteral("Guard");
    case link::Beam::Vrt:
        return QStringLiteral("Vrt");
    case link::Beam::SixtyFoot:
        return QStringLiteral("SixtyFoot");
    case link::Beam::MidEt:
        return QStringLiteral("MidEt");
    case link::Beam::Speed:
        return QStringLiteral("Speed");
    case link::Beam::Et:
        break;
    }
    return QStringLiteral("Et");
}

// A beam's caption; the compact panel abbreviates the staging beams. The speed caption
// shows "MPH" until a layout names the unit. VRT, MPH and ET read the same in every
// language; the others are translated.
QString beamCaption(link::Beam beam, PanelSize size)
{
    const bool compact = size == PanelSize::Compact;
    switch (beam) {
    case link::Beam::PreStage:
        if (compact) {
            //: The pre-stage beam of a drag race lane, abbreviated. Room: about 44 px at
            //: 100 % (13 px Arial, the main window's small layout)
            return QCoreApplication::translate("LayoutPanel", "PStg");
        }
        //: The pre-stage beam of a drag race lane. Room: about 105 px at 100 % (19 px
        //: Arial, the diagnostics window)
        return QCoreApplication::translate("LayoutPanel", "Pre-Stage");
    case link::Beam::Stage:
        if (compact) {
            //: "Stage" is the staging beam of a drag race lane, abbreviated. Room: about
            //: 44 px at 100 % (13 px Arial)
            return QCoreApplication::translate("LayoutPanel", "Stg");
        }
        //: "Stage" is the staging beam of a drag race lane. Room: about 105 px at 100 %
        //: (19 px Arial)
        return QCoreApplication::translate("LayoutPanel", "Stage");
    case link::Beam::Guard:
        //: The guard beam of a drag race lane (it catches a deep stage). Room: about 44 px
        //: at 100 % in the small layout (13 px Arial)
        return QCoreApplication::translate("LayoutPanel", "Guard");
    case link::Beam::Vrt:
        return QStringLiteral("VRT");
    case link::Beam::SixtyFoot:
        //: The sixty-foot beam. Room: about 44 px at 100 % in the small layout (13 px Arial)
        return QCoreApplication::translate("LayoutPanel", "60ft");
    case link::Beam::MidEt:
        //: The beam at half track that times the mid ET. Room: about 44 px at 100 % in the
        //: small layout (13 px Arial)
        return QCoreApplication::translate("LayoutPanel", "Mid ET");
    case link::Beam::Speed:
        return QStringLiteral("MPH");
    case link::Beam::Et:
        break;
    }
    return QStringLiteral("ET");
}

QColor captionInk(diag::Square square)
{
    return square == diag::Square::NotInstalled ? kSilver : kBlack;
}

// Moves a label so its centre stands at x.
void centreAt(QWidget *label, int x)
{
    label->move(x - label->width() / 2, label->y());
}

} // namespace

LayoutPanel::LayoutPanel(QWidget *parent, link::Panel kind, PanelSize size)
    : QFrame(parent)
    , m_kind(kind)
    , m_size(size)
{
    const bool twoLane = kind == link::Panel::TwoLane;
    setObjectName(twoLane ? QStringLiteral("twoLanePanel") : QStringLiteral("singleLanePanel"));
    setAutoFillBackground(true);
    setPanelColour(this, kWhite);
    if (size == PanelSize::Compact) {
        setGeometry(245, 27, 158, 189);
        twoLane ? buildCompactTwoLane() : buildCompactSingleLane();
    } else {
        setGeometry(0, 0, parent->width(), parent->height());
        twoLane ? buildLargeTwoLane() : buildLargeSingleLane();
    }
    hide();
}

BeamSquare *LayoutPanel::square(const QString &name, int x, int y, bool beam)
{
    using Shows = BeamSquare::Shows;
    const int side = m_size == PanelSize::Compact ? 12 : 20;
    // The main window's panel shows the layout alone; the diagnostics window the status.
    const Shows shows = m_size == PanelSize::Compact ? Shows::Installation
                        : beam                       ? Shows::BeamStatus
                                                     : Shows::SwitchStatus;
    return new BeamSquare(this, name, shows, QRect(x, y, side, side));
}

QString LayoutPanel::trapCaption()
{
    //: The speed trap's caption before a layout gives its length. Room: about 60 px at
    //: 100 % (13 px Arial, with the length after it)
    return tr("Trap:");
}

QString LayoutPanel::leftLaneCaption()
{
    //: The lane a single-lane layout times, before a layout names it. Room: about 65 px
    //: at 100 % (13 px Arial) in the main window
    return tr("Left Lane");
}

AutoLabel *LayoutPanel::caption(const QString &name, const QString &text, int x, int y)
{
    return new AutoLabel(this, name, text, x, y, arial(m_size == PanelSize::Compact ? 13 : 19));
}

void LayoutPanel::buildCompactTwoLane()
{
    const QFont heading = arial(15, true);
    //: The left lane. Room: about 45 px at 100 % (bold 15 px Arial)
    new AutoLabel(this, QStringLiteral("leftLaneHeading"), tr("Left"), 31, 3, heading);
    //: The right lane. Room: about 55 px at 100 % (bold 15 px Arial)
    new AutoLabel(this, QStringLiteral("rightLaneHeading"), tr("Right"), 101, 3, heading);
    new FilledBox(this, QStringLiteral("laneDivider"), 79, 18, 1, 150);
    for (std::size_t i = 0; i < link::kTwoLaneRows.size(); ++i) {
        const link::Beam beam = link::kTwoLaneRows[i].beam;
        const QString name = beamName(beam);
        const QString text = beamCaption(beam, m_size);
        const int y = kCompactTwoLaneY[i];
        BeamRow row{beam};
        row.squares[0] = square(QStringLiteral("left%1Square").arg(name), 17, y);
        row.squares[1] = square(QStringLiteral("right%1Square").arg(name), 130, y);
        row.squares[0]->setSubject(BeamSquare::beamSubject(link::Lane::Left, beam));
        row.squares[1]->setSubject(BeamSquare::beamSubject(link::Lane::Right, beam));
        row.captions[0] = caption(QStringLiteral("left%1Caption").arg(name), text, 33, y - 2);
        // The right lane's captions end just left of their squares.
        row.captions[1] = caption(QStringLiteral("right%1Caption").arg(name), text, 0, y - 2);
        row.captions[1]->move(126 - row.captions[1]->width(), row.captions[1]->y());
        m_rows.push_back(row);
    }
    m_trapCaption = caption(QStringLiteral("twoLaneTrapCaption"), trapCaption(), 98, 169);
}

void LayoutPanel::buildCompactSingleLane()
{
    m_laneCaption = caption(QStringLiteral("laneCaption"), leftLaneCaption(), 91, 21);
    m_trapCaption = caption(QStringLiteral("singleLaneTrapCaption"), trapCaption(), 91, 39);
    for (std::size_t i = 0; i < link::kSingleLaneRows.size(); ++i) {
        const link::Beam beam = link::kSingleLaneRows[i].beam;
        const QString name = beamName(beam);
        const int y = kCompactSingleLaneY[i];
        BeamRow row{beam};
        row.squares[0] = square(QStringLiteral("singleLane%1Square").arg(name), 17, y);
        row.squares[0]->setSubject(BeamSquare::beamSubject(link::Lane::Left, beam));
        row.captions[0] = caption(QStringLiteral("singleLane%1Caption").arg(name),
                                  beamCaption(beam, m_size), 35, y - 2);
        m_rows.push_back(row);
    }
}

void LayoutPanel::buildLargeTwoLane()
{
    const QFont heading = arial(24, true);
    //: The left lane. Room: about 110 px at 100 % (bold 24 px Arial)
    new AutoLabel(this, QStringLiteral("leftLaneHeading"), tr("Left"), 86, 12, heading);
    //: The right lane. Room: about 110 px at 100 % (bold 24 px Arial)
    new AutoLabel(this, QStringLiteral("rightLaneHeading"), tr("Right"), 278, 12, heading);
    for (std::size_t i = 0; i < link::kTwoLaneRows.size(); ++i) {
        const link::Beam beam = link::kTwoLaneRows[i].beam;
        const QString name = beamName(beam);
        const int y = kLargeTwoLaneY[i];
        BeamRow row{beam};
        row.squares[0] = square(QStringLiteral("left%1Square").arg(name), 98, y);
        row.squares[1] = square(QStringLiteral("right%1Square").arg(name), 298, y);
        row.squares[0]->setSubject(BeamSquare::beamSubject(link::Lane::Left, beam));
        row.squares[1]->setSubject(BeamSquare::beamSubject(link::Lane::Right, beam));
        // One caption for both lanes, centred between them where it starts.
        row.captions[0] = caption(QStringLiteral("twoLane%1Caption").arg(name),
                                  beamCaption(beam, m_size), 0, y - 1);
        centreAt(row.captions[0], 208);
        m_rows.push_back(row);
    }
    buildSwitches(QStringLiteral("twoLane"), 15, 80, 230, 258);
}

void LayoutPanel::buildLargeSingleLane()
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_laneCaption = new AutoLabel(this, QStringLiteral("laneCaption"), leftLaneCaption(), 0, 12,
                                  arial(24, true));
    centreAt(m_laneCaption, 140);
    for (std::size_t i = 0; i < link::kSingleLaneRows.size(); ++i) {
        const link::Beam beam = link::kSingleLaneRows[i].beam;
        const QString name = beamName(beam);
        const int y = kLargeSingleLaneY[i];
        BeamRow row{beam};
        row.captions[0] = caption(QStringLiteral("singleLane%1Caption").arg(name),
                                  beamCaption(beam, m_size), 57, y - 1);
        row.squares[0] = square(QStringLiteral("singleLane%1Square").arg(name), 165, y);
        row.squares[0]->setSubject(BeamSquare::beamSubject(link::Lane::Left, beam));
        m_rows.push_back(row);
    }
    buildSwitches(QStringLiteral("singleLane"), 239, 310, 50, 75);
}

void LayoutPanel::buildSwitches(const QString &prefix, int x, int squareX, int startY, int resetY)
{
    //: The start switch of the timing system. Room: about 62 px at 100 % (19 px Arial)
    caption(prefix + QStringLiteral("StartCaption"), tr("Start"), x, startY - 1);
    m_startSquare = square(prefix + QStringLiteral("StartSquare"), squareX, startY, false);
    m_startSquare->setSubject(BeamSquare::startSwitchSubject());
    //: The reset switch of the timing system. Room: about 62 px at 100 % (19 px Arial)
    caption(prefix + QStringLiteral("ResetCaption"), tr("Reset"), x, resetY - 1);
    m_resetSquare = square(prefix + QStringLiteral("ResetSquare"), squareX, resetY, false);
    m_resetSquare->setSubject(BeamSquare::resetSwitchSubject());
}

void LayoutPanel::showCaptions(const link::Layout &layout)
{
    for (const BeamRow &row : m_rows) {
        if (row.beam != link::Beam::Speed)
            continue;
        for (AutoLabel *c : row.captions) {
            if (c)
                c->setText(layout.speedCaption);
        }
    }
    if (m_trapCaption)
        m_trapCaption->setText(layout.trapCaption);
    if (m_laneCaption) {
        m_laneCaption->setText(layout.laneCaption);
        if (m_size == PanelSize::Large)
            centreAt(m_laneCaption, 140);
        for (const BeamRow &row : m_rows)
            row.squares[0]->setSubject(BeamSquare::beamSubject(layout.lane, row.beam));
    }
}

void LayoutPanel::showSquares(const diag::PanelSquares &squares)
{
    const bool twoLane = m_kind == link::Panel::TwoLane;
    if (squares.panel != m_kind || squares.left.size() != m_rows.size()
        || squares.right.size() != (twoLane ? m_rows.size() : 0))
        return;
    const bool compact = m_size == PanelSize::Compact;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const BeamRow &row = m_rows[i];
        const diag::Square lanes[2] = {squares.left[i],
                                       twoLane ? squares.right[i] : squares.left[i]};
        for (std::size_t lane = 0; lane < 2; ++lane) {
            if (row.squares[lane])
                row.squares[lane]->setState(lanes[lane]);
            if (compact && row.captions[lane])
                row.captions[lane]->setFontColor(captionInk(lanes[lane]));
        }
        if (compact && row.beam == link::Beam::Speed && m_trapCaption)
            m_trapCaption->setFontColor(captionInk(lanes[0]));
    }
    if (m_startSquare)
        m_startSquare->setState(squares.start);
    if (m_resetSquare)
        m_resetSquare->setState(squares.reset);
}

} // namespace varrow::ui
