#!/usr/bin/env bash
# Runs each fuzz target of build-asan/ (scripts/sanitize.sh builds them) for
# SECONDS seconds (default 20) over its seed corpus and dictionary. New inputs
# go to build-asan/fuzz/corpus/<target>/, reports and crashing inputs to
# build-asan/fuzz/<target>.log and build-asan/fuzz/<target>-crash-*; the
# committed corpus is only read. Fails when any target finds a fault.
# Usage: scripts/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_roster fuzz_roster_v1 fuzz_settings fuzz_template fuzz_formula fuzz_pilot_entry fuzz_contest fuzz_redraw)
fi
work=build-asan/fuzz
mkdir -p "$work"
failed=()
for target in "${targets[@]}"; do
  program=build-asan/bin/$target
  if [ ! -x "$program" ]; then
    echo "fuzz: $program is missing (run scripts/sanitize.sh first)"
    failed+=("$target")
    continue
  fi
  dictionary=()
  if [ -f "tests/fuzz/$target.dict" ]; then
    dictionary=(-dict="tests/fuzz/$target.dict")
  fi
  mkdir -p "$work/corpus/$target"
  if "$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
      "${dictionary[@]}" -artifact_prefix="$work/$target-" \
      "$work/corpus/$target" "tests/fuzz/corpus/$target" >"$work/$target.log" 2>&1; then
    echo "fuzz: $target: $(grep -E '^stat::number_of_executed_units' "$work/$target.log" |
      awk '{print $2}') runs in ${seconds} s, no fault"
  else
    echo "fuzz: $target FAILED; its report (from $work/$target.log):"
    grep -E -A30 '^==[0-9]+==|runtime error|deadly signal|Timeout|out-of-memory' \
      "$work/$target.log" | head -60
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: faults found by: ${failed[*]}"
  exit 1
fi
