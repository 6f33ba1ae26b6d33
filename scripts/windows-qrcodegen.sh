#!/usr/bin/env bash
# Makes sure Debian's source of the QR code generator (the qr-code-generator source
# package, of the version the Linux build links as libqrcodegencpp-dev) is unpacked in
# the cache outside the repository, and prints the folder of its C++ version (the one
# qrcodegen.cpp and qrcodegen.hpp) as the last line. The Windows build compiles that one
# source into the program; scripts/windows.sh runs this before it configures the build
# and hands the folder on as VARROW_QRCODEGEN_SOURCE.
#
# Environment: VARROW_QT_CACHE (default /var/cache/varrow-connect), as scripts/windows-qt.sh.
set -euo pipefail

cache_root=${VARROW_QT_CACHE:-/var/cache/varrow-connect}
log() { echo "windows-qrcodegen: $*" >&2; }

version=$(dpkg-query -W -f='${Version}' libqrcodegencpp-dev 2>/dev/null) || {
  log "libqrcodegencpp-dev is not installed (scripts/setup.sh --packages-only installs it)"
  exit 1
}
folder="$cache_root/qrcodegen-$version"
if [ -f "$folder/qrcodegen.cpp" ]; then
  echo "$folder"
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO mkdir -p "$cache_root"
exec 9>"$cache_root/.qrcodegen.lock"
flock 9
if [ -f "$folder/qrcodegen.cpp" ]; then # unpacked by whoever held the lock before us
  echo "$folder"
  exit 0
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/varrow-qrcodegen.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
. "$(dirname "$0")/deb-src.sh"
fetch_debian_source "$scratch" "qr-code-generator=$version" ||
  log "apt-get source qr-code-generator=$version did not unpack the source"
cpp=$(ls -d "$scratch"/qr-code-generator-*/cpp 2>/dev/null | head -1 || true)
if [ -z "$cpp" ]; then
  # Debian's own part of this source (its packaging, no patch: its changelog calls the
  # upload a no-change one) is not on every mirror. The upstream tarball Debian builds
  # from is enough for the one C++ source, once its checksum matches the source
  # package's description.
  orig=$(ls "$scratch"/qr-code-generator_*.orig.tar.gz 2>/dev/null | head -1 || true)
  dsc=$(ls "$scratch"/qr-code-generator_*.dsc 2>/dev/null | head -1 || true)
  [ -n "$orig" ] && [ -n "$dsc" ] || {
    log "apt-get source qr-code-generator=$version fetched no upstream tarball"
    exit 1
  }
  want=$(awk -v f="$(basename "$orig")" '/^Checksums-Sha256:/ {s = 1; next} /^[^ ]/ {s = 0}
    s && $3 == f {print $1}' "$dsc")
  have=$(sha256sum "$orig" | cut -d' ' -f1)
  [ -n "$want" ] && [ "$want" = "$have" ] || {
    log "$(basename "$orig") does not match the checksum in $(basename "$dsc")"
    exit 1
  }
  tar -xzf "$orig" -C "$scratch"
  cpp=$(ls -d "$scratch"/*/cpp 2>/dev/null | head -1 || true)
fi
[ -n "$cpp" ] && [ -f "$cpp/qrcodegen.cpp" ] && [ -f "$cpp/qrcodegen.hpp" ] || {
  log "no cpp/qrcodegen.cpp in Debian's qr-code-generator source"
  exit 1
}
# The licence travels with the source the program is built from.
license=$(ls "$cpp"/../Readme.markdown 2>/dev/null | head -1 || true)
rm -rf "$folder.part"
mkdir -p "$folder.part"
cp "$cpp/qrcodegen.cpp" "$cpp/qrcodegen.hpp" "$folder.part/"
[ -n "$license" ] && cp "$license" "$folder.part/"
mv "$folder.part" "$folder"
log "qrcodegen $version source in $folder"
echo "$folder"
