#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build, the sanitizer build (any
# AddressSanitizer, UndefinedBehaviorSanitizer or leak report fails the run) and a bounded
# run of each fuzz target. Two more steps run on request: VARROW_TIDY=1 adds clang-tidy over
# the whole tree, VARROW_WINDOWS=1 the Windows build with its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

scripts/setup.sh dev asan fuzz

status=0
for preset in dev asan; do
  echo "== tests: $preset"
  ctest --preset "$preset" -j2 || status=1
done

if [ "${VARROW_TIDY:-0}" = 1 ]; then
echo "== clang-tidy"
# Every source of the program, the simulator, the tests and the benchmarks, against the
# dev build's compile commands; any finding fails the run (.clang-tidy lists the checks).
if run-clang-tidy -p build/dev -j2 -quiet "$(pwd)/(src|tests|bench|tools)/.*\.cpp$" >/tmp/varrow-tidy.$$ 2>&1; then
  echo "clang-tidy: clean"
else
  grep -E "(warning|error):" /tmp/varrow-tidy.$$ || tail -20 /tmp/varrow-tidy.$$
  echo "clang-tidy: FAILED"; status=1
fi
rm -f /tmp/varrow-tidy.$$
fi

echo "== fuzz: bounded runs"
for target in build/fuzz/tests/fuzz/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name=$(basename "$target")
  log=$(mktemp)
  if "$target" -max_total_time="${FUZZ_SECONDS:-30}" -rss_limit_mb=2048 >"$log" 2>&1; then
    echo "$name: no crash and no sanitizer report in ${FUZZ_SECONDS:-30} s ($(grep -o 'Done [0-9]* runs' "$log"))"
  else
    cat "$log"; echo "$name: FAILED"; status=1
  fi
  rm -f "$log"
done

# The Windows program, its installer and their tests under Wine (scripts/windows.sh).
# The first run on a machine builds the Windows Qt (about 35-40 minutes); later runs
# reuse it.
if [ "${VARROW_WINDOWS:-0}" = 1 ]; then
  echo "== windows: program, installer, tests under Wine"
  scripts/windows.sh --test || status=1
fi

exit $status
