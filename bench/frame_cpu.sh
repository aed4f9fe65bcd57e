#!/usr/bin/env bash
# CPU per frame of a stretch of play, through the headless executable: the script runs
# once up to its "# measure" line and once whole; the difference in process CPU (our
# threads and the software rasteriser's) divided by the frames of the measured part.
#   bench/frame_cpu.sh SCRIPT [--size WxH] [--gpu null] [--build DIR]
# The lines after "# measure" must be play that advances time (wait, drag, swipe ...).
set -euo pipefail
script=$1; shift
size=540x960 gpu= build=build
while [ $# -gt 0 ]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --gpu) gpu=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
app="$build/src/wendrix"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep -q '^# measure' "$script" || { echo "$script has no '# measure' line" >&2; exit 2; }
sed '/^# measure/q' "$script" > "$work/base.txt"
cp "$script" "$work/full.txt"
# Seconds of play after the marker: waits plus the durations of drags and swipes.
seconds=$(sed -n '/^# measure/,$p' "$script" | awk '
  $1 == "wait" { s += $2 } $1 == "drag" || $1 == "swipe" { s += $NF } END { print s + 0 }')
cpu() {
  /usr/bin/time -f '%U %S' env ${gpu:+WENDRIX_GPU=$gpu} "$app" --headless --script "$1" --size "$size" \
    --data-dir "$work/data-$2" 2>&1 >/dev/null | tail -1 | awk '{print $1 + $2}'
}
a=$(cpu "$work/base.txt" a)
b=$(cpu "$work/full.txt" b)
frames=$(echo "$seconds * 60" | bc -l)
echo "$(basename "$script"): $(echo "($b - $a) * 1000 / $frames" | bc -l | cut -c1-5) ms CPU per frame over ${seconds} s at $size${gpu:+ (GPU: $gpu)}"
