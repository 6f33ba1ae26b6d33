#pragma once

#include <QString>

class QWidget;

namespace varrow::ui {

// Hands the user guide's page to the system's web browser. The page is looked for from the
// program in `programFolder`: first in a folder beside it (the build tree, the Windows
// installation), then in the doc folder of the prefix it is installed under
// (bin/../share/doc/varrow-connect/). When there is none, or no browser takes it, a box
// says so: F1 never does nothing without a word.
void openUserGuide(QWidget *parent, const QString &programFolder);

} // namespace varrow::ui
