#!/usr/bin/env bash
# The app in a real window on software GL, as on a family computer without a GPU driver:
# cores used while the home screen sits idle (5 s after 10 s of life) and resident memory,
# three runs; then the same home screen made static (the game's time stopped after 8 s, so
# nothing on it moves: what the loop itself costs while there is nothing new to draw); under a private Xvfb display; Tux Paint measured the same way when installed.
#   bench/window_figures.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-3}
app="$build/src/wendrix"
. "$(dirname "$0")/private_display.sh"

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_mb() { awk '/^VmRSS/ { printf "%d", $2 / 1024 }' "/proc/$1/status"; }

# measure NAME COMMAND...: starts the program, waits 10 s, then samples 5 s of its CPU.
measure() {
  local name=$1; shift
  "$@" > "$work/$name.log" 2>&1 &
  local pid=$!
  sleep 10
  local a b rss
  a=$(ticks $pid)
  sleep 5
  b=$(ticks $pid)
  rss=$(rss_mb $pid)
  # The app closes itself (WENDRIX_RUN_SECONDS) and logs its frame counts; others are stopped.
  for _ in $(seq 20); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
  kill "$pid" 2> /dev/null || true
  # Tux Paint asks before it quits; it gets two seconds, then is stopped for good.
  for _ in $(seq 20); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  echo "$name: $(echo "($b - $a) / $(getconf CLK_TCK) / 5" | bc -l | cut -c1-5) cores idle, ${rss} MB resident"
}

for i in $(seq "$runs"); do
  WENDRIX_RUN_SECONDS=15.5 measure "wendrix home screen (run $i)" "$app" --data-dir "$work/data-$i"
  grep -h "Window frames\|keeps its pixels\|GPU:" "$work/wendrix home screen (run $i).log" | sed "s/^/  /" || true
done
for i in $(seq "$runs"); do
  WENDRIX_RUN_SECONDS=15.5 WENDRIX_STILL_AFTER=8 measure "wendrix static home screen (run $i)" "$app" --data-dir "$work/still-$i"
  grep -h "Window frames" "$work/wendrix static home screen (run $i).log" | sed "s/^/  /" || true
done
if command -v tuxpaint > /dev/null; then
  for i in $(seq "$runs"); do
    mkdir -p "$work/tux-$i"
    HOME="$work/tux-$i" measure "Tux Paint (run $i)" tuxpaint --nosound --windowed --640x480 --nolockfile
  done
fi
