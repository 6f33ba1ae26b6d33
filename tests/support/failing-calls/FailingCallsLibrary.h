#pragma once

// The interface of the library that stands in front of the C library and fails one
// file-system call on purpose (see FailingCalls.h). It uses no toolkit, so that any
// program can load it.

namespace varrow::test {

// The kinds of call the library counts.
enum FailingCallKind : unsigned {
    kOpenCall = 1U << 0,   // open, openat, creat: reading, writing or creating a file
    kWriteCall = 1U << 1,  // write, pwrite, writev
    kSyncCall = 1U << 2,   // fsync, fdatasync
    kRenameCall = 1U << 3, // rename, renameat, renameat2, link, linkat
    kRemoveCall = 1U << 4, // unlink, unlinkat, remove, rmdir
    kListCall = 1U << 5,   // opendir, fdopendir
    kCloseCall = 1U << 6,  // close of a file opened under the armed path
    kAnyCall = (1U << 7) - 1,
};

} // namespace varrow::test

extern "C" {
// Counts the calls of `kinds` (a set of FailingCallKind) on paths under `path` (a folder,
// or one file) from now on, and fails the `nth` of them (from 1) with `error`. With `nth`
// 0 nothing fails: the count then says how many calls an operation makes.
void varrow_failing_calls_arm(const char *path, unsigned kinds, long nth, int error);
void varrow_failing_calls_disarm(void);
// The calls counted since arming, the failed one included.
long varrow_failing_calls_counted(void);
// 1 once the nth call was failed.
int varrow_failing_calls_failed(void);
// The kind of the call that was failed (a FailingCallKind), 0 before.
unsigned varrow_failing_calls_failed_kind(void);
}
