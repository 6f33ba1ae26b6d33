#!/usr/bin/env python3
"""Checks the translation catalogues against the sources.

    check-translations.py current LUPDATE SOURCES CATALOGUE.ts...
        Every catalogue holds exactly the texts lupdate finds in SOURCES today, with their
        translator comments: nothing added to the program is missing from a catalogue and
        nothing gone from it is left in one (the update_translations target refreshes them).
    check-translations.py finished CATALOGUE.ts...
        No entry of any catalogue is unfinished or empty.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    """(context, source, comment, translator comment) of every entry."""
    out = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            out.add((name, m.findtext("source"), m.findtext("comment") or "",
                     m.findtext("extracomment") or ""))
    return out


def current(lupdate, sources, catalogues):
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in catalogues:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", sources,
                        "-ts", *copies], check=True)
        for ts, copy in zip(catalogues, copies):
            have, want = messages(ts), messages(copy)
            for m in sorted(want - have):
                print(f"{os.path.basename(ts)}: missing {m[0]}: {m[1]!r} ({m[3]})")
            for m in sorted(have - want):
                print(f"{os.path.basename(ts)}: no longer in the sources {m[0]}: {m[1]!r}")
            if have != want:
                failed = True
    if failed:
        print("Refresh them: cmake --build build/dev --target update_translations")
    return failed


def finished(catalogues):
    failed = False
    for ts in catalogues:
        for context in ET.parse(ts).getroot().iter("context"):
            for m in context.iter("message"):
                t = m.find("translation")
                forms = t.findall("numerusform")
                texts = [f.text for f in forms] if forms else [t.text]
                if t.get("type") in ("unfinished", "vanished", "obsolete") or not all(texts):
                    print(f"{os.path.basename(ts)}: unfinished {context.findtext('name')}: "
                          f"{m.findtext('source')!r}")
                    failed = True
    return failed


def main(argv):
    if len(argv) >= 4 and argv[1] == "current":
        return current(argv[2], argv[3], argv[4:])
    if len(argv) >= 3 and argv[1] == "finished":
        return finished(argv[2:])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(1 if main(sys.argv) else 0)
