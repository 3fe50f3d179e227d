#!/usr/bin/env bash
# Installs what is missing, builds, and starts Halvane.
set -euo pipefail
cd "$(dirname "$0")"
# Only the program: the tests and benches are built by ./test.sh.
HALVANE_TARGET=halvane bash tools/setup.sh
exec ./build/halvane "$@"
