#!/usr/bin/env bash
# libav is in the process only while the splash film plays: the executable links none of
# it, the libraries are mapped once the film starts, and gone again on the home screen.
#   film_libraries.sh WENDRIX DATA_DIR
set -u
app=$1 data=$2
libav='libav(codec|format|util)|libsw(scale|resample)'
if ldd "$app" | grep -qE "$libav"; then
  echo "the executable links libav:"; ldd "$app" | grep -E "$libav"; exit 1
fi
echo "the executable links no libav"
rm -rf "$data"
script=$(mktemp) log=$(mktemp)
trap 'rm -f "$script" "$log"' EXIT
printf 'wait 12\n' > "$script"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$app" --headless --script "$script" --size 270x480 \
  --data-dir "$data" > "$log" 2>&1 &
pid=$!
# mapped NAME MARKER: once MARKER is in the log, says whether libav is mapped.
mapped() {
  for _ in $(seq 200); do
    grep -q -- "$2" "$log" && break
    sleep 0.05
  done
  grep -q -- "$2" "$log" || { echo "$1: never got there"; return; }
  if grep -qE "$libav" "/proc/$pid/maps"; then echo "$1: libav mapped"; else echo "$1: no libav mapped"; fi
}
mapped "film" "Video: libav loaded"
mapped "home screen" "IsShowHomeScreen : True"
wait "$pid"
echo "exit code $?"
