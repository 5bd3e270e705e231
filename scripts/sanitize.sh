#!/usr/bin/env bash
# Builds every test and the fuzz targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs the tests there (the
# fuzz targets once over their corpora among them). Fails on the first
# sanitizer report of any test.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
# -O1 with line tables: quick to build, readable stack traces, and assertions
# stay on (no build type, so no NDEBUG).
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
  -DCMAKE_C_FLAGS="-O1 -gline-tables-only" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DROSTRIX_SANITIZE=ON -DROSTRIX_BUILD_FUZZERS=ON -DROSTRIX_BUILD_BENCHMARKS=OFF \
  "${launcher[@]}" >/dev/null
cmake --build build-asan -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
