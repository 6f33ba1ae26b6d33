/*
 * Finds, lists and deletes the race files under the documents folder and keeps track of which of
 * them are current and selected. The free functions work on plain paths and hold no state;
 * RaceFileStore ties them to a list model and a selection. prepare() has to succeed first, since
 * it sets the folder that list() reads. refresh() then carries the listing and its copy marks into
 * the model, and the selection methods translate between the model's rows and file names. Deleting
 * a file does not touch the model, so its row stays until the next refresh().
 */
#include "racefiles/RaceFileStore.h"

#include "racefiles/FilePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace varrow::racefiles {

namespace {

// The same names in the same order as the path in storeFolder(): if the two differed,
// prepareStore() would make one folder and the listing would read another.
const QString kChain[] = {QStringLiteral("Dunmarrow"), QStringLiteral("Halvex"),
                          QStringLiteral("Varrow")};

// Called once mkdir has failed. A missing folder in a parent that cannot be written is told as
// denied access; in other cases, such as a file standing at `path`, the message names the path.
Failure createFailed(const QString &path)
{
    const QFileInfo parent(QFileInfo(path).absolutePath());
    if (!QFileInfo::exists(path) && parent.isDir() && !parent.isWritable())
        return runtimeFailure(
            QCoreApplication::translate("varrow::racefiles::RaceFileStore", "File access denied"));
    return runtimeFailure(QCoreApplication::translate("varrow::racefiles::RaceFileStore",
                                                      "Unable to create directory %1")
                              .arg(QDir::toNativeSeparators(path)));
}

} // namespace

QString storeFolder(const QString &documents)
{
    return QDir::toNativeSeparators(documents + QStringLiteral("/Dunmarrow/Halvex/Varrow"));
}

// Goes down one level at a time, because mkdir makes only the last folder of a path; `documents`
// itself must therefore exist. Levels already there are passed over, so a repeated call does no
// harm, and those made before a failure stay.
Result<void> prepareStore(const QString &documents)
{
    QString path = documents;
    for (const QString &name : kChain) {
        path += u'/' + name;
        if (QFileInfo(path).isDir())
            continue;
        // Anything else in the way (a file of that name) makes the create fail.
        if (!QDir().mkdir(path))
            return createFailed(path);
    }
    return {};
}

Result<QStringList> listRaceFiles(const QString &folder)
{
    // The standard library's listing, unlike QDir's, tells a folder that cannot be read
    // from an empty one.
    const auto failed = [&](const std::error_code &ec) {
        return runtimeFailure(
            fileFailure(FileAction::List, folder, QString::fromStdString(ec.message())));
    };
    std::error_code ec;
    std::filesystem::directory_iterator entries(fsPath(folder), ec);
    if (ec)
        return failed(ec);
    QStringList names;
    for (const std::filesystem::directory_iterator end; entries != end; entries.increment(ec)) {
        if (ec)
            return failed(ec);
        // Files (links to files included) named "*.txt" in any letter case; folders,
        // hidden files, devices and links to nothing stay out of the list.
        std::error_code kind;
        if (!entries->is_regular_file(kind))
            continue;
        const QFileInfo info(QDir(folder).filePath(fromFsPath(entries->path().filename())));
        if (!info.fileName().endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)
            || info.isHidden())
            continue;
        names.append(info.fileName());
    }
    // An increment that fails makes the iterator equal to the end, so the loop stops as if it were
    // done; without this check a partial list would pass for the whole one.
    if (ec)
        return failed(ec);
    // Names that differ only in case are ordered by their character codes, so the order is the
    // same on each listing: "B.txt", "a.txt", "b.txt" become "a.txt", "B.txt", "b.txt".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

QString selectedFilePath(const QString &folder, const QString &name)
{
    // Joined to the folder, an empty name would give the path of the folder itself.
    if (name.isEmpty())
        return {};
    return QDir::toNativeSeparators(QDir(folder).filePath(name));
}

Result<void> deleteRaceFile(const QString &path)
{
    QFile file(path);
    if (!file.remove())
        return runtimeFailure(fileFailure(FileAction::Delete, path, file.errorString()));
    return {};
}

RaceFileStore::RaceFileStore(QString documents, QObject *parent)
    : QObject(parent)
    , m_documents(std::move(documents))
{
}

