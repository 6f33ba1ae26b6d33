#!/usr/bin/env bash
# Takes the user guide's pictures of the real windows (docs/screenshots/*.png): the
# fidelity run against the simulator, keeping a cropped picture of each window.
# Usage: tests/fidelity/screenshots.sh [BUILD_DIR]   (default: build/dev, built first)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/dev}
cmake --build "$build" --target varrow-connect halvex-sim -j2
bash tests/fidelity/fidelity.sh "$build/src/app/varrow-connect" \
  "$build/tools/halvex-sim/halvex-sim" --save-screenshots docs/screenshots
