#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then configures
# and builds the given CMake presets. Usage: scripts/setup.sh [preset ...] (default: dev)
#        scripts/setup.sh --packages-only
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-serialport-dev libgl-dev   # the toolkit and its serial module
  libqcustomplot-dev                          # the statistics chart (QCustomPlot)
  libqrcodegencpp-dev                         # the shared results' QR code (MIT)
  libmicrohttpd-dev                           # the results server on the track's network
  qt6-l10n-tools qt6-translations-l10n        # lupdate/lrelease; Qt's own translations
  libgtest-dev libgmock-dev libbenchmark-dev  # tests and benchmarks
  zbar-tools                                  # reads the QR code back in its test (LGPL, tests only)
  clang libclang-rt-14-dev                    # the fuzz targets (libFuzzer)
  clang-tidy python3                          # the static checks (scripts/tidy.py)
  fonts-liberation                            # Arial-compatible metrics for the windows
  xvfb xauth x11-utils xdotool imagemagick    # the window screenshots and their test
  dpkg-dev                                    # the Debian package's dependencies
  poppler-utils                               # pdftotext/pdftoppm: the time slip tests and pictures
  cmark-gfm                                   # the user guide's page, made from README.md
  python3-jsonschema                          # the race data JSON checked against its schema
  chromium chromium-driver python3-selenium   # the results page tested in a real browser
  # The Windows build (scripts/windows.sh): the cross compiler with POSIX threads, the
  # host Qt tools its Qt build uses, GoogleTest's source, Wine for its tests, NSIS for
  # its installer, unshare for the device-less namespace every Wine run happens in.
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  qt6-base-dev-tools googletest wine wine64 nsis util-linux
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[ "${1:-}" = "--packages-only" ] && exit 0

presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(dev)
for preset in "${presets[@]}"; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$(nproc)"
done
