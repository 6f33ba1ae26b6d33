#!/usr/bin/env bash
# The Windows installer and program under Wine against the Linux simulator. The
# installer installs silently; the installed program, driven as an operator would on a
# private X display, gets port 5 in Setup, connects, downloads, opens a race file in the
# viewer, exports it, opens the statistics and saves their chart, disconnects and exits;
# then the uninstaller removes it silently.
# Checked from screenshots and from the files written in the Wine prefix. Runs where no
# serial device exists (scripts/wine-sandbox.sh); COM5 is mapped to the simulator's
# pseudo-terminal.
#
#   smoke.sh INSTALLER_EXE HALVEX_SIM [--keep-screenshots DIR]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
usage="usage: smoke.sh INSTALLER_EXE HALVEX_SIM [--keep-screenshots DIR]"
installer=$(realpath "${1:?$usage}")
sim_bin=$(realpath "${2:?$usage}")
shift 2
keep_dir=""
if [ "${1:-}" = "--keep-screenshots" ]; then
  keep_dir=$(mkdir -p "${2:?$usage}" && cd "$2" && pwd)
fi

if compgen -G "/dev/ttyS*" >/dev/null; then
  exec "$repo/scripts/wine-sandbox.sh" "$0" "$installer" "$sim_bin" ${keep_dir:+--keep-screenshots "$keep_dir"}
fi

for tool in Xvfb xdotool xdpyinfo import convert pdftotext; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

readonly comport=5
work=$(mktemp -d "${TMPDIR:-/tmp}/varrow-wine-smoke.XXXXXX")
xvfb_pid="" sim_pid="" app_pid=""

cleanup() {
  local pid
  for pid in "$app_pid" "$sim_pid" "$xvfb_pid"; do
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  done
  [ -z "${WINEPREFIX:-}" ] || wineserver -k >/dev/null 2>&1 || true
  for pid in "$app_pid" "$sim_pid" "$xvfb_pid"; do
    [ -z "$pid" ] || wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$work/shot.png" ]; then
    cp "$work/shot.png" "$PWD/wine-smoke-failure.png" 2>/dev/null &&
      echo "      screen kept in $PWD/wine-smoke-failure.png" >&2
  fi
  [ -f "$work/app.log" ] && sed 's/^/      program: /' "$work/app.log" | tail -20 >&2
  exit 1
}
pass() { echo "ok   $*"; }

# shellcheck source=wine-env.sh
source "$here/wine-env.sh"
# shellcheck source=../support/display-and-simulator.sh
source "$here/../support/display-and-simulator.sh"
window_wait_seconds=30 # Wine starts its programs slowly

keep() {
  [ -n "$keep_dir" ] || return 0
  shoot
  cp "$work/shot.png" "$keep_dir/$1.png"
}

# Colour RRGGBB of screen point X,Y in the latest shot.
colour_at() { convert "$work/shot.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6; }

# wait_colour WHAT X Y RRGGBB|!RRGGBB: the point shows the colour within 20 s.
wait_colour() {
  local what=$1 x=$2 y=$3 want=$4 got=""
  for _ in $(seq 100); do
    shoot
    got=$(colour_at "$x" "$y")
    if [[ "$want" == !* ]]; then [ "$got" != "${want:1}" ] && break; else [ "$got" = "$want" ] && break; fi
    sleep 0.2
  done
  if [[ "$want" == !* ]]; then
    [ "$got" != "${want:1}" ] || fail "$what: $x,$y still shows $got"
  else
    [ "$got" = "$want" ] || fail "$what: $x,$y shows $got, expected $want"
  fi
  pass "$what"
}

# The program's visible windows, one id a line, sorted.
program_windows() { xdotool search --onlyvisible --class 'varrow-connect' 2>/dev/null | sort || true; }

# The main window's client area, found by its yellow background: sets $mx $my.
find_main_client() {
  wait_window "Varrow Connect"
  local box=""
  for _ in $(seq 50); do
    shoot
    # Everything but the yellow background turns black; the yellow's bounding box is the
    # client area (Wine may or may not draw a frame around it).
    box=$(convert "$work/shot.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage \
      -fill black +opaque '#FFFF00' -bordercolor black -border 1 -format '%@' info: 2>/dev/null || true)
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -ge 700 ] && break
    sleep 0.2
  done
  [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no yellow main window on the screen"
  local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]}
  mx=$((wx + BASH_REMATCH[3] - 1)) my=$((wy + BASH_REMATCH[4] - 1))
  [ "$w" -eq 785 ] && [ "$h" -eq 540 ] || fail "main window client area ${w}x${h}, expected 785x540"
  pass "main window drawn, client area 785x540 at $mx,$my"
}

