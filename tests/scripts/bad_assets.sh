#!/usr/bin/env bash
# The app over a damaged copy of its asset folder: truncated and garbage pictures, a
# truncated music file, a film that is not a film, a category document that is not JSON
# and manifest entries of the wrong kinds. It must start, show its screens, open a game
# and come back, saying what it could not read, and never crash or hang.
#   bad_assets.sh WENDRIX ASSET_DIR WORK_DIR
set -eu
app=$1 assets=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cp -r "$assets" "$work/assets"
a=$work/assets
head -c 300 "$a/Sprites/PhoneBody.png" > "$a/Sprites/PhoneBody.png.part" && mv "$a/Sprites/PhoneBody.png.part" "$a/Sprites/PhoneBody.png"
printf 'not a picture' > "$a/Sprites/GameIcon_Puzzle.png"
head -c 2000 "$a/Audios/Babies ( looped ).wav" > "$a/Audios/music.part" && mv "$a/Audios/music.part" "$a/Audios/Babies ( looped ).wav"
printf 'RIFF\x10\x00\x00\x00WAVEjunk' > "$a/Audios/ButtonClick.wav"
head -c 5000 "$a/StreamingAssets/Bramlet Splash Screen Portrait.mp4" > "$a/film.part" && mv "$a/film.part" "$a/StreamingAssets/Bramlet Splash Screen Portrait.mp4"
printf '{"categoryButtons": [{"categoryName": ' > "$a/Json/Category_Bottom.json"
# Manifest entries of the wrong kinds next to the good ones.
python3 - "$a/manifest.json" <<'PY'
import json, sys
path = sys.argv[1]
m = json.load(open(path))
m["assets"].append({"address": "Broken.png", "labels": 5, "type": "Sprite", "path": "Sprites/none.png"})
m["assets"].append({"address": 7, "type": "Sprite"})
m["assets"].append({"address": "Outside.png", "labels": ["Sprites"], "type": "Sprite", "path": "../../etc/passwd"})
json.dump(m, open(path, "w"))
PY
cd "$work"
cat > "$work/run.txt" <<'S'
wait 6
screenshot bad-home.png
tap PlayButton
wait 14
screenshot bad-selection.png
tap SelectionScreen/MidViewPort/MidContent/AnimalCalling
wait 3
screenshot bad-game.png
tap BackButton
wait 4
S
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 280 "$app" --headless --script "$work/run.txt" \
  --size 540x960 --asset-dir "$a" --data-dir "$work/data"
echo "exit code $?"
