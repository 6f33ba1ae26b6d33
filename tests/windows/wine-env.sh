# Shared by the Windows test runners (sourced, inside scripts/wine-sandbox.sh): a fresh
# Wine prefix of their own, the simulator on a pseudo-terminal, and a COM port mapped to
# it. Expects $repo (the repository) and $work (a scratch folder) to be set, and a
# fail function; start_simulator needs tests/support/display-and-simulator.sh sourced.

wine_run() { "$repo/scripts/wine-run.sh" "$@"; }

# A new 64-bit prefix under $work with a home of its own, so Wine links no folder of
# the real home (the documents folder among them) into it.
wine_prefix_init() {
  export WINEPREFIX="$work/prefix" WINEARCH=win64 HOME="$work/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  mkdir -p "$HOME"
  wine_run wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -3 "$work/wineboot.log")"
  # Arial is what the windows are laid out for; Liberation Sans has its metrics.
  wine_run reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
    /d 'Liberation Sans' /f >/dev/null 2>&1 || fail "cannot set the font replacement"
  wineserver -w
}

# wine_map_port N DEVICE: COM<N> opens DEVICE (a pseudo-terminal) and is the only port
# the registry lists. Refuses anything but a pseudo-terminal.
wine_map_port() {
  local n=$1 dev=$2
  [[ "$dev" == /dev/pts/* ]] || fail "refusing to map COM$n to $dev: not a pseudo-terminal"
  [ "$n" -gt 4 ] || fail "refusing to map COM$n: COM1-COM4 stay unused"
  wine_run reg add 'HKLM\Software\Wine\Ports' /v "COM$n" /t REG_SZ /d "$dev" /f \
    >/dev/null 2>&1 || fail "cannot map COM$n"
  # The port devices are made when Wine starts: restart it so COM<N> appears.
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w
  wine_run wineboot --restart >/dev/null 2>&1 || true
  wineserver -w
  local link
  link=$(readlink "$WINEPREFIX/dosdevices/com$n" 2>/dev/null || true)
  [ "$link" = "$dev" ] || fail "COM$n is not mapped to $dev (it points to '${link:-nothing}')"
  local other
  for other in "$WINEPREFIX"/dosdevices/com*; do
    [ -e "$other" ] || [ -L "$other" ] || continue
    [ "$other" = "$WINEPREFIX/dosdevices/com$n" ] && continue
    fail "an unexpected port is mapped: $other -> $(readlink "$other")"
  done
}

# start_simulator SIM SCENARIO: starts the simulator, sets $sim_pid and $sim_device.
start_simulator() {
  launch_simulator "$1" --scenario "$2"
  sim_device=$(sed -E 's/.*\(device ([^)]+)\).*/\1/' <<<"$sim_ready")
}

# The Windows path of a Linux path (Wine's Z: drive is the Linux root).
windows_path() { echo "Z:${1//\//\\}"; }
