#!/usr/bin/env bash
# Resident memory of the app in a real window on software GL (Mesa llvmpipe under a private
# Xvfb display), as on a family computer without a GPU driver:
#   - the home screen, 12 s after start;
#   - the selection screen, 12 s after the play button;
#   - the home screen again, 12 s after the list's back button (once its first scroll has
#     settled), before any game;
#   - the home screen again after MONKEY_SECONDS of random play in the same process (the
#     monkey goes home at the end and rests there), which shows whether what games load is
#     given back;
# each followed by the split of the process's mappings (/proc/PID/smaps): the graphics
# driver's code, our heap, other anonymous memory, fonts, other libraries.
#   bench/memory_figures.sh [BUILD_DIR] [MONKEY_SECONDS] [SEED]
set -euo pipefail
build=${1:-build}
monkey=${2:-600}
seed=${3:-5}
app="$build/src/wendrix"
. "$(dirname "$0")/private_display.sh"

rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status" 2> /dev/null || echo 0; }

# The mappings of a process summed by what they are, in MB.
breakdown() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anon]"; next }
    /^Rss:/ {
      kind = "other libraries and files"
      if (name ~ /libLLVM|_dri\.so|libgallium|libglapi|libGL|libEGL/) kind = "graphics driver code (llvmpipe, LLVM)"
      else if (name == "[heap]") kind = "heap (main arena)"
      else if (name == "[anon]") kind = "anonymous (other arenas, large blocks, stacks, JIT code)"
      else if (name ~ /mesa_shader_cache/) kind = "shader cache file (Mesa)"
      else if (name ~ /\.(ttf|otf|ttc)$/) kind = "fonts"
      else if (name ~ /SYSV|\/dev\/shm|memfd/) kind = "shared memory (window images)"
      else if (name ~ /\/wendrix$/) kind = "the executable"
      else if (name ~ /^\[/) kind = "stacks and kernel pages"
      mb[kind] += $2 / 1024
    }
    END { for (k in mb) printf "    %6.1f MB  %s\n", mb[k], k }' "/proc/$1/smaps" | sort -rn
  # The same pages split by kind: the process's own (anonymous: heap, blocks, stacks, JIT
  # code, library data it wrote to) against pages of files (code and read-only data of the
  # executable and libraries, fonts, caches), which other processes share and the kernel
  # can take back and read again.
  awk '
    /^Rss:/ { rss += $2 }
    /^Anonymous:/ { anon += $2 }
    END { printf "    (%.1f MB anonymous: the own pages of the process; %.1f MB pages of files and shared memory)\n", anon / 1024, (rss - anon) / 1024 }' "/proc/$1/smaps"
}

# watch PID LOG MARKER NAME: samples resident memory every 0.2 s until MARKER shows in
# LOG, then reports the last sample taken before it (the marker's own work is not counted).
watch_for() {
  local pid=$1 log=$2 marker=$3 name=$4 last=0 split="" alive=1
  while [ $alive = 1 ]; do
    kill -0 "$pid" 2> /dev/null || alive=0
    if grep -q -- "$marker" "$log"; then
      echo "$name: $((last / 1024)) MB resident"
      printf '%s\n' "$split"
      return 0
    fi
    [ $alive = 1 ] || break
    last=$(rss_kb "$pid")
    split=$(breakdown "$pid" 2> /dev/null || true)
    sleep 0.2
  done
  echo "$name: the app ended before it got there (see its log)" >&2
  tail -5 "$log" >&2
  return 1
}

cat > "$work/screens.txt" <<S
wait 12
screenshot $work/home.png
wait 2
tap PlayButton
wait 12
screenshot $work/selection.png
wait 12
tap BackButton
wait 12
screenshot $work/home-again.png
wait 2
S
# One process throughout, so that what play adds is not mixed with how two runs of the same
# screens differ (2-3 MB): the screens first, then the monkey from the home screen.
"$app" --script "$work/screens.txt" --monkey "$monkey" --seed "$seed" --data-dir "$work/data" > "$work/app.log" 2>&1 &
pid=$!
watch_for $pid "$work/app.log" "Screenshot saved: $work/home.png" "home screen"
watch_for $pid "$work/app.log" "Screenshot saved: $work/selection.png" "selection screen"
# What play adds is measured against this: the home screen once the list has been shown
# (its letters and pictures), before any game.
watch_for $pid "$work/app.log" "Screenshot saved: $work/home-again.png" "home screen again after the list, no game played"
watch_for $pid "$work/app.log" "Monkey: done after" "home screen after ${monkey} s of monkey play (seed $seed)"
grep -q "Monkey: on the home screen" "$work/app.log" || echo "  (the monkey did not get back to the home screen)"
echo "  games entered: $(grep -c 'Selected Category' "$work/app.log" || true)"
wait $pid || true

if command -v tuxpaint > /dev/null; then
  mkdir -p "$work/tux"
  HOME="$work/tux" tuxpaint --nosound --windowed --640x480 --nolockfile > "$work/tux.log" 2>&1 &
  pid=$!
  sleep 12
  echo "Tux Paint, 12 s after start: $(($(rss_kb $pid) / 1024)) MB resident"
  breakdown $pid
  kill "$pid" 2> /dev/null || true
  for _ in $(seq 20); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
fi
