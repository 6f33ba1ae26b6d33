#!/usr/bin/env bash
# Runs the Windows build's unit tests under Wine, where no serial device exists
# (scripts/wine-sandbox.sh), in a fresh Wine prefix, with the Linux simulator on a
# pseudo-terminal mapped to COM5 for the tests of the Windows serial back end.
#
#   run-wine-tests.sh WINDOWS_BUILD_DIR HALVEX_SIM [ctest arguments ...]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: run-wine-tests.sh WINDOWS_BUILD_DIR HALVEX_SIM}" && pwd)
sim_bin=$(realpath "${2:?usage: run-wine-tests.sh WINDOWS_BUILD_DIR HALVEX_SIM}")
shift 2

if compgen -G "/dev/ttyS*" >/dev/null; then
  exec "$repo/scripts/wine-sandbox.sh" "$0" "$build" "$sim_bin" "$@"
fi

readonly comport=5
work=$(mktemp -d "${TMPDIR:-/tmp}/varrow-wine-tests.XXXXXX")
sim_pid=""
cleanup() {
  [ -z "$sim_pid" ] || { kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true; }
  [ -z "${WINEPREFIX:-}" ] || wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=wine-env.sh
source "$here/wine-env.sh"
# shellcheck source=../support/display-and-simulator.sh
source "$here/../support/display-and-simulator.sh"
scenario=$repo/tests/fidelity/fidelity.scenario

wine_prefix_init
start_simulator "$sim_bin" "$scenario"
wine_map_port "$comport" "$sim_device"

export VARROW_TEST_COMPORT=$comport
VARROW_TEST_SCENARIO=$(windows_path "$scenario")
export VARROW_TEST_SCENARIO
ctest --test-dir "$build" --output-on-failure "$@"
