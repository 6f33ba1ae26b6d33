#include "CommandLine.h"

#include "ServeCommand.h"
#include "SlipsCommand.h"
#include "SystemArguments.h"
#include "analysis/RunCheck.h"
#include "analysis/Statistics.h"
#include "output/Csv.h"
#include "output/RaceJson.h"
#include "output/RaceResults.h"
#include "output/ResultsPage.h"
#include "platform/Language.h"
#include "platform/Program.h"
#include "platform/Regional.h"
#include "racefiles/FilePaths.h"
#include "racefiles/Format.h"
#include "racefiles/OutputFile.h"
#include "racefiles/RaceFileCheck.h"
#include "racefiles/RunCopies.h"
#include "server/ShareServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace varrow::app {

void printError(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

namespace {

// Scripts read standard error for the program's own messages; the toolkit's notes about
// its surroundings (no runtime folder, no display) are not among them.
void toolkitMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        printError(text);
}

struct Parsed
{
    std::optional<Request> request;
    QString usageError;
};

// The options and their help, in the language installed when it is made.
class Arguments
{
  public:
    Arguments()
        //: Help of --csv; <file> is the value's name as translated below
        : m_csv(QStringLiteral("csv"),
                QCoreApplication::translate(
                    "varrow::app::CommandLine",
                    "Writes the CSV export of <file>, the same bytes as the window's Export "
                    "button, to OUT.csv or, without it, to standard output. With --stats or "
                    "--check: writes their table as CSV to <file>."),
                //: The value of --csv in the help: --csv <file>
                QCoreApplication::translate("varrow::app::CommandLine", "file"))
        //: Help of --slips
        , m_slips(QStringLiteral("slips"),
                  QCoreApplication::translate(
                      "varrow::app::CommandLine",
                      "Writes the time slip of every run of race file <file> to OUT.pdf."),
                  QCoreApplication::translate("varrow::app::CommandLine", "file"))
        //: Help of --paper: a4, letter and roll are typed as they stand
        , m_paper(QStringLiteral("paper"),
                  QCoreApplication::translate(
                      "varrow::app::CommandLine",
                      "Paper of the slips: a4, letter (several slips a page) or roll (a "
                      "3-inch slip printer, one slip a page). Default: the regional "
                      "settings' paper."),
                  //: The value of --paper in the help: --paper <paper>
                  QCoreApplication::translate("varrow::app::CommandLine", "paper"))
        //: Help of --stats
        , m_stats(QStringLiteral("stats"),
                  QCoreApplication::translate("varrow::app::CommandLine",
                                              "Prints the statistics of the race files, one "
                                              "row per entry, as aligned text (or as CSV "
                                              "with --csv)."))
        //: Help of --check
        , m_check(QStringLiteral("check"),
                  QCoreApplication::translate(
                      "varrow::app::CommandLine",
                      "Checks the runs of the race files: prints what they say about the "
                      "track (a lane or a beam), then one line per flagged run with the "
                      "reason (or writes them as CSV with --csv). A flag is a question, not "
                      "a verdict."))
        , m_html(QStringLiteral("html"),
                 QCoreApplication::translate(
                     "varrow::app::CommandLine",
                     "Writes the results page of the race files to <page>: one HTML file "
                     "that needs nothing beside it, with every run, the best of each entry "
                     "and the run check's flags, which a racer searches by entry number."),
                 QStringLiteral("page"))
        , m_json(QStringLiteral("json"),
                 QCoreApplication::translate(
                     "varrow::app::CommandLine",
                     "Writes the race data of the race files to <data> as JSON: every field "
                     "of every run as recorded and as a number, with the winner, the margin, "
                     "the fouls, the breakouts and the run check's flags."),
                 QStringLiteral("data"))
        //: Help of --serve
        , m_serve(QStringLiteral("serve"),
                  QCoreApplication::translate(
                      "varrow::app::CommandLine",
                      "Shares the results page and the race data of the race files (or of "
                      "the race files in a folder, new ones included) with phones on this "
                      "network, read-only, until Ctrl+C."))
        //: Help of --port
        , m_port(QStringLiteral("port"),
                 QCoreApplication::translate("varrow::app::CommandLine",
                                             "The port --serve listens on (default: %1).")
                     .arg(server::kDefaultSharePort),
                 //: The value of --port in the help: --port <port>
                 QCoreApplication::translate("varrow::app::CommandLine", "port"))
        //: Help of --address
        , m_address(QStringLiteral("address"),
                    QCoreApplication::translate(
                        "varrow::app::CommandLine",
                        "The address of this computer --serve listens on (default: the one "
                        "on the default route)."),
                    //: The value of --address in the help: --address <address>
                    QCoreApplication::translate("varrow::app::CommandLine", "address"))
        //: Help of --language: %1 lists the language codes, %2 the environment variable
        , m_language(
              QStringLiteral("language"),
              QCoreApplication::translate(
                  "varrow::app::CommandLine",
                  "Speaks the language <code> for this session: %1, or en for "
                  "English. Without it, %2 chooses, else the desktop's language.")
                  .arg(platform::translationsIn(QString::fromLatin1(platform::kBuiltInTranslations))
                           .join(QStringLiteral(", ")),
                       QString::fromLatin1(platform::kLanguageVariable)),
              //: The value of --language in the help: --language <code>
              QCoreApplication::translate("varrow::app::CommandLine", "code"))
    {
        m_parser.setApplicationDescription(
            //: The start of --help. The examples keep their options (--csv) as they are; the
            //: words in capitals (RACEFILE, OUT.csv) may be translated, the same in every text
            QCoreApplication::translate(
                "varrow::app::CommandLine",
                "Varrow Connect: the operator's utility for the Halvex timing system.\n"
                "Without arguments the window starts; with them, the program works on race "
                "files and exits.\n\n"
                "  varrow-connect --csv RACEFILE [OUT.csv]\n"
                "  varrow-connect --slips RACEFILE OUT.pdf [--paper PAPER]\n"
                "  varrow-connect --stats RACEFILE... [--csv OUT.csv]\n"
                "  varrow-connect --check RACEFILE... [--csv OUT.csv]\n"
                "  varrow-connect --html OUT.html RACEFILE...\n"
                "  varrow-connect --json OUT.json RACEFILE...\n"
                "  varrow-connect --serve [--port N] [--address A] FOLDER|RACEFILE...\n\n"
                "Exit status: 0 done (--serve: stopped with Ctrl+C), 1 a file could not be "
                "read or written, 2 wrong arguments, 3 --serve could not start (the port is "
                "in use, the address is not this computer's)."));
        m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        m_parser.addHelpOption();
        m_parser.addVersionOption();
        m_parser.addOptions({m_csv, m_slips, m_paper, m_stats, m_check, m_html, m_json, m_serve,
                             m_port, m_address, m_language});
        m_parser.addPositionalArgument(
            //: The name of the arguments after the options, in the help's list of them
            QCoreApplication::translate("varrow::app::CommandLine", "files"),
            //: Help of the arguments after the options
            QCoreApplication::translate(
                "varrow::app::CommandLine",
                "OUT.csv, OUT.pdf, the race files of --stats, --check, --html and "
                "--json, or the folder or race files of --serve."),
            //: The arguments after the options in the help's first line: keep the brackets and
            //: the dots
            QCoreApplication::translate("varrow::app::CommandLine", "[files...]"));
    }

    QCommandLineParser &parser() { return m_parser; }

    // The language --language asks for, as given; empty when none. It is read whether the
    // rest of the arguments are right or not, so that the complaint about them is in it.
    QString language() const
    {
        return m_parser.isSet(m_language) ? m_parser.value(m_language) : QString();
    }

    Parsed parse(const QStringList &arguments)
    {
        if (!m_parser.parse(arguments))
            return {std::nullopt, m_parser.errorText()};
        Request r;
        const QStringList files = m_parser.positionalArguments();
        if (m_parser.isSet(QStringLiteral("help")))
            return {r, {}};
        if (m_parser.isSet(QStringLiteral("version"))) {
            r.work = Request::Work::Version;
            return {r, {}};
        }
        const bool csv = m_parser.isSet(m_csv);
        const bool slips = m_parser.isSet(m_slips);
        const bool stats = m_parser.isSet(m_stats);
        const bool check = m_parser.isSet(m_check);
        const bool html = m_parser.isSet(m_html);
        const bool json = m_parser.isSet(m_json);
        const bool serve = m_parser.isSet(m_serve);
        const bool tables = stats || check; // their --csv names the output
        if (!csv && !slips && !tables && !html && !json && !serve && files.isEmpty()
            && m_parser.isSet(m_language)) {
            r.work = Request::Work::Window;
            return {r, {}};
        }
        if (int(csv && !tables) + int(slips) + int(stats) + int(check) + int(html) + int(json)
                + int(serve)
            != 1)
            return {std::nullopt,
                    QCoreApplication::translate("varrow::app::CommandLine",
                                                "Give one of --csv, --slips, --stats, --check, "
                                                "--html, --json and --serve.")};
        if ((m_parser.isSet(m_port) || m_parser.isSet(m_address)) && !serve)
            return {std::nullopt,
                    QCoreApplication::translate("varrow::app::CommandLine",
                                                "--port and --address go with --serve only.")};
        if (m_parser.isSet(m_paper) && !slips)
            return {std::nullopt, QCoreApplication::translate("varrow::app::CommandLine",
                                                              "--paper goes with --slips only.")};

        if (serve) {
            r.work = Request::Work::Serve;
            r.raceFiles = files;
            if (files.isEmpty())
                return {std::nullopt,
                        QCoreApplication::translate("varrow::app::CommandLine",
                                                    "--serve takes a folder or one race file "
                                                    "or more.")};
            r.port = server::kDefaultSharePort;
            if (m_parser.isSet(m_port)) {
                bool ok = false;
                const uint port = m_parser.value(m_port).toUInt(&ok);
                if (!ok || port > 65535)
                    return {std::nullopt,
                            QCoreApplication::translate("varrow::app::CommandLine",
                                                        "'%1' is not a port: give a number from "
                                                        "0 to 65535.")
                                .arg(m_parser.value(m_port))};
                r.port = quint16(port);
            }
            r.address = m_parser.value(m_address);
        } else if (html || json) {
            r.work = html ? Request::Work::Html : Request::Work::Json;
            r.output = m_parser.value(html ? m_html : m_json);
            r.raceFiles = files;
            if (files.isEmpty())
                return {std::nullopt,
                        QCoreApplication::translate("varrow::app::CommandLine",
                                                    "%1 takes the output file and one race "
                                                    "file or more: %1 %2 RACEFILE...")
                            .arg(html ? QStringLiteral("--html") : QStringLiteral("--json"),
                                 html ? QStringLiteral("OUT.html") : QStringLiteral("OUT.json"))};
        } else if (slips) {
            r.work = Request::Work::Slips;
            r.raceFile = m_parser.value(m_slips);
            if (files.size() != 1)
                return {std::nullopt,
                        QCoreApplication::translate("varrow::app::CommandLine",
                                                    "--slips takes one race file and one "
                                                    "PDF file: --slips RACEFILE OUT.pdf")};
            r.output = files.constFirst();
            if (m_parser.isSet(m_paper))
                r.paper = m_parser.value(m_paper);
        } else if (tables) {
            r.work = stats ? Request::Work::Stats : Request::Work::Check;
            r.raceFiles = files;
            if (csv)
                r.output = m_parser.value(m_csv);
            if (files.isEmpty() && stats)
                return {std::nullopt,
                        QCoreApplication::translate("varrow::app::CommandLine",
                                                    "--stats takes one race file or more.")};
            if (files.isEmpty())
                return {std::nullopt,
                        QCoreApplication::translate("varrow::app::CommandLine",
                                                    "--check takes one race file or more.")};
        } else {
            r.work = Request::Work::Csv;
            r.raceFile = m_parser.value(m_csv);
            if (files.size() > 1)
                return {std::nullopt,
                        QCoreApplication::translate("varrow::app::CommandLine",
                                                    "--csv takes one race file and at most "
                                                    "one CSV file: --csv RACEFILE [OUT.csv]")};
            if (!files.isEmpty())
                r.output = files.constFirst();
        }
        return {r, {}};
    }

  private:
    QCommandLineParser m_parser;
    QCommandLineOption m_csv;
    QCommandLineOption m_slips;
    QCommandLineOption m_paper;
    QCommandLineOption m_stats;
    QCommandLineOption m_check;
    QCommandLineOption m_html;
    QCommandLineOption m_json;
    QCommandLineOption m_serve;
    QCommandLineOption m_port;
    QCommandLineOption m_address;
    QCommandLineOption m_language;
};

} // namespace

