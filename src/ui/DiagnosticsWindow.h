#pragma once

#include "diag/Status.h"

#include <QDialog>
#include <array>

class QPushButton;
class QTimer;

namespace varrow {
class TimingSystemSession;
}

namespace varrow::ui {

class AutoLabel;
class Shape;

// The diagnostics window: the track's layout with larger squares, polled every 150 ms;
// a square is red while its status bit is set, black while it is clear, and a beam that
// is not installed stays silver.
class DiagnosticsWindow : public QDialog
{
  public:
    static constexpr int kPollInterval = 150; // milliseconds

    explicit DiagnosticsWindow(TimingSystemSession &session, QWidget *parent = nullptr);

    // One poll; false when the timing system fell silent (the window is then closing).
    bool poll();

    QWidget *twoLanePanel;
    // Rows as in diag::kTwoLaneDiagRows.
    std::array<Shape *, diag::kTwoLaneDiagRows.size()> leftSquares{}, rightSquares{};
    Shape *twoLaneStartSquare, *twoLaneResetSquare;
    AutoLabel *twoLaneSpeedCaption;
    QPushButton *twoLaneExitButton;

    QWidget *singleLanePanel;
    // Rows as in diag::kSingleLaneDiagRows.
    std::array<Shape *, diag::kSingleLaneDiagRows.size()> singleLaneSquares{};
    Shape *singleLaneStartSquare, *singleLaneResetSquare;
    AutoLabel *singleLaneSpeedCaption, *laneCaption;
    QPushButton *singleLaneExitButton;

    QTimer *pollTimer;

  protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

  private:
    void buildTwoLanePanel();
    void buildSingleLanePanel();
    // The layout as the session last read it: which panel, which beams are installed.
    void showLayout();
    void onActivate();
    void onClose();

    diag::TwoLaneFills twoLaneFills() const;
    diag::SingleLaneFills singleLaneFills() const;
    void paint(const diag::TwoLaneFills &fills);
    void paint(const diag::SingleLaneFills &fills);

    TimingSystemSession &m_session;
};

} // namespace varrow::ui
