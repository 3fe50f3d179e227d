#!/usr/bin/env bash
# Configures a build folder: Ninja when the machine has it and the folder is
# new (its incremental builds start seconds sooner than make's), else the
# folder's own generator as it was first configured.
#
#   tools/configure.sh BUILD_DIR [CMAKE_ARGS...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
shift
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
cmake -S "$root" -B "$build" "${generator[@]}" "$@"