# after_save_dialog WHAT COMMAND...: runs the command and waits for the system's save dialog
# it opens. Without a window manager the dialog may have no title to look for: it is the
# program's new large window.
after_save_dialog() {
  local what=$1 dialog="" id
  shift
  program_windows >"$work/windows-before"
  "$@"
  for _ in $(seq 150); do
    program_windows >"$work/windows-now" # (no /dev/fd in the sandbox for <(...))
    for id in $(comm -13 "$work/windows-before" "$work/windows-now"); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "$WIDTH" -ge 400 ] && [ "$HEIGHT" -ge 200 ] && dialog=$id && break
    done
    [ -n "$dialog" ] && break
    sleep 0.2
  done
  [ -n "$dialog" ] || { shoot; fail "$what opened no save dialog"; }
  sleep 1
}

# ---- the run ----------------------------------------------------------------------------

start=$SECONDS
start_display
wine_prefix_init
start_simulator "$sim_bin" "$repo/tests/fidelity/fidelity.scenario"
wine_map_port "$comport" "$sim_device"
pass "COM$comport mapped to the simulator on $sim_device ($((SECONDS - start)) s)"

# The installer, silently, into the 64-bit Program Files.
"$repo/scripts/wine-run.sh" "$(windows_path "$installer")" /S >"$work/install.log" 2>&1 ||
  fail "the installer failed: $(tail -3 "$work/install.log")"
wineserver -w
install_dir="$WINEPREFIX/drive_c/Program Files/Varrow Connect"
app_exe="$install_dir/bin/varrow-connect.exe"
[ -f "$app_exe" ] || fail "the installer put no varrow-connect.exe in place: $(find "$WINEPREFIX/drive_c/Program Files" -maxdepth 2 | head)"
[ -f "$install_dir/Uninstall.exe" ] || fail "the installer put no uninstaller in place"
# The user guide beside the program, where F1 looks for it first, with its pictures.
"$repo/tests/guide/check-user-guide.sh" "$repo/README.md" "$install_dir/bin/user-guide/index.html" ||
  fail "the installer put no whole user guide beside the program"
pass "the installer installed silently into ${install_dir#"$WINEPREFIX"/}"

"$repo/scripts/wine-run.sh" 'C:\Program Files\Varrow Connect\bin\varrow-connect.exe' >"$work/app.log" 2>&1 &
app_pid=$!
find_main_client
keep main-closed

# Setup: the port number, then Save.
click $((mx + 15 + 129 + 42)) $((my + 16 + 175 + 20))
wait_window "Setup"
click $((wx + 151 + 48)) $((wy + 31 + 12))
xdotool type --delay 80 "$comport"
click $((wx + 55 + 37)) $((wy + 151 + 18))
wait_window_gone "Setup"
pass "port $comport saved in Setup"

# Connect: the status panel turns green.
click $((mx + 15 + 32 + 42)) $((my + 16 + 175 + 20))
wait_colour "Connect: \"Connected\" panel green" $((mx + 15 + 32 + 8)) $((my + 16 + 27 + 40)) 008000
keep main-connected

# Download: the three race files land in the store under the documents folder.
click $((mx + 440 + 15 + 39)) $((my + 16 + 42 + 20))
store=""
for _ in $(seq 150); do
  # Documents may be a link to a folder of the home Wine was given.
  store=$(find -L "$WINEPREFIX/drive_c/users" -maxdepth 6 -type d -path '*/Dunmarrow/Halvex/Varrow' 2>/dev/null | head -1)
  [ -n "$store" ] && [ -f "$store/TUNE0613.txt" ] && break
  sleep 0.2
done
[ -n "$store" ] || fail "Download made no store folder under the documents folder"
for f in BRKT0612 KPH0614 TUNE0613; do
  [ -f "$store/$f.txt" ] || fail "Download did not store $f.txt: $(ls "$store")"
done
leftovers=$(find "$store" -type f ! -name '*.txt')
[ -z "$leftovers" ] || fail "Download left other files in the store: $leftovers"
# The scenario's BRKT0612 content, byte for byte.
expected=$(sed -nE 's/^file BRKT0612 "(.*)"$/\1/p' "$repo/tests/fidelity/fidelity.scenario")
[ "$(cat "$store/BRKT0612.txt")" = "$expected" ] || fail "BRKT0612.txt differs from what the simulator sent"
pass "Download stored BRKT0612, KPH0614 and TUNE0613 whole in ${store#"$WINEPREFIX"/}"
# No error box: the main window is still the active one.
sleep 1
[ -z "$(xdotool search --onlyvisible --name '^Error$' 2>/dev/null)" ] || { shoot; fail "an error box is open after Download"; }

