#!/usr/bin/env bash
# Takes the user guide's pictures of the program in German and Brazilian Portuguese
# (docs/screenshots/languages/*.png): the language tour on Qt's offscreen platform, keeping
# the main window connected to a two-lane track, the viewer and the run check as drawn.
# Usage: tests/i18n/screenshots.sh [BUILD_DIR] [LANGUAGE...]  (default: build/dev, de pt_BR)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/dev}
shift || true
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(de pt_BR)
cmake --build "$build" --target i18n_tests -j2
for language in "${languages[@]}"; do
  I18N_SCREENSHOTS=docs/screenshots/languages I18N_LANGUAGE="$language" QT_QPA_PLATFORM=offscreen \
    "$build/tests/i18n/i18n_tests" --gtest_filter=LanguageTour.NothingIsLeftInEnglishAndEveryTextFits \
    >/dev/null
done
# The English pictures of the same tour are the user guide's others already.
rm -f docs/screenshots/languages/*.en.png
ls docs/screenshots/languages
