#!/usr/bin/env bash
# Makes the README's pictures of the paperwork and the contest page: the
# example roster drawn with timekeepers, the first page of its pilot sheets
# turned into a PNG, and the contest page as Chromium shows it on a phone
# (360x740) and on a desktop (1280x800) with a pilot searched for.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -d build ]; then
  scripts/build.sh
fi
cmake --build build --target rostrix-cli -j2 >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs
build/bin/rostrix-cli generate examples/club-day.rx2 --timekeepers \
  --pdf "$work/pilots.pdf" --print pilots --html "$work/club.html" >/dev/null
pdftoppm -r 70 -png -singlefile -f 1 -l 1 "$work/pilots.pdf" docs/10-pilot-sheet
shoot() {
  chromium --headless --no-sandbox --disable-gpu --no-first-run \
    --user-data-dir="$work/profile-$1" --hide-scrollbars --window-size="$2" \
    --screenshot="$PWD/docs/$1.png" "file://$work/club.html#pilot=Ann" 2>/dev/null
}
shoot 11-contest-page-phone 360,740
shoot 12-contest-page-desktop 1280,800