# Open the first file (BRKT0612.txt) in the viewer.
click $((mx + 440 + 106 + 60)) $((my + 16 + 42 + 10))
click $((mx + 440 + 15 + 39)) $((my + 16 + 180 + 20))
wait_window "View Race File"
gx=$((wx + 33)) gy=$((wy + 49))
wait_colour "viewer: heading row grey" $((gx + 90)) $((gy + 18)) C0C0C0
wait_colour "viewer: pair 1 right lane light cyan" $((gx + 101 * 2 + 90)) $((gy + 24 * 2 + 18)) A5FFFF
keep viewer
click $((wx + 801 + 40)) $((wy + 551 + 18))
wait_window_gone "View Race File"
pass "viewer opened and closed"

# Export the same file: the save dialog starts in the store; a name and Enter.
after_save_dialog Export click $((mx + 440 + 15 + 39)) $((my + 16 + 226 + 20))
keep save-dialog
xdotool type --delay 80 "brkt-export"
xdotool key Return
for _ in $(seq 100); do
  [ -s "$store/brkt-export.csv" ] && break
  sleep 0.2
done
[ -s "$store/brkt-export.csv" ] || { shoot; fail "Export wrote no brkt-export.csv: $(ls "$store")"; }
lines=$(wc -l <"$store/brkt-export.csv")
crlf=$(grep -c $'\r$' "$store/brkt-export.csv" || true)
[ "$lines" -gt 1 ] && [ "$lines" -eq "$crlf" ] || fail "the CSV file has $lines lines, $crlf of them ending in CR LF"
grep -q 'FOUL' "$store/brkt-export.csv" || fail "the CSV file shows no FOUL for pair 2's red light"
pass "Export wrote brkt-export.csv ($lines lines, CR LF)"

# Statistics: the window counts the store's files and draws the first entry's runs in its
# chart (ET in dark blue, a colour no other window of the program shows); Save Chart (Alt+C) writes the chart as a PNG picture into the
# store, where its save dialog starts.
click $((mx + 440 + 15 + 39)) $((my + 16 + 272 + 20))
wait_window "Race Statistics"
chart=""
for _ in $(seq 100); do
  shoot
  # No other window of the program draws in the chart's ET blue. (The colours are read
  # whole first: grep -q ending the pipe early would fail it under pipefail.)
  colours=$(convert "$work/shot.png" -unique-colors txt:- 2>/dev/null || true)
  if grep -qi '#0000C0' <<<"$colours"; then
    chart=1
    break
  fi
  sleep 0.2
done
[ -n "$chart" ] || { keep statistics-without-chart; fail "the statistics window draws no chart"; }
keep statistics
pass "Statistics: the chart drawn"
after_save_dialog "Save Chart" xdotool key alt+c
xdotool type --delay 80 "statistics-chart"
xdotool key Return
for _ in $(seq 100); do
  [ -s "$store/statistics-chart.png" ] && break
  sleep 0.2
