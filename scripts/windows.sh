#!/usr/bin/env bash
# Builds the Windows program and its installer on this Linux machine:
#   build/windows/src/.../varrow-connect.exe      one statically linked windowed program
#   build/windows/src/.../varrow-connect.com      its console companion for command prompts
#   build/windows/varrow-connect-<version>-win64.exe   its installer
# The cross compiler (mingw-w64) and a static Windows Qt come from Debian: the first
# run builds Qt from Debian's source into a cache outside the repository (about half an
# hour on two cores, see scripts/windows-qt.sh); later runs reuse it.
#
# Usage: scripts/windows.sh [--test]
#   --test  also runs the Windows unit tests and the installer and smoke test under Wine,
#           where no serial device exists (scripts/wine-sandbox.sh), against the Linux
#           simulator (the dev preset's halvex-sim, built when missing).
set -euo pipefail
cd "$(dirname "$0")/.."

run_tests=0
[ "${1:-}" = "--test" ] && run_tests=1

t0=$SECONDS
VARROW_WINDOWS_QT=$(scripts/windows-qt.sh | tail -1)
export VARROW_WINDOWS_QT
echo "== windows: Qt ready in $((SECONDS - t0)) s ($VARROW_WINDOWS_QT)"
# QCustomPlot's source for the chart, unpacked before configuring: configuring the build
# only reads it.
VARROW_QCUSTOMPLOT_SOURCE=$(scripts/windows-qcustomplot.sh | tail -1)
export VARROW_QCUSTOMPLOT_SOURCE
# The results server's library, built for Windows once into the cache, and the QR code
# generator's source, compiled into the program: the installer stays one program.
VARROW_MICROHTTPD_PREFIX=$(scripts/windows-microhttpd.sh | tail -1)
export VARROW_MICROHTTPD_PREFIX
VARROW_QRCODEGEN_SOURCE=$(scripts/windows-qrcodegen.sh | tail -1)
export VARROW_QRCODEGEN_SOURCE

t1=$SECONDS
cmake --preset windows >/dev/null
cmake --build --preset windows -j2
cmake --build --preset windows --target package >/dev/null
exe=$(find build/windows/src -name varrow-connect.exe -type f | head -1)
com=$(find build/windows/src -name varrow-connect.com -type f | head -1)
installer=$(ls build/windows/varrow-connect-*-win64.exe)
echo "== windows: program and installer built in $((SECONDS - t1)) s"
echo "   $exe ($(du -h "$exe" | cut -f1))"
echo "   $com ($(du -h "$com" | cut -f1)), its console companion"
echo "   $installer ($(du -h "$installer" | cut -f1))"

[ "$run_tests" -eq 1 ] || exit 0

# The Linux simulator the Windows program talks to.
cmake --preset dev >/dev/null
cmake --build --preset dev --target halvex-sim >/dev/null
sim=$(find build/dev/tools -name halvex-sim -type f -perm -u+x | head -1)

status=0
t2=$SECONDS
echo "== windows: unit tests under Wine"
tests/windows/run-wine-tests.sh build/windows "$sim" || status=1
echo "== windows: unit tests took $((SECONDS - t2)) s"
t3=$SECONDS
echo "== windows: installer and smoke test under Wine"
tests/windows/smoke.sh "$installer" "$sim" || status=1
echo "== windows: smoke test took $((SECONDS - t3)) s"
exit $status
