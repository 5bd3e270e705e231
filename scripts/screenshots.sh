#!/usr/bin/env bash
# Makes the README's screenshots again: builds the screenshot driver and runs
# it on a virtual X server, which starts the window with the example roster,
# walks through a contest and saves one PNG per step into docs/. The steps
# are taken on a 1366x768 screen; the full-screen wide layout on 1920x1080.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -d build ]; then
  scripts/build.sh
fi
cmake --build build --target rostrix-screenshots -j2 >/dev/null
mkdir -p docs
xvfb-run -a -s "-screen 0 1366x768x24" build/bin/rostrix-screenshots docs examples/club-day.rx2
large=$(mktemp -d)
trap 'rm -rf "$large"' EXIT
xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/rostrix-screenshots "$large" examples/club-day.rx2
cp "$large/07-wide-full-screen.png" docs/
scripts/paper-screenshots.sh
