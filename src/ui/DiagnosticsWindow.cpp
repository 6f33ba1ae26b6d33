#include "DiagnosticsWindow.h"

#include "Application.h"
#include "Dialogs.h"
#include "LayoutPanel.h"
#include "Widgets.h"
#include "diag/Squares.h"
#include "session/TimingSystemSession.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace varrow::ui {

DiagnosticsWindow::DiagnosticsWindow(TimingSystemSession &session, QWidget *parent)
    : QDialog(parent, kDialogFlags)
    , m_session(session)
{
    setObjectName(QStringLiteral("diagnosticsWindow"));
    //: The diagnostics window's title; Varrow is the program's name
    setWindowTitle(tr("Varrow Diagnostics"));
    // An outer size of 435 x 340 with a usual frame and title bar.
    setFixedSize(419, 301);
    setAutoFillBackground(true);
    setPanelColour(this, kWhite);

    twoLanePanel = new LayoutPanel(this, link::Panel::TwoLane, PanelSize::Large);
    singleLanePanel = new LayoutPanel(this, link::Panel::SingleLane, PanelSize::Large);
    // Over whichever panel shows.
    //: Room: about 77 px at 100 % (an 85 px button)
    exitButton = new QPushButton(tr("E&xit"), this);
    exitButton->setObjectName(QStringLiteral("exitButton"));
    exitButton->setGeometry(324, 251, 85, 40);
    exitButton->setFont(arial(15));
    exitButton->setAutoDefault(false);
    onClick(exitButton, this, [this] { close(); });
    // Escape closes it, as it closes every dialog, and so does the platform's Close key.
    closeOnCloseKey(this);

    pollTimer = new QTimer(this);
    pollTimer->setObjectName(QStringLiteral("pollTimer"));
    pollTimer->setInterval(kPollInterval);
    connect(pollTimer, &QTimer::timeout, this, [this] { handle(this, [this] { poll(); }); });
}

void DiagnosticsWindow::showLayout()
{
    const link::Layout layout = m_session.diagnosticsLayout();
    twoLanePanel->setVisible(layout.dual());
    singleLanePanel->setVisible(!layout.dual());
    (layout.dual() ? twoLanePanel : singleLanePanel)->showCaptions(layout);
}

void DiagnosticsWindow::showSquares()
{
    const link::Layout layout = m_session.diagnosticsLayout();
    (layout.dual() ? twoLanePanel : singleLanePanel)
        ->showSquares(diag::panelSquares(layout, m_session.status()));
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
    showSquares();
    m_session.startDiagnostics();
    if (poll())
        pollTimer->start();
}

bool DiagnosticsWindow::poll()
{
    const Result<diag::Status> status = m_session.pollStatus();
    if (!status) {
        pollTimer->stop();
        showFailure(this, status.failure());
        m_session.close();
        // Closed once this handler has returned, also when it runs during the opening.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return false;
    }
    showSquares();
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
