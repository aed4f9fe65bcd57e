#!/usr/bin/env bash
# Runs every fuzz target for a while (default 10 minutes each, all at once), each from its
# seed corpus in fuzz/corpus/<name>/; findings are written to build-fuzz/findings/.
#   scripts/run-fuzzers.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
bash scripts/install-deps.sh
cmake --preset fuzz
cmake --build --preset fuzz --parallel "$(nproc)"
mkdir -p build-fuzz/findings build-fuzz/corpus
export ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for name in category catalogue preferences picture wav video script; do
  work=build-fuzz/corpus/$name
  mkdir -p "$work"
  build-fuzz/fuzz/fuzz_$name "$work" "fuzz/corpus/$name" -max_total_time="$seconds" -max_len=300000 \
    -artifact_prefix="build-fuzz/findings/$name-" > "build-fuzz/findings/$name.log" 2>&1 &
done
wait
for name in category catalogue preferences picture wav video script; do
  printf '%-12s %s\n' "$name" "$(grep -E '^#[0-9]+.*(DONE|pulse)' "build-fuzz/findings/$name.log" | tail -1)"
done
ls build-fuzz/findings | grep -v '\.log$' && { echo "findings above"; exit 1; } || echo "no findings"
