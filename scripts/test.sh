#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build, the sanitizer build (any
# AddressSanitizer, UndefinedBehaviorSanitizer or leak report fails the run), clang-tidy
# over the whole tree and a bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

scripts/setup.sh dev asan fuzz

status=0
for preset in dev asan; do
  echo "== tests: $preset"
  ctest --preset "$preset" -j2 || status=1
done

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

exit $status
