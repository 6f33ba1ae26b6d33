#!/usr/bin/env bash
# The programs scripts start for file work load only what the work needs (loading the
# window libraries took longer than the CSV export of a big race file, and so did loading
# the toolkit's core):
#   varrow-connect       no toolkit library at all;
#   varrow-connect-cli   the toolkit's core and none of the window libraries.
#   lean-program.sh VARROW_CONNECT VARROW_CONNECT_CLI
set -euo pipefail
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

entry=$(needed "${1:?usage: lean-program.sh VARROW_CONNECT VARROW_CONNECT_CLI}")
echo "varrow-connect: ${entry:-(no shared libraries)}"
if grep -E 'Qt6' <<<"$entry"; then
  echo "FAIL: varrow-connect needs the toolkit libraries above"
  exit 1
fi

cli=$(needed "${2:?usage: lean-program.sh VARROW_CONNECT VARROW_CONNECT_CLI}")
echo "varrow-connect-cli:" $cli
if grep -E 'Qt6(Gui|Widgets|PrintSupport|Charts|OpenGL|SerialPort|DBus)' <<<"$cli"; then
  echo "FAIL: varrow-connect-cli needs the window libraries above"
  exit 1
fi
grep -q '^libQt6Core' <<<"$cli" || { echo "FAIL: no Qt Core among varrow-connect-cli's libraries"; exit 1; }
