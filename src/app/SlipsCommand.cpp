/*
 * Writes the slips of one race file to a PDF. The paper is settled first, then the file is read
 * whole and loaded into a viewer model, whose slips are saved. Failures of reading and saving
 * travel up as a Result and are printed in one place, writeSlipsCommand, which turns them into the
 * exit status.
 */
#include "SlipsCommand.h"

#include "SlipSheet.h"
#include "output/Slip.h"
#include "platform/Regional.h"
#include "racefiles/FilePaths.h"
#include "racefiles/ViewerModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace varrow::app {

namespace {

// Ignores case, so "A4" and "a4" both match; any other name gives nullopt, which the caller treats
// as a usage error.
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
    // readAll returns whatever it got before an error, so only error() tells a file cut short from
    // a complete one.
    if (race.error() != QFileDevice::NoError)
        return runtimeFailure(
            racefiles::fileFailure(racefiles::FileAction::Read, r.raceFile, race.errorString()));
    racefiles::ViewerModel model;
    model.load(bytes, platform::Regional().decimalSeparator());
    const QString name = QFileInfo(r.raceFile).fileName();
    const QList<racefiles::Slip> slips = racefiles::allSlips(model, name);
    return ui::saveSlipsPdf(r.output, {r.raceFile}, slips, paper, name);
}

} // namespace

int writeSlipsCommand(const Request &request)
{
    ui::SlipPaper paper = ui::defaultSlipPaper();
    // The default paper stands only when none was named. An unknown name ends the command before
    // the race file is opened.
    if (!request.paper.isEmpty()) {
        const auto named = paperNamed(request.paper);
        if (!named) {
            //: A usage error of --paper: a4, letter and roll are typed as they stand
            printError(QCoreApplication::translate("varrow::app::CommandLine",
                                                   "Unknown paper '%1': give a4, letter or roll.")
                           .arg(request.paper));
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
