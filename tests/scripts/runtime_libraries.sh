#!/usr/bin/env bash
# The libraries the app opens only when it needs them: the executable links neither libav
# nor libcurl; libav is never mapped in the app's process (the splash film is decoded in a
# child process, which maps it), and libcurl is not there before the first fetch (the home
# screen makes none).
#   runtime_libraries.sh WENDRIX DATA_DIR
set -u
app=$1 data=$2
libav='libav(codec|format|util)|libsw(scale|resample)'
linked=$(ldd "$app" | grep -E "$libav|libcurl")
if [ -n "$linked" ]; then
  echo "the executable links: $linked"; exit 1
fi
echo "the executable links neither libav nor libcurl"
rm -rf "$data"
script=$(mktemp) log=$(mktemp)
trap 'rm -f "$script" "$log"' EXIT
printf 'wait 12\n' > "$script"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$app" --headless --script "$script" --size 270x480 \
  --data-dir "$data" > "$log" 2>&1 &
pid=$!
# mapped NAME MARKER [PID]: once MARKER is in the log, says which of the libraries the app
# (or process PID) maps.
mapped() {
  for _ in $(seq 200); do
    grep -q -- "$2" "$log" && break
    sleep 0.05
  done
  grep -q -- "$2" "$log" || { echo "$1: never got there"; return; }
  local av=no curl=no maps="/proc/${3:-$pid}/maps"
  grep -qE "$libav" "$maps" && av=yes
  grep -q "libcurl" "$maps" && curl=yes
  echo "$1: libav mapped $av, libcurl mapped $curl"
}
mapped "film" "is decoded in process"
child=$(sed -n 's/.*is decoded in process \([0-9]*\).*/\1/p' "$log" | head -1)
mapped "film decoder" "is decoded in process" "${child:-0}"
mapped "home screen" "IsShowHomeScreen : True"
wait "$pid"
echo "exit code $?"
