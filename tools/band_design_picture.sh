#!/usr/bin/env bash
# Takes a picture of the Design for Band window with the result of the
# default design (20 m, on the solver the program finds), driven as a person
# would drive it: on an X display of its own (Xvfb), opened with its
# shortcut, Design pressed with Return, the window grabbed once the search has
# ended. Needs Xvfb, xdotool and ImageMagick's import.
#
#   tools/band_design_picture.sh [OUTPUT.png]     (default build/band-design.png)
#
# BUILD_DIR picks the build folder (default build); DISPLAY_NUMBER the display (default 57).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="${1:-$build/band-design.png}"
display=":${DISPLAY_NUMBER:-57}"
program="$build/halvane"
[ -x "$program" ] || { echo "band_design_picture: build the program first ($program)" >&2; exit 1; }

work="$(mktemp -d)"
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# The working folder is where start-up's Pre-calc runs; keep it out of the tree.
(cd "$work" && exec "$program") &
app=$!
main=""
for _ in $(seq 100); do main="$(xdotool search --onlyvisible --name '^Halvane$' 2>/dev/null | head -n1)" && [ -n "$main" ] && break; sleep 0.1; done
[ -n "$main" ] || { echo "band_design_picture: the main window did not show" >&2; exit 1; }
sleep 1
# Xvfb has no window manager: a click gives a window the keyboard.
click_near_bottom() { # WINDOW DX DY: DX from its left, DY up from its bottom
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + HEIGHT - $3)) click 1
}
click_near_bottom "$main" 10 8 # the status bar
xdotool key ctrl+shift+d
band=""
for _ in $(seq 100); do band="$(xdotool search --onlyvisible --name '^Design for Band' 2>/dev/null | head -n1)" && [ -n "$band" ] && break; sleep 0.1; done
[ -n "$band" ] || { echo "band_design_picture: Ctrl+Shift+D opened no Design for Band window" >&2; exit 1; }
sleep 0.5
click_near_bottom "$band" 5 5 # the window's margin
xdotool key alt+d                  # Design

# The search has ended once no solver has run for two seconds.
idle=0
for _ in $(seq 600); do
    if pgrep -P "$app" >/dev/null; then idle=0; else idle=$((idle + 1)); fi
    [ "$idle" -ge 4 ] && break
    sleep 0.5
done
pgrep -P "$app" >/dev/null && { echo "band_design_picture: the search had not ended" >&2; exit 1; }
import -window "$band" "$out"
echo "$out"
