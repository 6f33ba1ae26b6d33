#!/usr/bin/env bash
# Makes sure Debian's QCustomPlot source, of the version the Linux build links
# (libqcustomplot-dev), is unpacked in the cache outside the repository, and prints its
# folder as the last line. The Windows build compiles it into the program over the static
# Qt of scripts/windows-qt.sh; scripts/windows.sh runs this before it configures the build
# and hands the folder on as VARROW_QCUSTOMPLOT_SOURCE.
# apt-get source applies Debian's patches, the Qt 6 build fix among them.
#
# Environment: VARROW_QT_CACHE (default /var/cache/varrow-connect), as scripts/windows-qt.sh.
set -euo pipefail

cache_root=${VARROW_QT_CACHE:-/var/cache/varrow-connect}
log() { echo "windows-qcustomplot: $*" >&2; }

version=$(dpkg-query -W -f='${Version}' libqcustomplot-dev 2>/dev/null) || {
  log "libqcustomplot-dev is not installed (scripts/setup.sh --packages-only installs it)"
  exit 1
}
folder="$cache_root/qcustomplot-$version"
if [ -f "$folder/qcustomplot.cpp" ]; then
  echo "$folder"
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO mkdir -p "$cache_root"
exec 9>"$cache_root/.qcustomplot.lock"
flock 9
if [ -f "$folder/qcustomplot.cpp" ]; then # unpacked by whoever held the lock before us
  echo "$folder"
  exit 0
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/varrow-qcustomplot.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
. "$(dirname "$0")/deb-src.sh"
fetch_debian_source "$scratch" "qcustomplot=$version" || {
  log "apt-get source qcustomplot=$version failed"
  exit 1
}
unpacked=$(ls -d "$scratch"/qcustomplot-*/ | head -1)
[ -f "$unpacked/qcustomplot.cpp" ] || {
  log "no qcustomplot.cpp in Debian's qcustomplot source"
  exit 1
}
rm -rf "$folder.part"
mv "$unpacked" "$folder.part"
mv "$folder.part" "$folder"
log "QCustomPlot $version source in $folder"
echo "$folder"
