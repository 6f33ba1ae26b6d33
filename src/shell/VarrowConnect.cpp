// Start-up. With arguments the program does file work without a window and exits.
// Without: the main window first (its create handler prepares the race file store),
// then the port setup dialog, the diagnostics window and the race file viewer, which
// stay hidden until a button opens them.
#include "diag/Diag.h"
#include "racefiles/ViewFile.h"
#include "shell/Application.h"
#include "shell/CommandLine.h"
#include "shell/Setup.h"
#include "shell/Varrow.h"

int main(int argc, char **argv)
{
    if (argc > 1)
        return varrow::shell::runCommandLine(argc, argv);

    varrow::shell::Application app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/varrow-connect.png")));

    varrow::shell::TForm1 form1(varrow::shell::Environment::system());
    varrow::shell::TForm2 form2(&form1);
    varrow::diag::TForm3 form3(&form1);
    varrow::racefiles::TForm4 form4(&form1);
    form1.show();
    return app.exec();
}