// A race file opened for reading; it must start with a race file's header.
Result<void> openRaceFile(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly))
        return runtimeFailure(racefiles::fileFailure(racefiles::FileAction::Open, file.fileName(),
                                                     file.errorString()));
    if (Result<void> raceFile = racefiles::checkRaceFileHeader(file.peek(racefiles::kHeaderSize));
        !raceFile)
        return runtimeFailure(
            racefiles::fileFailure(racefiles::FileAction::Read, file.fileName(), raceFile.error()));
    return {};
}

namespace {

// The words when the lines for standard output cannot be written.
QString standardOutputFailure(const QString &reason)
{
    //: %1 is the system's reason
    return QCoreApplication::translate("varrow::app::CommandLine",
                                       "Unable to write to standard output: %1")
        .arg(reason);
}

Result<void> exportCsv(const Request &r)
{
    QFile race(r.raceFile);
    if (Result<void> opened = openRaceFile(race); !opened)
        return opened;
    const QChar separator = platform::Regional().decimalSeparator();
    if (r.output.isEmpty()) {
#ifdef Q_OS_WIN
        // CR LF line ends are the export's own; the console must not add to them.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        QFile out;
        const auto stdoutFailed = [&]() -> Result<void> {
            return runtimeFailure(standardOutputFailure(out.errorString()));
        };
        if (!out.open(stdout, QIODevice::WriteOnly))
            return stdoutFailed();
        Result<void> exported = racefiles::exportCsv(race, out, separator);
        if (!exported && out.error() != QFileDevice::NoError)
            return stdoutFailed();
        if (!exported)
            return exported;
        if (!out.flush())
            return stdoutFailed();
        return {};
    }
    return racefiles::writeOutput(r.output, {r.raceFile}, [&](QIODevice &out) {
        return racefiles::exportCsv(race, out, separator);
    });
}

// The table as text for a terminal, two spaces between the columns: a column is
// right-aligned where `rightAligned` says so, else left-aligned; trailing spaces are cut.
QByteArray alignedTable(const QList<QStringList> &rows,
                        const std::function<bool(qsizetype column)> &rightAligned)
{
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    QString text;
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                line += QStringLiteral("  ");
            line += rightAligned(c) ? row[c].rightJustified(widths[c])
                                    : row[c].leftJustified(widths[c]);
        }
        while (line.endsWith(u' '))
            line.chop(1);
        text += line;
        text += u'\n';
    }
    return text.toLocal8Bit();
}

