#include "SlipsCommand.h"

#include "SlipSheet.h"
#include "platform/Regional.h"
#include "racefiles/FilePaths.h"
#include "racefiles/OutputFile.h"
#include "racefiles/Slip.h"
#include "racefiles/ViewerModel.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <optional>

namespace varrow::app {

namespace {

ui::SlipPaper defaultPaper()
{
    // Letter where the operator's regional settings measure in inches, A4 elsewhere.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? ui::SlipPaper::Letter
               : ui::SlipPaper::A4;
}

std::optional<ui::SlipPaper> paperNamed(const QString &name)
{
    const QString n = name.toLower();
    if (n == u"a4")
        return ui::SlipPaper::A4;
    if (n == u"letter")
        return ui::SlipPaper::Letter;
    if (n == u"roll")
        return ui::SlipPaper::Roll;
    return std::nullopt;
}

Result<void> writeSlips(const Request &r, ui::SlipPaper paper)
{
    QFile race(r.raceFile);
    if (Result<void> opened = openRaceFile(race); !opened)
        return opened;
    const QByteArray bytes = race.readAll();
    if (race.error() != QFileDevice::NoError)
        return runtimeFailure(racefiles::fileFailure(QStringLiteral("Unable to read"), r.raceFile,
                                                     race.errorString()));
    racefiles::ViewerModel model;
    model.load(bytes, platform::Regional().decimalSeparator());
    const QString name = QFileInfo(r.raceFile).fileName();
    const QList<racefiles::Slip> slips = racefiles::allSlips(model, name);

    // The PDF writer does not say when a write fails; the output keeps the first failure
    // and its commit reports it.
    return racefiles::writeOutput(r.output, {r.raceFile}, [&](QIODevice &out) -> Result<void> {
        ui::writeSlipsPdf(out, slips, paper, name);
        return {};
    });
}

} // namespace

int writeSlipsCommand(int argc, char **argv, const Request &request)
{
    // The slips are painted with fonts, which takes a graphical application object; no
    // display is needed for that, so none is asked for.
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    const QGuiApplication app(argc, argv);

    ui::SlipPaper paper = defaultPaper();
    if (!request.paper.isEmpty()) {
        const auto named = paperNamed(request.paper);
        if (!named) {
            printError(
                QStringLiteral("Unknown paper '%1': give a4, letter or roll.").arg(request.paper));
            printUsageHint();
            return kExitUsage;
        }
        paper = *named;
    }
    if (const Result<void> written = writeSlips(request, paper); !written) {
        printError(written.error());
        return kExitFileFailure;
    }
    return kExitDone;
}

} // namespace varrow::app
