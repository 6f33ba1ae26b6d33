#pragma once

// Fails one file-system call on purpose, the way a full disk, a failing drive or a file
// the system will not let go of does, to show that the program reports the failure with
// the system's reason and loses nothing.
//
// The calls are failed in the C library itself (FailingCallsLibrary.cpp, a library that
// stands in front of it), so every call counts whoever makes it: our code, the toolkit's
// files, the standard library. Only calls on paths under one folder (or on one file) are
// counted, and only calls of the kinds asked for; the Nth of them fails with the error
// given, and every other call goes through untouched. Calls through the C library's stdio
// (fopen, fwrite) are not seen.
//
// A test process links the library in and arms it with FailingCalls. A program the test
// starts gets it through LD_PRELOAD and is armed through its environment
// (armedEnvironment); it says what happened in a report file when it exits.

#include "FailingCallsLibrary.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <optional>

namespace varrow::test {

class FailingCalls
{
  public:
    // Arms the failure in this process until the object goes.
    FailingCalls(const QString &path, unsigned kinds, long nth, int error)
    {
        varrow_failing_calls_arm(QFile::encodeName(path).constData(), kinds, nth, error);
    }
    ~FailingCalls() { varrow_failing_calls_disarm(); }
    FailingCalls(const FailingCalls &) = delete;
    FailingCalls &operator=(const FailingCalls &) = delete;

    long counted() const { return varrow_failing_calls_counted(); }
    bool failed() const { return varrow_failing_calls_failed() != 0; }
    unsigned failedKind() const { return varrow_failing_calls_failed_kind(); }

    // What a started program's library wrote to its report file when it exited.
    struct Report
    {
        long counted = 0;
        bool failed = false;
        unsigned failedKind = 0;
    };
    static std::optional<Report> readReport(const QString &report)
    {
        QFile file(report);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QList<QByteArray> fields = file.readAll().trimmed().split(' ');
        if (fields.size() != 3)
            return std::nullopt;
        return Report{fields[0].toLong(), fields[1] == "1", fields[2].toUInt()};
    }

    // The environment for a program started by a test: `library` loaded in front of the
    // C library and armed as the constructor arms it. When the program exits, the file
    // `report` holds "<counted> <failed> <kind>" (readReport).
    static QProcessEnvironment armedEnvironment(QProcessEnvironment env, const QString &library,
                                                const QString &path, unsigned kinds, long nth,
                                                int error, const QString &report)
    {
        env.insert(QStringLiteral("LD_PRELOAD"), library);
        env.insert(QStringLiteral("VARROW_FAIL_PATH"), path);
        env.insert(QStringLiteral("VARROW_FAIL_KINDS"), QString::number(kinds));
        env.insert(QStringLiteral("VARROW_FAIL_NTH"), QString::number(nth));
        env.insert(QStringLiteral("VARROW_FAIL_ERROR"), QString::number(error));
        env.insert(QStringLiteral("VARROW_FAIL_REPORT"), report);
        // A sanitizer's runtime asks to be loaded first; this library only passes calls on.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   env.value(QStringLiteral("ASAN_OPTIONS"))
                       + QStringLiteral(":verify_asan_link_order=0"));
        return env;
    }
};

} // namespace varrow::test
