#pragma once

#include "platform/Result.h"

#include <QString>
#include <QStringList>
#include <filesystem>

// The race file store: the folder under the operator's documents folder that holds the
// downloaded and merged race files, the program's only lasting data.
namespace varrow::racefiles {

// documents + "/Dunmarrow/Halvex/Varrow" with native separators. With no documents
// folder the store is rooted at the top of the file system.
QString storeFolder(const QString &documents);

// Creates whichever folders of the store's chain are missing, outermost first, and
// leaves existing ones alone. A Runtime failure when a folder cannot be made (for
// example a file named "Dunmarrow" in the way, or no right to create it).
Result<void> prepareStore(const QString &documents);

// The race files in `folder`: bare names ending in ".txt" in any letter case, without
// folders and hidden files, sorted by name (letter case ignored, then exact).
QStringList listRaceFiles(const QString &folder);

// The full path of `name` in `folder`, native separators; empty when no file is named.
QString selectedFilePath(const QString &folder, const QString &name);

// The path as the standard library's file system functions take it.
std::filesystem::path fsPath(const QString &path);

// Two paths name the same existing file as the file system sees it: another spelling,
// letter case on a case-insensitive volume, links and "." or ".." parts included.
bool sameFile(const QString &a, const QString &b);

// The operator's text for a failed file operation: "<action> <path>: <reason>".
QString fileFailure(const QString &action, const QString &path, const QString &reason);

} // namespace varrow::racefiles