Result<void> RaceFileStore::prepare()
{
    Result<void> prepared = prepareStore(m_documents);
    // Until this has been set, list() returns an empty list and not a failure.
    if (prepared)
        m_listFolder = folder();
    return prepared;
}

QString RaceFileStore::folder() const
{
    return storeFolder(m_documents);
}

Result<QStringList> RaceFileStore::list() const
{
    return m_listFolder.isEmpty() ? QStringList() : listRaceFiles(m_listFolder);
}

// The result runs parallel to `names`, so the hash's arbitrary order of sizes does not matter.
// Distinct contents of one size stay in memory together while that size is compared.
QStringList sameBytesAs(const QString &folder, const QStringList &names)
{
    QStringList other(names.size());
    // Only files of one size can hold the same bytes: the others are never read.
    QHash<qint64, QList<qsizetype>> bySize;
    for (qsizetype i = 0; i < names.size(); ++i)
        bySize[QFileInfo(QDir(folder).filePath(names[i])).size()].append(i);
    for (const QList<qsizetype> &rows : std::as_const(bySize)) {
        if (rows.size() < 2)
            continue;
        // The files of each distinct content, in the list's order.
        std::vector<std::pair<QByteArray, QList<qsizetype>>> groups;
        for (const qsizetype row : rows) {
            QFile file(QDir(folder).filePath(names[row]));
            if (!file.open(QIODevice::ReadOnly))
                continue; // a file that cannot be read is marked as nothing
            const QByteArray bytes = file.readAll();
            // A read that broke off leaves only part of the bytes, which must not be compared as
            // the whole file.
            if (file.error() != QFileDevice::NoError)
                continue;
            const auto same = std::find_if(groups.begin(), groups.end(),
                                           [&](const auto &group) { return group.first == bytes; });
            if (same != groups.end())
                same->second.append(row);
            else
                groups.push_back({bytes, {row}});
        }
        // Which of them was saved first says nothing about which to keep: each names the
        // first of the others.
        for (const auto &[bytes, group] : groups) {
            if (group.size() < 2)
                continue;
            // With equal files in rows 0, 2 and 5, row 0 names the file of row 2, and rows 2 and 5
            // name that of row 0.
            for (const qsizetype row : group)
                other[row] = names[group[row == group[0] ? 1 : 0]];
        }
    }
    return other;
}

QStringList filesWrittenOn(const QString &folder, const QStringList &names, QDate day)
{
    QStringList paths;
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).lastModified().date() == day)
            paths << QDir::toNativeSeparators(path);
    }
    return paths;
}

Result<void> RaceFileStore::refresh()
{
    Result<QStringList> names = list();
    // A new list drops the current file and the selection with the rows they were on.
    m_selection.clear();
    // A failed listing empties the model as well, so no names from an earlier listing stay on show
    // beside the failure.
    m_model.setNames(names ? *names : QStringList(),
                     names ? sameBytesAs(m_listFolder, *names) : QStringList());
    if (!names)
        return names.failure();
    return {};
}

int RaceFileStore::currentRow() const
{
    const QModelIndex current = m_selection.currentIndex();
    return current.isValid() ? current.row() : -1;
}

void RaceFileStore::select(const QString &name)
{
    // The name must match exactly, letter case included; an unknown or empty one clears the
    // selection.
    const int row = name.isEmpty() ? -1 : m_model.rowOf(name);
    if (row < 0) {
        m_selection.clear();
        return;
    }
    m_selection.setCurrentIndex(m_model.index(row), QItemSelectionModel::ClearAndSelect);
}

QString RaceFileStore::selectedName() const
{
    const QModelIndex current = m_selection.currentIndex();
    // The current row can be deselected and still be current, so both are checked.
    if (!current.isValid() || !m_selection.isSelected(current))
        return {};
    return m_model.nameAt(current.row());
}

QString RaceFileStore::selectedPath() const
{
    return selectedFilePath(m_listFolder, selectedName());
}

QStringList RaceFileStore::selectedNames() const
{
    QStringList selected;
    // Going through the rows gives the list's order, whatever order they were picked in, as
    // mergeRaceFiles() expects.
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (m_selection.isRowSelected(row))
            selected << m_model.nameAt(row);
    }
    return selected;
}

} // namespace varrow::racefiles
