#!/usr/bin/env bash
# Sets up, builds and starts Rostrix V2. The window needs a display; without
# one, the example contest is generated on the command line instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -x build/bin/rostrix ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/bin/rostrix "$@"
fi
if [ -x build/bin/rostrix ]; then
  echo "No display found: showing the example contest on the command line instead." >&2
  echo "To try the window without a display: xvfb-run -a build/bin/rostrix" >&2
fi
exec build/bin/rostrix-cli generate examples/spring-cup.rx2
