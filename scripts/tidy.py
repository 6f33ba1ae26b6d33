#!/usr/bin/env python3
"""Runs clang-tidy over the sources of a build's compile commands; any finding fails.

A source found clean is remembered in a cache outside the repository, keyed by what
clang-tidy would read: the source as preprocessed with its own compile command (every
header it includes, every macro it sees), the checks in .clang-tidy and clang-tidy's
version. A later run checks again only what changed, so the gate costs minutes once per
machine and seconds after that. A source with findings is never remembered.

Usage: scripts/tidy.py BUILD_DIR [REGEX]   (default REGEX: the program, the simulator,
       the tests and the benchmarks)
Environment: VARROW_TIDY_CACHE  the cache folder (default /var/cache/varrow-connect/tidy,
             or ~/.cache/varrow-connect/tidy where that cannot be written)
"""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def cache_folder():
    wanted = os.environ.get("VARROW_TIDY_CACHE")
    candidates = [wanted] if wanted else [
        "/var/cache/varrow-connect/tidy",
        os.path.expanduser("~/.cache/varrow-connect/tidy"),
    ]
    for folder in candidates:
        try:
            os.makedirs(folder, exist_ok=True)
            if os.access(folder, os.W_OK):
                return folder
        except OSError:
            pass
    sys.exit("tidy: no cache folder can be written: " + ", ".join(candidates))


def without_precompiled_headers(entry):
    """The entry with the build's precompiled headers left out, so that clang-tidy reads
    the source as written: it cannot load GCC's precompiled headers, and a source that
    leans on them for an include it lacks should fail here."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept, i = [], 0
    while i < len(args):
        if args[i] == "-include" and args[i + 1:i + 2] and args[i + 1].endswith("cmake_pch.hxx"):
            i += 2
            continue
        if args[i] != "-Winvalid-pch":
            kept.append(args[i])
        i += 1
    entry = {k: v for k, v in entry.items() if k != "command"}
    entry["arguments"] = kept
    return entry


def preprocess_command(entry):
    """The entry's compile command writing the preprocessed source to standard output
    (no line markers, so the repository's place on disk does not change the key). The
    entry is in the arguments form, as without_precompiled_headers leaves it."""
    out, skip = [], False
    for arg in entry["arguments"]:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-MD", "-MMD", "-c"):
            continue
        out.append(arg)
    return out + ["-E", "-P", "-o", "-"]


def check(entry, salt, cache, database):
    source = entry["file"]
    pre = subprocess.run(preprocess_command(entry), cwd=entry["directory"],
                         capture_output=True)
    if pre.returncode != 0:
        return source, False, "cannot preprocess:\n" + pre.stderr.decode(errors="replace")
    # Paths into the repository (a test's data folder, the build's programs) are written
    # relative to it, so another clone of the same sources finds the same keys.
    text = pre.stdout.replace(REPO.encode(), b"@REPO@")
    key = hashlib.sha256(salt + os.path.relpath(source, REPO).encode() + b"\0"
                         + text).hexdigest()
    mark = os.path.join(cache, key)
    if os.path.exists(mark):
        return source, True, None
    tidy = subprocess.run(["clang-tidy", "-p", database, "--quiet", source],
                          cwd=REPO, capture_output=True)
    text = (tidy.stdout + tidy.stderr).decode(errors="replace")
    findings = [line for line in text.splitlines()
                if re.search(r"(warning|error): ", line)]
    if tidy.returncode == 0 and not findings:
        with open(mark, "w", encoding="ascii") as f:
            f.write(os.path.relpath(source, REPO) + "\n")
        return source, None, None
    return source, False, "\n".join(findings) or text


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    pattern = re.compile(sys.argv[2] if len(sys.argv) > 2
                         else re.escape(REPO) + r"/(src|tests|bench|tools)/.*\.cpp$")
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = [without_precompiled_headers(e) for e in json.load(f)
                   if pattern.search(e["file"])]
    if not entries:
        sys.exit("tidy: no source matches " + pattern.pattern)

    version = subprocess.run(["clang-tidy", "--version"], capture_output=True,
                             check=True).stdout
    with open(os.path.join(REPO, ".clang-tidy"), "rb") as f:
        salt = version + b"\0" + f.read() + b"\0"
    cache = cache_folder()

    counts = {"cached": 0, "checked": 0, "failed": 0}
    database = tempfile.TemporaryDirectory(prefix="varrow-tidy-")
    with open(os.path.join(database.name, "compile_commands.json"), "w",
              encoding="utf-8") as f:
        json.dump(entries, f)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for source, clean, report in pool.map(lambda e: check(e, salt, cache, database.name),
                                              entries):
            if clean is False:
                counts["failed"] += 1
                print(os.path.relpath(source, REPO) + ":\n" + report, flush=True)
            else:
                counts["cached" if clean else "checked"] += 1
    print("clang-tidy: {} sources, {} checked now, {} clean before, {} with findings".format(
        len(entries), counts["checked"], counts["cached"], counts["failed"]))
    return 1 if counts["failed"] else 0


if __name__ == "__main__":
    sys.exit(main())
