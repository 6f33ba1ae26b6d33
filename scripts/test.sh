#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build, the sanitizer build (any
# AddressSanitizer, UndefinedBehaviorSanitizer or leak report fails the run) and a
# bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

scripts/setup.sh dev asan fuzz

status=0
for preset in dev asan; do
  echo "== tests: $preset"
  ctest --preset "$preset" -j2 || status=1
done

echo "== fuzz: bounded runs"
for target in build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  corpus="tests/fuzz/corpus/$(basename "$target")"
  args=(-max_total_time="${FUZZ_SECONDS:-30}" -rss_limit_mb=2048 -print_final_stats=0)
  if [ -d "$corpus" ]; then
    "$target" "${args[@]}" "$corpus" >/tmp/varrow-fuzz.log 2>&1 || { cat /tmp/varrow-fuzz.log; status=1; }
  else
    "$target" "${args[@]}" >/tmp/varrow-fuzz.log 2>&1 || { cat /tmp/varrow-fuzz.log; status=1; }
  fi
  echo "$(basename "$target"): $(grep -c . /tmp/varrow-fuzz.log) log lines, exit ok"
done

exit $status
