#!/usr/bin/env bash
# The sanitizer run: the whole test suite and a monkey soak under AddressSanitizer and
# UndefinedBehaviorSanitizer, built with clang, leak checks on (a suppression file names
# the graphics and font drivers' own leaks, outside our code).
#   scripts/run-sanitizers.sh [SOAK_SECONDS] [SEEDS...]     (defaults: 600 s, seeds 1 2 3)
set -euo pipefail
cd "$(dirname "$0")/.."
soak=${1:-600}
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3)
bash scripts/install-deps.sh
cmake --preset asan-clang
cmake --build --preset asan-clang --parallel "$(nproc)"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Mesa loads its software driver with dlopen and unloads it before the leak report, which
# would leave its few leaks without a name to suppress them by: keep it loaded throughout.
export LD_PRELOAD=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
ctest --preset asan-clang --parallel "$(nproc)" --timeout 900
mkdir -p build-asan-clang/monkey
for seed in "${seeds[@]}"; do
  data=build-asan-clang/monkey/data-$seed
  rm -rf "$data"
  echo "monkey seed $seed: ${soak} s of simulated play"
  /usr/bin/time -f "seed $seed: %e s wall, %M KB peak" build-asan-clang/src/wendrix --headless --monkey "$soak" \
    --seed "$seed" --size 540x960 --data-dir "$data" > "build-asan-clang/monkey/seed-$seed.log" 2>&1 &
done
wait
grep -l "ERROR: AddressSanitizer\|runtime error\|LeakSanitizer" build-asan-clang/monkey/*.log && exit 1
echo "no sanitizer report"
