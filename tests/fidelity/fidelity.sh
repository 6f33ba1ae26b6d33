#!/usr/bin/env bash
# Drives the real Varrow Connect beside the timing-system simulator on a private X
# display, the way an operator would (Setup, port number, Save, Connect, Download,
# Open, Statistics, Diagnostics, Exit), and checks from screenshots that every window shows the
# colours at the places the program draws them, and has its size.
#
#   fidelity.sh VARROW_CONNECT HALVEX_SIM [--save-screenshots DIR]
#
# With --save-screenshots the same run also keeps a cropped PNG of each window in DIR
# (the user guide's pictures). Needs Xvfb, xdotool, xdpyinfo, ImageMagick and pdftotext.
#
# Only pseudo-terminal port numbers (900 to 999) are ever typed: lower numbers name the
# machine's built-in serial ports.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
app_bin=${1:?usage: fidelity.sh VARROW_CONNECT HALVEX_SIM [--save-screenshots DIR]}
sim_bin=${2:?usage: fidelity.sh VARROW_CONNECT HALVEX_SIM [--save-screenshots DIR]}
shift 2
save_dir=""
if [ "${1:-}" = "--save-screenshots" ]; then
  save_dir=${2:?--save-screenshots needs a folder}
  mkdir -p "$save_dir"
  save_dir=$(cd "$save_dir" && pwd)
fi
scenario=$here/fidelity.scenario

for tool in Xvfb xdotool xdpyinfo import convert pdftotext; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/varrow-fidelity.XXXXXX")
xvfb_pid=""
sim_pid=""
app_pid=""

cleanup() {
  local pid
  for pid in "$app_pid" "$sim_pid" "$xvfb_pid"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  done
  for pid in "$app_pid" "$sim_pid" "$xvfb_pid"; do
    if [ -n "$pid" ]; then wait "$pid" 2>/dev/null || true; fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP # so that the clean-up above runs

# ---- reporting -------------------------------------------------------------------------

visible_windows() {
  local id names=""
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    names+="\"$(xdotool getwindowname "$id" 2>/dev/null)\" "
  done
  echo "${names:-none}"
}

# Stops the run: the message, what is on the screen, and the screen kept beside the test.
fail() {
  echo "FAIL: $*" >&2
  echo "      windows on screen: $(visible_windows)" >&2
  if [ -f "$work/shot.png" ]; then
    cp "$work/shot.png" "$PWD/fidelity-failure.png" 2>/dev/null &&
      echo "      screen kept in $PWD/fidelity-failure.png" >&2
  fi
  [ -f "$work/app.log" ] && sed 's/^/      program: /' "$work/app.log" >&2
  exit 1
}

pass() { echo "ok   $*"; }

# ---- the display -----------------------------------------------------------------------

# shellcheck source=../support/display-and-simulator.sh
source "$here/../support/display-and-simulator.sh"

# ---- the simulator and the program ------------------------------------------------------

# Starts the simulator and sets $port to the number to type in Setup.
start_simulator() {
  launch_simulator "$sim_bin" --scenario "$scenario" "$@"
  port=$(sed -E 's/.*type port number ([0-9]+) .*/\1/' <<<"$sim_ready")
  if ! [[ "$port" =~ ^9[0-9][0-9]$ ]]; then
    fail "the simulator's port number '$port' is not a pseudo-terminal number (900 to 999); refusing to type it"
  fi
}

stop_simulator() {
  kill "$sim_pid" 2>/dev/null || true
  wait "$sim_pid" 2>/dev/null || true
  sim_pid=""
}

start_program() {
  mkdir -p "$work/home" "$work/runtime"
  chmod 700 "$work/runtime"
  # A home of its own: the race file store is created in its documents folder. The window
  # in English, whatever the desktop's language: the pictures and their sizes are the English.
  # In a sanitizer build, strict string checks stop the X keyboard library at start-up:
  # it hands strndup a counted, unterminated name, which strndup allows.
  local asan=${ASAN_OPTIONS:-}
  [ -z "$asan" ] || asan+=":strict_string_checks=0"
  env -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    -u VARROW_LANGUAGE -u VARROW_TRANSLATIONS LANGUAGE=en \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb ASAN_OPTIONS="$asan" \
    "$app_bin" >"$work/app.log" 2>&1 &
  app_pid=$!
}

# Waits for the program to end, as it does when its main window closes, and wants it to
# end well (a sanitizer build also ends badly on a leak or an overflow it found).
wait_program_end() {
  local rc=0
  for _ in $(seq 100); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid" 2>/dev/null || rc=$?
      app_pid=""
      [ "$rc" -eq 0 ] || fail "the program ended with status $rc after $1"
      return
    fi
    sleep 0.1
  done
  fail "the program is still running 10 s after $1"
}

# ---- windows and the mouse (wait_window, click: tests/support) ---------------------------

expect_size() {
  local what=$1 w=$2 h=$3
  if [ "$ww" -ne "$w" ] || [ "$wh" -ne "$h" ]; then
    fail "$what: client area ${ww}x${wh}, expected ${w}x${h}"
  fi
  pass "$what: client area ${w}x${h}"
}

# ---- screenshots and colours (shoot: tests/support) ------------------------------------

# Keeps the window at $wx $wy $ww $wh as DIR/NAME.png when screenshots are asked for.
keep() {
  [ -n "$save_dir" ] || return 0
  shoot
  # 128 colours without dithering keep the pictures small and the text sharp.
  convert "$work/shot.png" -crop "${ww}x${wh}+${wx}+${wy}" +repage -strip +dither -colors 128 \
    "PNG8:$save_dir/$1.png"
  echo "saved $save_dir/$1.png"
}

colour_name() {
  case "$1" in
    FFFF00) echo "yellow 255,255,0" ;;
    008000) echo "green 0,128,0" ;;
    C0C0C0) echo "silver 192,192,192" ;;
    FF0000) echo "red 255,0,0" ;;
    000000) echo "black 0,0,0" ;;
    FFFFFF) echo "white 255,255,255" ;;
    A5FFFF) echo "light cyan 165,255,255" ;;
    *) printf '%d,%d,%d' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}" ;;
  esac
}

