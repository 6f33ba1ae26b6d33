#pragma once

#include <QString>
#include <filesystem>

// Paths as the file system sees them, and the operator's text for a failed file operation.
namespace varrow::racefiles {

// The path as the standard library's file system functions take it.
std::filesystem::path fsPath(const QString &path);
// And back: a path from the standard library's file system functions as Qt holds it.
QString fromFsPath(const std::filesystem::path &path);

// Two paths name the same existing file as the file system sees it: another spelling,
// letter case on a case-insensitive volume, links and "." or ".." parts included.
bool sameFile(const QString &a, const QString &b);

// What was being done with a file or folder when it failed.
enum class FileAction { Open, Read, Write, Create, Delete, List };

// The operator's text for a failed file operation, one whole sentence for each action:
// "Unable to open PATH: REASON".
QString fileFailure(FileAction action, const QString &path, const QString &reason);

// The system's text for the error of a call that failed.
QString systemReason(int error);

} // namespace varrow::racefiles
