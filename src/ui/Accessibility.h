#pragma once

#include "Widgets.h"
#include "diag/Squares.h"

#include <QLabel>
#include <QString>
#include <functional>

class QAccessibleEvent;

// What the windows tell a screen reader beyond what the standard widgets tell by
// themselves: the squares of the layout panels and the status lines, each with a name
// that states what it shows in words, and every change of them announced.
namespace varrow::ui {

// Tells the system's assistive technology about `event`. Every change the windows
// announce themselves goes through here; a listener set below hears each one first.
void announce(QAccessibleEvent &event);

// Hears every announcement (tests: the offscreen platform has no assistive technology
// for Qt to report to). An empty listener removes it.
using AnnouncementListener = std::function<void(QAccessibleEvent &)>;
void setAnnouncementListener(AnnouncementListener listener);

// Names a control that has no caption of its own (a list, a table, an edit field) by
// what it is. Its tool tip, when it has one, becomes its description: what it does.
void nameControl(QWidget *control, const QString &name);

// Lets screen readers reach the painted controls (the beam squares, the status lines, the
// QR code) through interfaces of their own; each such control calls it when it is made.
void installInterfaces();

// A square of a layout panel: its fill is the colour of its state, and a screen reader
// reads its beam and its state in words ("Left 60 ft: installed", "Right stage:
// blocked", "Start switch: off"). The colour and the words come from one table.
class BeamSquare : public FilledBox
{
    Q_OBJECT

  public:
    // What the square's state tells.
    enum class Shows {
        Installation, // the main window: whether the layout has the beam
        BeamStatus,   // diagnostics: whether the beam is blocked
        SwitchStatus, // diagnostics: whether the switch is on
    };

    BeamSquare(QWidget *parent, const QString &name, Shows shows, QRect place);

    // What a square stands for, as a screen reader says it: "Left 60 ft", "Start switch".
    static QString beamSubject(link::Lane lane, link::Beam beam);
    static QString startSwitchSubject();
    static QString resetSwitchSubject();

    void setSubject(const QString &subject);
    void setState(diag::Square state);

    // The state in words ("blocked"), and the whole sentence a screen reader reads.
    QString stateWords() const;
    QString spokenName() const;

  private:
    // Tells a screen reader that its sentence changed, and its state too when `newState`.
    void announceChange(bool newState);

    Shows m_shows;
    QString m_subject;
    diag::Square m_state = diag::Square::Clear;
};

// A line that shows how something stands (the link, a download) and tells a screen
// reader each change: it reads the line's subject and its text ("Link to the timing
// system: Connected").
class StatusLine : public QLabel
{
    Q_OBJECT

  public:
    StatusLine(const QString &subject, QWidget *parent);

    // Shows `text` and announces it when it is new.
    void showStatus(const QString &text);
    QString spokenName() const;
};

} // namespace varrow::ui
