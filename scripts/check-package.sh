#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root (as dpkg would install it) and
# runs the installed executable headless from there: it must find its installed assets,
# play the splash and open the home screen. The desktop entry must start what was installed.
#   scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
cd "$build"
rm -f bramlet-wendrix_*.deb
cpack -G DEB > cpack.log 2>&1 || { cat cpack.log; exit 1; }
deb=$(ls bramlet-wendrix_*.deb | head -1)
echo "package: $deb"
dpkg-deb -f "$deb" Package Version Depends
# libcurl and the film's libraries are opened at run time, so dpkg-shlibdeps does not see them.
for lib in libcurl libavformat libavcodec libswscale libswresample libavutil; do
  dpkg-deb -f "$deb" Depends | grep -q "$lib[0-9]" || echo "$lib is missing from the package's dependencies"
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for f in usr/bin/wendrix usr/share/wendrix/assets/manifest.json usr/share/applications/bramlet-wendrix.desktop \
         usr/share/icons/hicolor/256x256/apps/bramlet-wendrix.png \
         usr/share/metainfo/com.quorveldigital.bramletwendrix.metainfo.xml; do
  [ -e "$root/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
exec_line=$(grep '^Exec=' "$root/usr/share/applications/bramlet-wendrix.desktop" | cut -d= -f2 | cut -d' ' -f1)
[ -x "$root/usr/bin/$exec_line" ] || { echo "the desktop entry starts '$exec_line', which is not installed"; exit 1; }
printf 'wait 5\nscreenshot installed-home.png\n' > "$root/run.txt"
cd "$root"
# Nothing tells it where the assets are: it finds them next to itself.
env -u WENDRIX_ASSET_DIR SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$root/home-data" \
  "$root/usr/bin/wendrix" --headless --script "$root/run.txt" --size 270x480 | grep -E "IsShowHomeScreen|Screenshot saved|Error" | head -5
[ -s "$root/installed-home.png" ] && echo "installed app ran"
[ -z "$(ls "$root/usr/bin" | grep -v '^wendrix$')" ] && echo "nothing written next to the executable"
