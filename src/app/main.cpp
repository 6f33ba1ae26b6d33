// Start-up: the main window first (its create handler prepares the race file store),
// then the port setup dialog, the diagnostics window and the race file viewer, which
// stay hidden until a button opens them.
#include "Application.h"
#include "DiagnosticsWindow.h"
#include "MainWindow.h"
#include "PortSetupDialog.h"
#include "RaceFileViewer.h"

int main(int argc, char **argv)
{
    varrow::ui::Application app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/varrow-connect.png")));

    varrow::ui::MainWindow form1(varrow::ui::Environment::system());
    varrow::ui::PortSetupDialog form2(&form1);
    varrow::ui::DiagnosticsWindow form3(&form1);
    varrow::ui::RaceFileViewer form4(&form1);
    form1.show();
    return app.exec();
}
