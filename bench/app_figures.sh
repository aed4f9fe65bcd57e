#!/usr/bin/env bash
# The app's start-up time, resident memory on the selection screen, and CPU per frame of
# the selection screen, measured through the headless executable.
#   bench/app_figures.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
app="$build/src/wendrix"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/start.txt" <<'S'
wait 0.017
S
# Home, play, then sit on the selection screen.
cat > "$work/short.txt" <<'S'
wait 5
tap PlayButton
wait 15
S
cat > "$work/long.txt" <<'S'
wait 5
tap PlayButton
wait 35
S

now() { date +%s.%N; }
t0=$(now)
"$app" --headless --script "$work/start.txt" --size 1080x1920 --data-dir "$work/d0" > /dev/null
t1=$(now)
echo "start to first rendered frame (and exit): $(echo "($t1 - $t0) * 1000" | bc -l | cut -c1-6) ms"
startcpu=$( { /usr/bin/time -f '%U %S' "$app" --headless --script "$work/start.txt" --size 540x960 \
              --data-dir "$work/d4" > /dev/null; } 2>&1 | tail -1 | awk '{print $1 + $2}')
echo "start to first rendered frame at 540 x 960, CPU: ${startcpu} s"

rss=$( { /usr/bin/time -f '%M' "$app" --headless --script "$work/short.txt" --size 1080x1920 \
          --data-dir "$work/d1" > /dev/null; } 2>&1 | tail -1)
echo "peak resident memory, selection screen: $((rss / 1024)) MB"

cpu() { /usr/bin/time -f '%U %S' env WENDRIX_GPU=null "$app" --headless --script "$1" --size 1080x1920 \
          --data-dir "$2" 2>&1 >/dev/null | tail -1 | awk '{print $1 + $2}'; }
a=$(cpu "$work/short.txt" "$work/d2")
b=$(cpu "$work/long.txt" "$work/d3")
echo "selection screen, CPU per frame (null GPU, 1200 frames): $(echo "($b - $a) * 1000 / 1200" | bc -l | cut -c1-5) ms"