# expect_colours TITLE  PLACE X Y COLOUR  [PLACE X Y COLOUR ...]
# Every PLACE (a name for the message) must show COLOUR at screen point X,Y: RRGGBB,
# !RRGGBB for "any colour but this", or @X2,Y2 for "the colour at X2,Y2" (for what the
# window style paints, such as the inside of a group box). The screen is taken again
# until all match or 10 s pass, so a window still painting or a poll still on its way is
# waited for.
expect_colours() {
  local title=$1
  shift
  local -a places=() xs=() ys=() want=()
  while [ $# -gt 0 ]; do
    places+=("$1") xs+=("$2") ys+=("$3") want+=("$4")
    shift 4
  done
  local format="" i n=${#places[@]}
  for i in "${!places[@]}"; do format+="%[hex:p{${xs[$i]},${ys[$i]}}] "; done
  for i in "${!places[@]}"; do
    if [[ "${want[$i]}" == @* ]]; then
      format+="%[hex:p{${want[$i]:1}}] "
    else
      format+="- "
    fi
  done
  local deadline=$((SECONDS + 10)) bad=()
  while :; do
    shoot
    local -a got
    read -r -a got <<<"$(convert "$work/shot.png" -format "$format" info:)"
    bad=()
    for i in "${!places[@]}"; do
      local w=${want[$i]} g=${got[$i]:0:6}
      if [[ "$w" == @* ]]; then
        local r=${got[$((n + i))]:0:6}
        [ "$g" == "$r" ] && continue
        bad+=("${places[$i]} at ${xs[$i]},${ys[$i]}: found $(colour_name "$g"), expected $(colour_name "$r") as at ${w:1}")
      elif [[ "$w" == !* ]]; then
        [ "$g" != "${w:1}" ] && continue
        bad+=("${places[$i]} at ${xs[$i]},${ys[$i]}: found $(colour_name "$g"), expected any colour but $(colour_name "${w:1}")")
      else
        [ "$g" == "$w" ] && continue
        bad+=("${places[$i]} at ${xs[$i]},${ys[$i]}: found $(colour_name "$g"), expected $(colour_name "$w")")
      fi
    done
    [ ${#bad[@]} -eq 0 ] && break
    [ $SECONDS -ge $deadline ] && break
    sleep 0.2
  done
  if [ ${#bad[@]} -ne 0 ]; then
    for i in "${!bad[@]}"; do echo "FAIL: $title: ${bad[$i]}" >&2; done
    fail "$title: ${#bad[@]} place(s) with the wrong colour"
  fi
  pass "$title (${#places[@]} places)"
}

# Number of pixels of exactly RRGGBB in the rectangle W x H at X,Y of the latest shot.
count_colour() {
  convert "$work/shot.png" -crop "${4}x${5}+${2}+${3}" +repage txt:- | grep -ci "#$1 " || true
}

# ---- the checks ---------------------------------------------------------------------------------

# Places inside the main window, which stands at 0,0 (there is no window manager):
# group "Connect" at 15,16 holds the link state panel at 32,27 and the layout panels at
# 245,27; group "Setup" at 15,263 holds the Diagnostics button at 192,203; group
# "Race Data" at 440,16.
readonly LP_X=$((15 + 245)) LP_Y=$((16 + 27)) # layout panels
# Centre of a 12 x 12 layout square at x,y inside the layout panel.
sq() { echo "$((LP_X + $1 + 6)) $((LP_Y + $2 + 6))"; }

# open_setup_and_save_port [SCREENSHOT]
open_setup_and_save_port() {
  click $((15 + 129 + 42)) $((16 + 175 + 20)) # Setup
  wait_window "Setup"
  # The port, the share port and the Live interval, then the buttons.
  expect_size "port setup dialog" 291 211
  click $((wx + 151 + 48)) $((wy + 31 + 12)) # the Connection Port field
  xdotool type --delay 60 "$port"
  [ -z "${1:-}" ] || keep "$1"
  click $((wx + 55 + 37)) $((wy + 151 + 18)) # Save
  wait_window_gone "Setup"
  pass "port $port saved in Setup"
}

connect() {
  click $((15 + 32 + 42)) $((16 + 175 + 20)) # Connect
}

# Disconnect, then Exit: while the link is open the layout panel covers the Exit button.
disconnect_and_exit() {
  click $((15 + 32 + 42)) $((16 + 175 + 20)) # Disconnect
  # shellcheck disable=SC2046
  expect_colours "main window after Disconnect" \
    "status panel \"Not Connected\"" $((15 + 32 + 8)) $((16 + 27 + 40)) '!008000' \
    "layout panel (hidden)" $(sq 17 24) @$((LP_X - 20)),$((LP_Y + 12))
  click $((15 + 309 + 42)) $((16 + 175 + 20)) # Exit
  wait_program_end "Exit was clicked"
  pass "Exit ends the program"
}

check_closed_main_window() {
  wait_window "Varrow Connect"
  if [ "$wx" -ne 0 ] || [ "$wy" -ne 0 ]; then
    fail "main window at $wx,$wy, expected 0,0 with no window manager"
  fi
  expect_size "main window" 785 540
  # shellcheck disable=SC2046
  expect_colours "main window, link closed" \
    "window background, top left" 4 4 FFFF00 \
    "window background, between the groups" 432 258 FFFF00 \
    "window background, bottom right" 780 535 FFFF00 \
    "status panel \"Not Connected\"" $((15 + 32 + 8)) $((16 + 27 + 40)) '!008000' \
    "layout panel (hidden)" $(sq 17 24) @$((LP_X - 20)),$((LP_Y + 12)) \
    "Diagnostics button (hidden)" $((15 + 192 + 10)) $((263 + 203 + 10)) @$((15 + 150)),$((263 + 242)) \
    "Statistics button, below Export" $((440 + 15 + 6)) $((16 + 272 + 20)) @$((440 + 15 + 6)),$((16 + 226 + 20)) \
    "Statistics button, its lower edge as Export's" $((440 + 15 + 39)) $((16 + 272 + 39)) @$((440 + 15 + 39)),$((16 + 226 + 39)) \
    "Check button, below Statistics" $((440 + 15 + 6)) $((16 + 318 + 20)) @$((440 + 15 + 6)),$((16 + 226 + 20)) \
    "Check button, its lower edge as Export's" $((440 + 15 + 39)) $((16 + 318 + 39)) @$((440 + 15 + 39)),$((16 + 226 + 39)) \
    "below the Check button (group background)" $((440 + 15 + 39)) $((16 + 318 + 46)) @$((440 + 8)),$((16 + 400))
  keep main-closed
}

check_two_lane() {
  start_simulator
  start_program
  check_closed_main_window
  open_setup_and_save_port setup
  connect
  # shellcheck disable=SC2046
  expect_colours "main window, connected two-lane" \
    "\"Connected\" panel" $((15 + 32 + 8)) $((16 + 27 + 40)) 008000 \
    "window background" 4 4 FFFF00 \
    "two-lane panel background" $((LP_X + 60)) $((LP_Y + 100)) FFFFFF \
    "left pre-stage square (installed)" $(sq 17 24) 000000 \
    "right pre-stage square (installed)" $(sq 130 24) 000000 \
    "left stage square (installed)" $(sq 17 42) 000000 \
    "left guard square (not installed)" $(sq 17 60) C0C0C0 \
    "right guard square (not installed)" $(sq 130 60) C0C0C0 \
    "left speed square (installed)" $(sq 17 129) 000000 \
    "right ET square (installed)" $(sq 130 147) 000000 \
    "no single-lane VRT square" $(sq 17 78) FFFFFF

  click $((440 + 15 + 39)) $((16 + 42 + 20)) # Download
  local store="$work/home/Documents/Dunmarrow/Halvex/Varrow"
  for _ in $(seq 100); do
    [ -f "$store/WKND0620.txt" ] && break
    sleep 0.1
  done
  local f
  for f in BRKT0612 KPH0614 TUNE0613 WKND0620; do
    [ -f "$store/$f.txt" ] ||
      fail "Download did not store $f.txt in $store: $(ls "$store" 2>&1)"
  done
  # The list at 106,42 in "Race Data" is refreshed once the download has ended: wait
  # for the first item's text (BRKT0612.txt; 18-pixel items sorted by name).
  local n=0
  for _ in $(seq 50); do
    shoot
    n=$(count_colour 000000 $((440 + 106 + 2)) $((16 + 42 + 2)) 150 16)
    [ "$n" -gt 0 ] && break
    sleep 0.2
  done
  [ "$n" -gt 0 ] || fail "the race file list shows no file after Download"
  pass "Download stored the race files and listed them"
  wait_window "Varrow Connect"
  keep main-two-lane

  click $((440 + 106 + 60)) $((16 + 42 + 10))
  click $((440 + 15 + 39)) $((16 + 180 + 20)) # Open
  check_viewer

  click $((440 + 15 + 39)) $((16 + 272 + 20)) # Statistics
  check_statistics

  click $((15 + 192 + 47)) $((263 + 203 + 21)) # Diagnostics
  wait_window "Varrow Diagnostics"
  # The frame of a desktop adds to this: 435 x 340 outside.
  expect_size "diagnostics window" 419 301
  local L=$((wx + 98 + 10)) R=$((wx + 298 + 10))
  expect_colours "diagnostics, two-lane" \
    "window background" $((wx + 30)) $((wy + 130)) FFFFFF \
    "left pre-stage (stage bit 0 set)" $L $((wy + 50 + 10)) FF0000 \
    "right pre-stage (stage bit 4 set)" $R $((wy + 50 + 10)) FF0000 \
    "left stage (bit clear)" $L $((wy + 75 + 10)) 000000 \
    "right stage (bit clear)" $R $((wy + 75 + 10)) 000000 \
    "left guard (not installed)" $L $((wy + 100 + 10)) C0C0C0 \
    "right guard (not installed)" $R $((wy + 100 + 10)) C0C0C0 \
    "left speed (bit clear)" $L $((wy + 150 + 10)) 000000 \
    "right speed (bit clear)" $R $((wy + 150 + 10)) 000000 \
    "left ET (sensor bit 3 set)" $L $((wy + 175 + 10)) FF0000 \
    "right ET (sensor bit 7 clear)" $R $((wy + 175 + 10)) 000000 \
    "start switch (set)" $((wx + 80 + 10)) $((wy + 230 + 10)) FF0000 \
    "reset switch (clear)" $((wx + 80 + 10)) $((wy + 258 + 10)) 000000
  keep diagnostics
  click $((wx + 324 + 42)) $((wy + 251 + 20)) # Exit
  wait_window_gone "Varrow Diagnostics"
  expect_colours "main window after diagnostics" \
    "\"Connected\" panel" $((15 + 32 + 8)) $((16 + 27 + 40)) 008000

  disconnect_and_exit
  stop_simulator
}

check_viewer() {
  wait_window "View Race File"
  expect_size "race file viewer" 914 596
  # The grid at 32,48 with a 1-pixel frame; columns 101 wide, rows 24 high.
  local gx=$((wx + 33)) gy=$((wy + 49))
  cell_bg() { echo "$((gx + 101 * $1 + 90)) $((gy + 24 * $2 + 18))"; }
  # shellcheck disable=SC2046
  expect_colours "viewer, two-lane file" \
    "heading row, Run Number" $(cell_bg 0 0) C0C0C0 \
    "heading row, MOV" $(cell_bg 7 0) C0C0C0 \
    "row 1 (pair 1, left)" $(cell_bg 2 1) FFFFFF \
    "row 2 (pair 1, right)" $(cell_bg 2 2) A5FFFF \
    "row 3 (pair 2, left)" $(cell_bg 6 3) FFFFFF \
    "row 4 (pair 2, right)" $(cell_bg 6 4) A5FFFF \
    "row 6 (pair 3, right)" $(cell_bg 7 6) A5FFFF
  # The winner's row is written in green, the other lane's in black: look for pixels of
  # exactly 0,128,0 in the Lane cells.
  local row n
  for row in 1 2 5 6; do
    n=$(count_colour 008000 $((gx + 101 + 2)) $((gy + 24 * row + 2)) 96 20)
    case $row in
      1 | 6)
        [ "$n" -gt 0 ] || fail "viewer: the winner's Lane cell in row $row has no green 0,128,0 text" ;;
      *)
        [ "$n" -eq 0 ] || fail "viewer: the loser's Lane cell in row $row has $n green 0,128,0 pixels" ;;
    esac
  done
  pass "viewer: winners' rows green (rows 1 and 6), the others not (rows 2 and 5)"
  keep viewer
  # Save PDF: the slips of every run, through the save dialog, into a PDF that holds them.
  local pdf="$work/home/BRKT0612 slips.pdf"
  click $((wx + 458 + 52)) $((wy + 551 + 18)) # Save PDF…
  wait_window "Save As"
  sleep 1 # the dialog takes its keyboard focus after it shows; slower in a sanitizer build
  xdotool type --delay 20 "$pdf"
  xdotool key Return
  wait_window_gone "Save As"
  for _ in $(seq 300); do [ -s "$pdf" ] && break; sleep 0.1; done
  [ -s "$pdf" ] || fail "viewer: Save PDF wrote no file at $pdf"
  local slips
  slips=$(pdftotext "$pdf" - 2>/dev/null) || fail "viewer: the saved PDF cannot be read"
  for text in BRKT0612.txt 9.987 11.139 FOUL; do
    grep -qF "$text" <<<"$slips" || fail "viewer: the saved PDF lacks \"$text\""
  done
  pass "viewer: Save PDF wrote the slips ($(grep -c 'BRKT0612.txt' <<<"$slips") of them)"
  wait_window "View Race File"
  click $((wx + 801 + 40)) $((wy + 551 + 18)) # Close
  wait_window_gone "View Race File"
}

# The four downloaded files: three in MPH, one in KPH, so the window shows the MPH tab
# first. Its entries sorted: "   42", "   58", "  101": 101 raced ten times, fouled once.
check_statistics() {
  wait_window "Race Statistics"
  expect_size "statistics window" 1120 760
  # The first entry is selected and the table has the focus: Down twice selects "  101".
  xdotool key --window "$(xdotool search --onlyvisible --name '^Race Statistics$' | head -1)" Down Down
  local n et rt foul
  for _ in $(seq 50); do
    shoot
    et=$(count_colour 0000C0 "$wx" "$wy" "$ww" "$wh")
    rt=$(count_colour 008080 "$wx" "$wy" "$ww" "$wh")
    foul=$(count_colour FF0000 "$wx" "$wy" "$ww" "$wh")
    [ "$et" -gt 0 ] && [ "$rt" -gt 0 ] && [ "$foul" -gt 0 ] && break
    sleep 0.2
  done
  [ "$et" -gt 0 ] || fail "statistics: the chart shows no ET line (0,0,192)"
  [ "$rt" -gt 0 ] || fail "statistics: the chart shows no RT line (0,128,128)"
  [ "$foul" -gt 0 ] || fail "statistics: the chart marks no foul (255,0,0) for entry 101"
  pass "statistics: the chart of entry 101 shows its ETs, RTs and its foul"
  keep statistics
  xdotool key Escape
  wait_window_gone "Race Statistics"
}

check_single_lane() {
  start_simulator --layout single-lane
  start_program
  wait_window "Varrow Connect"
  open_setup_and_save_port
  connect
  # shellcheck disable=SC2046
  expect_colours "main window, connected single-lane" \
    "\"Connected\" panel" $((15 + 32 + 8)) $((16 + 27 + 40)) 008000 \
    "pre-stage square (installed)" $(sq 17 24) 000000 \
    "guard square (installed)" $(sq 17 60) 000000 \
    "VRT square (not installed)" $(sq 17 78) C0C0C0 \
    "60 ft square (installed)" $(sq 17 96) 000000 \
    "mid ET square (installed)" $(sq 17 112) 000000 \
    "speed square (installed)" $(sq 17 129) 000000 \
    "ET square (installed)" $(sq 17 147) 000000 \
    "no two-lane right column" $(sq 130 129) FFFFFF
  wait_window "Varrow Connect"
  keep main-single-lane

  # The store kept the first run's files: TUNE0613.txt, a single-lane file, is third.
  click $((440 + 106 + 60)) $((16 + 42 + 18 * 2 + 10))
  click $((440 + 15 + 39)) $((16 + 180 + 20)) # Open
  wait_window "View Race File"
  # Nine columns 91 wide; column 7 holds the speed, which never paints a row green.
  local gx=$((wx + 33)) gy=$((wy + 49))
  expect_colours "viewer, single-lane file" \
    "heading row, Run Number" $((gx + 80)) $((gy + 18)) C0C0C0 \
    "heading row, ET" $((gx + 91 * 8 + 80)) $((gy + 18)) C0C0C0 \
    "row 1" $((gx + 91 * 7 + 80)) $((gy + 24 + 18)) FFFFFF \
    "row 2" $((gx + 91 * 7 + 80)) $((gy + 48 + 18)) A5FFFF
  local n
  n=$(count_colour 008000 "$gx" $((gy + 24)) $((91 * 9)) $((24 * 4)))
  [ "$n" -eq 0 ] || fail "viewer: a single-lane file shows $n green 0,128,0 pixels; every row should be black"
  pass "viewer: single-lane rows all black"
  keep viewer-single-lane
  click $((wx + 801 + 40)) $((wy + 551 + 18)) # Close
  wait_window_gone "View Race File"

  click $((15 + 192 + 47)) $((263 + 203 + 21)) # Diagnostics
  wait_window "Varrow Diagnostics"
  expect_size "diagnostics window" 419 301
  local S=$((wx + 165 + 10))
  expect_colours "diagnostics, single-lane" \
    "pre-stage (stage bit 0 set)" $S $((wy + 50 + 10)) FF0000 \
    "stage (bit clear)" $S $((wy + 75 + 10)) 000000 \
    "guard (bit clear)" $S $((wy + 100 + 10)) 000000 \
    "VRT (not installed)" $S $((wy + 125 + 10)) C0C0C0 \
    "60 ft (sensor bit 3 set)" $S $((wy + 150 + 10)) FF0000 \
    "mid ET (bit clear)" $S $((wy + 175 + 10)) 000000 \
    "speed (bit clear)" $S $((wy + 200 + 10)) 000000 \
    "ET (bit clear)" $S $((wy + 225 + 10)) 000000 \
    "start switch (set)" $((wx + 310 + 10)) $((wy + 50 + 10)) FF0000 \
    "reset switch (clear)" $((wx + 310 + 10)) $((wy + 75 + 10)) 000000 \
    "no two-lane right column" $((wx + 298 + 10)) $((wy + 150 + 10)) FFFFFF
  keep diagnostics-single-lane
  click $((wx + 324 + 42)) $((wy + 251 + 20)) # Exit
  wait_window_gone "Varrow Diagnostics"

  disconnect_and_exit
  stop_simulator
}

start_display
check_two_lane
check_single_lane
echo "PASS: every window checked"
