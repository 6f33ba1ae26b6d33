#!/usr/bin/env bash
# Makes sure a static Windows (mingw-w64) build of Qt is in the cache outside the
# repository, building it from Debian's own Qt source when it is missing, and prints its
# prefix as the last line. Debian ships no Qt for mingw, so the source package of the
# host's Qt base (the same version, which lets the host's moc, rcc and uic serve the cross
# build) is configured for the cross compiler here. The first build takes about half an
# hour on two cores; later runs find the finished prefix and return at once.
#
# The prefix is keyed by the Qt version and a hash of everything that shapes the build
# (configure options, toolchain file, this script's module list), so a change to any of
# them builds a fresh Qt beside the old one instead of reusing a stale one.
#
# Qt base alone is built (no examples, tests or benchmarks); the statistics chart is
# QCustomPlot, compiled into the program (scripts/windows-qcustomplot.sh).
#
# Environment: VARROW_QT_CACHE (default /var/cache/varrow-connect),
#              VARROW_QT_WORK (scratch space for sources and build trees,
#              default /var/tmp/varrow-connect-qt), VARROW_QT_JOBS (default 2).
set -euo pipefail

cache_root=${VARROW_QT_CACHE:-/var/cache/varrow-connect}
work_root=${VARROW_QT_WORK:-/var/tmp/varrow-connect-qt}
jobs=${VARROW_QT_JOBS:-2}
here=$(cd "$(dirname "$0")" && pwd)

log() { echo "windows-qt: $*" >&2; }

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

# ---- Packages -------------------------------------------------------------------------
# The cross compiler, the host Qt tools of the same version and the rest of the Windows
# build's tools are on the project's package list.
"$here/setup.sh" --packages-only

# The mingw compiler alternatives default to the win32 thread model; ours is posix.
CXX_MINGW=$(command -v x86_64-w64-mingw32-g++-posix)
CC_MINGW=$(command -v x86_64-w64-mingw32-gcc-posix)

# ---- The source version and the cache key --------------------------------------------
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev) # e.g. 6.4.2+dfsg-10
qt_upstream=${qt_version%%+*}
qt_upstream=${qt_upstream%%-*}

# Options that shape the library. The wintab headers are not in Debian's source
# (no tablet events); OpenGL off needs INPUT_opengl=no as well or the Windows platform
# plugin still wants dynamic GL; DirectWrite 3 leaves unresolved symbols in static links.
# Only the modules the program uses are built: Core, Gui, Widgets, Print Support, Network
# (this computer's addresses for the shared results, never TLS: the server is plain HTTP on
# the track's network) and Test (no Sql, Concurrent, Xml, D-Bus, OpenGL). Text is drawn by the GDI font engine,
# the Windows platform's default: Direct2D (a second Windows platform plugin) and
# DirectWrite go together, as the print support's font path needs DirectWrite's engine
# whenever DirectWrite is on. Of the image formats only PNG (the chart's pictures) and ICO
# are built; JPEG and GIF are not read or written anywhere. Widgets and text classes the
# program never shows are left out too (wizard, MDI area, dock widget, column view, font and
# colour dialogs, undo framework, splash screen, LCD number, tool box, dial, key sequence
# edit, command link button, system tray, error message, syntax highlighter, Markdown and
# ODF text, animated images); the date edit stays, since the print dialog is built on it.
# The library is optimised for size (-Os, Qt's own -optimize-size) rather than with -O3/-O2:
# it draws the windows, the program's own work is compiled -O2, and -Os compiles about a
# sixth faster and makes a smaller program.
# The system_* switches keep the host's libraries out of the cross build: Qt's bundled
# copies are used instead.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DFEATURE_static_runtime=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=OFF -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=ON
  -DFEATURE_ssl=OFF -DFEATURE_openssl=OFF -DFEATURE_schannel=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_optimize_size=ON
  -DFEATURE_wizard=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_columnview=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF -DFEATURE_undogroup=OFF
  -DFEATURE_undoview=OFF -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_dial=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_movie=OFF
  -DFEATURE_printsupport=ON -DFEATURE_testlib=ON -DFEATURE_widgets=ON
  -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_doubleconversion=OFF
)

toolchain_text="set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER ${CC_MINGW})
set(CMAKE_CXX_COMPILER ${CXX_MINGW})
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
"

key=$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$toolchain_text" \
  "$($CXX_MINGW -dumpfullversion)" | sha256sum | cut -c1-12)
prefix="$cache_root/qt6-mingw-$qt_upstream-$key"

if [ -f "$prefix/.complete" ]; then
  log "using the cached Qt in $prefix"
  echo "$prefix"
  exit 0
fi

# ---- One build at a time ---------------------------------------------------------------
$SUDO mkdir -p "$cache_root" "$work_root"
exec 9>"$cache_root/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then # built by whoever held the lock before us
  echo "$prefix"
  exit 0
fi

start=$(date +%s)
mkdir -p "$prefix"
# The installed Qt refers back to this toolchain file, so it lives inside the prefix.
# Rewritten only when it differs: a build interrupted earlier resumes where it stopped.
toolchain="$prefix/mingw-w64-toolchain.cmake"
printf '%s' "$toolchain_text" | cmp -s - "$toolchain" || printf '%s' "$toolchain_text" >"$toolchain"

# ---- Source ---------------------------------------------------------------------------
# apt-get source needs deb-src entries and a fresh index.
. "$here/deb-src.sh"
add_deb_src_entries
$SUDO apt-get update -qq

fetch_source() { # package -> directory of the unpacked source, or nothing
  local pkg=$1 dir="$work_root/src-$1"
  if ! ls -d "$dir"/"$pkg"-*/ >/dev/null 2>&1; then
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt-get source -qq "$pkg" >&2) || {
      log "apt-get source $pkg failed"
      return 0
    }
  fi
  ls -d "$dir"/"$pkg"-*/ 2>/dev/null | head -1
}

qtbase_src=$(fetch_source qt6-base)
[ -n "$qtbase_src" ] || {
  log "no Qt base source"
  exit 1
}

# ---- Qt base ----------------------------------------------------------------------------
build="$work_root/build-qtbase-$key" # the key is in the name: same options, same tree
if [ ! -f "$build/build.ninja" ]; then
  rm -rf "$build"
  mkdir -p "$build"
  log "configuring Qt base $qt_upstream into $prefix"
  (cd "$build" && nice -n 19 cmake -G Ninja "$qtbase_src" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_options[@]}" >"$build/configure.log" 2>&1) || {
    tail -40 "$build/configure.log" >&2
    rm -f "$build/build.ninja"
    exit 1
  }
fi
log "building Qt base (-j$jobs, log: $build/build.log)"
nice -n 19 cmake --build "$build" -j"$jobs" >>"$build/build.log" 2>&1 || {
  tail -40 "$build/build.log" >&2
  exit 1
}
cmake --install "$build" >"$build/install.log" 2>&1
log "Qt base built in $(($(date +%s) - start)) s"

mkdir -p "$prefix/build-logs"
cp "$build"/*.log "$prefix/build-logs/"
cp "$build/.ninja_log" "$prefix/build-logs/ninja_log" # each object's start and end, to see where the time goes
touch "$prefix/.complete"
rm -rf "$build"
log "Qt ready in $prefix after $(($(date +%s) - start)) s"
echo "$prefix"
