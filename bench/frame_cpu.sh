#!/usr/bin/env bash
# CPU per frame of a stretch of play, through the headless executable: from the script's
# "# measure" line to its end, the process's CPU time (our threads and the software
# rasteriser's) over the frames stepped, as the run itself measures it (a cpu-mark there).
# The machine's other work makes single runs vary, so it runs a few times and gives the
# lowest and the median. Headless frames follow one another as fast as they are drawn, so
# the wall time a frame takes (also given) is how long the rasteriser keeps a frame waiting.
#   bench/frame_cpu.sh SCRIPT [--size WxH] [--gpu null] [--build DIR] [--runs N]
set -euo pipefail
script=$1; shift
size=540x960 gpu= build=build runs=3
while [ $# -gt 0 ]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --gpu) gpu=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
app="$build/src/wendrix"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep -q '^# measure' "$script" || { echo "$script has no '# measure' line" >&2; exit 2; }
sed 's/^# measure.*/cpu-mark/' "$script" > "$work/script.txt"
figures=() walls=()
for run in $(seq "$runs"); do
  line=$(env ${gpu:+WENDRIX_GPU=$gpu} "$app" --headless --script "$work/script.txt" --size "$size" \
    --data-dir "$work/data-$run" 2>&1 | grep 'CPU: ' | tail -1)
  [ -n "$line" ] || { echo "$(basename "$script"): the run printed no CPU figure" >&2; exit 1; }
  figures+=("$(echo "$line" | sed 's/.*CPU: \([0-9.]*\) ms.*/\1/')")
  frames=$(echo "$line" | sed 's/.* over \([0-9]*\) frames.*/\1/')
  walls+=("$(echo "$line" | sed 's/.*, \([0-9.]*\) ms wall.*/\1/')")
done
sorted=($(printf '%s\n' "${figures[@]}" | sort -g))
wall=($(printf '%s\n' "${walls[@]}" | sort -g))
echo "$(basename "$script"): ${sorted[0]} ms CPU per frame (median ${sorted[$(( runs / 2 ))]}, $runs runs) over $frames frames at $size${gpu:+ (GPU: $gpu)}; wall ${wall[0]} ms a frame (median ${wall[$(( runs / 2 ))]})"
