#!/usr/bin/env bash
# Sets everything up and runs Varrow Connect beside the timing-system simulator, so
# the program can be tried without hardware. Type the port number the simulator
# prints into Setup, then click Connect.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh dev

build/dev/tools/halvex-sim/halvex-sim "$@" &
sim=$!
trap 'kill $sim 2>/dev/null || true' EXIT
sleep 0.5
build/dev/src/app/varrow-connect
