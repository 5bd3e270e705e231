#!/usr/bin/env bash
# Sets up, builds and runs every test (window tests use Qt's offscreen platform).
# Before the tests it builds them again with the sanitizers (clang,
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs them, then runs
# each fuzz target of the file readers for a short while; the script fails
# when any of these fails. ROSTRIX_SANITIZERS=0 leaves both out;
# ROSTRIX_FUZZ_SECONDS sets the time of each fuzz target (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen

checks=passed
if [ "${ROSTRIX_SANITIZERS:-1}" != 0 ]; then
  failures=()
  scripts/sanitize.sh || failures+=("sanitizer build or tests")
  scripts/fuzz.sh "${ROSTRIX_FUZZ_SECONDS:-20}" || failures+=("fuzz runs")
  if [ ${#failures[@]} -ne 0 ]; then
    checks="FAILED ($(IFS=,; echo "${failures[*]}"))"
  fi
  echo "Sanitizer tests and fuzz runs: $checks"
fi

status=0
ctest --test-dir build --output-on-failure -j "$(nproc)" || status=$?
if [ "$checks" != passed ] && [ "$status" -eq 0 ]; then
  status=1
fi
exit "$status"
