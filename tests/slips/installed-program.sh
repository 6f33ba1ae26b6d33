#!/usr/bin/env bash
# The installation as the package holds it: one program, bin/varrow-connect, beside the
# simulator, nothing under libexec, and the user guide in the doc folder. Installed, the program does every kind of its work
# where it stands, started from elsewhere in a bare environment: --version, --help, --csv
# (the bytes of the program in the build), --stats, --slips, --html, --json, wrong usage,
# and the window.
#
#   installed-program.sh BUILD_DIR
set -euo pipefail

build=$(cd "${1:?usage: installed-program.sh BUILD_DIR}" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/varrow-installed.XXXXXX")
window_pid=""
cleanup() {
  [ -z "$window_pid" ] || { kill "$window_pid" 2>/dev/null || true; wait "$window_pid" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/usr" >"$work/install.log" || fail "cmake --install: $(tail -3 "$work/install.log")"
programs=$(cd "$work/usr" && find . -type f -perm -u+x | sort | tr '\n' ' ')
[ "$programs" = "./bin/halvex-sim ./bin/varrow-connect " ] || fail "installed programs: $programs"
[ ! -e "$work/usr/libexec" ] || fail "something is installed under libexec: $(find "$work/usr/libexec")"
echo "ok   installed: $programs"
# The user guide where the program looks for it from bin/, with every picture it shows.
"$(dirname "$0")/../guide/check-user-guide.sh" "$(dirname "$0")/../../README.md" \
  "$work/usr/share/doc/varrow-connect/user-guide/index.html" || fail "the installed user guide"

program=$work/usr/bin/varrow-connect
mkdir "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
# Nothing of the caller's environment but a sanitizer build's settings. With BARE_EXEC set
# the shell becomes the program, so that a background one's $! is the program itself.
bare() {
  ${BARE_EXEC:+exec} env -i PATH=/usr/bin:/bin HOME="$work/home" LC_ALL=C.UTF-8 \
    ${ASAN_OPTIONS+"ASAN_OPTIONS=$ASAN_OPTIONS"} ${LSAN_OPTIONS+"LSAN_OPTIONS=$LSAN_OPTIONS"} \
    ${UBSAN_OPTIONS+"UBSAN_OPTIONS=$UBSAN_OPTIONS"} "$@"
}

# A two-lane race file of two records.
record='L000070950005121523409876R000111050-00121489010123L00250'
printf '%s' "000040C0$record$record" >"$work/race.txt"

version=$(bare "$program" --version) || fail "--version failed"
[[ "$version" == "Varrow Connect "* ]] || fail "--version printed '$version'"
bare "$program" --help | grep -q -- '--slips' || fail "--help shows no --slips"
bare "$program" --csv "$work/race.txt" >"$work/installed.csv" || fail "--csv failed"
bare "$build/src/app/varrow-connect" --csv "$work/race.txt" >"$work/built.csv"
[ -s "$work/installed.csv" ] && cmp -s "$work/installed.csv" "$work/built.csv" ||
  fail "--csv of the installed program differs from the built one's"
bare "$program" --stats "$work/race.txt" | grep -q '^00011 ' || fail "--stats printed no row of entry 00011"
bare "$program" --slips "$work/race.txt" "$work/slips.pdf" || fail "--slips failed"
head -c 4 "$work/slips.pdf" | grep -q '%PDF' || fail "--slips wrote no PDF"
bare "$program" --html "$work/results.html" "$work/race.txt" || fail "--html failed"
grep -q '<td>00011<td>' "$work/results.html" || fail "--html wrote no run of entry 00011"
bare "$program" --json "$work/results.json" "$work/race.txt" || fail "--json failed"
grep -q '"entry":"00011"' "$work/results.json" || fail "--json wrote no run of entry 00011"
rc=0
bare "$program" --bogus 2>/dev/null || rc=$?
[ "$rc" -eq 2 ] || fail "wrong usage ended with status $rc, not 2"
echo "ok   the installed program: --version, --help, --csv, --stats, --slips, --html, --json, wrong usage"

BARE_EXEC=1 bare QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/home/.config" "$program" >"$work/window.log" 2>&1 &
window_pid=$!
sleep 2
kill -0 "$window_pid" 2>/dev/null || fail "the window ended at once: $(cat "$work/window.log")"
echo "ok   the installed program opens its window without arguments"
