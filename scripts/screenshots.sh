#!/usr/bin/env bash
# Makes the README's screenshots again: builds the screenshot driver and runs
# it on a virtual X server, which starts the window with the example roster,
# walks through a contest and saves one PNG per step into docs/.
#
#   scripts/screenshots.sh [WIDTHxHEIGHT]      (screen size, default 1366x768)
set -euo pipefail
cd "$(dirname "$0")/.."
screen=${1:-1366x768}
if [ ! -d build ]; then
  scripts/build.sh
fi
cmake --build build --target rostrix-screenshots -j2 >/dev/null
mkdir -p docs
xvfb-run -a -s "-screen 0 ${screen}x24" build/bin/rostrix-screenshots docs examples/club-day.rx2
