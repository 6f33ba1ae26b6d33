// The share server's buffers of race files, written to a folder for the browser test's
// stand-in server: render_shared OUTDIR SEPARATOR RACEFILE... writes index.html,
// results.json and live.json as renderSharedResults() makes them, each whole under its
// name (a poll never reads half a file).
#include "output/RaceResults.h"
#include "output/SharedResults.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <cstdio>

using namespace varrow::racefiles;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    if (args.size() < 4 || args[2].size() != 1) {
        std::fputs("usage: render_shared OUTDIR SEPARATOR RACEFILE...\n", stderr);
        return 2;
    }
    const QDir out(args[1]);
    const QChar separator = args[2][0];
    const SharedResults shared =
        renderSharedResults(readRaceResults(args.mid(3), separator), separator);
    for (const auto &[name, bytes] :
         {std::pair{"index.html", shared.page}, std::pair{"results.json", shared.json},
          std::pair{"live.json", shared.live}}) {
        QSaveFile file(out.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
            || !file.commit()) {
            std::fprintf(stderr, "%s: %s\n", name, qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
