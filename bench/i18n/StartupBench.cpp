// Start-up to the main window in each language beside English, in the same run: the
// session's translation installed (the program's and the toolkit's, from the files built
// into the program), then the windows start-up makes (main window, port setup,
// diagnostics, viewer) over a store of race files, until the main window is shown. The
// rounds alternate between English and the languages so that all see the same machine;
// the medians are printed with each language's difference to English (goal: within 5 ms).
// Before anything is timed, each language is checked to speak (a text of the command line
// in German and Swedish, any installed translation for the others) and the main window to
// show. A second table does the same for the whole process, `--version` in each language
// beside English, the command line's start-up with its translation.
//
// Usage: bench_i18n_startup [rounds] (default 31)
#include "Application.h"
#include "ProgramWindows.h"
#include "platform/Language.h"
#include "racefiles/RaceFileStore.h"
#include "session/TimingSystemSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Each language's median beside English's, the timings taken in the same rounds.
void printBesideEnglish(const std::vector<double> &english,
                        const std::vector<std::vector<double>> &timings,
                        const QStringList &languages)
{
    std::printf("%-10s %10s %14s\n", "language", "median ms", "more than en");
    const double en = median(english);
    std::printf("%-10s %10.2f %14s\n", "en", en, "");
    for (qsizetype l = 0; l < languages.size(); ++l) {
        const double m = median(timings[l]);
        std::printf("%-10s %10.2f %+14.2f\n", qPrintable(languages[l]), m, m - en);
    }
}

// Start-up in `language` (empty: English), in milliseconds; `shown` tells whether the main
// window came up.
double startUp(const QString &language, const QString &documents, bool *shown = nullptr)
{
    const auto start = Clock::now();
    const varrow::platform::Translation translation(language);
    varrow::ui::Environment env;
    env.documents = documents;
    env.ports = [] { return QStringList(); };
    varrow::TimingSystemSession session(env.session());
    varrow::racefiles::RaceFileStore store(env.documents);
    varrow::ui::ProgramWindows windows(session, store, env.regional);
    windows.main.show();
    const bool exposed = QTest::qWaitForWindowExposed(&windows.main);
    const double ms = since(start);
    if (shown)
        *shown = exposed && windows.main.isVisible();
    return ms;
}

// The whole program with `arguments` and LANGUAGE set to `language`; in milliseconds.
double timedProcess(const std::string &program, const std::string &language, const std::string &out)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        if (std::string(*e).rfind("LANGUAGE=", 0) != 0)
            env.emplace_back(*e);
    }
    env.push_back("LANGUAGE=" + language);
    std::vector<char *> envp;
    envp.reserve(env.size() + 1);
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string version = "--version";
    char *argv[] = {const_cast<char *>(program.c_str()), version.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data()) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = since(start);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s --version failed\n", argv[0]);
        std::exit(1);
    }
    return ms;
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    varrow::ui::Application app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    QTemporaryDir dir;
    const QString documents = dir.filePath(QStringLiteral("Documents"));
    QDir().mkpath(documents + QStringLiteral("/Dunmarrow/Halvex/Varrow"));
    for (int i = 0; i < 40; ++i) {
        QFile f(documents + QStringLiteral("/Dunmarrow/Halvex/Varrow/race-%1.txt").arg(i));
        if (!f.open(QIODevice::WriteOnly) || f.write("000020C0") != 8)
            return 1;
    }

    // The inputs, checked before anything is timed: each language speaks, and the main
    // window shows in it.
    const QStringList languages = varrow::platform::translationsIn(
        QString::fromLatin1(varrow::platform::kBuiltInTranslations));
    const QString english = QStringLiteral("--stats takes one race file or more.");
    const QHash<QString, QString> spoken{
        {QStringLiteral("de"), QStringLiteral("--stats braucht eine oder mehrere Renndateien.")},
        {QStringLiteral("sv"), QStringLiteral("--stats tar en eller flera loppfiler.")}};
    for (const QString &language : languages) {
        const varrow::platform::Translation translation(language);
        const QString said =
            QCoreApplication::translate("varrow::app::CommandLine", english.toLatin1().constData());
        if (!translation.loaded() || (spoken.contains(language) && said != spoken[language])) {
            std::fprintf(stderr, "the translation into %s does not speak\n", qPrintable(language));
            return 1;
        }
    }
    bool shown = false;
    startUp(QString(), documents, &shown);
    for (const QString &language : languages) {
        bool shownIn = false;
        startUp(language, documents, &shownIn);
        shown = shown && shownIn;
    }
    if (!shown) {
        std::fprintf(stderr, "the main window did not show\n");
        return 1;
    }

    std::vector<double> baseline;
    std::vector<std::vector<double>> timings(languages.size());
    for (int r = 0; r < rounds; ++r) {
        baseline.push_back(startUp(QString(), documents));
        for (qsizetype l = 0; l < languages.size(); ++l)
            timings[l].push_back(startUp(languages[l], documents));
    }
    std::printf("start-up to the main window, in-process, %d rounds, 40 race files listed\n",
                rounds);
    printBesideEnglish(baseline, timings, languages);

    // The whole process: the command line's start-up with its translation.
    const std::string program = VARROW_CONNECT_PROGRAM;
    const std::string out = dir.filePath(QStringLiteral("version.txt")).toStdString();
    timedProcess(program, "de", out);
    if (!read(QString::fromStdString(out)).contains("Lizenz:")) {
        std::fprintf(stderr, "--version does not speak German\n");
        return 1;
    }
    std::vector<double> processEnglish;
    std::vector<std::vector<double>> processTimings(languages.size());
    for (int r = 0; r < rounds; ++r) {
        processEnglish.push_back(timedProcess(program, "en", out));
        for (qsizetype l = 0; l < languages.size(); ++l)
            processTimings[l].push_back(timedProcess(program, languages[l].toStdString(), out));
    }
    std::printf("\nvarrow-connect --version, whole process, %d rounds\n", rounds);
    printBesideEnglish(processEnglish, processTimings, languages);
    return 0;
}
