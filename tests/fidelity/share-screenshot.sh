#!/usr/bin/env bash
# Takes the user guide's picture of the Share results window (docs/screenshots/share-window.png)
# from the real program on a private Xvfb display: a store with a race file downloaded today,
# Alt+A in the main window, one phone (curl) asking for the page, and the window as it then
# shows. Needs Xvfb, xdotool, ImageMagick and curl.
# Usage: tests/fidelity/share-screenshot.sh [BUILD_DIR]   (default: build/dev, built first)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/dev}
cmake --build "$build" --target varrow-connect -j2 >/dev/null
app=$(find "$build/src/app" -name varrow-connect -type f -perm -u+x | head -1)

work=$(mktemp -d "${TMPDIR:-/tmp}/varrow-share-shot.XXXXXX")
xvfb_pid="" app_pid=""
cleanup() {
  for pid in "$app_pid" "$xvfb_pid"; do [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; done
  for pid in "$app_pid" "$xvfb_pid"; do [ -z "$pid" ] || wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

store="$work/home/Documents/Dunmarrow/Halvex/Varrow"
mkdir -p "$store" "$work/runtime"
chmod 700 "$work/runtime"
# Today's race files: those the window checks' timing system holds.
sed -n 's/^file \([A-Z0-9]*\) "\(.*\)"$/\1 \2/p' tests/fidelity/fidelity.scenario |
  while read -r name bytes; do printf '%s' "$bytes" >"$store/$name.txt"; done
ls "$store"/*.txt >/dev/null || { echo "FAIL: no race file for the picture" >&2; exit 1; }

env -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR -u VARROW_LANGUAGE LANGUAGE=en \
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM=xcb "$app" >"$work/app.log" 2>&1 &
app_pid=$!
main=""
for _ in $(seq 100); do
  main=$(xdotool search --onlyvisible --name '^Varrow Connect$' 2>/dev/null | head -1) && [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || { echo "FAIL: no main window" >&2; exit 1; }
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key --window "$main" alt+a
share=""
for _ in $(seq 100); do
  share=$(xdotool search --onlyvisible --name '^Share results$' 2>/dev/null | head -1) && [ -n "$share" ] && break
  sleep 0.1
done
[ -n "$share" ] || { echo "FAIL: the Share results window did not open" >&2; exit 1; }
sleep 1
# One phone asks; the window counts it at its next look.
for address in $(hostname -I 2>/dev/null) 127.0.0.1; do
  curl -s -o /dev/null --max-time 2 "http://$address:8080/" && break
done
sleep 4
eval "$(xdotool getwindowgeometry --shell "$share")"
import -window root "$work/shot.png"
mkdir -p docs/screenshots
convert "$work/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip docs/screenshots/share-window.png
echo "docs/screenshots/share-window.png (${WIDTH}x${HEIGHT})"
