# Sourced by the window benchmarks: a private Xvfb display for this run, with software GL
# (llvmpipe) and no sound card, and a scratch folder $work; both go when the script ends.
command -v Xvfb > /dev/null || { echo "Xvfb is not installed (scripts/install-deps.sh)" >&2; exit 2; }
work=$(mktemp -d)
display=":$((90 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2> /dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
unset SDL_VIDEODRIVER
