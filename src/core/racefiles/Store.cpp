/*
 * Makes the store's folder chain under a documents folder, lists a folder's text files and joins a
 * chosen name to its folder. Creating folders reports failure through Result, while comparing two
 * files turns an error into plain false. Nothing is kept between calls.
 */
#include "racefiles/Store.h"

#include "platform/Runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <system_error>

namespace varrow::racefiles {

namespace {

// Outermost first, as each folder is made inside the one before. storeFolder spells out the same
// chain, so change both together.
const QString kChain[] = {QStringLiteral("Dunmarrow"), QStringLiteral("Halvex"),
                          QStringLiteral("Varrow")};

Failure createFailed(const QString &path)
{
    const QFileInfo parent(QFileInfo(path).absolutePath());
    if (!QFileInfo::exists(path) && parent.isDir() && !parent.isWritable())
        return runtimeFailure(QStringLiteral("File access denied"));
    return runtimeFailure(
        QStringLiteral("Unable to create directory %1").arg(QDir::toNativeSeparators(path)));
}

} // namespace

QString storeFolder(const QString &documents)
{
    return QDir::toNativeSeparators(documents + QStringLiteral("/Dunmarrow/Halvex/Varrow"));
}

Result<void> prepareStore(const QString &documents)
{
    QString path = documents;
    for (const QString &name : kChain) {
        path += u'/' + name;
        // Skipping folders already there lets a repeated call succeed and a half-made chain be
        // completed.
        if (QFileInfo(path).isDir())
            continue;
        // Anything else in the way (a file of that name) makes the create fail.
        if (!QDir().mkdir(path))
            return createFailed(path);
    }
    return {};
}

QStringList listRaceFiles(const QString &folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.txt")});
    // No QDir::Hidden or QDir::System: those stay out of the list. Without
    // QDir::CaseSensitive the name filter ignores letter case.
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Unsorted);
    QStringList names = dir.entryList();
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        // Names differing only in case, such as A.txt and a.txt, get a fixed order despite the
        // unsorted listing.
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

QString selectedFilePath(const QString &folder, const QString &name)
{
    // An empty name would otherwise give the folder's own path.
    if (name.isEmpty())
        return {};
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

std::filesystem::path fsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

bool sameFile(const QString &a, const QString &b)
{
    std::error_code ec;
    const bool same = std::filesystem::equivalent(fsPath(a), fsPath(b), ec);
    // A path that cannot be examined counts as a different file.
    return !ec && same;
}

QString fileFailure(const QString &action, const QString &path, const QString &reason)
{
    // One arg call fills all three places at once, so a %1 inside a path stays as it is.
    return QStringLiteral("%1 %2: %3").arg(action, QDir::toNativeSeparators(path), reason);
}

} // namespace varrow::racefiles

