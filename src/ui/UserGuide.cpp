#include "UserGuide.h"

#include "Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

// VARROW_GUIDE_FOLDER, VARROW_GUIDE_DOC_FOLDER and VARROW_GUIDE_PAGE come from the build
// (the top CMakeLists.txt), which makes the guide and installs it there (src/app).

namespace varrow::ui {

namespace {

// Where the guide's page is looked for, first found first, for the program in
// `programFolder`.
QStringList userGuidePlaces(const QString &programFolder)
{
    const QDir program(programFolder);
    const QString page = QStringLiteral(VARROW_GUIDE_PAGE);
    return {
        QDir::cleanPath(program.filePath(QStringLiteral(VARROW_GUIDE_FOLDER "/") + page)),
        QDir::cleanPath(program.filePath(QStringLiteral("../" VARROW_GUIDE_DOC_FOLDER "/") + page)),
    };
}

} // namespace

void openUserGuide(QWidget *parent, const QString &programFolder)
{
    const QStringList places = userGuidePlaces(programFolder);
    const auto found = std::find_if(places.cbegin(), places.cend(),
                                    [](const QString &page) { return QFileInfo(page).isFile(); });
    if (found == places.cend()) {
        QStringList shown;
        for (const QString &page : places)
            shown << QDir::toNativeSeparators(page);
        showFailure(parent, runtimeFailure(QCoreApplication::translate(
                                               "UserGuide",
                                               "Unable to find the user guide. It belongs in one "
                                               "of these places:\n%1")
                                               .arg(shown.join(QLatin1Char('\n')))));
        return;
    }
    if (!dialogs().openUrl(QUrl::fromLocalFile(*found)))
        showFailure(parent, runtimeFailure(QCoreApplication::translate(
                                               "UserGuide",
                                               "Unable to open the user guide %1 in a web browser.")
                                               .arg(QDir::toNativeSeparators(*found))));
}

} // namespace varrow::ui
