#!/usr/bin/env bash
# Installs what is missing, builds, and starts Halvane.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup.sh
exec ./build/halvane "$@"
