#include "Accessibility.h"

#include "Palette.h"
#include "QrCodeView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <utility>

namespace varrow::ui {

namespace {

AnnouncementListener &listener()
{
    static AnnouncementListener heard;
    return heard;
}

// What a square shows in each state: the fill the operator sees and the words a screen
// reader says. The one place that pairs them, so the two never disagree.
struct SquareLook
{
    QColor fill;
    const char *words; // to translate in the context of BeamSquare
};

SquareLook squareLook(diag::Square state, BeamSquare::Shows shows)
{
    using Shows = BeamSquare::Shows;
    switch (state) {
    case diag::Square::NotInstalled:
        return {kSilver, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "not installed")};
    case diag::Square::Set:
        return {kRed, shows == Shows::SwitchStatus
                          ? QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "on")
                          : QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "blocked")};
    case diag::Square::Clear:
        break;
    }
    switch (shows) {
    case Shows::Installation:
        return {kBlack, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "installed")};
    case Shows::SwitchStatus:
        return {kBlack, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "off")};
    case Shows::BeamStatus:
        break;
    }
    return {kBlack, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "clear")};
}

// Each beam of each lane as one phrase, so that a translation need not glue a lane to a
// beam.
struct BeamSubject
{
    link::Beam beam;
    const char *left;
    const char *right;
};

constexpr BeamSubject kBeamSubjects[] = {
    {link::Beam::PreStage, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Left pre-stage"),
     QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Right pre-stage")},
    {link::Beam::Stage, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Left stage"),
     QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Right stage")},
    {link::Beam::Guard, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Left guard"),
     QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Right guard")},
    {link::Beam::Vrt, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Left VRT"),
     QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Right VRT")},
    {link::Beam::SixtyFoot, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Left 60 ft"),
     QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Right 60 ft")},
    {link::Beam::MidEt, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Left mid ET"),
     QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Right mid ET")},
    {link::Beam::Speed, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Left speed trap"),
     QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Right speed trap")},
    {link::Beam::Et, QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Left ET"),
     QT_TRANSLATE_NOOP("varrow::ui::BeamSquare", "Right ET")},
};

// A square reads as a text: its sentence, with the state alone as its value.
class BeamSquareInterface : public QAccessibleWidget
{
  public:
    explicit BeamSquareInterface(BeamSquare *square)
        : QAccessibleWidget(square, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *square = static_cast<const BeamSquare *>(widget());
        switch (t) {
        case QAccessible::Name:
            return square->spokenName();
        case QAccessible::Value:
            return square->stateWords();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

// A painted control that reads as `role`, named by its own spokenName(): a status line
// reads as a status bar (screen readers have a key that reads it), named by its subject and
// its text; the QR code as a picture named by its text.
template <typename Control> class SpokenNameInterface : public QAccessibleWidget
{
  public:
    SpokenNameInterface(Control *control, QAccessible::Role role)
        : QAccessibleWidget(control, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Control *>(widget())->spokenName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *ownInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(BeamSquare::staticMetaObject.className()))
        return new BeamSquareInterface(static_cast<BeamSquare *>(object));
    if (className == QLatin1String(StatusLine::staticMetaObject.className()))
        return new SpokenNameInterface<StatusLine>(static_cast<StatusLine *>(object),
                                                   QAccessible::StatusBar);
    if (className == QLatin1String(QrCodeView::staticMetaObject.className()))
        return new SpokenNameInterface<QrCodeView>(static_cast<QrCodeView *>(object),
                                                   QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(&ownInterface);
        return true;
    }();
    (void)installed;
}

void announce(QAccessibleEvent &event)
{
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(&event);
}

void setAnnouncementListener(AnnouncementListener heard)
{
    listener() = std::move(heard);
}

void nameControl(QWidget *control, const QString &name)
{
    control->setAccessibleName(name);
    // Item views do not take their tool tip as their description by themselves.
    if (!control->toolTip().isEmpty())
        control->setAccessibleDescription(control->toolTip());
}

// ---- BeamSquare ------------------------------------------------------------------------

BeamSquare::BeamSquare(QWidget *parent, const QString &name, Shows shows, QRect place)
    : FilledBox(parent, name, place.x(), place.y(), place.width(), place.height())
    , m_shows(shows)
{
    installInterfaces();
    setBrushColor(squareLook(m_state, m_shows).fill);
}

QString BeamSquare::beamSubject(link::Lane lane, link::Beam beam)
{
    for (const BeamSubject &subject : kBeamSubjects) {
        if (subject.beam == beam)
            return tr(lane == link::Lane::Left ? subject.left : subject.right);
    }
    return {};
}

QString BeamSquare::startSwitchSubject()
{
    return tr("Start switch");
}

QString BeamSquare::resetSwitchSubject()
{
    return tr("Reset switch");
}

void BeamSquare::setSubject(const QString &subject)
{
    if (m_subject == subject)
        return;
    m_subject = subject;
    announceChange(false);
}

void BeamSquare::setState(diag::Square state)
{
    if (m_state == state)
        return;
    m_state = state;
    setBrushColor(squareLook(m_state, m_shows).fill);
    announceChange(true);
}

QString BeamSquare::stateWords() const
{
    return tr(squareLook(m_state, m_shows).words);
}

QString BeamSquare::spokenName() const
{
    return tr("%1: %2", "a square of the track layout: what it stands for, its state")
        .arg(m_subject, stateWords());
}

void BeamSquare::announceChange(bool newState)
{
    // Only what the operator could see is told; a hidden panel is read afresh when shown.
    if (!isVisible())
        return;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    announce(renamed);
    if (newState) {
        QAccessibleValueChangeEvent changed(this, stateWords());
        announce(changed);
    }
}

// ---- StatusLine ------------------------------------------------------------------------

StatusLine::StatusLine(const QString &subject, QWidget *parent)
    : QLabel(parent)
{
    installInterfaces();
    // The line's own name is its subject; a change of its text is announced by
    // showStatus(), once.
    setAccessibleName(subject);
}

void StatusLine::showStatus(const QString &text)
{
    if (text == QLabel::text())
        return;
    setText(text);
    if (!isVisible())
        return;
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    announce(renamed);
}

QString StatusLine::spokenName() const
{
    if (text().isEmpty())
        return accessibleName();
    return tr("%1: %2", "a status line: what it tells about, what it shows now")
        .arg(accessibleName(), text());
}

} // namespace varrow::ui
