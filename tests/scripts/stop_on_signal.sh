#!/usr/bin/env bash
# The headless runner ends within a second of SIGTERM or SIGINT, mid-script.
#   stop_on_signal.sh WENDRIX DATA_DIR
set -u
app=$1 data=$2
script=$(mktemp)
trap 'rm -f "$script"' EXIT
printf 'wait 600\n' > "$script"
for signal in TERM INT; do
  rm -rf "$data"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$app" --headless --script "$script" --size 270x480 \
    --data-dir "$data" > /dev/null &
  pid=$!
  sleep 3
  kill -s "$signal" "$pid"
  start=$(date +%s%N)
  while kill -0 "$pid" 2>/dev/null; do
    if [ $(( ($(date +%s%N) - start) / 1000000 )) -gt 1000 ]; then
      echo "SIG$signal: still running a second later"
      kill -9 "$pid"
      exit 1
    fi
    sleep 0.02
  done
  wait "$pid"
  echo "SIG$signal: stopped after $(( ($(date +%s%N) - start) / 1000000 )) ms, exit code $?"
done
