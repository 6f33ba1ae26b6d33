#!/usr/bin/env bash
# Makes sure a static Windows (mingw-w64) build of GNU libmicrohttpd, the web server the
# results are shared with, is in the cache outside the repository, building it from
# Debian's source package of the version the Linux build links (libmicrohttpd-dev), and
# prints its prefix (include/, lib/libmicrohttpd.a) as the last line. scripts/windows.sh
# runs this before it configures the build and hands the prefix on as
# VARROW_MICROHTTPD_PREFIX; the program links the library statically, so the installer
# stays one program.
#
# Only plain HTTP is built: the server answers on the track's own network and carries no
# secrets, and TLS would bring GnuTLS and its dependencies into the program.
#
# The prefix is keyed by the version and a hash of the configure options and the cross
# compiler's version, as the Qt's is (scripts/windows-qt.sh).
#
# Environment: VARROW_QT_CACHE (default /var/cache/varrow-connect),
#              VARROW_QT_WORK (scratch space, default /var/tmp/varrow-connect-qt),
#              VARROW_QT_JOBS (default 2), as scripts/windows-qt.sh.
set -euo pipefail

cache_root=${VARROW_QT_CACHE:-/var/cache/varrow-connect}
work_root=${VARROW_QT_WORK:-/var/tmp/varrow-connect-qt}
jobs=${VARROW_QT_JOBS:-2}
here=$(cd "$(dirname "$0")" && pwd)
log() { echo "windows-microhttpd: $*" >&2; }

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

version=$(dpkg-query -W -f='${Version}' libmicrohttpd-dev 2>/dev/null) || {
  log "libmicrohttpd-dev is not installed (scripts/setup.sh --packages-only installs it)"
  exit 1
}
host=x86_64-w64-mingw32
CC_MINGW=$(command -v $host-gcc-posix) || {
  log "no $host-gcc-posix (scripts/setup.sh --packages-only installs it)"
  exit 1
}
options=(
  --host=$host --enable-static --disable-shared
  --disable-https --without-gnutls --disable-curl
  --disable-doc --disable-examples --disable-tools
)
key=$(printf '%s\n' "$version" "${options[@]}" "$($CC_MINGW -dumpfullversion)" |
  sha256sum | cut -c1-12)
prefix="$cache_root/microhttpd-mingw-${version%%-*}-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

$SUDO mkdir -p "$cache_root" "$work_root"
exec 9>"$cache_root/.microhttpd.lock"
flock 9
if [ -f "$prefix/.complete" ]; then # built by whoever held the lock before us
  echo "$prefix"
  exit 0
fi

start=$(date +%s)
scratch=$(mktemp -d "$work_root/microhttpd.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
. "$here/deb-src.sh"
fetch_debian_source "$scratch" "libmicrohttpd=$version" || {
  log "apt-get source libmicrohttpd=$version failed"
  exit 1
}
source_dir=$(ls -d "$scratch"/libmicrohttpd-*/ | head -1)
[ -x "$source_dir/configure" ] || {
  log "no configure script in Debian's libmicrohttpd source"
  exit 1
}

log "building libmicrohttpd $version for Windows (log: $prefix.log)"
rm -rf "$prefix"
build="$scratch/build"
mkdir -p "$build"
(cd "$build" && CC=$CC_MINGW nice -n 19 "$source_dir/configure" "${options[@]}" \
  --prefix="$prefix" >"$prefix.log" 2>&1 &&
  nice -n 19 make -j"$jobs" >>"$prefix.log" 2>&1 &&
  make install >>"$prefix.log" 2>&1) || {
  tail -40 "$prefix.log" >&2
  exit 1
}
[ -f "$prefix/lib/libmicrohttpd.a" ] && [ -f "$prefix/include/microhttpd.h" ] || {
  log "the build installed no libmicrohttpd.a and microhttpd.h"
  exit 1
}
mv "$prefix.log" "$prefix/build.log"
touch "$prefix/.complete"
log "libmicrohttpd ready in $prefix after $(($(date +%s) - start)) s"
echo "$prefix"
