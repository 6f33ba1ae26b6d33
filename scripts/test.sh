#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build, the sanitizer build (any
# AddressSanitizer, UndefinedBehaviorSanitizer or leak report fails the run), clang-tidy
# over the whole tree, a bounded run of each fuzz target, and the Windows program with its
# installer and tests under Wine. VARROW_WINDOWS=0 leaves the Windows step out (the first
# run on a machine builds the Windows Qt, about half an hour of two cores' work, beside the
# Linux steps).
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

# Each step's time, printed as it ends and again together at the end, so a slow step on a
# fresh machine is plain to see.
steps=()
step_start=$SECONDS
step_name=""
step() { # name: ends the step before, starts the next
  if [ -n "$step_name" ]; then
    steps+=("$(printf '%6d s  %s' $((SECONDS - step_start)) "$step_name")")
    echo "   ($step_name: $((SECONDS - step_start)) s)"
  fi
  step_name=$1
  step_start=$SECONDS
  [ -n "$step_name" ] && echo "== $step_name"
  return 0
}

step "setup: packages"
scripts/setup.sh --packages-only

# The Windows Qt, when it is not cached yet, is the longest step by far (about half an
# hour on two cores). It starts now, at the lowest priority, and takes whatever the Linux
# steps leave idle (the tests wait on their serial lines and timers, the fuzz target runs
# on one core); the Windows step waits for it. Its log is kept for that step to show.
qt_log=""
if [ "${VARROW_WINDOWS:-1}" = 1 ]; then
  qt_log=$(mktemp)
  scripts/windows-qt.sh >"$qt_log" 2>&1 &
  qt_pid=$!
fi

step "setup: the dev, asan and fuzz builds"
scripts/setup.sh dev asan fuzz

status=0
for preset in dev asan; do
  step "tests: $preset"
  ctest --preset "$preset" -j2 || status=1
done

step "clang-tidy"
# Every source of the program, the simulator, the tests and the benchmarks, against the
# dev build's compile commands; any finding fails the run (.clang-tidy lists the checks).
# Sources found clean before, unchanged to the last included byte, are not checked again.
scripts/tidy.py build/dev || status=1

step "fuzz: bounded runs"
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

# The Windows program, its installer and their tests under Wine (scripts/windows.sh),
# over the Qt begun after the packages; later runs reuse that Qt.
if [ "${VARROW_WINDOWS:-1}" = 1 ]; then
  step "windows: the rest of the Qt build (begun after the packages)"
  if ! wait "$qt_pid"; then
    cat "$qt_log"; echo "windows: the Qt build FAILED"; status=1
  fi
  grep -h "Qt ready\|using the cached Qt" "$qt_log" || true
  rm -f "$qt_log"
  step "windows: program, installer, tests under Wine"
  scripts/windows.sh --test || status=1
fi

step ""
echo "== time per step"
printf '%s\n' "${steps[@]}"
echo "$(printf '%6d s' "$SECONDS")  in all"
exit $status
