#!/usr/bin/env bash
# Runs a Windows program with Wine, but only where no serial device is visible (inside
# scripts/wine-sandbox.sh): Wine maps COM1 to /dev/ttyS0, which on our machines is the
# console UART. The Windows build's tests run through this (CMAKE_CROSSCOMPILING_EMULATOR).
set -euo pipefail
shopt -s nullglob
serial=(/dev/ttyS* /dev/ttyUSB* /dev/ttyACM* /dev/ttyAMA*)
if [ ${#serial[@]} -ne 0 ]; then
  echo "wine-run: refusing to start Wine where serial devices exist (${serial[0]} ...);" \
    "run it through scripts/wine-sandbox.sh" >&2
  exit 125
fi
export WINEDEBUG=${WINEDEBUG:--all}
# Nothing goes into the Linux desktop's menus, and no Mono or Gecko installer is offered.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
exec wine "$@"
