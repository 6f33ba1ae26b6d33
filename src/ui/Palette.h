#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

// Every colour the windows, the chart and the slips draw with, each defined here once.
// The operator learns them: yellow is the main window, green an open link or a winner,
// silver a beam that is not installed, red a status bit that is set.
namespace varrow::ui {

inline const QColor kYellow{255, 255, 0};      // the main window's background
inline const QColor kWhite{255, 255, 255};     // the layout panels and the viewer's odd rows
inline const QColor kBlack{0, 0, 0};           // an installed beam whose bit is clear; text
inline const QColor kSilver{192, 192, 192};    // a beam that is not installed; the headings
inline const QColor kGreen{0, 128, 0};         // the link is open; a winner's row
inline const QColor kRed{255, 0, 0};           // a status bit that is set; a foul
inline const QColor kLightCyan{165, 255, 255}; // the viewer's even rows

// The link state panel while the link is closed: the face of a button in the style.
inline QColor linkClosedColour()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

// The statistics chart's lines; a foul is marked in kRed.
inline const QColor kChartEt{0, 0, 192};
inline const QColor kChartRt{0, 128, 128};
inline const QColor kChartDial{128, 128, 128};

// The dashed line the operator cuts a printed slip along.
inline const QColor kSlipCutLine{160, 160, 164};

} // namespace varrow::ui
