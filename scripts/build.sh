#!/usr/bin/env bash
# Configures and builds the project into build/ (warnings are errors under CI).
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
if [ "${CI:-}" = "true" ]; then
  werror=ON
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROSTRIX_WERROR="$werror" >/dev/null
cmake --build build -j "$(nproc)"
