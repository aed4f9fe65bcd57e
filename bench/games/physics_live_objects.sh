#!/usr/bin/env bash
# How many objects a physics toy keeps alive over a minute of play: runs a bench script of
# the family with a `tree` after every 10 s of its measured part and prints the count of
# active objects in the scene at each of those moments (the frame, the plugin and the
# toy together). Everything that leaves the screen is destroyed, so the counts stay flat.
#   bench/games/physics_live_objects.sh bench/games/physics_rocket.txt [--build DIR]
set -euo pipefail
script=$1; shift
build=build
[ "${1:-}" = "--build" ] && build=$2
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy WENDRIX_GPU=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# At the marker, then whenever another 10 s of play have gone by.
awk 'BEGIN { on = 0; s = 0; next_at = 0 }
     { print }
     /^# measure/ { on = 1; print "tree"; next_at = 10; next }
     on && ($1 == "wait" || $1 == "drag" || $1 == "swipe") { s += $NF; if (s >= next_at - 1e-6) { print "tree"; next_at += 10 } }' \
  "$script" > "$work/script.txt"
"$build/src/wendrix" --headless --script "$work/script.txt" --size 540x960 --data-dir "$work/data" > "$work/log.txt" 2>&1
# A tree dump starts at the camera's line and runs until the next dump or time-stamped log line.
awk 'BEGIN { n = 0; t = 0; inside = 0 }
     /^Main Camera/ { if (inside) { printf "%3d s: %d objects\n", t, n; t += 10 } inside = 1; n = 0 }
     inside && /^\[/ { printf "%3d s: %d objects\n", t, n; t += 10; inside = 0 }
     inside { n++ }
     END { if (inside) printf "%3d s: %d objects\n", t, n }' "$work/log.txt"
