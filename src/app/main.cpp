// Start-up of varrow-connect. With arguments it does the file work of the command line
// without a window and exits (CommandLine.h). Without, or with nothing but --language: the
// session's language (platform/Language.h), the session and the race file store, then the
// main window (it prepares the store and lists it), the port setup dialog, the diagnostics
// window and the race file viewer, which stay hidden until a button opens them.
#include "Application.h"
#include "CommandLine.h"
#include "ProgramWindows.h"
#include "platform/Language.h"
#include "racefiles/RaceFileStore.h"
#include "session/TimingSystemSession.h"

int main(int argc, char **argv)
{
    const varrow::app::Start start = varrow::app::readStart(argc, argv);
    if (!start.window)
        return varrow::app::runCommandLine(argc, argv);

    varrow::ui::Application app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/varrow-connect.png")));
    // Before any window is made: each takes its texts in the language installed then.
    const auto translation =
        varrow::platform::speakSessionLanguage(start.language, varrow::app::printError);

    const varrow::ui::Environment env = varrow::ui::Environment::system();
    varrow::TimingSystemSession session(env.session());
    varrow::racefiles::RaceFileStore store(env.documents);

    varrow::ui::ProgramWindows windows(session, store, env.regional);
    windows.main.show();
    return app.exec();
}