done
[ -s "$store/statistics-chart.png" ] || { shoot; fail "Save Chart wrote no statistics-chart.png: $(ls "$store")"; }
[ "$(head -c 8 "$store/statistics-chart.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "statistics-chart.png is no PNG picture"
colours=$(convert "$store/statistics-chart.png" -unique-colors txt:-)
grep -qi '#0000C0' <<<"$colours" || fail "statistics-chart.png shows no ET line"
if [ -n "$keep_dir" ]; then cp "$store/statistics-chart.png" "$keep_dir/"; fi
rm -f "$store/statistics-chart.png"
wait_window "Race Statistics"
xdotool key Escape
wait_window_gone "Race Statistics"
pass "Save Chart wrote statistics-chart.png, a PNG picture of the chart"

# The command line through the installed console companion, as a command prompt runs it
# for `varrow-connect`: it forwards to the windowed program, whose output, messages and
# status come back. The same CSV bytes as the Export button, also for a file name in
# letters no 8-bit code page holds; the slips; a missing file (status 1); wrong usage (2).
cli='C:\Program Files\Varrow Connect\bin\varrow-connect.com'
[ -f "$install_dir/bin/varrow-connect.com" ] || fail "the installer put no varrow-connect.com in place"
store_win=$(windows_path "$store")
version=$(wine_run "$cli" --version 2>&1) || fail "--version failed: $version"
[[ "$version" == "Varrow Connect "* ]] || fail "--version printed '$version'"
wine_run "$cli" --csv "$store_win\BRKT0612.txt" >"$work/stdout.csv" 2>"$work/cli.err" ||
  fail "--csv to standard output failed: $(cat "$work/cli.err")"
cmp -s "$work/stdout.csv" "$store/brkt-export.csv" || fail "--csv wrote other bytes than Export"
unicode="Zürich-Łódź-日本"
cp "$store/BRKT0612.txt" "$store/$unicode.txt"
# (Wine reads its arguments in the Linux locale's character set: UTF-8.)
LC_ALL=C.UTF-8 wine_run "$cli" --csv "$store_win\\$unicode.txt" "$store_win\\$unicode.csv" 2>"$work/cli.err" ||
  fail "--csv $unicode.txt failed: $(cat "$work/cli.err")"
cmp -s "$store/$unicode.csv" "$store/brkt-export.csv" || fail "--csv of $unicode.txt wrote other bytes than Export"
rm -f "$store/$unicode.txt" "$store/$unicode.csv"
wine_run "$cli" --slips "$store_win\BRKT0612.txt" "$store_win\slips.pdf" 2>"$work/cli.err" ||
  fail "--slips failed: $(cat "$work/cli.err")"
pdftotext "$store/slips.pdf" - | grep -q FOUL || fail "the slips PDF shows no FOUL"
rm -f "$store/slips.pdf"
rc=0
wine_run "$cli" --csv "$store_win\missing.txt" >/dev/null 2>"$work/cli.err" || rc=$?
[ "$rc" -eq 1 ] && grep -q "^Unable to open .*missing.txt: " "$work/cli.err" ||
  fail "--csv of a missing file: status $rc, '$(cat "$work/cli.err")'"
rc=0
wine_run "$cli" --bogus >/dev/null 2>"$work/cli.err" || rc=$?
[ "$rc" -eq 2 ] && grep -q "varrow-connect --help" "$work/cli.err" ||
  fail "wrong usage: status $rc, '$(cat "$work/cli.err")'"
# The translations are built into the Windows program too: help and usage in German.
wine_run "$cli" --language de --help >"$work/cli.out" 2>"$work/cli.err" ||
  fail "--language de --help failed: $(cat "$work/cli.err")"
grep -q "^Aufruf: " "$work/cli.out" && grep -q "Ohne Argumente startet das Fenster" "$work/cli.out" ||
  fail "--language de --help is not German: '$(head -5 "$work/cli.out")'"
rc=0
wine_run "$cli" --language de --bogus >/dev/null 2>"$work/cli.err" || rc=$?
[ "$rc" -eq 2 ] && grep -q "^Weitere Informationen mit 'varrow-connect --help'." "$work/cli.err" ||
  fail "wrong usage in German: status $rc, '$(cat "$work/cli.err")'"
pass "varrow-connect.com: --version, --csv as Export writes it (also of $unicode.txt), --slips, a missing file (1), wrong usage (2), help and usage in German"

# Disconnect, then Exit.
wait_window "Varrow Connect"
click $((mx + 15 + 32 + 42)) $((my + 16 + 175 + 20))
wait_colour "Disconnect: status panel no longer green" $((mx + 15 + 32 + 8)) $((my + 16 + 27 + 40)) '!008000'
[ -z "$(xdotool search --onlyvisible --name '^Warning$' 2>/dev/null)" ] || { shoot; fail "a warning box is open after Disconnect"; }
keep main-disconnected
click $((mx + 15 + 309 + 42)) $((my + 16 + 175 + 20))
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program still runs 10 s after Exit"; fi
rc=0
wait "$app_pid" || rc=$?
app_pid=""
[ "$rc" -eq 0 ] || fail "the program ended with status $rc"
pass "Exit ends the program"

# The uninstaller, silently. It runs from a copy of itself, so wait for the files to go.
"$repo/scripts/wine-run.sh" 'C:\Program Files\Varrow Connect\Uninstall.exe' /S >"$work/uninstall.log" 2>&1 ||
  fail "the uninstaller failed: $(tail -3 "$work/uninstall.log")"
for _ in $(seq 150); do
  [ -e "$app_exe" ] || [ -e "$install_dir/Uninstall.exe" ] || break
  sleep 0.2
done
[ ! -e "$app_exe" ] && [ ! -e "$install_dir/Uninstall.exe" ] || fail "the uninstaller left $(ls "$install_dir")"
[ ! -e "$install_dir/bin/user-guide" ] || fail "the uninstaller left the user guide: $(ls -R "$install_dir/bin/user-guide")"
[ -f "$store/BRKT0612.txt" ] || fail "the uninstaller removed the operator's race files"
pass "the uninstaller removed the program silently and kept the race files ($((SECONDS - start)) s in all)"
