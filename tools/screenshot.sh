#!/usr/bin/env bash
# Saves pictures of the program's windows as PNG files, drawn by Qt's
# offscreen platform: no display needed (see tools/screenshot/grab_windows.cpp
# for which windows and in what state).
#
#   tools/screenshot.sh [OUTPUT_FOLDER]
#
# BUILD_DIR picks the build folder (default build); it is configured and built
# when needed. QT_FONT_DPI=144 (for instance) draws at another scaling.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="${1:-$build/screenshots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

[ -f "$build/CMakeCache.txt" ] || bash "$root/tools/configure.sh" "$build" >/dev/null
cmake --build "$build" --target grab_windows -j "$(nproc)" >/dev/null

# The working directory is where start-up's Pre-calc runs; keep it out of the tree.
cd "$out"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/tools/screenshot/grab_windows" "$out"
