#pragma once

#include "TextInspector.h"

#include <QStringList>

// A tour of the whole program as an operator takes it, in the language installed when it
// starts (platform/Language.h; none: English): every window, dialog and message box opened
// over a store of race files and the simulated timing system (connected, so the layouts,
// the settings and the diagnostics show), and each read with the TextInspector.
namespace varrow::test {

struct TourReport
{
    QList<ShownText> texts;
    QList<TextProblem> cutOff;
    QList<TextProblem> sameLetter;
    QStringList seen;     // the windows, dialogs and boxes read, in order
    QStringList failures; // what did not open as the tour expected
};

TourReport tourTheProgram();

} // namespace varrow::test
