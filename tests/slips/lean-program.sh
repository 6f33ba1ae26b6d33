#!/usr/bin/env bash
# The program scripts start for file work loads the toolkit's core and none of the window
# libraries (their loading alone took longer than the CSV export of a big race file).
#   lean-program.sh PROGRAM
set -euo pipefail
needed=$(readelf -d "${1:?usage: lean-program.sh PROGRAM}" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "$needed"
if grep -E 'Qt6(Gui|Widgets|PrintSupport|Charts|OpenGL|SerialPort|DBus)' <<<"$needed"; then
  echo "FAIL: the command line's program needs the libraries above"
  exit 1
fi
grep -q '^libQt6Core' <<<"$needed" || { echo "FAIL: no Qt Core among the libraries"; exit 1; }
