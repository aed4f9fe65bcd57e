#!/usr/bin/env bash
# QA: serves a small cross-promotion catalogue on 127.0.0.1 and takes a picture of the
# selection screen with the more-apps strip filled from it.
#   scripts/qa-moreapps.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
build=${1:-build}
out=${2:-$PWD/qa-moreapps.png}
assets="$build/assets"
site=$(mktemp -d)
trap 'kill $server 2>/dev/null || true; rm -rf "$site"' EXIT

mkdir -p "$site/versionInfo" "$site/Json" "$site/icons"
echo "qa-1" > "$site/versionInfo/viroraruvoro_Android.txt"
apps=""
for game in Balloons Fireworks Instruments PopIt; do
  cp "$assets/Sprites/GameIcon_$game.png" "$site/icons/$game.png"
  apps="$apps${apps:+,}{\"imageLink\":\"http://127.0.0.1:8765/icons/$game.png\",\"storeLink\":\"https://play.google.com/store/apps/details?id=com.quorveldigital.$game\",\"campaignParameter\":\"qa\"}"
done
echo "{\"moreApps\":[$apps]}" > "$site/Json/viroraruvoro_Android.json"

python3 -m http.server 8765 --bind 127.0.0.1 --directory "$site" > /dev/null 2>&1 &
server=$!
sleep 1

cat > "$site/run.txt" <<S
wait 5
tap PlayButton
wait 14
screenshot $out
S
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy WENDRIX_MOREAPPS_SERVER=http://127.0.0.1:8765/ \
  "$build/src/wendrix" --headless --script "$site/run.txt" --size 540x960 --data-dir "$site/data" |
  grep -iE "more app|screenshot" || true