// Writes `out` to standard output; a failure is reported in the export's words.
bool printed(const QByteArray &out)
{
    if (std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout) != std::size_t(out.size())
        || std::fflush(stdout) != 0) {
        printError(standardOutputFailure(QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    return true;
}

// A file the statistics or the run check passed over, as the windows list it.
QString skippedText(const racefiles::SkippedFile &skipped)
{
    //: A file (%1) the statistics or the run check passed over, and why (%2)
    return QCoreApplication::translate("varrow::app::CommandLine", "Skipped: %1 (%2)")
        .arg(skipped.name, skipped.reason);
}

// How many runs several of the files hold and were counted once, on standard error beside
// the files passed over: the output itself stays the table, the CSV or the file written.
void printCopies(std::int64_t copies)
{
    if (copies > 0)
        printError(racefiles::runCopiesText(copies));
}

// The statistics table of each speed unit the files hold (miles per hour first; files of
// both units are counted apart, one table each). What was not counted is listed on
// standard error as the window lists it; the status is then 1, though the table of the
// rest is written.
int writeStatistics(const Request &r)
{
    const racefiles::Statistics stats = racefiles::computeStatistics(r.raceFiles);
    const QChar separator = platform::Regional().decimalSeparator();

    QList<racefiles::SpeedUnit> units;
    for (const auto unit : {racefiles::SpeedUnit::Mph, racefiles::SpeedUnit::Kph}) {
        if (stats.has(unit))
            units.append(unit);
    }
    if (units.isEmpty())
        units.append(racefiles::SpeedUnit::Mph); // the headings alone
    QByteArray out;
    for (const auto unit : units) {
        const std::vector<racefiles::EntryFigures> entries = stats.entriesIn(unit);
        if (!r.output.isEmpty()) {
            out += racefiles::statisticsCsv(entries, unit, separator);
            continue;
        }
        QList<QStringList> rows{racefiles::statisticsHeadings(unit)};
        for (const racefiles::EntryFigures &figures : entries)
            rows.append(racefiles::statisticsRow(figures, separator));
        if (!out.isEmpty())
            out += '\n';
        // The entry left-aligned, the figures right-aligned.
        out += alignedTable(rows, [](qsizetype c) { return c > 0; });
    }

    for (const racefiles::SkippedFile &skipped : stats.skipped)
        printError(skippedText(skipped));
    printCopies(stats.copies);
    const int status = stats.skipped.empty() ? kExitDone : kExitFileFailure;

    if (r.output.isEmpty())
        return printed(out) ? status : kExitFileFailure;
    if (const Result<void> written =
            racefiles::writeOutput(r.output, r.raceFiles,
                                   [&](QIODevice &file) -> Result<void> {
                                       if (file.write(out) != out.size())
                                           return runtimeFailure(file.errorString());
                                       return {};
                                   });
        !written) {
        printError(written.error());
        return kExitFileFailure;
    }
    return status;
}

// The run check of the files: what they say about the track (or that they say nothing),
// then the flagged runs aligned as the window's table, with the run numbers
// right-aligned; or both as CSV to the output. A file that cannot be read, or is no race
// file, is listed on standard error as the statistics list it and makes the status 1; the
// rest are still checked. Records the check leaves out of a file it read (after the run
// count, a short last record) are listed the same way, the status staying 0: the viewer
// leaves them out too.
int writeCheck(const Request &r)
{
    const racefiles::CheckResult check =
        racefiles::checkRuns(r.raceFiles, platform::Regional().decimalSeparator());
    for (const racefiles::SkippedFile &skipped : check.skipped())
        printError(skippedText(skipped));
    printCopies(check.copies);
    const int status = check.unreadable.empty() ? kExitDone : kExitFileFailure;

    if (!r.output.isEmpty()) {
        if (const Result<void> written =
                racefiles::writeCheckCsv(r.output, r.raceFiles, check.flags, check.track);
            !written) {
            printError(written.error());
            return kExitFileFailure;
        }
        return status;
    }

    QString text;
    for (const racefiles::TrackFinding &finding : check.track)
        text += finding.detail + u'\n';
    if (check.track.empty())
        text += racefiles::noTrackFindingText() + u'\n';
    text += u'\n';
    if (check.flags.empty())
        text += QCoreApplication::translate("varrow::app::CommandLine", "No run flagged") + u'\n';
    QByteArray out = text.toLocal8Bit();
    if (!check.flags.empty()) {
        QList<QStringList> rows{racefiles::checkHeadings()};
        for (const racefiles::RunFlag &flag : check.flags)
            rows.append(racefiles::checkRow(flag));
        out += alignedTable(rows, [](qsizetype c) {
            return c == static_cast<qsizetype>(racefiles::CheckColumn::Run);
        });
    }
    return printed(out) ? status : kExitFileFailure;
}

// The results page or the race data as JSON of the files. A file that cannot be read, or is
// no race file, is listed on standard error as the statistics list it and makes the status
// 1; the output of the rest is still written.
int writeResults(const Request &r)
{
    const bool page = r.work == Request::Work::Html;
    const QChar separator =
        page ? platform::Regional().decimalSeparator() : racefiles::kJsonDecimalSeparator;
    const racefiles::RaceResults results = racefiles::readRaceResults(r.raceFiles, separator);
    for (const racefiles::UnreadFile &file : results.unread)
        printError(QCoreApplication::translate("varrow::app::CommandLine", "Skipped: %1 (%2)")
                       .arg(file.skipped.name, file.skipped.reason));
    printCopies(results.check.copies);
    const Result<void> written = page
                                     ? racefiles::writeResultsPageFile(r.output, results, separator)
                                     : racefiles::writeRaceJsonFile(r.output, results);
    if (!written) {
        printError(written.error());
        return kExitFileFailure;
    }
    return results.unread.empty() ? kExitDone : kExitFileFailure;
}

// The application object the work needs. The slips are painted with fonts, which takes a
// graphical one (it still opens no window, and needs no display: none is asked for); the
// rest of the file work needs the toolkit's core alone.
std::unique_ptr<QCoreApplication> applicationFor(Request::Work work, int &argc, char **argv)
{
    if (work != Request::Work::Slips)
        return std::make_unique<QCoreApplication>(argc, argv);
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

Start readStart(int argc, char **argv)
{
    if (argc <= 1)
        return {true, {}};
    Arguments args;
    const Parsed parsed = args.parse(systemArguments(argc, argv));
    if (parsed.request && parsed.request->work == Request::Work::Window)
        return {true, args.language()};
    return {false, {}};
}

int runCommandLine(int argc, char **argv)
{
    useInheritedStandardHandles();
    const QStringList arguments = systemArguments(argc, argv);
    // A first reading, before any translation is installed, finds the application object
    // the work needs and the language asked for.
    Arguments first;
    const Parsed firstParsed = first.parse(arguments);
    qInstallMessageHandler(toolkitMessage);

    const std::unique_ptr<QCoreApplication> app = applicationFor(
        firstParsed.request ? firstParsed.request->work : Request::Work::Help, argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varrow-connect"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARROW_VERSION));
    const std::unique_ptr<platform::Translation> translation =
        platform::speakSessionLanguage(first.language(), printError);

    // Read again in that language: the help and the complaints about the arguments speak it.
    Arguments args;
    const Parsed parsed = args.parse(arguments);
    if (!parsed.request) {
        printError(parsed.usageError);
        printUsageHint();
        return kExitUsage;
    }
    const Request &r = *parsed.request;
    switch (r.work) {
    case Request::Work::Help:
        std::fputs(args.parser().helpText().toLocal8Bit().constData(), stdout);
        return kExitDone;
    case Request::Work::Version:
        std::fputs(
            QStringLiteral("%1 %2\n")
                .arg(QString::fromLatin1(platform::kProgramTitle), QStringLiteral(VARROW_VERSION))
                .toLocal8Bit()
                .constData(),
            stdout);
        //: The licence's name and its short identifier stand as they are where the licence
        //: has no official translation
        std::fputs(
            (QCoreApplication::translate("varrow::app::CommandLine",
                                         "Licence: GNU General Public License, version 3 or later "
                                         "(GPL-3.0-or-later)")
             + u'\n')
                .toLocal8Bit()
                .constData(),
            stdout);
        return kExitDone;
    case Request::Work::Csv:
        if (const Result<void> exported = exportCsv(r); !exported) {
            printError(exported.error());
            return kExitFileFailure;
        }
        return kExitDone;
    case Request::Work::Stats:
        return writeStatistics(r);
    case Request::Work::Check:
        return writeCheck(r);
    case Request::Work::Html:
    case Request::Work::Json:
        return writeResults(r);
    case Request::Work::Slips:
        return writeSlipsCommand(r);
    case Request::Work::Serve:
        return serveCommand(r);
    case Request::Work::Window:
        break; // main starts the window for these arguments (readStart)
    }
    return kExitDone;
}

void printUsageHint()
{
    //: After a usage error; the command in quotes stands as it is
    printError(QCoreApplication::translate("varrow::app::CommandLine",
                                           "Try 'varrow-connect --help' for more information."));
}

} // namespace varrow::app
