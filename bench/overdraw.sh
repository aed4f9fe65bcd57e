#!/usr/bin/env bash
# Overdraw of a screen: pixels shaded per frame over the screen's pixels, averaged over the
# last second of a headless script on the software rasteriser, and the share of the window
# the frames redrew (the rest kept from the frame before).
#   bench/overdraw.sh SCRIPT [--size WxH] [--build DIR]
set -euo pipefail
script=$1; shift
size=540x960 build=build
while [ $# -gt 0 ]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
line=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy WENDRIX_MEASURE_FILL=1 \
  "$build/src/wendrix" --headless --script "$script" --size "$size" --data-dir "$work/data" 2>&1 |
  grep 'Overdraw:' | tail -1)
echo "$(basename "$script"): ${line#*] }"
