# Shared by the window tests that drive a program on a private X display beside the
# simulator (tests/fidelity/fidelity.sh, tests/windows/smoke.sh); sourced. Expects $work
# (a scratch folder) and a fail function.

# Starts Xvfb on a free display number: sets DISPLAY and $xvfb_pid. -noreset: an X
# server otherwise starts itself over when its last client leaves, and a program started
# in that moment (the next part of a test) finds no display.
start_display() {
  local n
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    n=$((100 + RANDOM % 400))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset -br >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  fail "no free X display for Xvfb (last log: $(tail -1 "$work/xvfb.log"))"
}

# launch_simulator SIM [ARG ...]: starts the simulator and waits for it to be ready: sets
# $sim_pid and $sim_ready, its line "... type port number N in Setup (device D)".
launch_simulator() {
  : >"$work/sim.out"
  "$@" >"$work/sim.out" 2>&1 &
  sim_pid=$!
  sim_ready=""
  for _ in $(seq 100); do
    sim_ready=$(grep -m1 'type port number' "$work/sim.out" || true)
    [ -n "$sim_ready" ] && return
    kill -0 "$sim_pid" 2>/dev/null || fail "the simulator stopped: $(cat "$work/sim.out")"
    sleep 0.1
  done
  fail "the simulator did not report its port: $(cat "$work/sim.out")"
}

# ---- windows, the mouse and the screen --------------------------------------------------

# wait_window TITLE: waits for the visible window of exactly that title (up to
# $window_wait_seconds, 15 unless set) and sets $wx $wy $ww $wh to its place and size.
# With $app_pid set, a program that ends meanwhile fails the run.
wait_window() {
  local title=$1 id="" limit=${window_wait_seconds:-15}
  for _ in $(seq $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    [ -n "${app_pid:-}" ] && ! kill -0 "$app_pid" 2>/dev/null && fail "the program ended while waiting for \"$title\""
    sleep 0.1
  done
  [ -n "$id" ] || fail "the window \"$title\" did not appear within $limit s"
  eval "$(xdotool getwindowgeometry --shell "$id")"
  wx=$X wy=$Y ww=$WIDTH wh=$HEIGHT
}

wait_window_gone() {
  local title=$1
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window \"$title\" is still open 10 s after it was closed"
}

click() { xdotool mousemove --sync "$1" "$2" click 1; }

# The whole screen, as $work/shot.png.
shoot() { import -window root "$work/shot.png"; }
